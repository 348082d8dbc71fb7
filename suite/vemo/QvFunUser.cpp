#include "vemo/QvFunUser.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbEntity.h"
#include "arxbase/QvFunCad.h"

namespace QvFun::user {

namespace {

bool onLayer(AcDbObjectId id, const CString& layer)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool on = entity->layer().CompareNoCase(layer) == 0;
    entity->close();
    return on;
}

} // namespace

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

} // namespace QvFun::user
