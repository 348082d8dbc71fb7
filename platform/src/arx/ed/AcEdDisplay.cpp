#include "arx/ed/AcEdDisplay.h"

#include "arx/AcUt.h"
#include "hooks/DisplayRecord.h"

int acedAlert(const ACHAR* text)
{
    const CString shown = text != nullptr ? text : L"";
    DisplayRecord::RecordAlert(shown);
    acutPrintf(L"\n[Alert] %s", shown.GetString());
    return RTNORM;
}

void acedUpdateDisplay() { DisplayRecord::RecordUpdate(); }
