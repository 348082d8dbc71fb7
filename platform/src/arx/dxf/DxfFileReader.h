#pragma once
// Reads an ASCII DXF file of R12 (AC1009) or later into a database made
// without the default drawing. Binary DXF, DWG and older versions are
// refused before any group is read. The whole text is checked first
// (groups, sections, handles), then the objects are made through their own
// dxfInFields and given their extended data. Any fault throws DxfError
// naming the file and the line; what is taken with a loss (a reference to a
// record the file does not hold) is a warning.
//
// Sections, tables and standard records the file lacks are made as a new
// drawing has them; records without a handle get one above the file's.
//
// What the writer adds for the format is dropped again: the BLOCK and
// ENDBLK records (their name, origin and comments go to the block table
// record) and the geometry blocks of the dimensions; the handle seed is set
// back below their handles, as it was when the file was written. LAYOUT
// records are kept as proxies, the header's variables as they are written.

#include "arx/db/AcDbObjectId.h"
#include "arx/db/detail/DxfHeaderVariables.h"
#include "arx/db/detail/ResItem.h"
#include "arx/dxf/DxfGroupReader.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class AcDbBlockTableRecord;
class AcDbDatabase;
class AcDbObject;
class AcDbSymbolTable;
class AcDbSymbolTableRecord;
class AcRxClass;
class DxfInFiler;

class DxfFileReader {
public:
    DxfFileReader(std::string text, const CString& fileName);
    void read(AcDbDatabase* database);
    // One line each, naming the file and the line.
    const std::vector<CString>& warnings() const { return m_warnings; }

    // Record types the reader treats apart.
    enum class RecordKind {
        kOther,
        kBlock,
        kEndBlk,
        kEndTab,
        kTable,
        kDimension,
        kDictionary,
        kBlockRecord,
        kDimStyle,
        kStyle,
        kViewport,
    };

private:
    struct Range {
        std::size_t begin = 0; // index of the first group
        std::size_t end = 0;   // one past the last
    };
    struct Record {
        Range groups;                      // from the record's group 0
        const CString* typeName = nullptr; // group 0, kept once per type
        RecordKind kind = RecordKind::kOther;
        std::uint64_t handle = 0;
        std::uint64_t owner = 0;
        CString name;            // group 2
        std::uint64_t block = 0; // an entity's block: its owner, or its parent entity's block
        bool placed = false;     // an object record among the entities: kept there, without its owner
        bool builtIn = false;    // of a type of the format itself (DxfRecordTypes::IsBuiltIn)
        const CString& type() const { return *typeName; }
    };
    // A CLASS record: what a proxy of the type keeps.
    struct ClassEntry {
        CString className;   // group 2
        CString application; // group 3
        int proxyFlags = 0;  // group 90
        bool entity = false; // group 281
    };

    static std::string prepared(std::string text, const CString& fileName, int& version);
    // The text.
    void tokenize();
    Range section(const wchar_t* name) const;
    void assignHandles();
    void fillHandle(DxfGroup& group, std::uint64_t handle);
    void resolveStyleNames();
    void planBlockRecords(std::map<CString, std::uint64_t>& blockRecords);
    void addMissingRecords();
    void warn(int line, const CString& what);
    void findSections();
    // The records of a section (split once, then kept).
    const std::vector<Record>& recordsOf(const CString& section);
    Record recordAt(std::size_t begin, std::size_t end);
    void prescan();
    void markGeometryBlocks();
    void defaultOwners();
    // Whether a class of the session reads the record (else a proxy holds it).
    bool isModelled(const Record& record);
    // A new object of the record's class; null when no class reads it.
    AcDbObject* create(const Record& record);
    // Layers named by entities and applications named by extended data
    // but missing from their tables are made, as the host does.
    void addMissingLayers();
    void addRegApps(const ResItemList& xdata);
    AcDbObjectId addRecordOf(AcDbObjectId tableId, AcDbSymbolTableRecord* record);
    using Kind = DxfError::Kind;
    [[noreturn]] void fail(std::size_t groupIndex, const CString& what, Kind kind = Kind::kStructure) const;
    [[noreturn]] void failRecord(const Record& record, const CString& what, Kind kind = Kind::kStructure) const;
    [[noreturn]] void failMisplaced(std::size_t index, const wchar_t* where) const;
    const DxfGroup* findGroup(const Record& record, int code) const;

