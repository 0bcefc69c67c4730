#include "FormRecordChecks.h"
#include "MyDataStream.h"

#include <QBuffer>
#include <QFile>
#include <QScopedPointer>

namespace FormRecordChecks {

const char *const kTag = "k7m2p9x4q1w8z3c";

namespace {
const QDate kBaseDate(2024, 3, 1);

QString describe(const CTaxData_Form &o)
{
    return QStringLiteral("%1 (type %2)").arg(QLatin1String(o.metaObject()->className())).arg(o.m_nType);
}

QVariant perturbCell(CField::Kind k, const QVariant &v, int seed)
{
    switch (k) {
    case CField::KindString: return QStringLiteral("%1c%2").arg(v.toString()).arg(seed);
    case CField::KindFloat: return v.toDouble() + 1.25 + seed;
    case CField::KindInt: return v.toInt() + 1 + seed;
    case CField::KindBool: return !v.toBool();
    case CField::KindDate: {
        const QDate d = v.toDate();
        return d.isValid() ? d.addDays(1 + seed) : kBaseDate.addDays(seed);
    }
    case CField::KindDateTime: {
        const QDateTime d = v.toDateTime();
        return d.isValid() ? d.addSecs(61 + seed) : QDateTime(kBaseDate.addDays(seed), QTime(9, 30 + seed % 30, 15));
    }
    default: return v;
    }
}
} // namespace

void perturbField(CField &f, int seed)
{
    if (f.kind() == CField::KindTable) {
        auto &t = static_cast<CTableField &>(f);
        const int r = t.appendRow();
        for (int c = 0; c < t.columnCount(); ++c)
            t.setCell(r, c, perturbCell(t.columnKind(c), t.cell(r, c), seed + r));
        return;
    }
    if (f.kind() == CField::KindString) {
        // Keyed by the field's name so that every text in a record is unique.
        const QString v = QStringLiteral("%1-%2").arg(f.key()).arg(seed);
        f.setValue(f.value().toString() == v ? v + QLatin1Char('+') : v);
        return;
    }
    f.setValue(perturbCell(f.kind(), f.value(), seed));
}

void fillNonDefault(CTaxData_Form &obj, int seed)
{
    for (CField *f : obj.fields()) {
        f->reset();
        perturbField(*f, seed);
        if (f->kind() == CField::KindTable)
            perturbField(*f, seed + 1); // two rows
    }
}

QByteArray recordBytes(CTaxData_Form &obj)
{
    QByteArray bytes;
    MyDataStream out(&bytes, QIODevice::WriteOnly);
    obj.serialize(kVersion, CString(kTag), out);
    return bytes;
}

int readFrom(CTaxData_Form &obj, const QByteArray &bytes, qint64 *consumed)
{
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    MyDataStream in(&buf);
    const int r = obj.serialize(kVersion, CString(kTag), in);
    if (consumed)
        *consumed = buf.pos();
    return r;
}

QList<QPair<QString, int>> recordKeys(const QByteArray &record)
{
    QList<QPair<QString, int>> keys;
    MyDataStream in(record);
    quint32 len = 0, magic = 0, flag = 0, n = 0;
    quint16 format = 0, type = 0;
    in >> len >> magic >> format >> type >> flag >> n;
    if (in.status() != QDataStream::Ok || magic != CTaxData_Form::kRecordMagic)
        return keys;
    for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QString key;
        quint8 kind = 0;
        QByteArray value;
        in >> key >> kind >> value;
        if (in.status() == QDataStream::Ok)
            keys.append(qMakePair(key, int(kind)));
    }
    return keys;
}

