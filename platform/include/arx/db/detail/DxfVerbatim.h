#pragma once
// Groups of a DXF record kept as the file gave them: those a modelled
// record's class does not read (kept on the object, written back after the
// known groups of their subclass), and every group of a record no class
// reads (held by a proxy).

#include "mfc/String.h"

#include <string>
#include <vector>

struct DxfVerbatimGroup {
    int code = 0;
    std::string raw;  // the value line as written (UTF-8, caret escapes kept)
    CString subclass; // the subclass marker (100) it followed; empty before any
};

using DxfVerbatimGroups = std::vector<DxfVerbatimGroup>;

// The subclass of groups left after all the fields a class reads: written
// back after all of them.
inline const wchar_t* const kDxfAfterFields = L"*";
