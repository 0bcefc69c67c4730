// One person's block of the return file: writing it, reading it back with
// every version rule, and the two helpers the block needs.
#include "IndividualTaxData.h"
#include "Edition.h"

#include "BwMessageHook.h"
#include "CTaxData_Form.h"
#include "FilePassword.h"
#include "FormPredicates.h"
#include "MyDataStream.h"
#include "ReturnFile.h"
#include "ReturnFileLimits.h"
#include "TaxData_T1MNew.h"
#include "TaxData_TaxNote.h"
#include "TaxEnums.h"

using namespace ReturnFile;

namespace {
// Smallest size of an object's own record: its length prefix.
constexpr int kMinObjectBytes = 4;
constexpr int kIntBytes = 4;

void showVersionBox(const QString &text)
{
    messageHook()->information(nullptr, boxTitle(), text);
}

// Reads the object's record; false when the stream or the record is damaged.
bool readObject(CTaxData_Form *object, int version, const CString &tag, MyDataStream &ar)
{
    const int r = object->serialize(version, tag, ar);
    if (r != CTaxData_Form::SER_OK || !ar.ok()) {
        markDamaged(ar);
        noteRecordDamaged();
        return false;
    }
    return true;
}
} // namespace

void IndividualTaxData::moveSummaryFormFirst()
{
    for (int i = 0; i < m_forms.size(); ++i) {
        if (m_forms.at(i)->type == FORM_T1KS) {
            if (i > 0)
                m_forms.move(i, 0);
            return;
        }
    }
}

bool IndividualTaxData::isDroppedOnLoad(int type) const
{
    return IsFormExpired(type, 0);
}

