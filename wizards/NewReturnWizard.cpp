/*
 * Presets the birth dates, then builds the new-return wizard and runs it modally; its pages share
 * the caller's one answers object.
 */
#include "NewReturnWizard.h"

#include "BwChoosers.h"
#include "DataNewReturnBasic.h"
#include "NewReturnBasic_FormOption.h"
#include "NewReturnBasic_Spouse.h"
#include "NewReturnBasic_tab1.h"
#include "WizardBase.h"

#include <QCoreApplication>
#include <QDate>

bool runNewReturnWizard(QWidget *parent, DataNewReturnBasic &data)
{
    data.fld_dob = QDate(1980, 1, 1);
    data.fld_dobSpouse = QDate(1980, 1, 1);

    WizardBase wizard(parent, QCoreApplication::translate("MainWindow", "Create a new tax return"));
    // The pages are the wizard's children and go with it.
    wizard.addPage(new NewReturnBasic_tab1(&data, &wizard));
    // Ids follow the order of adding. The taxpayer page's nextId answers 2, so the forms page must
    // stay third.
    wizard.addPage(new NewReturnBasic_Spouse(&data, &wizard));
    wizard.addPage(new NewReturnBasic_FormOption(&data, &wizard));
    wizard.initUI(700, 470);
    return bwExec(&wizard) == QDialog::Accepted;
}