QStringList checkRoundTrip(const Factory &make)
{
    QStringList fails;
    QScopedPointer<CTaxData_Form> src(make());
    if (!src)
        return {QStringLiteral("factory gave no object")};
    const QString what = describe(*src);
    auto fail = [&](const QString &t) { fails << what + QStringLiteral(": ") + t; };

    fillNonDefault(*src, 1);
    src->m_nFlag = CTaxData_Form::FLAG_AUTOFILLED;
    const QByteArray rec = recordBytes(*src);
    const QByteArray trailer("\x01\x02\x03\x04TAIL", 8);

    // Fresh reader, followed by other data that must stay unread.
    {
        QScopedPointer<CTaxData_Form> fresh(make());
        qint64 used = 0;
        const int r = readFrom(*fresh, rec + trailer, &used);
        if (r != CTaxData_Form::SER_OK)
            fail(QStringLiteral("reading into a fresh object gave %1").arg(r));
        if (used != rec.size())
            fail(QStringLiteral("reader consumed %1 of %2 bytes").arg(used).arg(rec.size()));
        if (fresh->differsFrom(*src) || src->differsFrom(*fresh))
            fail(QStringLiteral("read object differs from the written one"));
        for (CField *f : fresh->fields())
            if (f->isTransient() && !f->isDefault())
                fail(QStringLiteral("transient field %1 was read from the record").arg(f->key()));
        if (recordBytes(*fresh) != rec)
            fail(QStringLiteral("writing what was read gives other bytes"));
        if (recordBytes(*src) != rec)
            fail(QStringLiteral("writing twice gives other bytes"));
    }
    // Dirty reader: everything it held before is replaced.
    {
        QScopedPointer<CTaxData_Form> dirty(make());
        fillNonDefault(*dirty, 7);
        for (CField *f : dirty->fields())
            perturbField(*f, 3);
        dirty->m_nFlag = 0x80;
        qint64 used = 0;
        const int r = readFrom(*dirty, rec, &used);
        if (r != CTaxData_Form::SER_OK || used != rec.size())
            fail(QStringLiteral("reading into a dirty object gave %1 after %2 bytes").arg(r).arg(used));
        if (dirty->differsFrom(*src))
            fail(QStringLiteral("dirty object still differs after reading"));
        for (CField *f : dirty->fields())
            if (f->isTransient() && !f->isDefault())
                fail(QStringLiteral("transient field %1 kept its old value over a read").arg(f->key()));
    }
    // Transient values never reach the bytes.
    {
        QScopedPointer<CTaxData_Form> other(make());
        other->copyFrom(*src);
        bool any = false;
        for (CField *f : other->fields()) {
            if (!f->isTransient())
                continue;
            any = true;
            perturbField(*f, 11);
            if (f->kind() == CField::KindString) {
                const QString marker = f->text();
                const QByteArray utf16(reinterpret_cast<const char *>(marker.utf16()), marker.size() * 2);
                QByteArray be;
                for (int i = 0; i + 1 < utf16.size(); i += 2)
                    be.append(utf16[i + 1]).append(utf16[i]);
                if (recordBytes(*other).contains(be))
                    fail(QStringLiteral("transient text of %1 is in the record").arg(f->key()));
            }
        }
        if (any && recordBytes(*other) != rec)
            fail(QStringLiteral("transient fields change the record"));
        for (const auto &k : recordKeys(rec)) {
            CField *f = src->findField(k.first);
            if (f && f->isTransient())
                fail(QStringLiteral("transient key %1 is in the record").arg(k.first));
        }
    }
    // Each field alone, and the flag word alone.
    for (int i = 0; i < src->fieldCount(); ++i) {
        QScopedPointer<CTaxData_Form> copy(make());
        copy->copyFrom(*src);
        if (copy->differsFrom(*src)) {
            fail(QStringLiteral("a copy differs from its source"));
            break;
        }
        CField *f = copy->fieldAt(i);
        perturbField(*f, 5);
        const bool d1 = copy->differsFrom(*src), d2 = src->differsFrom(*copy);
        if (f->isTransient() && (d1 || d2))
            fail(QStringLiteral("transient field %1 makes the object differ").arg(f->key()));
        if (!f->isTransient() && !(d1 && d2))
            fail(QStringLiteral("changing %1 alone does not make the object differ").arg(f->key()));
    }
    {
        QScopedPointer<CTaxData_Form> copy(make());
        copy->copyFrom(*src);
        copy->m_nFlag ^= CTaxData_Form::FLAG_AUTOFILLED;
        if (!copy->differsFrom(*src))
            fail(QStringLiteral("the flag word alone does not make the object differ"));
    }
    // Copy keeps the target's kind and type code.
    {
        QScopedPointer<CTaxData_Form> target(make());
        const int kind = target->m_nKind;
        target->setTypeCode(src->m_nType + 1);
        const int type = target->m_nType;
        target->copyFrom(*src);
        if (target->m_nKind != kind || target->m_nType != type)
            fail(QStringLiteral("copy changed the target's kind or type code"));
        if (target->differsFrom(*src))
            fail(QStringLiteral("a copy under another type code differs"));
        QScopedPointer<CTaxData_Form> again(make());
        again->setTypeCode(type);
        readFrom(*again, rec);
        if (again->m_nType != type)
            fail(QStringLiteral("reading changed the object's type code"));
    }
    // skipRecord consumes exactly the record.
    {
        QByteArray data = rec + trailer;
        QBuffer buf(&data);
        buf.open(QIODevice::ReadOnly);
        MyDataStream in(&buf);
        if (!CTaxData_Form::skipRecord(in) || buf.pos() != rec.size())
            fail(QStringLiteral("skipRecord did not consume exactly the record"));
    }
    return fails;
}

