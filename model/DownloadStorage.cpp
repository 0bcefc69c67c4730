#include "DownloadStorage.h"

#include <cstdarg>
#include <cstdio>
#include <QSqlQuery>
#include <QVariant>

#include "BwXml.h"
#include "TDDTaxDataOnePerson.h"

int findTaxpayerBySin(QSqlDatabase db, const char *sin, CString &name)
{
    try {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("select id, name from tb_taxpayers where sin=:sin"));
        query.bindValue(QStringLiteral(":sin"), QString::fromUtf8(sin ? sin : ""));
        if (!query.exec() || !query.next())
            return 0;
        const QVariant value = query.value(1);
        name = value.isNull() ? QString() : value.toString();
        return query.value(0).toInt();
    } catch (...) {
        return 0;
    }
}

int insertTaxpayer(QSqlDatabase db, const char *sin)
{
    try {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("insert into tb_taxpayers (name, sin) values ('', :sin)"));
        query.bindValue(QStringLiteral(":sin"), QString::fromUtf8(sin ? sin : ""));
        if (!query.exec())
            return 0;
        return query.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int replaceTaxDataRecord(QSqlDatabase db, int uid, const char *createTime, const char *xml, const char *html,
                         int taxYear)
{
    try {
        int result = 0;
        QSqlQuery del(db);
        del.prepare(QStringLiteral("delete from tb_taxdata where uid=:uid"));
        del.bindValue(QStringLiteral(":uid"), uid);
        if (del.exec())
            ++result;
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("insert into tb_taxdata (uid, create_time, data1, html1, taxyear) values (:uid, "
                                   ":time, :xmldata, :htmldata, :year)"));
        ins.bindValue(QStringLiteral(":uid"), uid);
        ins.bindValue(QStringLiteral(":time"), QString::fromUtf8(createTime ? createTime : ""));
        ins.bindValue(QStringLiteral(":xmldata"), QString::fromUtf8(xml ? xml : ""));
        ins.bindValue(QStringLiteral(":htmldata"), QString::fromUtf8(html ? html : ""));
        ins.bindValue(QStringLiteral(":year"), taxYear);
        if (ins.exec())
            ++result;
        return result;
    } catch (...) {
        return 0;
    }
}

int replaceNoticeRecord(QSqlDatabase db, int uid, const char *createTime, const char *xml, const char *htmlFile,
                        int taxYear)
{
    try {
        QSqlQuery del(db);
        del.prepare(QStringLiteral("delete from tb_taxnoa where uid=:uid and taxyear=:year"));
        del.bindValue(QStringLiteral(":uid"), uid);
        del.bindValue(QStringLiteral(":year"), taxYear);
        const bool deleted = del.exec();
        del.clear();
        if (!deleted)
            return 0;
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("insert into tb_taxnoa (uid, create_time, data1, htmlfile, taxyear) values (:uid, "
                                   ":time, :data, :path, :year)"));
        ins.bindValue(QStringLiteral(":uid"), uid);
        ins.bindValue(QStringLiteral(":time"), QString::fromUtf8(createTime ? createTime : ""));
        ins.bindValue(QStringLiteral(":data"), QString::fromUtf8(xml ? xml : ""));
        ins.bindValue(QStringLiteral(":path"), QString::fromUtf8(htmlFile ? htmlFile : ""));
        ins.bindValue(QStringLiteral(":year"), taxYear);
        const bool inserted = ins.exec();
        ins.clear();
        return inserted ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int findOrInsertTaxpayer(QSqlDatabase db, const char *sin, bool *inserted)
{
    CString name;
    int uid = findTaxpayerBySin(db, sin, name);
    if (inserted)
        *inserted = false;
    if (uid == 0) {
        uid = insertTaxpayer(db, sin);
        if (inserted)
            *inserted = true;
    }
    return uid;
}

void tddLog(FILE *log, const char *format, ...)
{
    if (!log)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(log, format, args);
    va_end(args);
}

// The taxpayer look-up or insert, the delete and the insert run in one
// transaction: a failure at any point rolls back, so the earlier record stays
// and nothing is ever stored under uid 0.
int TDDTaxDataOnePerson::save(QSqlDatabase &db, FILE *log, const std::string &sin, const std::string &xml)
{
    bool inTransaction = false;
    try {
        const QByteArray createTime = getXMLDateTimeString(false).toUtf8();
        CString html;
        toHtml(html, sin.c_str(), createTime.constData());
        inTransaction = db.transaction();
        if (!inTransaction) {
            tddLog(log, "save into db=%d\n", 0);
            if (log)
                std::fflush(log);
            return -1;
        }
        CString name;
        int uid = findTaxpayerBySin(db, sin.c_str(), name);
        if (uid == 0) {
            tddLog(log, "cannot locate id=%d\n", 0);
            uid = insertTaxpayer(db, sin.c_str());
        }
        tddLog(log, "save into id=%d\n", uid);
        int result = 0;
        if (uid != 0)
            result =
                replaceTaxDataRecord(db, uid, createTime.constData(), xml.c_str(), html.toUtf8().constData(), taxYear);
        const bool stored = result == 2 && db.commit();
        if (!stored)
            db.rollback();
        inTransaction = false;
        tddLog(log, "save into db=%d\n", result);
        if (log)
            std::fflush(log);
        return stored ? 0 : -1;
    } catch (...) {
        if (inTransaction)
            db.rollback();
        tddLog(log, "failed to save into db\n");
        if (log)
            std::fflush(log);
        return -1;
    }
}
