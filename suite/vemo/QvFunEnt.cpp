#include "vemo/QvFunEnt.h"

namespace QvFun::ent {

AcDbDatabase* GetDbFromId(AcDbObjectId id)
{
    return id.isValid() ? id.database() : nullptr;
}

} // namespace QvFun::ent
