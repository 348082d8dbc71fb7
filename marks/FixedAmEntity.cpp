#include "marks/FixedAmEntity.h"

#include "logicdata/UIFunction.h"

Acad::ErrorStatus CFixedAmEntity::ReadEntityFields(AcDbDwgFiler* filer, const wchar_t* failureText)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        UIFunction::QVMessageBox(failureText, L"", 0); // its answer changes nothing
    return status;
}
