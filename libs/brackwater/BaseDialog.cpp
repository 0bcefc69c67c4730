#include "BaseDialog.h"

BaseDialog::BaseDialog(const QString &title, QWidget *parent) : QDialog(parent), m_title(title)
{
    if (!m_title.isEmpty())
        setWindowTitle(m_title);
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::afterCreateUI()
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (!m_title.isEmpty())
        setWindowTitle(m_title);
}
