#include "BaseTaxPage.h"

#include "CField.h"

BaseTaxPage::BaseTaxPage(QWidget *parent) : QWidget(parent)
{
    qRegisterMetaType<CField *>();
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
