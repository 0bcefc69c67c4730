#include "AFR_Data.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

AFR_Data::AFR_Data(const QString &html, QWidget *parent) : PpgWizardPage(nullptr, nullptr, parent), ui(new Widgets)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AFR_Data"));
    resize(885, 547);
    QFont pageFont = font();
    pageFont.setPointSize(12);
    setFont(pageFont);
    setAutoFillBackground(false);
    setWindowTitle(QStringLiteral("AFR_Data"));

    auto *vertical = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    vertical->addLayout(grid);

    ui->lblTitle = new QLabel(this);
    ui->lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = pageFont;
    titleFont.setBold(true);
    titleFont.setWeight(75);
    ui->lblTitle->setFont(titleFont);
    ui->lblTitle->setText(QCoreApplication::translate("AFR_Data", "View Auto-Fill Tax Data"));
    grid->addWidget(ui->lblTitle, 0, 1, 1, 3);

    ui->TopupInfo = new QLabel(this);
    ui->TopupInfo->setObjectName(QStringLiteral("TopupInfo"));
    ui->TopupInfo->setWordWrap(true);
    ui->TopupInfo->setText(QCoreApplication::translate(
        "AFR_Data",
        "To auto-fill tax return with this data, open a return file which has the identical S.I.N. first."));
    grid->addWidget(ui->TopupInfo, 2, 2, 1, 2);

    ui->txtTaxData = new QPlainTextEdit(this);
    ui->txtTaxData->setObjectName(QStringLiteral("txtTaxData"));
    ui->txtTaxData->setReadOnly(true);
    grid->addWidget(ui->txtTaxData, 3, 2);

    grid->addItem(new QSpacerItem(1, 16, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);
    grid->addItem(new QSpacerItem(10, 1, QSizePolicy::Fixed, QSizePolicy::Minimum), 4, 4);

    ui->txtTaxData->appendHtml(html);
}

AFR_Data::~AFR_Data()
{
    delete ui;
}

bool AFR_Data::validatePage()
{
    return true;
}

void AFR_Data::bindFields() {}
