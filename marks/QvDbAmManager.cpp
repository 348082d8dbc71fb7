#include "marks/QvDbAmManager.h"

#include "marks/DocData.h"
#include "marks/OwnerTable.h"
#include "marks/QvActivityMarkData.h"
#include "marks/QvDbActivityMark.h"

#include "acentdata/QvDwgFilter.h"
#include "arxbase/QvFunEnt.h"
#include "base/ErrLog.h"

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbDxfFiler.h"
#include "arx/db/AcDbMemoryDwgFiler.h"
#include "arx/db/detail/ResItem.h"

#include <algorithm>
#include <exception>
#include <memory>

ACRX_DXF_DEFINE_MEMBERS(CQvDbAmManager, AcDbEntity, 29, 63, 1, QVDBAMMANAGER, Kestrum)

namespace {

constexpr int kLogLevel = 1001;
// Group codes of the DXF record: the stream's length, then its chunks.
constexpr int kStreamLengthCode = 90;
constexpr int kStreamChunkCode = 310;
constexpr std::size_t kChunkBytes = 127;

void logError(const CString& text) { QvCls::oth::CErrLog::Instance()->PrintErrorMsg(text, kLogLevel); }

} // namespace

CQvDbAmManager::~CQvDbAmManager() { ClearMarks(); }

void CQvDbAmManager::SetHideAm(int hide)
{
    assertWriteEnabled();
    m_bHideAm = hide != 0 ? 1 : 0;
}

bool CQvDbAmManager::HasRoomFor(std::size_t count) const
{
    if (m_arrMarks.size() + count <= static_cast<std::size_t>(kMaxMarks))
        return true;
    logError(L"Error in CQvDbAmManager: more than 65535 symbols");
    return false;
}

int CQvDbAmManager::AddMark(CQvDbActivityMark* mark) { return mark != nullptr ? AddMarks({mark}) : 0; }

int CQvDbAmManager::AddMarks(const std::vector<CQvDbActivityMark*>& marks)
{
    assertWriteEnabled();
    if (!HasRoomFor(marks.size()))
        return 0;
    for (CQvDbActivityMark* mark : marks) {
        if (mark != nullptr)
            m_arrMarks.push_back(mark);
    }
    return 1;
}

void CQvDbAmManager::ClearMarks()
{
    for (CQvDbActivityMark* mark : m_arrMarks)
        delete mark;
    m_arrMarks.clear();
}

bool CQvDbAmManager::RemoveMark(const CQvDbActivityMark* mark)
{
    const auto found = std::find(m_arrMarks.begin(), m_arrMarks.end(), mark);
    if (found == m_arrMarks.end())
        return false;
    delete *found;
    m_arrMarks.erase(found);
    return true;
}

int CQvDbAmManager::RefreshByScreen()
{
    if (m_bHideAm == 1)
        return 0;
    const CDocData& view = CDocData::Current();
    const double size = (view.m_ptViewMax.y - view.m_ptViewMin.y) / 50.0;
    std::vector<AcDbObjectId> owners(m_arrMarks.size());
    for (std::size_t i = m_arrMarks.size(); i-- > 0;) {
        CQvDbActivityMark* mark = m_arrMarks[i];
        mark->SetManager(this);
        if (mark->IsOwnerCurve() == 1) {
            mark->GetOwnerId(owners[i]);
            mark->UpdateMarkForView(view.m_ptViewMin, view.m_ptViewMax, size);
            continue;
        }
        delete mark;
        m_arrMarks.erase(m_arrMarks.begin() + static_cast<std::ptrdiff_t>(i));
        owners.erase(owners.begin() + static_cast<std::ptrdiff_t>(i));
    }
    DropDuplicates(owners);
    recordGraphicsModified();
    return 1;
}

// Keeps the first symbol of each owner, in order; one pass over a table of
// the owners met.
void CQvDbAmManager::DropDuplicates(const std::vector<AcDbObjectId>& owners)
{
    COwnerTable seen(owners.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_arrMarks.size(); ++i) {
        if (seen.Insert(owners[i].asOldId()))
            m_arrMarks[kept++] = m_arrMarks[i];
        else
            delete m_arrMarks[i];
    }
    m_arrMarks.resize(kept);
}

Adesk::Boolean CQvDbAmManager::subWorldDraw(AcGiWorldDraw* mode)
{
    if (m_bHideAm == 1)
        return Adesk::kTrue;
    for (std::size_t i = 0; i < m_arrMarks.size(); ++i) {
        try {
            m_arrMarks[i]->worldDraw(mode);
        } catch (const std::exception&) {
            CString text;
            text.Format(L"Error in CQvDbAmManager::QVWORLDDRAW , ErrorNum is %d", static_cast<int>(i));
            logError(text);
            break;
        }
    }
    return AcDbEntity::subWorldDraw(mode);
}

