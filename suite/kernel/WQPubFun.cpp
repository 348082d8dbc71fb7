#include "kernel/WQPubFun.h"

#include "kernel/GjOp.h"
#include "kernel/RegisterForCmd.h"

#include "arxbase/GUtilDb.h"

#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbEntity.h"

#include <map>
#include <memory>
#include <vector>

namespace WQPubFun {

namespace {

std::map<AcDbObjectId, int>& ComIds()
{
    static std::map<AcDbObjectId, int> ids;
    return ids;
}

bool OnLayer(AcDbObjectId id, const CStringArray& layers)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const CString layer = entity->layer();
    entity->close();
    for (int i = 0; i < layers.GetSize(); ++i) {
        if (layer.CompareNoCase(layers[i]) == 0)
            return true;
    }
    return false;
}

} // namespace

int GetObjsOnLayer(AcDbDatabase* db, const CStringArray& layers, AcDbObjectIdArray& ids)
{
    if (db == nullptr)
        return 0;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    for (; it && !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk && OnLayer(id, layers))
            ids.append(id);
    }
    return 1;
}

int GetComIdFromObjId(AcDbObjectId id, int& comId)
{
    const auto found = ComIds().find(id);
    if (found == ComIds().end())
        return 0;
    comId = found->second;
    return 1;
}

void SetComIdOfObj(AcDbObjectId id, int comId) { ComIds()[id] = comId; }

void ClearComIds() { ComIds().clear(); }

CGjOp* GetGJOpSuitable(AcDbObjectId id)
{
    std::vector<CGjOp*> ops;
    CRegisterForCmd::GetAllSingleForCmd(ops);
    for (CGjOp* op : ops) {
        if (op != nullptr && op->CheckMainId(id) != 0)
            return op;
    }
    return nullptr;
}

} // namespace WQPubFun
