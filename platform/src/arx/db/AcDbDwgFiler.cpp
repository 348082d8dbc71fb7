#include "arx/db/AcDbDwgFiler.h"

#include "arx/db/ResBuf.h"

Acad::ErrorStatus AcDbDwgFiler::readString(wchar_t** value)
{
    CString text;
    const Acad::ErrorStatus status = readString(text);
    if (value != nullptr)
        *value = status == Acad::eOk ? acutNewString(text.GetString()) : nullptr;
    return status;
}
