// The return view's e-signature commands: each hands its request to the
// service's client with the view as the parent of its boxes.
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "InkvaultClient.h"

bool Form_Return::checkSignatureServiceSettings()
{
    return InkvaultClient(this, m_family).checkSettings();
}

int Form_Return::loginSignatureService(QString &token)
{
    return InkvaultClient(this, m_family).login(token);
}

void Form_Return::sendForEDelivery(int formCode, const QString &receiverEmail, const QString &sin,
                                   const QString &firstName, const QString &pdfPath)
{
    InkvaultClient(this, m_family).sendForEDelivery(formCode, receiverEmail, sin, firstName, pdfPath);
}

void Form_Return::sendForESignature(int formCode, bool withPagePosition, const QString &receiverEmail,
                                    const QString &sin, const QString &name, const QString &pdfPath)
{
    InkvaultClient(this, m_family).sendForESignature(formCode, withPagePosition, receiverEmail, sin, name, pdfPath);
}

int Form_Return::querySignatureStatus(int formType)
{
    // A recorded signing time shows on the open pages before the answer's box.
    return InkvaultClient(this, m_family).querySignatureStatus(formType, [this] { refreshOpenPages(); });
}

int Form_Return::reportFiling(int formCode, bool accepted, const QString &confirmationCode,
                              const QString &filingMessage)
{
    return InkvaultClient(this, m_family).reportFiling(formCode, accepted, confirmationCode, filingMessage);
}

int Form_Return::fetchCustomizedClientLetter(const QString &pdfFolder, const QString &xmlFolder)
{
    return InkvaultClient(this, m_family).fetchCustomizedClientLetter(pdfFolder, xmlFolder);
}
