#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "Form_Return.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"
#include <QCoreApplication>
#include <QStackedWidget>

MainWindow *MainWindow::s_instance = nullptr;

MainWindow *MainWindow::instance(QWidget *parent)
{
    if (!s_instance)
        s_instance = new MainWindow(TabWndApp::instance(), parent);
    return s_instance;
}

MainWindow::MainWindow(TabWndApp *app, QWidget *parent)
    : QMainWindow(parent), m_app(app), m_ui(new Ui::MainWindow)
{
    m_ui->setupUi(this);
    // Status labels: 1 and 2 stay empty, 3 shows the current return's summary.
    m_status1 = new QLabel(QString(), this);
    m_status2 = new QLabel(QString(), this);
    m_status3 = new QLabel(QString(), this);
    for (QLabel *l : {m_status1, m_status2, m_status3})
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addPermanentWidget(m_status1, 1);
    statusBar()->addPermanentWidget(m_status2, 1);
    statusBar()->addPermanentWidget(m_status3, 2);
    if (!s_instance)
        s_instance = this;
}

MainWindow::~MainWindow()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete m_ui;
}

void MainWindow::setStatusText(const QString &text)
{
    m_status3->setText(text);
}

QString MainWindow::statusText() const
{
    return m_status3->text();
}

void MainWindow::fillContextMenu(int kind, QMenu *menu)
{
    Ui::MainWindow &u = *m_ui;
    QList<QAction *> actions;
    switch (kind) {
    case 0:
        actions = {u.actionAdd_T3_slip, u.actionAdd_T4_slip, u.actionAdd_T4A_slip, u.actionAdd_T4A_P_slip,
                   u.actionAdd_T4A_OAS_slip, u.actionAdd_T4A_RCA_slip, u.actionAdd_T4E_slip,
                   u.actionAdd_T4FHSA_slip, u.actionAdd_T4PS_slip, u.actionAdd_T4RIF_slip,
                   u.actionAdd_T4RSP_slip, u.actionAdd_T5_slip, u.actionAdd_T5003_slip, u.actionAdd_T5006_slip,
                   u.actionAdd_T5007, u.actionAdd_T5008_slip, u.actionAdd_T5013_slip, u.actionAdd_RC62_slip,
                   u.actionAdd_RC210_slip, u.actionAdd_NR4_slip, u.actionAdd_PRPP_slip, u.actionAdd_T1204_slip,
                   u.actionAdd_T2202_slip, u.actionAdd_Manitoba_shelter_benefit_slip};
        break;
    case 1:
        actions = {u.actionRemove_Selected_Slip, u.actionShare_slip_with_spouse, u.actionUn_share_slip_with_spouse};
        break;
    case 10:
        actions = {u.actionAdd_a_Tax_Form};
        break;
    case 11:
        actions = {u.actionRemove_Selected_Form_Schedule, u.actionShare_Form_to_Spouse,
                   u.actionUn_share_form_with_spouse};
        break;
    case 20:
        actions = {u.actionAdd_a_tax_note};
        break;
    case 21:
        actions = {u.actionRemove_Selected_Slip};
        break;
    default:
        break;
    }
    menu->addActions(actions);
}

Form_Return *MainWindow::currentReturnView() const
{
    return qobject_cast<Form_Return *>(m_ui->stackedWidget->currentWidget());
}

FamilyTaxData *MainWindow::currentFamily() const
{
    Form_Return *view = currentReturnView();
    return view ? view->family() : nullptr;
}

void MainWindow::updateTitleAndActions()
{
}

void MainWindow::notAvailable(const QString &what)
{
    statusBar()->showMessage(tr("%1 is not available yet").arg(what));
}

void MainWindow::actionQuit()
{
    QCoreApplication::quit();
}

void MainWindow::actionShowWelcome()
{
    notAvailable(tr("The welcome page"));
}

void MainWindow::actionShowReturn()
{
    notAvailable(tr("Switching returns"));
}

void MainWindow::on_actionSmall_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionLarge_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::on_actionMaximize_View_triggered()
{
    notAvailable(tr("This command"));
}

void MainWindow::onSendLogFile()
{
    notAvailable(tr("Sending the log file"));
}
