#pragma once
// What the host would have shown: alert boxes (acedAlert) and display
// updates (acedUpdateDisplay).

#include "mfc/String.h"

#include <vector>

class DisplayRecord {
public:
    static const std::vector<CString>& Alerts();
    static int UpdateCount();
    static void Clear();

    static void RecordAlert(const CString& text);
    static void RecordUpdate();
};
