// The navigation tree: roots, branches, captions, selection kinds and the
// reuse of items when a branch is rebuilt.
#include <QMenu>
#include <QtTest>

#include "FolderView.h"
#include "PersonTestAccess.h"
#include "MainWindow.h"
#include "ReturnViewFixture.h"
#include "TabWndApp.h"

namespace {
QStringList childTexts(QTreeWidgetItem *root)
{
    QStringList out;
    for (int i = 0; i < root->childCount(); ++i)
        out << root->child(i)->text(0);
    return out;
}

QStringList rootTexts(QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

const QStringList kRoots = {"Start", "Tax Slips", "Wrenfold Wizard", "Tax Notes", "Tax Forms", "Result"};
} // namespace

class TestFolderView : public QObject
{
    Q_OBJECT

private slots:
    void populatedTree_data()
    {
        QTest::addColumn<bool>("coupled");
        QTest::addColumn<QStringList>("slips");
        // T5 from ACME: "S-" only when the family is coupled and the link is
        // above 0 (the single return keeps a stale link 999).  The Auto-Fill T4
        // has no payer: name, " - ", then " by Auto-Fill".
        QTest::newRow("coupled") << true << QStringList{"S-T5 - ACME", "T4 -  by Auto-Fill"};
        QTest::newRow("single") << false << QStringList{"T5 - ACME", "T4 -  by Auto-Fill"};
    }
    void populatedTree()
    {
        QFETCH(bool, coupled);
        QFETCH(QStringList, slips);
        QScopedPointer<FamilyTaxData> f(fixture::makeFamily(coupled));
        FolderView tree;
        tree.populate(f.data());

        QCOMPARE(rootTexts(&tree), kRoots);
        QCOMPARE(tree.slipRoot()->toolTip(0), QString("Right click to add more tax slips"));
        QVERIFY(!tree.startRoot()->isExpanded());
        QVERIFY(tree.slipRoot()->isExpanded());
        QVERIFY(tree.wizardRoot()->isExpanded());
        QVERIFY(tree.noteRoot()->isExpanded());
        QVERIFY(tree.formRoot()->isExpanded());
        QVERIFY(!tree.resultRoot()->isExpanded());
        QCOMPARE(tree.startRoot()->childCount(), 0);
        QCOMPARE(tree.resultRoot()->childCount(), 0);

        QCOMPARE(childTexts(tree.slipRoot()), slips);
        // Forms 93, 96, 159 and 165 of the fixture get no item.
        QCOMPARE(childTexts(tree.formRoot()), QStringList({"T1", "Sch3"}));
        for (int i = 0; i < tree.formRoot()->childCount(); ++i)
            QVERIFY(dynamic_cast<TreeItemForm *>(tree.formRoot()->child(i)));
        QVERIFY(!dynamic_cast<TreeItemForm *>(tree.slipRoot()->child(0)));
        // A note reads its first line; a wizard item its table name.
        QCOMPARE(childTexts(tree.noteRoot()), QStringList({"Rent receipts"}));
        QCOMPARE(childTexts(tree.wizardRoot()), QStringList({"General Information"}));
    }

