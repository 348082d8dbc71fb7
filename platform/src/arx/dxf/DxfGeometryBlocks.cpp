#include "arx/dxf/DxfGeometryBlocks.h"

#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimension.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/dxf/DxfBlockFrame.h"
#include "arx/dxf/DxfOpenForRead.h"
#include "arx/ge/AcGe.h"

#include <cmath>

namespace {

using Primitive = DxfDimensionGeometry::Primitive;

bool hasBlock(AcDbDatabase* database, const CString& name)
{
    DxfOpenForRead<AcDbBlockTable> table(database->blockTableId());
    return table.get() != nullptr && table->has(name);
}

double degrees(double radians)
{
    double deg = std::fmod(radians * 180.0 / kPi, 360.0);
    return deg < 0.0 ? deg + 360.0 : deg;
}

} // namespace

CString DxfGeometryBlocks::uniqueName(AcDbDatabase* database)
{
    CString name;
    do {
        name.Format(L"*D%d", ++m_counter);
    } while (hasBlock(database, name));
    return name;
}

std::vector<Primitive> DxfGeometryBlocks::partsOf(DxfDimensionGeometry::Input input, AcDbDatabase* database)
{
    for (CString* arrow : {&input.arrow1Block, &input.arrow2Block}) {
        if (!arrow->IsEmpty() && !hasBlock(database, *arrow))
            arrow->Empty();
    }
    return DxfDimensionGeometry::Build(input);
}

void DxfGeometryBlocks::add(const AcDbDimension* dimension, AcDbDatabase* database, std::uint64_t& seed)
{
    const DxfDimensionGeometry::Input input = dimension->geometryInput();
    Block block;
    block.dimension = dimension->objectId();
    block.name = uniqueName(database);
    block.record = seed++;
    block.begin = seed++;
    block.end = seed++;
    block.partCount = partsOf(input, database).size();
    block.firstPart = seed;
    seed += block.partCount;
    block.textStyle = DxfFieldReader::recordName(input.vars.dimtxsty);
    if (block.textStyle.IsEmpty())
        block.textStyle = L"Standard";
    m_index[block.dimension] = m_blocks.size();
    m_blocks.push_back(std::move(block));
}

CString DxfGeometryBlocks::nameFor(AcDbObjectId dimension) const
{
    const auto found = m_index.find(dimension);
    return found != m_index.end() ? m_blocks[found->second].name : CString();
}

void DxfGeometryBlocks::writeRecords(DxfGroupWriter& out, std::uint64_t blockTableHandle) const
{
    for (const Block& b : m_blocks) {
        out.writeUtf8(0, "BLOCK_RECORD");
        out.writeHandle(5, b.record);
        out.writeHandle(330, blockTableHandle);
        out.writeUtf8(100, "AcDbSymbolTableRecord");
        out.writeUtf8(100, "AcDbBlockTableRecord");
        out.writeString(2, b.name);
        out.writeInt(70, 0);
    }
}

void DxfGeometryBlocks::writeEntityStart(DxfGroupWriter& out, const char* type, std::uint64_t handle,
                                         std::uint64_t owner, const AcCmColor& color)
{
    DxfBlockFrame::WriteEntityStart(out, type, handle, owner, false);
    if (!color.isByLayer())
        out.writeInt(62, color.colorIndex());
    if (color.isByColor())
        out.writeInt(420, color.color() & 0x00FFFFFF);
}

void DxfGeometryBlocks::writePart(DxfGroupWriter& out, const Block& block, const Primitive& p, std::uint64_t handle)
{
    const char* types[] = {"LINE", "ARC", "SOLID", "INSERT", "TEXT"};
    writeEntityStart(out, types[p.type], handle, block.record, p.color);
    switch (p.type) {
    case Primitive::kLine:
        out.writeUtf8(100, "AcDbLine");
        out.writePoint(10, p.points[0]);
        out.writePoint(11, p.points[1]);
        break;
    case Primitive::kArc:
        out.writeUtf8(100, "AcDbCircle");
        out.writePoint(10, p.points[0]);
        out.writeReal(40, p.radius);
        out.writeUtf8(100, "AcDbArc");
        out.writeReal(50, degrees(p.startAngle));
        out.writeReal(51, degrees(p.endAngle));
        break;
    case Primitive::kSolid:
        out.writeUtf8(100, "AcDbTrace");
        for (int i = 0; i < 4; ++i)
            out.writePoint(10 + i, p.points[i]);
        break;
    case Primitive::kInsert:
        out.writeUtf8(100, "AcDbBlockReference");
        out.writeString(2, p.name);
        out.writePoint(10, p.points[0]);
        out.writeReal(41, p.scale);
        out.writeReal(42, p.scale);
        out.writeReal(43, p.scale);
        out.writeReal(50, degrees(p.rotation));
        break;
    case Primitive::kText:
        out.writeUtf8(100, "AcDbText");
        out.writePoint(10, p.points[0]);
        out.writeReal(40, p.height);
        out.writeString(1, p.text);
        out.writeReal(50, degrees(p.rotation));
        out.writeString(7, block.textStyle);
        out.writeInt(72, 1);
        out.writePoint(11, p.points[0]);
        out.writeUtf8(100, "AcDbText");
        out.writeInt(73, 2);
        break;
    }
}

void DxfGeometryBlocks::writeBlocks(DxfGroupWriter& out, AcDbDatabase* database) const
{
    for (const Block& b : m_blocks) {
        DxfBlockFrame::Begin begin;
        begin.handle = b.begin;
        begin.owner = b.record;
        begin.name = b.name;
        begin.anonymous = true;
        DxfBlockFrame::WriteBegin(out, begin);
        const DxfOpenForRead<AcDbDimension> dimension(b.dimension);
        if (dimension.get() != nullptr) {
            const std::vector<Primitive> parts = partsOf(dimension->geometryInput(), database);
            for (std::size_t i = 0; i < parts.size() && i < b.partCount; ++i)
                writePart(out, b, parts[i], b.firstPart + i);
        }
        DxfBlockFrame::WriteEnd(out, b.end, b.record, false);
    }
}
