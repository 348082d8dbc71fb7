#pragma once
// The anonymous "*D" blocks a DXF file carries for its dimensions: one per
// dimension, drawn from the dimension's geometry, named and given handles
// when the file is planned, written as block records and blocks. A block's
// geometry is drawn again when it is written rather than kept between.
// Arrow blocks the drawing does not have are drawn as filled arrows instead.

#include "arx/db/AcDbObjectId.h"
#include "arx/db/detail/DxfDimensionGeometry.h"
#include "arx/dxf/DxfGroupWriter.h"

#include <cstdint>
#include <map>
#include <vector>

class AcDbDatabase;
class AcDbDimension;

class DxfGeometryBlocks {
public:
    // A block for the dimension, with handles taken from the seed onwards.
    void add(const AcDbDimension* dimension, AcDbDatabase* database, std::uint64_t& seed);
    // The block name of a dimension; empty for an id without a block.
    CString nameFor(AcDbObjectId dimension) const;
    int count() const { return static_cast<int>(m_blocks.size()); }

    void writeRecords(DxfGroupWriter& out, std::uint64_t blockTableHandle) const;
    void writeBlocks(DxfGroupWriter& out, AcDbDatabase* database) const;

private:
    struct Block {
        AcDbObjectId dimension;
        CString name;
        std::uint64_t record = 0;
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
        std::uint64_t firstPart = 0; // the parts' handles follow on
        std::size_t partCount = 0;
        CString textStyle;
    };

    // A dimension's geometry, with the arrow blocks the drawing lacks dropped.
    static std::vector<DxfDimensionGeometry::Primitive> partsOf(DxfDimensionGeometry::Input input,
                                                                AcDbDatabase* database);

    CString uniqueName(AcDbDatabase* database);
    static void writeEntityStart(DxfGroupWriter& out, const char* type, std::uint64_t handle, std::uint64_t owner,
                                 const AcCmColor& color);
    static void writePart(DxfGroupWriter& out, const Block& block, const DxfDimensionGeometry::Primitive& p,
                          std::uint64_t handle);

    std::vector<Block> m_blocks;
    std::map<AcDbObjectId, std::size_t> m_index;
    int m_counter = 0;
};