    void selectedEntryPerItemKind_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::newRow("form item") << "form" << 0 << int(FORM_SCH3) << "sch3";
        QTest::newRow("slip item") << "slip" << 1 << int(SLIP_T5) << "t5";
        QTest::newRow("note item") << "note" << 3 << 0 << "7";
        QTest::newRow("Result") << "result" << 99 << 93 << "0";
        QTest::newRow("Start") << "start" << -1 << 0 << "0";
        QTest::newRow("wizard item") << "wizard" << -1 << 0 << "0";
        QTest::newRow("forms root") << "formsRoot" << -1 << 0 << "0";
        QTest::newRow("nothing") << "none" << -1 << 0 << "0";
    }
    void selectedEntryPerItemKind()
    {
        QFETCH(QString, item);
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QString, key);
        fixture::Ids ids;
        QScopedPointer<FamilyTaxData> f(fixture::makeFamily(true, &ids));
        FolderView tree;
        tree.populate(f.data());
        QTreeWidgetItem *target = nullptr;
        if (item == "form")
            target = tree.formRoot()->child(1);
        else if (item == "slip")
            target = tree.slipRoot()->child(0);
        else if (item == "note")
            target = tree.noteRoot()->child(0);
        else if (item == "result")
            target = tree.resultRoot();
        else if (item == "start")
            target = tree.startRoot();
        else if (item == "wizard")
            target = tree.wizardRoot()->child(0);
        else if (item == "formsRoot")
            target = tree.formRoot();
        tree.setCurrentItem(target);
        if (!target)
            tree.clearSelection();
        int k = 5, t = 5, y = 5;
        void *entry = tree.selectedEntry(k, t, y);
        const int expectedKey = key == "sch3" ? ids.selfSch3 : key == "t5" ? ids.selfT5 : key.toInt();
        QCOMPARE(k, kind);
        QCOMPARE(t, type);
        QCOMPARE(y, expectedKey);
        if (kind == 99)
            QCOMPARE(entry, static_cast<void *>(tree.resultRoot()));
        else if (kind < 0)
            QVERIFY(!entry);
        else
            QCOMPARE(entry, static_cast<TreeItem *>(target)->entry());
    }

    void selectEntryAndFallbacks()
    {
        fixture::Ids ids;
        QScopedPointer<FamilyTaxData> f(fixture::makeFamily(true, &ids));
        FolderView tree;
        tree.populate(f.data());
        tree.selectEntry(1, ids.selfT4);
        QCOMPARE(tree.currentItem(), tree.slipRoot()->child(1));
        tree.selectEntry(3, 7);
        QCOMPARE(tree.currentItem(), tree.noteRoot()->child(0));
        tree.selectEntry(0, ids.selfSch3);
        QCOMPARE(tree.currentItem(), tree.formRoot()->child(1));
        // Unknown slip id, unknown note type, other kinds: the first form item.
        for (auto kk : {qMakePair(1, 4242), qMakePair(3, 99), qMakePair(99, 0), qMakePair(-1, 0)}) {
            tree.setCurrentItem(tree.startRoot());
            tree.selectEntry(kk.first, kk.second);
            QCOMPARE(tree.currentItem(), tree.formRoot()->child(0));
        }
        // With no form item nothing is current.
        tree.clearFormItems();
        tree.selectEntry(1, 4242);
        QVERIFY(!tree.currentItem());
        tree.selectEntry(0, ids.selfSch3);
        QVERIFY(!tree.currentItem());
        QVERIFY(tree.selectedItems().isEmpty());
    }

    void rebuildAfterRemovalReusesItems_data()
    {
        QTest::addColumn<bool>("collapsed");
        QTest::newRow("expanded") << false;
        QTest::newRow("collapsed") << true;
    }
    void rebuildAfterRemovalReusesItems()
    {
        QFETCH(bool, collapsed);
        QScopedPointer<FamilyTaxData> f(fixture::makeFamily(true));
        IndividualTaxData *self = f->self();
        self->findFormEntry(FORM_SCH5, 0, true);
        self->findFormEntry(FORM_SCH9, 0, true);
        FolderView tree;
        tree.populate(f.data());
        QCOMPARE(childTexts(tree.formRoot()), QStringList({"T1", "Sch3", "Sch5", "Sch9"}));
        QTreeWidgetItem *first = tree.formRoot()->child(0);
        tree.formRoot()->setExpanded(!collapsed);

        self->removeForm(self->getForm(FORM_SCH3, 0, false), true, false);
        tree.rebuildFormItems();
        QCOMPARE(childTexts(tree.formRoot()), QStringList({"T1", "Sch5", "Sch9"}));
        QCOMPARE(tree.formRoot()->child(0), first); // reused, not remade
        QCOMPARE(static_cast<ReturnEntry *>(static_cast<TreeItem *>(tree.formRoot()->child(1))->entry())->type,
                 int(FORM_SCH5));
    }

    void rootsStayMembers()
    {
        QScopedPointer<FamilyTaxData> f(fixture::makeFamily(true));
        FolderView tree;
        tree.populate(f.data());
        TreeItem *forms = tree.formRoot();
        tree.populate(f.data());
        QCOMPARE(rootTexts(&tree), kRoots);
        QCOMPARE(tree.topLevelItem(4), static_cast<QTreeWidgetItem *>(forms));
        QCOMPARE(tree.formRoot()->childCount(), 2);

        // A person switch as the return view does it.
        f->setCurrentPerson(FamilyTaxData::kSpouse);
        tree.clearSlipItems();
        tree.clearFormItems();
        tree.clearNoteItems();
        tree.rebuildAllItems();
        QCOMPARE(rootTexts(&tree), kRoots);
        QCOMPARE(childTexts(tree.formRoot()), QStringList({"T1", "Sch5"}));
        QCOMPARE(childTexts(tree.slipRoot()), QStringList({"S-T5 - ACME"}));
        QCOMPARE(tree.noteRoot()->childCount(), 0);
    }

    void removeSelectedItem()
    {
        QScopedPointer<FamilyTaxData> f(fixture::makeFamily(true));
        FolderView tree;
        tree.populate(f.data());
        QCOMPARE(tree.removeSelectedItem(), 0); // nothing selected
        tree.setCurrentItem(tree.formRoot());
        QCOMPARE(tree.removeSelectedItem(), 0);
        tree.setCurrentItem(tree.slipRoot()->child(1));
        QCOMPARE(tree.removeSelectedItem(), 1);
        QCOMPARE(childTexts(tree.slipRoot()), QStringList({"S-T5 - ACME"}));
        tree.setCurrentItem(tree.noteRoot()->child(0));
        QCOMPARE(tree.removeSelectedItem(), 1);
        QCOMPARE(tree.noteRoot()->childCount(), 0);
    }

    void retitleFollowsEntries()
    {
        QScopedPointer<FamilyTaxData> f(fixture::makeFamily(true));
        FolderView tree;
        tree.populate(f.data());
        auto *t5 = static_cast<TaxData_Slip_T5 *>(f->self()->slips().first()->object);
        t5->payerName = QStringLiteral("Globex");
        PersonTestAccess::notes(*f->self()).first()->object->text = QStringLiteral("Medical\nreceipts");
        tree.retitleSlipItems();
        QCOMPARE(tree.slipRoot()->child(0)->text(0), QString("S-T5 - Globex"));
        QCOMPARE(tree.noteRoot()->child(0)->text(0), QString("Medical"));
    }

    void contextMenus_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("actions");
        QTest::newRow("slips root") << "slipsRoot"
                                    << "Slips menu" << 0 << 24;
        QTest::newRow("slip") << "slip"
                              << "Slip menu" << 1 << 3;
        QTest::newRow("forms root") << "formsRoot"
                                    << "Forms menu" << 10 << 1;
        QTest::newRow("form") << "form"
                              << "Form menu" << 11 << 3;
        QTest::newRow("notes root") << "notesRoot"
                                    << "Note menu" << 20 << 1;
        QTest::newRow("note") << "note"
                              << "Note menu" << 21 << 1;
        QTest::newRow("result") << "result"
                                << "" << -1 << 0;
        QTest::newRow("wizard item") << "wizard"
                                     << "" << -1 << 0;
    }
    void contextMenus()
    {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(int, kind);
        QFETCH(int, actions);
        QScopedPointer<FamilyTaxData> f(fixture::makeFamily(true));
        FolderView tree;
        tree.populate(f.data());
        QTreeWidgetItem *target = item == "slipsRoot"   ? tree.slipRoot()
                                  : item == "slip"      ? tree.slipRoot()->child(0)
                                  : item == "formsRoot" ? tree.formRoot()
                                  : item == "form"      ? tree.formRoot()->child(0)
                                  : item == "notesRoot" ? tree.noteRoot()
                                  : item == "note"      ? tree.noteRoot()->child(0)
                                  : item == "result"    ? tree.resultRoot()
                                                        : tree.wizardRoot()->child(0);
        tree.setCurrentItem(target);
        QString t;
        QCOMPARE(tree.contextMenuKind(t), kind);
        QCOMPARE(t, title);
        QMenu menu;
        MainWindow::instance()->fillContextMenu(kind, &menu);
        QCOMPARE(menu.actions().size(), actions);
        if (kind == 21)
            QCOMPARE(menu.actions().first()->objectName(), QString("actionRemove_Selected_Slip"));
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    int rc = 0;
    {
        TestFolderView tc;
        rc = QTest::qExec(&tc, argc, argv);
    }
    delete MainWindow::instance();
    Q_UNUSED(app) // left to the process end, as the program's early ends do
    return rc;
}
#include "tst_folderview.moc"
