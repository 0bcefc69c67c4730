#pragma once
// Visitors that fill the branches of the navigation tree from the current
// person's lists.  Made on the stack for one pass.
#include "IndividualTaxData.h"

class FolderView;
class QTreeWidgetItem;
class TreeItem;

// Forms and slips reuse the branch's items in order, so a rebuild while the
// return is edited keeps the selection and the scroll position.
class CPopFormObj : public CEnumTaxFormObj
{
public:
    CPopFormObj(FolderView *view, TreeItem *root, bool markShared);
    bool visit(ReturnEntry *entry, void *param) override;
    void beginEnum(void *param) override;
    void endEnum(void *param) override;

    bool m_bMarkShared;
    QTreeWidgetItem *m_pCursor = nullptr;

private:
    FolderView *m_view;
    TreeItem *m_root;
};

class CPopSlipObj : public CEnumTaxSlipObj
{
public:
    CPopSlipObj(FolderView *view, TreeItem *root, bool markShared);
    bool visit(ReturnEntry *entry, void *param) override;
    void beginEnum(void *param) override;
    void endEnum(void *param) override;

    bool m_bMarkShared;
    QTreeWidgetItem *m_pCursor = nullptr;

private:
    FolderView *m_view;
    TreeItem *m_root;
};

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
