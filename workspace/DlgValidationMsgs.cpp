#include "DlgValidationMsgs.h"

#include <QBrush>
#include <QColor>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "FormPredicates.h"

void Ui_DlgValidationMsgs::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DlgValidationMsgs"));
    dialog->resize(712, 585);
    QFont font = dialog->font();
    font.setPointSize(12);
    dialog->setFont(font);

    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    lblSummary = new QLabel(dialog);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    verticalLayout->addWidget(lblSummary);
    tabPeople = new QTabWidget(dialog);
    tabPeople->setObjectName(QStringLiteral("tabPeople"));
    tab_1 = new QWidget();
    tab_1->setObjectName(QStringLiteral("tab_1"));
    tabPeople->addTab(tab_1, QString());
    tab_2 = new QWidget();
    tab_2->setObjectName(QStringLiteral("tab_2"));
    tabPeople->addTab(tab_2, QString());
    verticalLayout->addWidget(tabPeople);
    verticalLayout_2->addLayout(verticalLayout);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout_2->addWidget(buttonBox);

    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_DlgValidationMsgs::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QStringLiteral("Validation Result"));
    lblSummary->setText(
        QStringLiteral("There are validation errors. Click tax payer's name tab to display detail errors."));
    tabPeople->setTabText(tabPeople->indexOf(tab_1), QStringLiteral("tax payer name"));
    tabPeople->setTabText(tabPeople->indexOf(tab_2), QStringLiteral("Tab 2"));
}

DlgValidationMsgs::DlgValidationMsgs(QWidget *parent) : BaseDialog(QString(), parent), m_ui(new Ui_DlgValidationMsgs)
{
    m_ui->setupUi(this);
    afterCreateUI();
}

DlgValidationMsgs::~DlgValidationMsgs()
{
    delete m_ui;
}

void DlgValidationMsgs::setMessages(const QString &firstName, const ValidationMsgList &firstGroups, bool coupled,
                                    const QString &secondName, const ValidationMsgList &secondGroups)
{
    while (m_ui->tabPeople->count() > 0) {
        QWidget *page = m_ui->tabPeople->widget(0);
        m_ui->tabPeople->removeTab(0);
        delete page;
    }
    m_ui->tab_1 = nullptr;
    m_ui->tab_2 = nullptr;
    addPersonTab(firstName, firstGroups);
    if (coupled)
        addPersonTab(secondName, secondGroups);
}

void DlgValidationMsgs::addPersonTab(const QString &name, const ValidationMsgList &groups)
{
    auto *scroll = new QScrollArea(this);
    auto *list = new QListWidget(scroll);
    QFont font = list->font();
    font.setPointSize(12);
    list->setFont(font);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    m_ui->tabPeople->addTab(scroll, name);

    if (groups.isEmpty()) {
        list->addItem(
            QStringLiteral("There are no validation errors found in this return, Please check spouse's side."));
        return;
    }

    int lastHeader = 0;
    for (const ValidationMsgGroup *group : groups) {
        if (!group || group->messages.isEmpty())
            continue;
        QString title;
        const auto header = [&](const QString &text) {
            if (lastHeader != group->kind)
                list->addItem(text);
            lastHeader = group->kind;
        };
        const QString count = QString::number(group->messages.size());
        switch (group->kind) {
        case VALMSG_FORM:
            header(QStringLiteral("------- Tax Forms -------"));
            title =
                QStringLiteral("[%1] - %2 errors found").arg(QString::fromLatin1(getFormShortName(group->type)), count);
            break;
        case VALMSG_SLIP:
            header(QStringLiteral("------- Tax Slips -------"));
            title = QStringLiteral("[%1] - %2 errors found").arg(QString::fromLatin1(getSlipName(group->type)), count);
            break;
        case VALMSG_RETURN: header(QStringLiteral("------- Cross Tax Forms Validation -------")); break;
        case VALMSG_COUPLE: header(QStringLiteral("------- Spouse-Return Validation -------")); break;
        default: break;
        }
        if (!title.isEmpty()) {
            auto *item = new QListWidgetItem(title);
            item->setForeground(QBrush(QColor(QStringLiteral("#ff3566")), Qt::SolidPattern));
            list->addItem(item);
        }
        int number = 0;
        for (const CString &message : group->messages)
            list->addItem(QStringLiteral("%1 - %2").arg(QStringLiteral("%1").arg(++number, 2), message));
        list->addItem(QString());
    }
}
