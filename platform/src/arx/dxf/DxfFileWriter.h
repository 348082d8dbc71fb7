#pragma once
// Writes a database as an ASCII DXF file of the AutoCAD 2007 format
// (AC1021, UTF-8): HEADER, CLASSES, the nine TABLES, BLOCKS, ENTITIES and
// OBJECTS, every object through its own dxfOutFields followed by its
// extended data. The header of a drawing read from a file is the file's,
// but for the values the database models (current layer, linetype, text and
// dimension style) and those the writer computes ($ACADVER, $DWGCODEPAGE,
// $HANDSEED and the extents).
//
// What the format needs and the database does not keep as objects is made
// for the file, with handles from the database's handle seed up (the file's
// $HANDSEED is above them): the BLOCK and ENDBLK records of every block,
// the "Model" and "Layout1" layouts of a drawing that has none (a drawing
// read keeps its LAYOUT records as proxies), and a "*D" geometry block for
// every dimension. The reader drops exactly these again, so that a file read and
// written again is the same file.

#include "arx/db/AcDbObjectId.h"
#include "arx/db/detail/DxfHeaderVariables.h"
#include "arx/db/detail/ProxyClassEntry.h"
#include "arx/db/detail/ResItem.h"
#include "arx/dxf/DxfGeometryBlocks.h"
#include "arx/dxf/DxfGroupWriter.h"
#include "arx/dxf/DxfOutFiler.h"

#include <map>
#include <string>
#include <vector>

class AcDbDatabase;
class AcDbExtents;
class AcDbObject;

class DxfFileWriter {
public:
    explicit DxfFileWriter(AcDbDatabase* database);

    // The file's text; false with the reason in error() when an object
    // cannot be written.
    bool write(std::string& text);
    // The same, handed on to the sink as it is made; false also when the
    // sink fails (error() is then empty: the sink knows why).
    bool write(DxfGroupWriter::Sink sink);
    const CString& error() const { return m_error; }

    // Whether the group (a point by its X code) is one of the view groups
    // written after the active viewport's own fields.
    static bool IsViewGroup(int code);

private:
    struct Frame {
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
    };

    bool writeAll();
    void plan();
    void planFrames(const std::vector<AcDbObjectId>& blockIds);
    void planBlock(AcDbObjectId blockId);
    void computeExtents();
    std::uint64_t handleOf(AcDbObjectId id) const { return id.handle().value(); }

    void writeHeader();
    void writeNewHeader();
    bool writeVariable(const std::string& name);
    bool namesNoRecord(const DxfHeaderVariable& variable) const;
    void writeClasses();
    void writeTables();
    void writeTable(const char* name, AcDbObjectId tableId);
    void writeBlocks();
    void writeBlock(AcDbObjectId blockId);
    void writeEntities();
    void writeObjects();
    void writeLayout(std::uint64_t handle, const wchar_t* name, int order, AcDbObjectId block);

    void writeObject(AcDbObjectId id);
    void writeAdditions(const AcDbObject* object, const CString& type);
    void writeViewport();
    void writeXData(const AcDbObject* object, const CString& type);
    bool isWritten(AcDbObjectId id) const;
    void fail(const CString& why);

    AcDbDatabase* m_db;
    DxfGroupWriter m_out;
    DxfOutFiler m_filer;
    ResItem m_xdataItem; // the group of extended data being written, its buffers kept
    std::uint64_t m_seed = 0;
    AcDbObjectId m_layoutDictionary;
    std::uint64_t m_layoutModel = 0;
    std::uint64_t m_layoutPaper = 0;
    int m_layoutCount = 0; // the layouts of the drawing (read from its file)
    std::map<AcDbObjectId, Frame> m_frames;
    DxfGeometryBlocks m_geometry;
    std::map<CString, int> m_classCounts; // custom record types and their instances
    struct ProxyClass {
        ProxyClassEntry entry;
        bool entity = false;
    };
    std::map<CString, ProxyClass> m_proxyClasses; // the CLASSES entries proxies came with
    AcGePoint3d m_extMin;
    AcGePoint3d m_extMax;
    bool m_hasExtents = false;
    CString m_error;
    enum : std::uint8_t { kUnknown, kWritten, kNotWritten };
    mutable std::vector<std::uint8_t> m_written; // by old id (entity-name number)
};