Acad::ErrorStatus CQvDbAmManager::subErase(bool erasing)
{
    return m_bEraseAllowed != 0 ? AcDbEntity::subErase(erasing) : Acad::eNotApplicable;
}

void CQvDbAmManager::WriteOwnFields(AcDbDwgFiler* filer) const
{
    const auto count = static_cast<Adesk::UInt16>(m_arrMarks.size() & 0xFFFF);
    filer->writeUInt16(kVersion);
    filer->writeUInt16(count);
    filer->writeBool(m_bHideAm != 0);
    for (std::size_t i = 0; i < count; ++i) {
        CQvActivityMarkData record;
        m_arrMarks[i]->CopyToRecord(record);
        CQvDwgFilter wrapper(filer);
        record.DwgOut(wrapper);
    }
}

Acad::ErrorStatus CQvDbAmManager::dwgOutFields(AcDbDwgFiler* filer) const
{
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    WriteOwnFields(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus CQvDbAmManager::dwgInFields(AcDbDwgFiler* filer)
{
    const Acad::ErrorStatus status = ReadEntityFields(filer, L"error dwginfields a2");
    if (status != Acad::eOk)
        return status;
    return ReadOwnFields(filer);
}

Acad::ErrorStatus CQvDbAmManager::ReadOwnFields(AcDbDwgFiler* filer)
{
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    if (version > kVersion)
        return Acad::eMakeMeProxy;
    if (version != 1 && version != 2)
        return filer->filerStatus();
    ClearMarks();
    Adesk::UInt16 count = 0;
    bool hidden = false;
    filer->readUInt16(&count);
    filer->readBool(&hidden);
    m_bHideAm = hidden ? 1 : 0;
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    if (version == 1)
        ReadWholeMarks(filer, count);
    else
        ReadMarkRecords(filer, count);
    return filer->filerStatus();
}

// The first form: each symbol filed as a whole entity record.
void CQvDbAmManager::ReadWholeMarks(AcDbDwgFiler* filer, int count)
{
    for (int i = 0; i < count; ++i) {
        auto mark = std::make_unique<CQvDbActivityMark>();
        mark->SetManager(this);
        if (mark->dwgInFields(filer) != Acad::eOk)
            return; // a short stream: what was read stays
        m_arrMarks.push_back(mark.release());
    }
}

// A record of an unknown version, or a short stream, ends the reading: the
// symbols read before it stay.
void CQvDbAmManager::ReadMarkRecords(AcDbDwgFiler* filer, int count)
{
    for (int i = 0; i < count; ++i) {
        auto mark = std::make_unique<CQvDbActivityMark>();
        mark->SetManager(this);
        CQvActivityMarkData record;
        CQvDwgFilter wrapper(filer);
        if (record.DwgIn(wrapper) == 0 || filer->filerStatus() != Acad::eOk)
            return;
        mark->CopyFromRecord(record);
        m_arrMarks.push_back(mark.release());
    }
}

Acad::ErrorStatus CQvDbAmManager::dxfOutFields(AcDbDxfFiler* filer) const
{
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk)
        return status;
    AcDbMemoryDwgFiler stream(AcDb::kFileFiler);
    WriteOwnFields(&stream);
    const std::vector<unsigned char>& bytes = stream.buffer();
    filer->writeInt32(kStreamLengthCode, static_cast<Adesk::Int32>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size(); at += kChunkBytes) {
        const std::size_t length = std::min(kChunkBytes, bytes.size() - at);
        filer->writeBinaryChunk(kStreamChunkCode, bytes.data() + at, static_cast<Adesk::UInt32>(length));
    }
    return filer->filerStatus();
}

// A damaged stream keeps what it gave; only a newer version is refused
// (the host keeps such a record as a proxy).
Acad::ErrorStatus CQvDbAmManager::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk)
        return status;
    ResItem item;
    if (filer->readItem(item) != Acad::eOk)
        return Acad::eOk;
    if (item.code != kStreamLengthCode) {
        filer->pushBackItem();
        return Acad::eOk;
    }
    const auto length = static_cast<std::size_t>(std::max<Adesk::Int64>(0, item.integer));
    std::vector<unsigned char> bytes;
    while (bytes.size() < length && filer->readItem(item) == Acad::eOk) {
        if (item.code != kStreamChunkCode) {
            filer->pushBackItem();
            break;
        }
        bytes.insert(bytes.end(), item.bytes.begin(), item.bytes.end());
    }
    AcDbMemoryDwgFiler stream(AcDb::kFileFiler);
    stream.setBuffer(std::move(bytes));
    if (ReadOwnFields(&stream) == Acad::eMakeMeProxy)
        filer->setError(Acad::eMakeMeProxy, L"\nError: QVDBAMMANAGER record is newer than version %d",
                        static_cast<int>(kVersion));
    return filer->filerStatus();
}

Acad::ErrorStatus CQvDbAmManager::subExplode(AcDbVoidPtrArray&) const { return Acad::eOk; }
