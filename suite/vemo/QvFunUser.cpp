#include "vemo/QvFunUser.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbEntity.h"
#include "arxbase/QvFunCad.h"

#include "arx/db/ResBuf.h"
#include "arx/ed/AcEdInput.h"
#include "arx/rx/AcRxClass.h"
#include "base/QvCommon.h"
#include "mfc/StringArray.h"

namespace QvFun::user {

namespace {

bool onLayer(AcDbObjectId id, const CString& layers)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const CString layer = entity->layer();
    entity->close();
    int start = 0;
    for (;;) {
        const int bar = layers.Find(L'|', start);
        const CString name = bar < 0 ? layers.Mid(start) : layers.Mid(start, bar - start);
        if (!name.IsEmpty() && layer.CompareNoCase(name) == 0)
            return true;
        if (bar < 0)
            return false;
        start = bar + 1;
    }
}

bool passesTypeFilter(AcDbObjectId id, const resbuf* filter)
{
    const resbuf* group = filter;
    while (group != nullptr && group->restype != RTDXF0)
        group = group->rbnext;
    if (group == nullptr)
        return true;
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const CString type = entity->isA()->dxfName();
    entity->close();
    CStringArray names;
    qvcommon::Split(group->resval.rstring, L",", names);
    for (int i = 0; i < names.GetSize(); ++i) {
        if (names[i].CompareNoCase(type) == 0)
            return true;
    }
    return false;
}

} // namespace

int SelectEnt(const resbuf* filter, AcDbObjectIdArray& ids, const CString& prompt, bool single)
{
    (void)single;
    for (;;) {
        ads_name name = {0, 0};
        ads_point point = {0, 0, 0};
        const int status = acedEntSel(prompt.GetString(), name, point);
        if (status == RTCAN)
            return RTCAN;
        AcDbObjectId id;
        if (status != RTNORM || acdbGetObjectId(id, name) != Acad::eOk)
            return RTNONE;
        if (passesTypeFilter(id, filter)) {
            ids.append(id);
            return RTNORM;
        }
    }
}

int AskGetObjsOnLayer(AcDbObjectId& id, AcGePoint3d& point, const CString& layer, const CString& prompt)
{
    for (;;) {
        AcDbObjectId picked;
        AcGePoint3d at;
        const int status = QvFun::cad::SingleSel(picked, at, prompt);
        if (status == RTCAN)
            return RTCAN;
        if (status == RTNORM && onLayer(picked, layer)) {
            id = picked;
            point = at;
            return RTNORM;
        }
        acutPrintf(L"\n所选对象不在图层%s上", layer.GetString());
    }
}

int AskGetObjsOnLayer(AcDbObjectId& id, const CString& layers, const CString& prompt)
{
    AcGePoint3d point;
    return AskGetObjsOnLayer(id, point, layers, prompt);
}

} // namespace QvFun::user
