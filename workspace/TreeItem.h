#pragma once
// Items of the navigation tree.  An item points to the entry it shows (not
// owned); the roots carry none.  A form item is told apart from the others by
// its own class.
#include <QTreeWidgetItem>

class TreeItem : public QTreeWidgetItem
{
public:
    TreeItem();
    ~TreeItem() override;

    void *entry() const { return m_entry; }
    void setEntry(void *entry) { m_entry = entry; }

private:
    void *m_entry = nullptr;
};

// The item of a form entry; payload: the form's ReturnEntry.
class TreeItemForm : public TreeItem
{
public:
    TreeItemForm();
    ~TreeItemForm() override;
};
