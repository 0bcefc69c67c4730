#include "TreeItem.h"

TreeItem::TreeItem() : QTreeWidgetItem(0) {}

TreeItem::~TreeItem() = default;

TreeItemForm::TreeItemForm() = default;

TreeItemForm::~TreeItemForm() = default;
