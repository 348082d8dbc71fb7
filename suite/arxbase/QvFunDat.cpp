#include "arxbase/QvFunDat.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbRegAppTable.h"

namespace QvFun::dat {

int RegAppName(AcDbDatabase* db, const CString& appName)
{
    if (db == nullptr || appName.IsEmpty())
        return 0;
    AcDbRegAppTable* table = nullptr;
    if (db->getRegAppTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    if (table->has(appName)) {
        table->close();
        return 1;
    }
    if (table->upgradeOpen() != Acad::eOk) {
        table->close();
        return 0;
    }
    auto* record = new AcDbRegAppTableRecord();
    Acad::ErrorStatus status = record->setName(appName);
    if (status == Acad::eOk)
        status = table->add(record);
    if (status == Acad::eOk)
        record->close();
    else
        delete record;
    table->close();
    return status == Acad::eOk ? 1 : 0;
}

} // namespace QvFun::dat
