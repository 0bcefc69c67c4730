#pragma once
// Visitors that fill the branches of the navigation tree from the current
// person's lists.  Made on the stack for one pass.
#include "IndividualTaxData.h"

#include "FolderView.h"

// Takes the cursor item and every item after it out of the branch.
void dropTreeItemsFrom(TreeItem *root, QTreeWidgetItem *cursor);

// Forms and slips reuse the branch's items in order, so a rebuild while the
// return is edited keeps the selection and the scroll position.  The two
// differ in the caption (Caption answers false for an entry that gets no
// item) and in the kind of a new item.
template <class Base, class NewItem, bool (*Caption)(bool markShared, const ReturnEntry &entry, CString &text)>
class CPopEntryObj : public Base
{
public:
    CPopEntryObj(FolderView *view, TreeItem *root, bool markShared)
        : m_bMarkShared(markShared), m_view(view), m_root(root)
    {}

    void beginEnum(void *) override { m_pCursor = m_root->childCount() > 0 ? m_root->child(0) : nullptr; }

    // The cursor item gets the caption and the entry, or a new item is appended.
    bool visit(ReturnEntry *entry, void *) override
    {
        CString text;
        if (!entry || !Caption(m_bMarkShared, *entry, text))
            return true;
        ++this->m_nCount;
        if (m_pCursor) {
            m_pCursor->setText(0, text);
            static_cast<TreeItem *>(m_pCursor)->setEntry(entry);
            m_pCursor = m_view->nextSiblingItem(m_pCursor);
            return true;
        }
        auto *item = new NewItem;
        item->setText(0, text);
        item->setEntry(entry);
        m_root->addChild(item);
        return true;
    }

    void endEnum(void *) override
    {
        dropTreeItemsFrom(m_root, m_pCursor);
        m_pCursor = nullptr;
    }

    bool m_bMarkShared;
    QTreeWidgetItem *m_pCursor = nullptr;

private:
    FolderView *m_view;
    TreeItem *m_root;
};

// Form entries: formCaption; the summaries of isFormWithoutTreeItem get no item.
bool formItemCaption(bool markShared, const ReturnEntry &entry, CString &text);
// Slip entries: slipCaption.
bool slipItemCaption(bool markShared, const ReturnEntry &entry, CString &text);

using CPopFormObj = CPopEntryObj<CEnumTaxFormObj, TreeItemForm, formItemCaption>;
using CPopSlipObj = CPopEntryObj<CEnumTaxSlipObj, TreeItem, slipItemCaption>;

class CPopNoteObj : public CEnumTaxNoteObj
{
public:
    explicit CPopNoteObj(TreeItem *root) : m_root(root) {}
    bool visit(NoteEntry *entry, void *param) override;

private:
    TreeItem *m_root;
};

class CPopWizObj : public CEnumTaxWizardObj
{
public:
    explicit CPopWizObj(TreeItem *root) : m_root(root) {}
    bool visit(WizardEntry *entry, void *param) override;

private:
    TreeItem *m_root;
};

// Form types that get no tree item: the return summary (reached through the
// Result root), T183, and the two further summary copies.
bool isFormWithoutTreeItem(int type);