int IndividualTaxData::serializePerson(unsigned char editionCode, MyDataStream &ar, int personFlag)
{
    if (ar.IsStoring()) {
        // No password text reaches the file; the family seals both persons
        // first so that they share one verifier, this covers a lone block.
        QHash<QString, QString> cache;
        if (!FilePassword::sealPerson(*this, cache))
            return RETFILE_DAMAGED;
        moveSummaryFormFirst();
        m_nFileVersion = kCurrentVersion;
        m_nTaxYear = kTaxYear;
        ar << qint32(m_nFileVersion) << qint32(m_nTaxYear) << qint32(0) << qint32(m_nStatus);

        m_reserved.setString(kSlotPassword, m_password);
        m_reserved.setString(kSlotTag, fileTag());
        m_reserved.writeToArchive(ar);
        ar << qint32(m_nNextId) << qint32(m_nProvince);

        // Entries without an object are listing-only and are never written.
        auto countObjects = [](const ReturnEntryList &list) {
            qint32 n = 0;
            for (const ReturnEntry *e : list)
                if (e->object)
                    ++n;
            return n;
        };
        ar << countObjects(m_forms);
        for (ReturnEntry *e : m_forms) {
            if (!e->object)
                continue;
            ar << qint32(e->type) << qint32(e->id) << qint32(e->linkId);
            e->object->serialize(m_nFileVersion, fileTag(), ar);
        }
        ar << countObjects(m_slips);
        for (ReturnEntry *e : m_slips) {
            if (!e->object)
                continue;
            ar << qint32(e->type) << qint32(e->id) << qint32(e->linkId);
            e->object->serialize(m_nFileVersion, fileTag(), ar);
        }
        qint32 notes = 0;
        for (const NoteEntry *n : m_notes)
            if (n->object)
                ++notes;
        ar << notes;
        for (NoteEntry *n : m_notes) {
            if (!n->object)
                continue;
            ar << qint32(1) << qint32(n->type);
            n->object->serialize(m_nFileVersion, fileTag(), ar);
        }
        writeMarker(ar);
        writeLegacyBlock(ar);
        writeMarker(ar);
        return ar.ok() ? m_nFileVersion : RETFILE_DAMAGED;
    }

    // ---- reading; every value is checked, a short or damaged block gives -1.
    qint32 version = 0, year = 0;
    ar >> version;
    if (!ar.ok())
        return RETFILE_DAMAGED;
    ar >> year;
    m_nFileVersion = version;
    if ((quint32(version) >> 16) != 1) {
        showVersionBox(damagedFileText());
        return RETFILE_BAD_VERSION;
    }
    if (version > kCurrentVersion) {
        showVersionBox(laterVersionText());
        return RETFILE_BAD_VERSION;
    }
    if (!ar.ok())
        return RETFILE_DAMAGED;
    m_nTaxYear = year;

    if (version > kReservedIntAbove) {
        qint32 reserved = 0;
        ar >> reserved;
        if (!ar.ok())
            return RETFILE_DAMAGED;
    }
    m_nStatus = kNoStatus;
    if (version > kStatusAbove) {
        qint32 status = 0;
        ar >> status;
        if (!ar.ok())
            return RETFILE_DAMAGED;
        m_nStatus = status;
    }

    if (!m_reserved.readFromArchive(ar) || !ar.ok())
        return RETFILE_DAMAGED;
    m_password = m_reserved.getString(kSlotPassword);
    if (version <= kPasswordAbove)
        m_password.Empty();
    const CString tag = m_reserved.getString(kSlotTag);

    qint32 nextId = 0, province = 0;
    ar >> nextId >> province;
    if (!ar.ok())
        return RETFILE_DAMAGED;
    // Codes beyond the last province were never written; reading on would
    // take whatever follows for forms.  Nor was a next entry id below 1 (a
    // return starts at kFirstEntryId): entries would get ids that are no ids
    // and new ones at every read.
    if (province > PROV_CODE_LAST || (personFlag != 0 && province < PROV_NONE) || nextId < 1) {
        markDamaged(ar);
        return RETFILE_DAMAGED;
    }
    m_nNextId = nextId;
    m_nProvince = province;
    m_provMgr.setCurrentProvince(province);
    if (personFlag == 0) {
        // A taxpayer without a province cannot be a return of ours.
        if (province == PROV_NONE)
            return RETFILE_DAMAGED;
        if (province <= PROV_CODE_LAST_RESIDENT)
            return RETFILE_RESIDENT_RETURN;
    }
    m_provMgr.getManager(province, true);

    // ---- forms
    const bool formIds = version > kFormIdsAbove;
    qint32 count = 0;
    ar >> count;
    if (!ar.ok())
        return RETFILE_DAMAGED;
    // Every object of the block counts towards one bound, checked before any
    // object of a list is made.
    qint32 objects = 0;
    auto overBound = [&objects](qint32 more) {
        objects += qMin(more, kMaxObjectsPerPerson + 1);
        return objects > kMaxObjectsPerPerson;
    };
    if (count < 0 || overBound(count) || !countFits(ar, count, kIntBytes * (formIds ? 3 : 1) + kMinObjectBytes)) {
        markDamaged(ar);
        return RETFILE_DAMAGED;
    }
    bool summarySeen = false;
    for (qint32 i = 0; i < count; ++i) {
        noteRecordBegun();
        qint32 type = 0, id = 0, link = 0;
        ar >> type;
        if (formIds)
            ar >> id >> link;
        if (!ar.ok())
            return RETFILE_DAMAGED;
        if (!formIds) {
            id = newEntryId();
            link = 0;
        }

        // Types no longer kept, and every T1-KS after the first: consumed
        // and thrown away.
        bool discard = isDroppedOnLoad(type);
        if (!discard && type == FORM_T1KS) {
            discard = summarySeen;
            summarySeen = true;
        }
        if (discard) {
            if (!CTaxData_Form::skipRecord(ar) || !ar.ok()) {
                markDamaged(ar);
                noteRecordDamaged();
                return RETFILE_DAMAGED;
            }
            continue;
        }

        CTaxData_Form *object = nullptr;
        if (!IsMultipleForm(type)) {
            // A single-instance type read twice keeps one entry with the
            // later record's data.
            for (ReturnEntry *e : m_forms) {
                if (e->type == type && e->object) {
                    object = e->object;
                    break;
                }
            }
        }
        if (!object) {
            ReturnEntry *entry = insertForm(type, id, true, link, false);
            if (!entry || !entry->object)
                return RETFILE_FORM_FAILED;
            object = entry->object;
        }
        if (!readObject(object, version, tag, ar))
            return RETFILE_DAMAGED;
        if (type == FORM_T1M) {
            const auto *t1m = dynamic_cast<const TaxData_T1MNew *>(object);
            m_dT1MAmount = t1m ? t1m->amount.get() : 0.0;
        }
    }

    // ---- slips
    const bool slipLinks = version > kSlipLinkAbove;
    ar >> count;
    if (!ar.ok())
        return RETFILE_DAMAGED;
    if (count < 0 || overBound(count) || !countFits(ar, count, kIntBytes * (slipLinks ? 3 : 2) + kMinObjectBytes)) {
        markDamaged(ar);
        return RETFILE_DAMAGED;
    }
    for (qint32 i = 0; i < count; ++i) {
        noteRecordBegun();
        qint32 type = 0, id = 0, link = 0;
        ar >> type >> id;
        if (slipLinks)
            ar >> link;
        if (!ar.ok())
            return RETFILE_DAMAGED;
        ReturnEntry *entry = insertSlip(type, id, link);
        if (!entry || !entry->object)
            return RETFILE_SLIP_FAILED;
        if (!readObject(entry->object, version, tag, ar))
            return RETFILE_DAMAGED;
    }

    // ---- notes and the legacy section
    if (version > kNotesAbove) {
        ar >> count;
        if (!ar.ok())
            return RETFILE_DAMAGED;
        if (count < 0 || overBound(count) || !countFits(ar, count, kIntBytes * 2 + kMinObjectBytes)) {
            markDamaged(ar);
            return RETFILE_DAMAGED;
        }
        for (qint32 i = 0; i < count; ++i) {
            noteRecordBegun();
            qint32 leading = 0, type = 0;
            ar >> leading >> type;
            if (!ar.ok())
                return RETFILE_DAMAGED;
            NoteEntry *entry = insertNote(type);
            if (!entry || !entry->object)
                return RETFILE_NOTE_FAILED;
            if (!readObject(entry->object, version, tag, ar))
                return RETFILE_DAMAGED;
        }
        if (version > kLegacyAbove) {
            if (!readMarker(ar) || !readLegacyBlock(ar, version) || !readMarker(ar))
                return RETFILE_DAMAGED;
        }
    }

    addMandatoryFormsAndWizards(editionCode);
    return version;
}
