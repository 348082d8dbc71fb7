#pragma once
// The suite's version registry: each module reports its build stamp when it
// attaches and again when it detaches.

#include "mfc/String.h"
#include "win/WinTypes.h"

#include <vector>

namespace QvFun::oth {

struct ArxStamp {
    HINSTANCE instance = nullptr;
    CString date;
    CString time;
    bool unloaded = false; // reported by QvArxUnloadInfo
};

void QvArxVersion(HINSTANCE instance, const CString& date, const CString& time);
void QvArxUnloadInfo(HINSTANCE instance, const CString& date, const CString& time);
// Every report so far, oldest first.
const std::vector<ArxStamp>& ArxStamps();

} // namespace QvFun::oth