    // The sections.
    void readHeader();
    void readClasses();
    void readTables();
    void readTables(bool applications);
    // Past the records and the ENDTAB of a table.
    void skipTable(const std::vector<Record>& records, std::size_t& at, const char* name);
    void readTableRecords(const std::vector<Record>& records, std::size_t& at, const char* name, AcDbObjectId tableId);
    void readTableHead(const Record& record, AcDbObjectId tableId);
    void readBlocks();
    std::size_t readBlock(const std::vector<Record>& records, std::size_t at);
    void readEntities();
    void readObjects();
    void finish();

    // The objects.
    void readRecord(const Record& record, AcDbSymbolTable* table);
    void readEntity(const Record& record, AcDbBlockTableRecord* block);
    // The entity a record makes: of its class, else a proxy (for a type no
    // class reads, or a record its class refuses with eMakeMeProxy).
    AcDbObject* makeEntity(const Record& record);
    bool asksForProxy(const Record& record, AcDbObject* probe);
    ClassEntry classEntryOf(const Record& record, const AcDbObject* refused) const;
    void readObject(const Record& record);
    DxfInFiler filerOn(const std::vector<DxfGroup>& groups, std::size_t begin, std::size_t end);
    // The record's fields without references to what the reader drops.
    void readFields(const Record& record, AcDbObject* object);
    void readOwnFields(const Record& record, AcDbObject* object, DxfInFiler& filer);
    void readRest(const Record& record, AcDbObject* object, DxfInFiler& filer);
    bool isAddedGroup(const Record& record, int code) const;
    std::vector<DxfGroup> filteredGroups(const Record& record) const;
    AcDbObjectId resolve(std::uint64_t handle, int line = 0);
    // Warns of a reference read in the record since the last check that
    // names no record of the file (it is dropped).
    void checkReferences(const Record& record);
    AcDbBlockTableRecord* blockOf(const Record& record, std::uint64_t owner);

    int m_version = 0; // of $ACADVER, as DxfVersion::Check
    DxfGroupReader m_reader;
    std::vector<DxfGroup> m_groups;
    std::map<CString, Range> m_sections;
    std::map<CString, std::vector<Record>> m_records;
    std::map<CString, std::vector<DxfGroup>> m_header;
    DxfHeaderVariables m_headerOrder;                         // every variable as read, in order
    std::map<CString, ClassEntry> m_classes;                  // by record type
    std::unordered_map<std::uint64_t, std::size_t> m_handles; // handle -> group index of its record
    std::set<std::uint64_t> m_dropped;
    std::set<CString> m_geometryBlocks;                               // names, upper case
    std::set<CString> m_blockNames;                                   // of the BLOCK records, upper case
    std::map<std::uint64_t, AcDbObjectId> m_remap;                    // file handle -> object made before the file
    std::unordered_map<std::wstring, const AcRxClass*> m_classOfType; // record type -> its class
    struct TypeInfo {
        CString name;
        RecordKind kind = RecordKind::kOther;
        bool builtIn = false;
    };
    std::unordered_map<std::string_view, TypeInfo> m_types; // record type as written -> what it is
    std::uint64_t m_highest = 0;                            // the highest handle of a record
    std::uint64_t m_handseed = 0;
    std::vector<std::pair<std::uint64_t, int>> m_dangling;       // references to no record of the file, and their lines
    std::vector<std::pair<CString, std::uint64_t>> m_madeBlocks; // block records the file lacks, by name
    std::vector<CString> m_warnings;
    ResItemList m_xdata;                 // the extended data of the record last read
    std::deque<std::string> m_madeTexts; // values of groups the reader filled in
    AcDbDatabase* m_db = nullptr;
};
