#include "drawing/QVEntBase.h"

#include "drawing/NewObject.h"
#include "drawing/QvAcDbOpenAcTion.h"
#include "drawing/ReadOpen.h"
#include "grid/GeAxis.h"
#include "grid/ResbufHolder.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbXrecord.h"
#include "arx/db/ResBuf.h"
#include "arxbase/GUtilDb.h"
#include "arxbase/QvAcDbOpenAction.h"
#include "arxbase/QvFunDat.h"
#include "arxbase/QvFunEnt.h"
#include "arxbase/QvLayer.h"
#include "vemo/QvFunEnt.h"

#include <cwchar>

namespace {

const wchar_t* const kAxisAppType = L"APPTYPE_AXIS";
const wchar_t* const kVersionKey = L"VERSION";
const wchar_t* const kAxisNumKey = L"AXISNUM";
const int kNotAppended = 1001;

bool IsStringGroup(const resbuf* rb, int code)
{
    return rb != nullptr && rb->restype == code && rb->resval.rstring != nullptr;
}

// The index-th group of the tag's application (0 is its 1001 group); null
// past the end of that application's data.
const resbuf* GroupAt(const resbuf* tag, int index)
{
    const resbuf* rb = tag;
    for (int i = 0; i < index && rb != nullptr; ++i) {
        rb = rb->rbnext;
        if (rb != nullptr && rb->restype == AcDb::kDxfRegAppName)
            return nullptr;
    }
    return rb;
}

// The number of groups of one application, from its 1001 group to the next
// 1001 group or the end of the chain.
int CountAppGroups(const resbuf* tag)
{
    int count = 1;
    for (const resbuf* rb = tag->rbnext; rb != nullptr && rb->restype != AcDb::kDxfRegAppName; rb = rb->rbnext)
        ++count;
    return count;
}

// "AXISNUM": 90 kind, 1000 number, 1000 text.
bool IsAxisNumChain(const resbuf* chain)
{
    return chain != nullptr && chain->restype == AcDb::kDxfInt32 &&
           IsStringGroup(chain->rbnext, AcDb::kDxfXdAsciiString) &&
           IsStringGroup(chain->rbnext->rbnext, AcDb::kDxfXdAsciiString);
}

// The reader's answer for the object opened for read, 0 when it does not open.
template <class Reader>
int WithObjectForRead(AcDbObjectId id, Reader read)
{
    const TReadOpen<AcDbObject> open(id);
    return open.get() != nullptr ? read(open.get()) : 0;
}

} // namespace

CQVEntBase::CQVEntBase() : xdataOn(0), kindFlags(0) {}

CQVEntBase::~CQVEntBase() = default;

int CQVEntBase::Create() { return 0; }

void CQVEntBase::SetXDataInfo(const CString& application, const CString& layer, const CString& text)
{
    appName = application;
    xdataLayer = layer;
    xdataText = text;
    xdataOn = 1;
}

void CQVEntBase::SetAxisNumAndText(const CString& number, const CString& text)
{
    axisNum = number;
    axisText = text.IsEmpty() ? number : text;
}

void CQVEntBase::SetAxisNum(const CString& number) { axisNum = number; }

void CQVEntBase::SetAxisText(const CString& text) { axisText = text; }

void CQVEntBase::SetAxisInfo(int kind, const CString& number, const CString& text)
{
    kindFlags = kind;
    SetAxisNumAndText(number, text);
}

bool CQVEntBase::IsArcAxisLine() const { return (kindFlags & (CGeAxis::kArcGroup | CGeAxis::kRadialGroup)) != 0; }

int CQVEntBase::WriteXData(AcDbObjectId id)
{
    if (xdataOn == 0)
        return 1;
    if (QvFun::dat::RegAppName(QvFun::ent::GetDbFromId(id), appName) == 0)
        return 0;
    CQvAcDbOpenAction open;
    AcDbObject* object = nullptr;
    if (open.OpenObject(object, id, AcDb::kForWrite, false, L"" __FILE__, __LINE__) != Acad::eOk)
        return 0;
    CResbufHolder chain(acutBuildList(AcDb::kDxfRegAppName, appName.GetString(), AcDb::kDxfXdInteger16, 1,
                                      AcDb::kDxfXdAsciiString, kAxisAppType, AcDb::kDxfXdAsciiString,
                                      xdataText.GetString(), AcDb::kDxfXdLayerName, xdataLayer.GetString(), 0));
    const Acad::ErrorStatus status = chain.get() != nullptr ? object->setXData(chain.get()) : Acad::eInvalidResBuf;
    open.CloseAction();
    if (status != Acad::eOk) {
        acutPrintf(L"\nERROR: could not set Xdata ");
        return 0;
    }
    return 1;
}

