#include "arx/dxf/DxfBlockFrame.h"

void DxfBlockFrame::WriteEntityStart(DxfGroupWriter& out, const char* type, std::uint64_t handle, std::uint64_t owner,
                                     bool paperSpace)
{
    out.writeUtf8(0, type);
    out.writeHandle(5, handle);
    out.writeHandle(330, owner);
    out.writeUtf8(100, "AcDbEntity");
    if (paperSpace)
        out.writeInt(67, 1);
    out.writeUtf8(8, "0");
}

void DxfBlockFrame::WriteBegin(DxfGroupWriter& out, const Begin& b)
{
    WriteEntityStart(out, "BLOCK", b.handle, b.owner, b.paperSpace);
    out.writeUtf8(100, "AcDbBlockBegin");
    out.writeString(2, b.name);
    out.writeInt(70, (b.flags & ~1) | (b.anonymous ? 1 : 0));
    out.writePoint(10, b.origin);
    out.writeString(3, b.name);
    out.writeString(1, b.path);
    if (!b.comments.IsEmpty())
        out.writeString(4, b.comments);
}

void DxfBlockFrame::WriteEnd(DxfGroupWriter& out, std::uint64_t handle, std::uint64_t owner, bool paperSpace)
{
    WriteEntityStart(out, "ENDBLK", handle, owner, paperSpace);
    out.writeUtf8(100, "AcDbBlockEnd");
}
