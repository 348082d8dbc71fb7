#include "arxbase/QvFunCad.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/ResBuf.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdSelection.h"
#include "arxbase/ArxDbgSelSet.h"

#include <cwchar>

namespace QvFun::cad {

int Handle2Id(AcDbDatabase* db, const AcDbHandle& handle, AcDbObjectId& id)
{
    id = AcDbObjectId();
    if (db == nullptr || handle.isNull())
        return 0;
    AcDbObjectId found;
    if (db->getAcDbObjectId(found, false, handle) != Acad::eOk)
        return 0;
    id = found;
    return id.isNull() ? 0 : 1;
}

int ChangeSS2ID(const ads_name ss, AcDbObjectIdArray& ids)
{
    Adesk::Int32 length = 0;
    if (acedSSLength(ss, &length) != RTNORM)
        return RTERROR;
    AcDbObjectIdArray found;
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name name = {0, 0};
        AcDbObjectId id;
        if (acedSSName(ss, i, name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk)
            found.append(id);
    }
    ids.append(found);
    return RTNORM;
}

int ChangeID2SS(const AcDbObjectIdArray& ids, ads_name ss)
{
    ads_name set = {0, 0};
    if (acedSSAdd(nullptr, nullptr, set) != RTNORM)
        return RTERROR;
    for (const AcDbObjectId& id : ids) {
        ads_name name = {0, 0};
        if (!id.isNull() && id.isValid() && !id.isErased() && acdbGetAdsName(name, id) == Acad::eOk)
            acedSSAdd(name, set, set);
    }
    ss[0] = set[0];
    ss[1] = set[1];
    return RTNORM;
}

int Id2Handle(AcDbObjectId id, AcDbHandle& handle)
{
    if (id.isNull() || !id.isValid())
        return 0;
    handle = id.handle();
    return 1;
}

CString Handle2Str(const AcDbHandle& handle) { return handle.isNull() ? CString(L"0") : handle.asText(); }

CString EscapeFilterName(const CString& name)
{
    // The wildcard characters of acutWcMatch; a back quote makes the next one literal.
    static const wchar_t kSpecial[] = L"#@.*?~[]-,`";
    CString out;
    for (int i = 0; i < name.GetLength(); ++i) {
        if (std::wcschr(kSpecial, name[i]) != nullptr)
            out += L'`';
        out += name[i];
    }
    return out;
}

int SingleSel(AcDbObjectId& id, AcGePoint3d& pick, const CString& prompt)
{
    ads_name name = {0, 0};
    ads_point point = {pick.x, pick.y, pick.z};
    const int status = acedEntSel(prompt.GetString(), name, point);
    if (status == RTCAN)
        return RTCAN;
    pick = AcGePoint3d(point[0], point[1], point[2]);
    if (status != RTNORM || acdbGetObjectId(id, name) != Acad::eOk)
        return RTERROR;
    return RTNORM;
}

int WOrCSel(const AcGePoint3d& first, AcDbObjectIdArray& ids)
{
    const ads_point base = {first.x, first.y, first.z};
    ads_point corner = {0, 0, 0};
    const int status = acedGetCorner(base, L"\n指定对角点: ", corner);
    if (status != RTNORM)
        return status == RTCAN ? RTCAN : RTERROR;
    const AcGePoint3d second(corner[0], corner[1], corner[2]);
    ArxDbgSelSet set;
    const ArxDbgSelSet::SelSetStatus selected =
        second.x >= first.x ? set.windowSelect(first, second) : set.crossingSelect(first, second);
    if (selected != ArxDbgSelSet::kSelected)
        return RTNONE;
    set.asArray(ids);
    return RTNORM;
}

namespace {

// Whether the last failed entity pick hit nothing (ERRNO 7), not Enter.
bool pickMissed()
{
    resbuf errorNumber;
    return acedGetVar(L"ERRNO", &errorNumber) == RTNORM && errorNumber.restype == RTSHORT &&
           errorNumber.resval.rint == 7;
}

} // namespace

int OneSel(AcDbObjectIdArray& ids, const CString& prompt)
{
    for (;;) {
        AcDbObjectId id;
        AcGePoint3d at;
        const int status = SingleSel(id, at, prompt);
        if (status == RTNORM) {
            ids.append(id);
            return RTNORM;
        }
        if (status == RTCAN)
            return RTCAN;
        if (!pickMissed())
            return RTNONE;
    }
}

namespace {

int askPoint(const ads_point base, const CString& prompt, AcGePoint3d& point)
{
    ads_point picked = {0, 0, 0};
    const int status = acedGetPoint(base, prompt.GetString(), picked);
    if (status == RTNORM)
        point.set(picked[0], picked[1], picked[2]);
    return status;
}

} // namespace

int QvAcedGetPoint(const CString& prompt, AcGePoint3d& point) { return askPoint(nullptr, prompt, point); }

int QvAcedGetPoint(const AcGePoint3d& base, const CString& prompt, AcGePoint3d& point)
{
    const ads_point from = {base.x, base.y, base.z};
    return askPoint(from, prompt, point);
}

int QvAcedGetKWord(const CString& prompt, const CString& keywords, CString& keyword)
{
    acedInitGet(0, keywords.GetString());
    wchar_t answer[kAcEdInputMax] = L"";
    const int status = acedGetKword(prompt.GetString(), answer);
    if (status == RTNORM)
        keyword = answer;
    return status;
}

int SelectOnLayers(const CString& layerList, AcDbObjectIdArray& ids)
{
    CString names;
    int start = 0;
    for (CString layer = layerList.Tokenize(L"|", start); start >= 0; layer = layerList.Tokenize(L"|", start)) {
        if (!names.IsEmpty())
            names += L",";
        names += EscapeFilterName(layer);
    }
    if (names.IsEmpty())
        return RTERROR;
    resbuf* filter = acutBuildList(8, names.GetString(), 0);
    ArxDbgSelSet set;
    const ArxDbgSelSet::SelSetStatus status = set.allSelect(filter);
    acutRelRb(filter);
    if (status != ArxDbgSelSet::kSelected)
        return RTERROR;
    set.asArray(ids);
    return RTNORM;
}

} // namespace QvFun::cad