int CQVEntBase::ReadXData(ads_name ent)
{
    AcDbObjectId id;
    if (acdbGetObjectId(id, ent) != Acad::eOk)
        return 0;
    return ReadXData(id);
}

int CQVEntBase::ReadXData(AcDbObject* object)
{
    if (object == nullptr)
        return 0;
    CResbufHolder chain(object->xData());
    const resbuf* tag = FindTagChain(chain.get());
    return tag != nullptr ? ReadTagChain(tag) : 0;
}

int CQVEntBase::ReadXData(AcDbObjectId id)
{
    return WithObjectForRead(id, [this](AcDbObject* object) { return ReadXData(object); });
}

const resbuf* CQVEntBase::FindTagChain(const resbuf* chain)
{
    const resbuf* app = nullptr;
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        if (rb->restype == AcDb::kDxfRegAppName)
            app = rb;
        else if (IsStringGroup(rb, AcDb::kDxfXdAsciiString) && wcscmp(rb->resval.rstring, kAxisAppType) == 0)
            return IsStringGroup(app, AcDb::kDxfRegAppName) ? app : nullptr;
    }
    return nullptr;
}

bool CQVEntBase::IsOlderTag(const resbuf* tag) { return tag == nullptr || CountAppGroups(tag) < 5; }

// Current form: text the 4th group, layer the 5th; older form: the 3rd and
// the 4th. A group missing at the end of the application's data leaves its
// field as it was; a group of the wrong type makes the chain no tag.
int CQVEntBase::ReadTagChain(const resbuf* tag)
{
    const int textIndex = IsOlderTag(tag) ? 2 : 3;
    const resbuf* text = GroupAt(tag, textIndex);
    const resbuf* layer = GroupAt(tag, textIndex + 1);
    if (text != nullptr && !IsStringGroup(text, AcDb::kDxfXdAsciiString))
        return 0;
    if (layer != nullptr && !IsStringGroup(layer, AcDb::kDxfXdLayerName) &&
        !IsStringGroup(layer, AcDb::kDxfXdAsciiString))
        return 0;
    appName = tag->resval.rstring;
    if (text != nullptr)
        xdataText = text->resval.rstring;
    if (layer != nullptr)
        xdataLayer = layer->resval.rstring;
    return 1;
}

resbuf* CQVEntBase::GetXDataOf(const AcDbObject* object, const CString& application)
{
    return object != nullptr ? object->xData(application.GetString()) : nullptr;
}

CString CQVEntBase::FindGroupText(const resbuf* chain, int code)
{
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        if (rb->restype == code)
            return acutResKind(code) == ResKind::kString && rb->resval.rstring != nullptr ? CString(rb->resval.rstring)
                                                                                          : CString();
    }
    return CString();
}

int CQVEntBase::WriteAxisNum(AcDbObjectId id) { return WriteAxisNum(id, kindFlags); }

int CQVEntBase::WriteAxisNum(AcDbObjectId id, int kind)
{
    AcDbObjectId dictionaryId;
    {
        CQvAcDbOpenAction open;
        AcDbObject* object = nullptr;
        if (open.OpenObject(object, id, AcDb::kForWrite, false, L"" __FILE__, __LINE__) != Acad::eOk)
            return 0;
        object->createExtensionDictionary();
        dictionaryId = object->extensionDictionary();
    }
    if (AddXrecord(dictionaryId, kVersionKey, acutBuildList(AcDb::kDxfInt32, 1, 0)) == 0)
        return 0;
    return AddXrecord(dictionaryId, kAxisNumKey,
                      acutBuildList(AcDb::kDxfInt32, kind, AcDb::kDxfXdAsciiString, axisNum.GetString(),
                                    AcDb::kDxfXdAsciiString, axisText.GetString(), 0));
}

// Sets a new xrecord under the key (replacing an entry of that key) and fills
// it; takes the chain.
int CQVEntBase::AddXrecord(AcDbObjectId dictionaryId, const wchar_t* key, resbuf* contents)
{
    CResbufHolder chain(contents);
    TQvAcDbOpenAcTion<AcDbDictionary> open;
    AcDbDictionary* dictionary = nullptr;
    if (open.OpenObject(dictionary, dictionaryId, AcDb::kForWrite, false, L"" __FILE__, __LINE__) != Acad::eOk)
        return 0;
    TNewObject<AcDbXrecord> record(new AcDbXrecord());
    AcDbObjectId recordId;
    if (dictionary->setAt(key, record.get(), recordId) != Acad::eOk)
        return 0;
    open.CloseAction();
    return record->setFromRbChain(chain.get()) == Acad::eOk ? 1 : 0;
}

int CQVEntBase::ReadAll(AcDbObject* object)
{
    if (ReadXData(object) == 0)
        return 0;
    return ReadAxisNum(object);
}

