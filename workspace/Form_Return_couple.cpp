// Change of the tax province and splitting a coupled return.
#include "Form_Return.h"
#include "ui_Form_Return.h"

#include <QGuiApplication>

#include "BwChoosers.h"
#include "DlgDeCoupleReturn.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "IndividualTaxData.h"
#include "TabWndApp.h"
#include "TaxEnums.h"

namespace {
struct WaitCursor
{
    WaitCursor() { setWaitCursor(); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// Deletes a person return taken out of the family when the event loop gets
// to it: after the form pages closed before it, which may still point at
// its forms.
class DroppedPersonRelease : public QObject
{
public:
    explicit DroppedPersonRelease(IndividualTaxData *person) : m_person(person) {}
    ~DroppedPersonRelease() override { delete m_person; }

private:
    IndividualTaxData *m_person;
};
} // namespace

void Form_Return::changeProvince() { notAvailable(tr("Changing the province")); }

void Form_Return::decoupleReturn()
{
    if (!m_family || !m_family->isCoupled())
        return;
    DlgDeCoupleReturn dlg(m_family, this);
    dlg.setWindowTitle(tr("De-Couple Tax Return"));
    if (bwExec(&dlg) != QDialog::Accepted)
        return;
    IndividualTaxData *dropped = dlg.takeDroppedPerson();

    WaitCursor wait;
    m_switching = true;
    m_family->recalculateFamily(-1, nullptr);
    closeAllPages();
    (new DroppedPersonRelease(dropped))->deleteLater();
    {
        const QSignalBlocker block(m_ui->comboBox);
        m_family->fillPersonCombo(m_ui->comboBox, false);
    }
    m_ui->treeFolderView->populate(m_family);
    m_ui->treeFolderView->selectEntry(FolderView::SelForm, 0);
    ReturnEntry *main = m_family->findFormEntry(FORM_T1, 0, false);
    if (main && main->object)
        openFormPage(main->object);
    else
        m_current = nullptr;
    // The single return is saved under a new name.
    setFileInfo(nullptr);
    m_switching = false;
}
