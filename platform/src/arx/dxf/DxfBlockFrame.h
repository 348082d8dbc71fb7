#pragma once
// The BLOCK and ENDBLK records around a block's entities in the BLOCKS
// section. The database keeps their contents in the block table record
// (name, origin, comments), so they are written from it and read into it.

#include "arx/dxf/DxfGroupWriter.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

#include <cstdint>

class DxfBlockFrame {
public:
    struct Begin {
        std::uint64_t handle = 0;
        std::uint64_t owner = 0; // the block table record
        CString name;
        bool anonymous = false;
        bool paperSpace = false;
        AcGePoint3d origin;
        int flags = 0; // kept of the file read (an xref's), besides the anonymous bit
        CString path;  // an xref's drawing
        CString comments;
    };

    // The groups every entity record starts with, on layer "0".
    static void WriteEntityStart(DxfGroupWriter& out, const char* type, std::uint64_t handle, std::uint64_t owner,
                                 bool paperSpace);
    static void WriteBegin(DxfGroupWriter& out, const Begin& begin);
    static void WriteEnd(DxfGroupWriter& out, std::uint64_t handle, std::uint64_t owner, bool paperSpace);
};