int CQVEntBase::ReadAxisNum(AcDbObject* object)
{
    if (object == nullptr)
        return 0;
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    if (QvFun::ent::IsObjectValid(dictionaryId) == 0)
        return 0;
    return ReadAxisNumRecord(dictionaryId);
}

int CQVEntBase::ReadAll(AcDbObjectId id)
{
    return WithObjectForRead(id, [this](AcDbObject* object) { return ReadAll(object); });
}

// A missing or damaged "AXISNUM" leaves kind, number and text as they were.
int CQVEntBase::ReadAxisNumRecord(AcDbObjectId dictionaryId)
{
    const TReadOpen<AcDbDictionary> dictionary(dictionaryId);
    if (dictionary.get() == nullptr)
        return 0;
    AcDbObjectId recordId;
    if (dictionary.get()->getAt(kAxisNumKey, recordId) != Acad::eOk)
        return 1;
    const TReadOpen<AcDbXrecord> record(recordId);
    if (record.get() == nullptr)
        return 1;
    resbuf* contents = nullptr;
    record.get()->rbChain(&contents);
    CResbufHolder chain(contents);
    if (IsAxisNumChain(contents)) {
        kindFlags = contents->resval.rlong;
        axisNum = contents->rbnext->resval.rstring;
        axisText = contents->rbnext->rbnext->resval.rstring;
    }
    return 1;
}

// Removes this system's "VERSION" and "AXISNUM" from the entity's extension
// dictionary and releases the dictionary once nothing else is in it.
int CQVEntBase::ReleaseExtData(AcDbObjectId id)
{
    if (ReadXData(id) == 0)
        return 0;
    CQvAcDbOpenAction open;
    AcDbObject* object = nullptr;
    if (open.OpenObject(object, id, AcDb::kForWrite, false, L"" __FILE__, __LINE__) != Acad::eOk)
        return 0;
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    if (dictionaryId.isNull())
        return 1;
    bool dictionaryEmpty = false;
    if (RemoveTagRecords(dictionaryId, dictionaryEmpty) == 0)
        return 0;
    if (dictionaryEmpty && object->releaseExtensionDictionary() != Acad::eOk)
        return 0;
    return 1;
}

int CQVEntBase::RemoveTagRecords(AcDbObjectId dictionaryId, bool& dictionaryEmpty)
{
    TQvAcDbOpenAcTion<AcDbDictionary> open;
    AcDbDictionary* dictionary = nullptr;
    if (open.OpenObject(dictionary, dictionaryId, AcDb::kForWrite, false, L"" __FILE__, __LINE__) != Acad::eOk)
        return 0;
    for (const wchar_t* key : {kVersionKey, kAxisNumKey}) {
        AcDbObjectId recordId;
        if (dictionary->getAt(key, recordId) != Acad::eOk)
            continue;
        CQvAcDbOpenAction openRecord;
        AcDbObject* record = nullptr;
        if (openRecord.OpenObject(record, recordId, AcDb::kForWrite, false, L"" __FILE__, __LINE__) != Acad::eOk ||
            record->erase() != Acad::eOk)
            return 0;
    }
    dictionaryEmpty = dictionary->numEntries() == 0;
    return 1;
}

int CQVEntBase::RewriteExtData(AcDbObjectId id)
{
    if (ReleaseExtData(id) != 1)
        return 0;
    return WriteAxisNum(id) == 1 ? 1 : 0;
}

int CQVEntBase::AppendNew(AcDbEntity* entity, AcDbObjectId& id)
{
    const TNewObject<AcDbEntity> held(entity);
    return CGUtilDb::append(entity, id) != 0 ? 0 : kNotAppended;
}

int CQVEntBase::PlaceAndTag(AcDbObjectId id, const CString& layer)
{
    QvLayer::SetLayer(id, layer);
    if (WriteXData(id) != 1 || WriteAxisNum(id) != 1)
        return DiscardUntagged(id);
    return 0;
}

int CQVEntBase::PlaceAndTag(AcDbObjectId id, const CString& layer, int kind)
{
    QvLayer::SetLayer(id, layer);
    if (WriteXData(id) != 1 || WriteAxisNum(id, kind) != 1)
        return DiscardUntagged(id);
    return 0;
}

// An entity without its full tag would be a stray that no reader finds.
int CQVEntBase::DiscardUntagged(AcDbObjectId id)
{
    CQvAcDbOpenAction open;
    AcDbObject* object = nullptr;
    if (open.OpenObject(object, id, AcDb::kForWrite, false, L"" __FILE__, __LINE__) != Acad::eOk ||
        object->erase() != Acad::eOk)
        acutPrintf(L"\nERROR: could not erase an untagged axis entity ");
    return kNotAppended;
}
