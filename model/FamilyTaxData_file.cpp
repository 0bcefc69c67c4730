// The whole return file of a family: both person blocks, the dependants,
// the password question, the passes after reading, the settings block.
#include "FamilyTaxData.h"

#include <QDebug>

#include "BwMessageHook.h"
#include "DependantInfoStruct.h"
#include "FilePassword.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "ReturnFile.h"

using namespace ReturnFile;

namespace {
// The file password question; false when cancelled or not matching.  The
// stored value is a verifier, or the clear password of an older file.
bool askFilePassword(const CString &password)
{
    QString answer;
    const QStringList lines{QStringLiteral("Please enter the password for this return file"),
                            QStringLiteral("This return file is proetected by a password"), QString(),
                            QStringLiteral("Press 'Cancel' button to cancel")};
    if (!bwPrompt(nullptr, QStringLiteral("Enter password to open file"), lines, answer, BwEchoMode::Password))
        return false;
    return FilePassword::matches(answer, password);
}

// Tree selection kinds stored in the settings block: none, form, slip,
// note, the result root.
constexpr qint32 kSelNone = -1, kSelForm = 0, kSelSlip = 1, kSelNote = 3, kSelResult = 99;

// A kind and key as the navigation tree reports them: entry id or note type
// for a form, slip or note, 0 for the result root and for nothing selected.
bool selectionWellFormed(qint32 kind, qint32 key)
{
    switch (kind) {
    case kSelForm:
    case kSelSlip:
    case kSelNote: return key >= 0;
    case kSelNone:
    case kSelResult: return key == 0;
    default: return false;
    }
}

bool settingsWellFormed(qint32 who, qint32 selfKind, qint32 spouseKind, qint32 selfKey, qint32 spouseKey)
{
    return (who == 0 || who == 1) && selectionWellFormed(selfKind, selfKey)
           && selectionWellFormed(spouseKind, spouseKey);
}

// A person block gives its version on success.
bool personBlockFailed(int result)
{
    return result < kVersionFamily;
}
} // namespace

int FamilyTaxData::serializeFamily(unsigned char editionCode, MyDataStream &ar)
{
    const bool loading = ar.IsLoading();
    // Reading a damaged file must never end in 0: a partial family would be
    // saved over the good file.
    int failure = RETFILE_OK;
    if (!loading) {
        // A clear password, typed or read from an older file, is written as
        // one verifier for both persons.
        QHash<QString, QString> cache;
        if (!FilePassword::sealPerson(*m_pSelf, cache) || !FilePassword::sealPerson(*m_pSpouse, cache))
            return RETFILE_DAMAGED;
    }
    try {
        const int selfResult = m_pSelf->serializePerson(editionCode, ar, 0);
        if (selfResult == RETFILE_RESIDENT_RETURN) {
            qDebug("data file not for this version");
            return RETFILE_RESIDENT_RETURN;
        }
        if (loading) {
            if (m_pSelf->province() == 0 || selfResult == RETFILE_BAD_VERSION) {
                messageHook()->information(nullptr, boxTitle(), damagedFileText());
                return RETFILE_DAMAGED;
            }
            if (personBlockFailed(selfResult))
                return selfResult;
        }

        const int spouseResult = m_pSpouse->serializePerson(editionCode, ar, 1);
        if (loading && personBlockFailed(spouseResult))
            return spouseResult;

        if (!m_depInfo.serilize(m_pSelf->fileVersion(), ar) && loading)
            return RETFILE_DAMAGED;
        // No writer ever wrote more records than a family keeps.
        if (loading && m_depInfo.GetCount() > DependantInfoStruct::kFamilyRecords) {
            markDamaged(ar);
            return RETFILE_DAMAGED;
        }
    } catch (...) {
        qDebug("serize exception happens");
        failure = RETFILE_DAMAGED;
    }

    if (loading) {
        if (m_pSelf->fileVersion() > kPasswordAbove && !m_pSelf->filePassword().IsEmpty()
            && !askFilePassword(m_pSelf->filePassword()))
            return RETFILE_PASSWORD_REFUSED;
        m_pSelf->addMandatoryFormsAndWizards(editionCode);
        m_pSpouse->addMandatoryFormsAndWizards(editionCode);
        if (m_depInfo.GetCount() < DependantInfoStruct::kFamilyRecords)
            m_depInfo.AllocData(DependantInfoStruct::kFamilyRecords);
    }

    bool coupled = isCoupled();
    CSetCoupledFlagObj selfFlags;
    m_pSelf->enumForms(selfFlags, &coupled);
    CSetCoupledFlagObj spouseFlags;
    m_pSpouse->enumForms(spouseFlags, &coupled);
    m_pSelf->setCoupledReturn(coupled);
    m_pSpouse->setCoupledReturn(coupled);

    const int settingsResult = serializeSettings(editionCode, ar);
    if (failure != RETFILE_OK)
        return failure;
    if (settingsResult != RETFILE_OK || !ar.ok())
        return RETFILE_DAMAGED;
    // The settings block ends the file: anything after it means the blocks
    // before were not where they seemed to be.
    if (loading && !ar.atEnd())
        return RETFILE_DAMAGED;
    return RETFILE_OK;
}

int FamilyTaxData::serializeSettings(unsigned char editionCode, MyDataStream &ar)
{
    Q_UNUSED(editionCode)
    CPersonalSettings &s = m_settings;
    if (ar.IsStoring()) {
        // Never write what the reader would call damage: a selection it
        // does not know is stored as "nothing selected", an unknown person
        // as self.
        const bool selfOk = selectionWellFormed(s.selfKind, s.selfKey);
        const bool spouseOk = selectionWellFormed(s.spouseKind, s.spouseKey);
        ar << qint32(1) << qint32(1) << qint32(1) << qint32(s.who == 1 ? 1 : 0)
           << qint32(selfOk ? s.selfKind : kSelNone) << qint32(spouseOk ? s.spouseKind : kSelNone)
           << qint32(selfOk ? s.selfKey : 0) << qint32(spouseOk ? s.spouseKey : 0);
        return ar.ok() ? RETFILE_OK : RETFILE_DAMAGED;
    }
    qint32 ignored = 0, v[5] = {};
    ar >> ignored >> ignored >> ignored;
    for (qint32 &x : v)
        ar >> x;
    if (!ar.ok())
        return RETFILE_DAMAGED;
    // Values no writer produces mean the block was not found where it
    // should be: damage, not a view to restore.
    if (!settingsWellFormed(v[0], v[1], v[2], v[3], v[4]))
        return RETFILE_DAMAGED;
    s.who = v[0];
    s.selfKind = v[1];
    s.spouseKind = v[2];
    s.selfKey = v[3];
    s.spouseKey = v[4];
    return RETFILE_OK;
}
