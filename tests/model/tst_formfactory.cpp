// The factories against what the code list does not generate: every form
// code the form table carries (neither expired nor provincial) and every slip
// code with objects builds an object of its own moc class, of its kind and
// with its code; codes the tables mark as having no object build nothing;
// each class's page title (written in the class) names the form or slip of
// its row; the classes that serve several codes serve exactly those.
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

// The class's page title shares a word with one of the names.
void verifyTitleNamesOneOf(const CTaxData_Form &o, const QStringList &names)
{
    const QString title = titleOf(o);
    QVERIFY(!title.isEmpty());
    bool agrees = false;
    for (const QString &name : names)
        agrees = agrees || !(significantWords(title) & significantWords(name)).isEmpty();
    QVERIFY2(agrees,
             qPrintable(
                 QStringLiteral("title \"%1\" against table \"%2\"").arg(title, names.join(QStringLiteral("\", \"")))));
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
        QStringList names;
        for (const FormClassTable::Entry &e : FormClassTable::forms())
            if (QLatin1String(e.className) == QLatin1String(o->metaObject()->className()))
                names << QLatin1String(Global_Forms_Info[e.code].description);
        verifyTitleNamesOneOf(*o, names);
    }

    // The classes that serve several codes, and no other code.
    void sharedClassesServeTheirCodes_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("T1-KS") << "TaxData_T1KSNew" << QList<int>{93, 159, 165};
        QTest::newRow("T2125") << "TaxData_T2125_New" << QList<int>{125, 131};
        QTest::newRow("T2091") << "TaxData_T2091" << QList<int>{147, 160};
        QTest::newRow("unused") << "TaxData_UnusedForm" << QList<int>{2, 5, 151, 166, 198};
    }

    void sharedClassesServeTheirCodes()
    {
        QFETCH(QString, className);
        QFETCH(QList<int>, codes);
        QList<int> built;
        for (int code = 0; code <= FORM_CODE_LAST; ++code) {
            QScopedPointer<CTaxData_Form> o(createForm(code));
            if (o && QLatin1String(o->metaObject()->className()) == className) {
                QCOMPARE(o->getType(), code);
                built << code;
            }
        }
        QCOMPARE(built, codes);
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
            verifyTitleNamesOneOf(*o, {QLatin1String(Global_Slips_Info[code].name) + QLatin1Char(' ')
                                       + QLatin1String(Global_Slips_Info[code].description)});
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
