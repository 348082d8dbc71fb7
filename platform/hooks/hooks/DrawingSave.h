#pragma once
// Saving a drawing as DXF together with a file of text beside it (the
// host's ".marks"): both are written to their temporary files before either
// replaces its target, the file beside first, so that a failed write leaves
// both old files as they were.

#include "mfc/String.h"

#include <string_view>

class AcDbDatabase;

class DrawingSave {
public:
    // false with the file and the reason in error.
    static bool Save(AcDbDatabase* database, const CString& drawing, const CString& beside, std::string_view besideText,
                     CString& error);
};
