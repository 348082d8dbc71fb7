#pragma once
// The suite's timing clock: measures the scope it lives in for the suite's
// profiler, which is not part of this build; it changes nothing.

#include "mfc/String.h"

class CTiming {
public:
    CTiming(const CString& name, bool start, const CString& group, bool report)
    {
        (void)name;
        (void)start;
        (void)group;
        (void)report;
    }
    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;
};
