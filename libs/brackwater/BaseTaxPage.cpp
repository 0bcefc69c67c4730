#include "BaseTaxPage.h"

BaseTaxPage::BaseTaxPage(QWidget *parent)
    : QWidget(parent)
{
}

BaseTaxPage::~BaseTaxPage() = default;

QString BaseTaxPage::getTitle() const
{
    return windowTitle();
}

void BaseTaxPage::syncData()
{
    reload();
}

bool BaseTaxPage::hasPendingEdits() const
{
    return false;
}

// A page without editors has nothing to re-read or write.
void BaseTaxPage::reload() {}

void BaseTaxPage::commit() {}