QStringList checkDamagedInput(const Factory &make)
{
    QStringList fails;
    QScopedPointer<CTaxData_Form> src(make());
    if (!src)
        return {QStringLiteral("factory gave no object")};
    const QString what = describe(*src);
    fillNonDefault(*src, 2);
    const QByteArray rec = recordBytes(*src);

    // Every prefix (sampled for long records).
    const int step = rec.size() > 4096 ? rec.size() / 1024 : 1;
    for (int len = 0; len < rec.size(); len += step) {
        QScopedPointer<CTaxData_Form> obj(make());
        qint64 used = 0;
        const int r = readFrom(*obj, rec.left(len), &used);
        if (r == CTaxData_Form::SER_OK)
            fails << QStringLiteral("%1: a record cut at %2 bytes read as whole").arg(what).arg(len);
        if (used > len)
            fails << QStringLiteral("%1: read past the end of a cut record").arg(what);
        QByteArray cut = rec.left(len);
        QBuffer buf(&cut);
        buf.open(QIODevice::ReadOnly);
        MyDataStream in(&buf);
        if (CTaxData_Form::skipRecord(in))
            fails << QStringLiteral("%1: skipRecord accepted a record cut at %2").arg(what).arg(len);
    }
    // Damaged bytes inside the payload: the reader still consumes exactly the record.
    const int bstep = rec.size() > 2048 ? rec.size() / 512 : 1;
    for (int pos = 4; pos < rec.size(); pos += bstep) {
        for (char x : {char(0xff), char(0x01), char(0x80)}) {
            QByteArray bad = rec;
            bad[pos] = char(bad[pos] ^ x);
            QScopedPointer<CTaxData_Form> obj(make());
            qint64 used = 0;
            readFrom(*obj, bad + QByteArray("TAIL"), &used);
            if (used != rec.size()) {
                fails << QStringLiteral("%1: damaged byte %2 made the reader consume %3 of %4 bytes")
                             .arg(what)
                             .arg(pos)
                             .arg(used)
                             .arg(rec.size());
                return fails;
            }
        }
    }
    // An absurd length ends at the data's end without a huge allocation.
    {
        QByteArray bad = rec;
        bad[0] = char(0xff);
        bad[1] = char(0xff);
        bad[2] = char(0xff);
        bad[3] = char(0xf0);
        QScopedPointer<CTaxData_Form> obj(make());
        qint64 used = 0;
        if (readFrom(*obj, bad, &used) == CTaxData_Form::SER_OK || used > bad.size())
            fails << QStringLiteral("%1: an absurd record length was accepted").arg(what);
    }
    return fails;
}

void goldenFill(CTaxData_Form &obj)
{
    fillNonDefault(obj, 1);
    obj.m_nFlag = CTaxData_Form::FLAG_AUTOFILLED;
}

QStringList checkGolden(const Factory &make, const Filler &fill, const QString &path)
{
    QStringList fails;
    QScopedPointer<CTaxData_Form> expected(make());
    fill(*expected);
    const QString what = describe(*expected);
    if (qEnvironmentVariableIntValue("WF_WRITE_GOLDEN") == 1) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(recordBytes(*expected)) < 0)
            return {QStringLiteral("%1: cannot write %2").arg(what, path)};
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {QStringLiteral("%1: no golden record %2").arg(what, path)};
    const QByteArray golden = in.readAll();

    const auto keys = recordKeys(golden);
    if (keys.isEmpty())
        fails << QStringLiteral("%1: golden record holds no keys").arg(what);
    for (const auto &k : keys) {
        CField *f = expected->findField(k.first);
        if (!f)
            fails
                << QStringLiteral("%1: key %2 of the golden record is no longer a field (renamed?)").arg(what, k.first);
        else if (int(f->kind()) != k.second)
            fails << QStringLiteral("%1: key %2 changed its kind").arg(what, k.first);
    }
    QScopedPointer<CTaxData_Form> obj(make());
    qint64 used = 0;
    const int r = readFrom(*obj, golden, &used);
    if (r != CTaxData_Form::SER_OK || used != golden.size())
        fails << QStringLiteral("%1: golden record read gave %2 after %3 of %4 bytes")
                     .arg(what)
                     .arg(r)
                     .arg(used)
                     .arg(golden.size());
    if (obj->m_nFlag != expected->m_nFlag)
        fails << QStringLiteral("%1: flag word %2, expected %3").arg(what).arg(obj->m_nFlag).arg(expected->m_nFlag);
    for (const auto &k : keys) {
        CField *a = obj->findField(k.first);
        CField *b = expected->findField(k.first);
        if (a && b && !a->sameValue(*b))
            fails << QStringLiteral("%1: %2 reads as \"%3\", expected \"%4\"").arg(what, k.first, a->text(), b->text());
    }
    return fails;
}

} // namespace FormRecordChecks
