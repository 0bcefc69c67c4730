// The factories against the platform tables: every form code the form table
// carries (neither expired nor provincial) and every slip code with objects
// builds the class the code table names, with its kind and code; codes the
// tables mark as having no object build nothing; each class's page title
// names the form the table names for its code.
#include <QMetaClassInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "CTaxData_Form.h"
#include "FormClassTable.h"
#include "FormFactory.h"
#include "FormTables.h"
#include "TaxData_TaxNote.h"

namespace {
QString classNameFor(const QVector<FormClassTable::Entry> &table, int code)
{
    for (const FormClassTable::Entry &e : table)
        if (e.code == code)
            return QLatin1String(e.className);
    return QString();
}

QString titleOf(const CTaxData_Form &o)
{
    const QMetaObject *mo = o.metaObject();
    const int i = mo->indexOfClassInfo("title");
    return i < 0 ? QString() : QString::fromUtf8(mo->classInfo(i).value());
}

// Words that name a form rather than say what it is for.
QSet<QString> significantWords(const QString &text)
{
    static const QSet<QString> common{"form",   "with",    "from",    "your",        "that",      "this",
                                      "than",   "their",   "return",  "schedule",    "statement", "amounts",
                                      "amount", "canada",  "federal", "information", "worksheet", "calculation",
                                      "credit", "credits", "income",  "other",       "entered",   "computed"};
    QSet<QString> out;
    const QStringList words =
        text.toLower().split(QRegularExpression(QStringLiteral("[^a-z0-9]+")), Qt::SkipEmptyParts);
    for (const QString &w : words)
        if (w.size() >= 4 && !common.contains(w))
            out.insert(w);
    return out;
}
} // namespace

class TestFormFactory : public QObject
{
    Q_OBJECT
private slots:
    void everyFormCodeBuildsItsClass_data()
    {
        QTest::addColumn<int>("code");
        for (int code = 1; code <= FORM_CODE_LAST; ++code) {
            const FORM_INFO &row = Global_Forms_Info[code];
            if (row.flags & FORMFLAG_EXPIRED)
                continue;
            if (row.flags >> FORMFLAG_PROV_SHIFT)
                continue; // built by the provincial managers
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(code).arg(QLatin1String(row.shortName)))) << code;
        }
    }

    void everyFormCodeBuildsItsClass()
    {
        QFETCH(int, code);
        QScopedPointer<CTaxData_Form> o(createForm(code));
        QVERIFY2(o, "the form table carries the code, the factory builds nothing");
        QCOMPARE(o->getKind(), int(CTaxData_Form::KIND_FORM));
        QCOMPARE(o->getType(), code);
        QCOMPARE(QLatin1String(o->metaObject()->className()), classNameFor(FormClassTable::forms(), code));

        // The page title names the form of the table's row: they share a word
        // that says what the form is for.  A class built for several codes
        // (T2125 for business and commission) names one of them.
        const QString title = titleOf(*o);
        QVERIFY(!title.isEmpty());
        QStringList names;
        bool agrees = false;
        for (const FormClassTable::Entry &e : FormClassTable::forms()) {
            if (QLatin1String(e.className) != QLatin1String(o->metaObject()->className()))
                continue;
            const QString name = QLatin1String(Global_Forms_Info[e.code].description);
            names << name;
            agrees = agrees || !(significantWords(title) & significantWords(name)).isEmpty();
        }
        QVERIFY2(
            agrees,
            qPrintable(
                QStringLiteral("title \"%1\" against table \"%2\"").arg(title, names.join(QStringLiteral("\", \"")))));
    }

    void formCodesWithoutObjectBuildNothing()
    {
        for (int code = 0; code <= FORM_CODE_LAST + 1; ++code) {
            const bool listed = code >= 1 && code <= FORM_CODE_LAST
                                && !(Global_Forms_Info[code].flags & FORMFLAG_EXPIRED)
                                && !(Global_Forms_Info[code].flags >> FORMFLAG_PROV_SHIFT);
            if (!listed)
                QVERIFY2(!QScopedPointer<CTaxData_Form>(createForm(code)), qPrintable(QString::number(code)));
        }
    }

    void everySlipCodeBuildsItsClass()
    {
        int built = 0;
        for (int code = 0; code <= SLIP_CODE_LAST + 1; ++code) {
            QScopedPointer<CTaxData_Form> o(createSlip(code));
            const bool hasObject =
                code >= 1 && code <= SLIP_CODE_LAST && !(Global_Slips_Info[code].flags & SLIPFLAG_NOOBJECT);
            QCOMPARE(bool(o), hasObject);
            if (!o)
                continue;
            ++built;
            QCOMPARE(o->getKind(), int(CTaxData_Form::KIND_SLIP));
            QCOMPARE(o->getType(), code);
            QCOMPARE(QLatin1String(o->metaObject()->className()), classNameFor(FormClassTable::slips(), code));
        }
        QCOMPARE(built, FormClassTable::slips().size());
    }

    void wizardKindsAndNote()
    {
        for (int kind = 1; kind <= 5; ++kind) {
            QScopedPointer<CTaxData_Form> o(createWizardObject(kind));
            QVERIFY(o);
            QCOMPARE(o->getKind(), int(CTaxData_Form::KIND_WIZARD));
            QCOMPARE(o->getType(), kind);
        }
        // Kind 6 belongs to the provincial managers.
        QVERIFY(!QScopedPointer<CTaxData_Form>(createWizardObject(6)));
        QScopedPointer<TaxData_TaxNote> note(createNote());
        QVERIFY(note);
        QCOMPARE(note->getKind(), int(CTaxData_Form::KIND_NOTE));
    }
};

QTEST_GUILESS_MAIN(TestFormFactory)
#include "tst_formfactory.moc"
