#include "FolderView.h"

#include <QMenu>

#include "FamilyTaxData.h"
#include "MainWindow.h"
#include "ReturnEntry.h"
#include "TaxEnums.h"

FolderView::FolderView(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &FolderView::ShowContextMenu);
}

FolderView::~FolderView() = default;

bool FolderView::coupled() const
{
    return m_family && m_family->isCoupled();
}

void FolderView::addRoot(TreeItem *root)
{
    if (indexOfTopLevelItem(root) < 0)
        addTopLevelItem(root);
}

void FolderView::removeChildren(TreeItem *root)
{
    for (int i = root->childCount() - 1; i >= 0; --i)
        delete root->takeChild(i);
}

void FolderView::populate(FamilyTaxData *family)
{
    m_family = family;
    if (!family)
        return;
    m_start.setText(0, tr("Start"));
    addRoot(&m_start);
    m_slips.setText(0, tr("Tax Slips"));
    m_slips.setToolTip(0, tr("Right click to add more tax slips"));
    addRoot(&m_slips);
    m_wizards.setText(0, tr("Wrenfold Wizard"));
    addRoot(&m_wizards);
    m_notes.setText(0, tr("Tax Notes"));
    addRoot(&m_notes);
    rebuildNoteItems();
    m_notes.setExpanded(true);
    m_forms.setText(0, tr("Tax Forms"));
    addRoot(&m_forms);
    rebuildAllItems();
    m_slips.setExpanded(true);
    m_wizards.setExpanded(true);
    m_notes.setExpanded(true);
    m_forms.setExpanded(true);
    m_result.setText(0, tr("Result"));
    addRoot(&m_result);
}

void FolderView::clearFormItems()
{
    removeChildren(&m_forms);
}

void FolderView::clearSlipItems()
{
    removeChildren(&m_slips);
}

void FolderView::clearNoteItems()
{
    removeChildren(&m_notes);
}

void FolderView::selectEntry(int kind, int key)
{
    if (kind == SelSlip) {
        for (int i = 0; i < m_slips.childCount(); ++i) {
            auto *e = static_cast<ReturnEntry *>(static_cast<TreeItem *>(m_slips.child(i))->entry());
            if (e && e->id == key) {
                setCurrentItem(m_slips.child(i));
                return;
            }
        }
    } else if (kind == SelNote) {
        for (int i = 0; i < m_notes.childCount(); ++i) {
            auto *e = static_cast<NoteEntry *>(static_cast<TreeItem *>(m_notes.child(i))->entry());
            if (e && e->type == key) {
                setCurrentItem(m_notes.child(i));
                return;
            }
        }
    } else if (kind == SelForm) {
        if (m_forms.childCount() == 0) {
            setCurrentItem(nullptr);
            return;
        }
        for (int i = 0; i < m_forms.childCount(); ++i) {
            auto *e = static_cast<ReturnEntry *>(static_cast<TreeItem *>(m_forms.child(i))->entry());
            if (e && e->id == key) {
                setCurrentItem(m_forms.child(i));
                return;
            }
        }
    }
    setCurrentItem(m_forms.childCount() > 0 ? m_forms.child(0) : nullptr);
}

QTreeWidgetItem *FolderView::firstSelectedItem() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

void *FolderView::selectedEntry(int &kind, int &type, int &key) const
{
    kind = SelNone;
    type = 0;
    key = 0;
    QTreeWidgetItem *item = firstSelectedItem();
    if (!item)
        return nullptr;
    if (item == &m_result) {
        kind = SelResult;
        type = FORM_T1KS;
        return item;
    }
    QTreeWidgetItem *parent = item->parent();
    auto *ti = static_cast<TreeItem *>(item);
    if (parent == &m_forms && dynamic_cast<TreeItemForm *>(ti)) {
        auto *e = static_cast<ReturnEntry *>(ti->entry());
        if (!e)
            return nullptr;
        kind = SelForm;
        type = e->type;
        key = e->id;
        return e;
    }
    if (parent == &m_slips) {
        auto *e = static_cast<ReturnEntry *>(ti->entry());
        if (!e)
            return nullptr;
        kind = SelSlip;
        type = e->type;
        key = e->id;
        return e;
    }
    if (parent == &m_notes) {
        auto *e = static_cast<NoteEntry *>(ti->entry());
        if (!e)
            return nullptr;
        kind = SelNote;
        key = e->type;
        return e;
    }
    return nullptr;
}

int FolderView::removeSelectedItem()
{
    QTreeWidgetItem *item = firstSelectedItem();
    if (!item)
        return 0;
    QTreeWidgetItem *parent = item->parent();
    if (parent != &m_forms && parent != &m_slips && parent != &m_notes)
        return 0;
    delete parent->takeChild(parent->indexOfChild(item));
    viewport()->update();
    return 1;
}

QTreeWidgetItem *FolderView::nextSiblingItem(QTreeWidgetItem *item) const
{
    QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    if (!parent)
        return nullptr;
    const int i = parent->indexOfChild(item);
    return i + 1 < parent->childCount() ? parent->child(i + 1) : nullptr;
}

int FolderView::contextMenuKind(QString &title) const
{
    title.clear();
    QTreeWidgetItem *item = firstSelectedItem();
    if (!item)
        return -1;
    const QTreeWidgetItem *parent = item->parent();
    if (item == &m_slips) {
        title = tr("Slips menu");
        return 0;
    }
    if (parent == &m_slips) {
        title = tr("Slip menu");
        return 1;
    }
    if (item == &m_forms) {
        title = tr("Forms menu");
        return 10;
    }
    if (parent == &m_forms) {
        title = tr("Form menu");
        return 11;
    }
    if (item == &m_notes) {
        title = tr("Note menu");
        return 20;
    }
    if (parent == &m_notes) {
        title = tr("Note menu");
        return 21;
    }
    return -1;
}

void FolderView::ShowContextMenu(const QPoint &pos)
{
    QString title;
    const int kind = contextMenuKind(title);
    if (kind < 0)
        return;
    QMenu menu(title, this);
    MainWindow::instance()->fillContextMenu(kind, &menu);
    menu.exec(viewport()->mapToGlobal(pos));
}

void FolderView::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
}
