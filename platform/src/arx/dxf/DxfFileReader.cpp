/*
 * Turns DXF text into the objects of a database, in steps that build on each other. The text
 * becomes one flat list of groups, and sections and records are ranges of indexes into it. Before
 * objects are made, a scan settles handles, owners and the records to drop, so that a reference to
 * a record not yet read can already be resolved. Tables, blocks, entities and objects follow in
 * that order, each object reading its own fields first, then kept groups and extended data. A
 * broken rule ends the read with an exception; a dangling reference only leaves a warning.
 */
#include "arx/dxf/DxfFileReader.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbLayerTableRecord.h"
#include "arx/db/AcDbLinetypeTableRecord.h"
#include "arx/db/AcDbProxyEntity.h"
#include "arx/db/AcDbProxyObject.h"
#include "arx/db/AcDbRegAppTableRecord.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/AcDbTextStyleTableRecord.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/db/ResBuf.h"
#include "arx/dxf/DxfCodePage.h"
#include "arx/dxf/DxfDatabaseAccess.h"
#include "arx/dxf/DxfFileWriter.h"
#include "arx/dxf/DxfInFiler.h"
#include "arx/dxf/DxfLegacyGroups.h"
#include "arx/dxf/DxfOpenForRead.h"
#include "arx/dxf/DxfRecordTypes.h"
#include "arx/dxf/DxfVersion.h"
#include "win/Crt.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// The position in this list is the order a file has to follow. A section may be absent, but one
// that comes after a later one is refused: BLOCKS (index 3) behind ENTITIES (index 4), for
// example.
const wchar_t* const kSectionOrder[] = {L"HEADER", L"CLASSES", L"TABLES", L"BLOCKS", L"ENTITIES", L"OBJECTS"};
// These may stand anywhere and more than once. They still need their ENDSEC, but no range is
// stored for them, so no later step sees their groups.
const wchar_t* const kIgnoredSections[] = {L"THUMBNAILIMAGE", L"ACDSDATA"};

using TableRef = DxfRecordTypes::Table;

bool contains(std::initializer_list<int> codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

CString upper(CString text) { return text.MakeUpper(); }

// Takes the line break and the seven characters of "Error: " off the filer's message, so that it
// can follow a record's name: "\nError: bad value" becomes "bad value". A filer that failed
// without a message gives the status number instead.
CString cause(const AcDbDxfFiler& filer, Acad::ErrorStatus status)
{
    CString text = filer.errorMessage();
    text.TrimLeft(L"\n");
    if (text.Left(7) == L"Error: ")
        text = text.Mid(7);
    if (text.IsEmpty())
        text.Format(L"status %d", static_cast<int>(status));
    return text;
}

CString statusText(const wchar_t* what, Acad::ErrorStatus status)
{
    CString text;
    text.Format(L"%s (status %d)", what, static_cast<int>(status));
    return text;
}

// Whether the groups an object's class does not read are kept while it reads
// its fields: for the format's own types and proxies. A class of an
// application may follow the AcDbEntity part with groups of its own without
// a subclass marker; only what it leaves is kept.
bool keepsUnknownFields(bool builtIn, const AcDbObject* object)
{
    // The entry filled here is thrown away; only the answer whether the object is a proxy counts.
    ProxyClassEntry proxy;
    return builtIn || DxfRecordTypes::ProxyClass(object, proxy);
}

using RecordKind = DxfFileReader::RecordKind;

// The kind of a record type the reader treats apart, told once per record.
RecordKind kindOf(std::string_view type)
{
    // Compared byte by byte with the type as the file writes it, so a type in lower case falls
    // through to kOther.
    static const std::pair<std::string_view, RecordKind> kinds[] = {
        {"BLOCK", RecordKind::kBlock},
        {"ENDBLK", RecordKind::kEndBlk},
        {"ENDTAB", RecordKind::kEndTab},
        {"TABLE", RecordKind::kTable},
        {"DIMENSION", RecordKind::kDimension},
        {"DICTIONARY", RecordKind::kDictionary},
        {"BLOCK_RECORD", RecordKind::kBlockRecord},
        {"DIMSTYLE", RecordKind::kDimStyle},
        {"STYLE", RecordKind::kStyle},
        {"VPORT", RecordKind::kViewport},
    };
    for (const auto& [name, kind] : kinds) {
        if (name == type)
            return kind;
    }
    return RecordKind::kOther;
}

} // namespace

// The version is settled on the text as it came, because the conversion that follows depends on
// it. It goes back to the caller through the reference.
std::string DxfFileReader::prepared(std::string text, const CString& fileName, int& version)
{
    version = DxfVersion::Check(text, fileName);
    return DxfCodePage::Prepare(std::move(text), fileName, version);
}

// m_version is written through a reference while m_reader is being initialised. Were it declared
// after m_reader with an initialiser of its own, that one would run later and wipe out the
// version.
DxfFileReader::DxfFileReader(std::string text, const CString& fileName)
    : m_reader(prepared(std::move(text), fileName, m_version), fileName)
{
}

void DxfFileReader::warn(int line, const CString& what) { m_warnings.push_back(m_reader.warningText(line, what)); }

// An absent section is an empty range at the end of the groups, so loops over it do nothing and
// callers need no special case.
DxfFileReader::Range DxfFileReader::section(const wchar_t* name) const
{
    const auto found = m_sections.find(name);
    if (found != m_sections.end())
        return found->second;
    return Range{m_groups.size(), m_groups.size()};
}

// The index is clamped to the last group, so passing m_groups.size() means the end of the file:
// with 40 groups, index 40 gives the line of group 39. Without any group the line is 1. Callers
// count on this not returning.
void DxfFileReader::fail(std::size_t index, const CString& what, Kind kind) const
{
    const int line = m_groups.empty() ? 1 : m_groups[std::min(index, m_groups.size() - 1)].line;
    m_reader.fail(line, what, kind);
}

// The index has to name an existing group: its code is read here, before fail could clamp the
// index.
void DxfFileReader::failMisplaced(std::size_t index, const wchar_t* where) const
{
    CString what;
    what.Format(L"group %d is misplaced %s", m_groups[index].code, where);
    fail(index, what);
}

// The fault is told at the line of the record's group 0, with its type and, when it has one by
// then, its handle.
void DxfFileReader::failRecord(const Record& record, const CString& what, Kind kind) const
{
    CString text = record.type();
    if (record.handle != 0)
        text += L" " + AcDbHandle(record.handle).asText();
    fail(record.groups.begin, text + L": " + what, kind);
}

// The order matters. Sections and records hold indexes into m_groups, so whatever adds or removes
// groups has to run before findSections. The header gives the handle seed that prescan raises.
// Missing records are judged against the tables just read, and blocks and layers have to exist
// before the entities that stand on them. Nothing is reset at the start, so one reader serves one
// read.
void DxfFileReader::read(AcDbDatabase* database)
{
    m_db = database;
    tokenize();
    DxfLegacyGroups::Normalize(m_groups);
    findSections();
    readHeader();
    prescan();
    readClasses();
    readTables();
    addMissingRecords();
    addMissingLayers();
    readBlocks();
    readEntities();
    readObjects();
    finish();
}

void DxfFileReader::tokenize() { m_reader.readAll(m_groups); }

// Walks from SECTION to ENDSEC until EOF, which must be the very last group. A section is stored
// as the range between its name and its ENDSEC: with SECTION at index 0, the name at 1 and ENDSEC
// at 9, the range is 2 to 9 with 9 excluded.
void DxfFileReader::findSections()
{
    const std::size_t n = m_groups.size();
    int last = -1;
    std::size_t i = 0;
    for (;;) {
        if (i >= n)
            fail(n, L"the file ends before its EOF record");
        if (m_groups[i].is(0, "EOF")) {
            if (i + 1 != n)
                fail(i + 1, L"groups after the EOF record");
            break;
        }
        if (!m_groups[i].is(0, "SECTION"))
            fail(i, L"a SECTION was expected, found " + CString::FromUtf8(m_groups[i].raw));
        if (i + 1 >= n || m_groups[i + 1].code != 2)
            fail(i, L"a SECTION without its name");
        const CString name = m_groups[i + 1].text();
        std::size_t j = i + 2;
        // A SECTION or EOF met before the ENDSEC is a fault at once; otherwise a lost ENDSEC would
        // make this section swallow the next one.
        while (j < n && !m_groups[j].is(0, "ENDSEC")) {
            if (m_groups[j].is(0, "SECTION") || m_groups[j].is(0, "EOF"))
                fail(j, L"section " + name + L" has no ENDSEC");
            ++j;
        }
        if (j >= n)
            fail(n, L"the file ends inside section " + name);
        if (std::find(std::begin(kIgnoredSections), std::end(kIgnoredSections), name) == std::end(kIgnoredSections)) {
            const auto at = std::find(std::begin(kSectionOrder), std::end(kSectionOrder), name);
            if (at == std::end(kSectionOrder))
                fail(i + 1, L"unknown section " + name);
            if (m_sections.count(name) > 0)
                fail(i + 1, L"a second " + name + L" section");
            const int index = static_cast<int>(at - std::begin(kSectionOrder));
            // The index cannot equal last here, because a second section of the same name was
            // refused just above.
            if (index < last)
                fail(i + 1, L"section " + name + L" comes after section " + kSectionOrder[last]);
            last = index;
            m_sections[name] = Range{i + 2, j};
        }
        i = j + 1;
    }
}

// Sums up the groups from begin, which is the group 0, to end, which is excluded. The first handle
// that is not zero, the first such owner and the first name that is not empty win. The scan may
// still change handle and owner afterwards, so later code must take them from the record and not
// from its groups.
DxfFileReader::Record DxfFileReader::recordAt(std::size_t begin, std::size_t end)
{
    const std::string_view type = m_groups[begin].raw;
    if (type.empty())
        fail(begin, L"a record without a type (group 0 is empty)");
    // The cast keeps the bytes of UTF-8 characters, 0x80 and above, from counting as negative and
    // so as control characters where char is signed.
    if (std::any_of(type.begin(), type.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        fail(begin, L"a record type with a control character");
    Record r;
    r.groups = Range{begin, end};
    // Most records of a file are of a few types: each is told once.
    auto [known, added] = m_types.try_emplace(m_groups[begin].raw);
    if (added)
        known->second = TypeInfo{m_groups[begin].text(), kindOf(m_groups[begin].raw), false};
    if (added)
        known->second.builtIn = DxfRecordTypes::IsBuiltIn(known->second.name);
    // The record points to the name inside m_types, so an entry there must not move or go away
    // while records are in use.
    r.typeName = &known->second.name;
    r.kind = known->second.kind;
    r.builtIn = known->second.builtIn;
    const bool block = r.kind == RecordKind::kBlock;
    // A dimension style has its handle in group 105; a group 5 in it is an ordinary field and must
    // not be taken for the handle.
    const int handleCode = r.kind == RecordKind::kDimStyle ? 105 : 5;
    bool inGroup = false;
    bool marked = false; // past a subclass marker, where a 330 is no owner
    for (std::size_t i = begin + 1; i < end; ++i) {
        const DxfGroup& g = m_groups[i];
        // A 102 that is not the closing brace opens a list, such as the reactors, whose 330 groups
        // name other objects than the owner.
        if (g.code == 102)
            inGroup = g.raw != "}";
        else if (g.code == 100)
            marked = true;
        else if (g.code == handleCode && r.handle == 0)
            r.handle = g.handle;
        else if (g.code == 330 && !inGroup && !marked && r.owner == 0)
            r.owner = g.handle;
        else if (g.code == 2 && r.name.IsEmpty())
            r.name = g.text();
    }
    // R12 names model and paper space so.
    if (block && upper(r.name) == L"$MODEL_SPACE")
        r.name = L"*Model_Space";
    else if (block && upper(r.name) == L"$PAPER_SPACE")
        r.name = L"*Paper_Space";
    return r;
}

// Cuts a section into records on the first call and returns the stored list from then on. The scan
// edits handles and owners in place through m_records, which works only for a section already cut
// here: indexing m_records earlier would create an empty list, and this method would then take it
// for the known one.
const std::vector<DxfFileReader::Record>& DxfFileReader::recordsOf(const CString& section)
{
    const auto known = m_records.find(section);
    if (known != m_records.end())
        return known->second;
    const Range range = this->section(section);
    std::vector<Record>& records = m_records[section];
    std::size_t begin = range.begin;
    if (begin < range.end && m_groups[begin].code != 0)
        failMisplaced(begin, L"where a record (group 0) belongs");
    // Runs one step past the last group, so that the end of the section closes the last record as
    // a group 0 would. A section 2 to 9 with a group 0 at 2 and at 5 gives the records 2 to 5 and
    // 5 to 9.
    for (std::size_t i = begin + 1; i <= range.end; ++i) {
        if (i == range.end || m_groups[i].code == 0) {
            if (begin < range.end)
                records.push_back(recordAt(begin, i));
            begin = i;
        }
    }
    return records;
}

// Gives the first group of that code after the group 0, or null. It looks at the whole record,
// groups in braces and behind subclass markers included.
const DxfGroup* DxfFileReader::findGroup(const Record& record, int code) const
{
    for (std::size_t i = record.groups.begin + 1; i < record.groups.end; ++i) {
        if (m_groups[i].code == code)
            return &m_groups[i];
    }
    return nullptr;
}

void DxfFileReader::prescan()
{
    // In hexadecimal: a header seed of 20, a highest handle of 2F and a database whose own seed is
    // 10 start the counter at 30. Cutting the four sections into records here is also what allows
    // the steps below to use m_records directly.
    std::uint64_t highest = 0;
    for (const wchar_t* section : {L"TABLES", L"BLOCKS", L"ENTITIES", L"OBJECTS"}) {
        for (const Record& r : recordsOf(section))
            highest = std::max(highest, r.handle);
    }
    // A seed at or below a handle of the file is raised above them all (and
    // above what the database holds before the file).
    m_handseed = std::max({m_handseed, highest + 1, m_db->handseed().value()});
    // Handles come first, because the style names, the dropped records and the owners settled by
    // the next steps are all kept by handle.
    assignHandles();
    resolveStyleNames();
    markGeometryBlocks();
    defaultOwners();
}

// Records without a handle get new handles above the file's, in file
// order: all of an R12 file's, and a table record's with an empty group 5.
// A later file needs the handle of every other record.
void DxfFileReader::assignHandles()
{
    const bool handleless = m_version < DxfVersion::kR13;
    for (const wchar_t* section : {L"TABLES", L"BLOCKS", L"ENTITIES", L"OBJECTS"}) {
        const bool tables = CString(section) == L"TABLES";
        for (Record& r : m_records[section]) {
            // An ENDTAB takes no handle, and a TABLE without one stays without; readTableHead
            // allows for that.
            if (r.kind == RecordKind::kEndTab || (r.kind == RecordKind::kTable && r.handle == 0))
                continue;
            if (r.handle == 0) {
                const DxfGroup* empty = findGroup(r, r.kind == RecordKind::kDimStyle ? 105 : 5);
                if (!handleless && (empty == nullptr || !tables))
                    failRecord(r, L"the record has no handle");
                r.handle = m_handseed++;
                // findGroup gives a pointer to const, so its distance from the first group serves
                // as the index of the group to change.
                if (empty != nullptr)
                    fillHandle(m_groups[static_cast<std::size_t>(empty - m_groups.data())], r.handle);
            }
            m_highest = std::max(m_highest, r.handle);
            // The map remembers where a handle was first seen, which is the line a duplicate's
            // message points to. It also serves resolve as the test whether the file holds a
            // handle at all, so each numbered record has to be entered.
            if (!m_handles.emplace(r.handle, r.groups.begin).second) {
                CString where;
                where.Format(L"the handle is already used at line %d", m_groups[m_handles[r.handle]].line);
                failRecord(r, where, Kind::kReference);
            }
        }
    }
}

// The handle a record was given, in its empty handle group (which the
// record keeps when no class reads it).
void DxfFileReader::fillHandle(DxfGroup& group, std::uint64_t handle)
{
    // The group's raw text is only a view. The new string is therefore stored in m_madeTexts,
    // which has to live as long as the groups and must not move its strings when it grows.
    group.handle = handle;
    group.raw = m_madeTexts.emplace_back(AcDbHandle(handle).asText().ToUtf8());
}

// A text style of a dimension style given by name (group 340) is looked up
// by name; an unknown name takes Standard. A name anywhere else is refused.
void DxfFileReader::resolveStyleNames()
{
    // Of two styles whose names differ only in case the first is kept, since emplace does not
    // overwrite.
    std::map<CString, std::uint64_t> styles; // upper-case name -> handle
    for (const Record& r : m_records[L"TABLES"]) {
        if (r.kind == RecordKind::kStyle && !r.name.IsEmpty())
            styles.emplace(upper(r.name), r.handle);
    }
    for (const wchar_t* section : {L"HEADER", L"CLASSES", L"TABLES", L"BLOCKS", L"ENTITIES", L"OBJECTS"}) {
        const Range range = this->section(section);
        // Stays empty through the HEADER section, which has no group 0, so a name in place of a
        // handle is refused there as well.
        std::string_view type;
        for (std::size_t i = range.begin; i < range.end; ++i) {
            DxfGroup& g = m_groups[i];
            if (g.code == 0)
                type = g.raw;
            if (!g.byName)
                continue;
            // DXF puts a value on the line after its group code, hence the plus one.
            if (type != "DIMSTYLE")
                m_reader.fail(g.line + 1, g.code, L"\"" + g.text() + L"\" is not a handle");
            auto found = styles.find(upper(g.text()));
            if (found == styles.end())
                found = styles.find(L"STANDARD");
            // When the file has no Standard style either, the handle becomes 0.
            g.handle = found != styles.end() ? found->second : 0;
            g.byName = false;
        }
    }
}

// A record without its owner (group 330) belongs to what it stands in: a
// BLOCK to the block record of its name, an entity of a block to that
// block, an entity of the ENTITIES section to model space (paper space
// with group 67 = 1).
void DxfFileReader::defaultOwners()
{
    // Maps the file's block records by name, has planBlockRecords add the ones that are lacking,
    // and then settles owners in file order: first in BLOCKS, then in ENTITIES, and last the block
    // each record ends up in. Names are compared in upper case throughout. Later steps rely on
    // owner and block being filled here.
    std::map<CString, std::uint64_t> blockRecords; // upper-case name -> handle
    for (const Record& r : recordsOf(L"TABLES")) {
        if (r.kind == RecordKind::kBlockRecord)
            blockRecords.emplace(upper(r.name), r.handle);
    }
    // Taken before planBlockRecords adds to the map, so it holds the file's own block records
    // alone. A BLOCK whose record is a made one therefore goes through the lookup by name below,
    // which finds the made record.
    std::set<std::uint64_t> records; // handles of the file's block records
    for (const auto& entry : blockRecords)
        records.insert(entry.second);
    planBlockRecords(blockRecords);
    const auto recordNamed = [&](const CString& name) {
        const auto found = blockRecords.find(upper(name));
        return found != blockRecords.end() ? found->second : 0;
    };
    // A BLOCK belongs to the block record of its name whatever its group 330
    // says (some writers give another handle there, and to its entities).
    std::uint64_t block = 0;
    // The owner the BLOCK itself gave. Entities that repeat this handle follow the BLOCK to its
    // real record; an owner that differs, such as the insert an attribute belongs to, is left as
    // it is.
    std::uint64_t written = 0;
    for (Record& r : m_records[L"BLOCKS"]) {
        if (r.kind == RecordKind::kBlock) {
            written = r.owner;
            if (records.count(r.owner) == 0)
                r.owner = recordNamed(r.name);
            block = r.owner;
        } else if (r.kind == RecordKind::kEndBlk || r.owner == 0 || r.owner == written) {
            r.owner = block;
        }
    }
    // An object record (a LAYOUT, say) among the entities, owned by an object
    // of the OBJECTS section or without an AcDbEntity part, stays there as an
    // entity of the space it is in.
    const Range objects = section(L"OBJECTS");
    // The owner decides first, then the subclass markers. Made block records stand in m_handles
    // with index 0, which lies in no section, so an entity owned by one does not count as an
    // object. A record without any subclass marker, as in old files, is taken for an entity.
    const auto isObject = [&](const Record& r) {
        const auto owner = m_handles.find(r.owner);
        if (owner != m_handles.end() && owner->second >= objects.begin && owner->second < objects.end)
            return true;
        bool marked = false;
        for (std::size_t i = r.groups.begin + 1; i < r.groups.end; ++i) {
            if (m_groups[i].is(100, "AcDbEntity"))
                return false;
            marked = marked || m_groups[i].code == 100;
        }
        return marked;
    };
    // The writer puts those of paper space in its block; one in a block
    // stays in that block.
    for (Record& r : m_records[L"BLOCKS"]) {
        if (r.kind == RecordKind::kBlock)
            block = r.owner;
        r.placed = r.kind != RecordKind::kBlock && r.kind != RecordKind::kEndBlk && isObject(r);
        if (r.placed)
            r.owner = block;
    }
    // An entity without an owner, or with one the file does not hold (a
    // reference dropped with a warning as its groups are read), is in the
    // space its group 67 names.
    for (Record& r : m_records[L"ENTITIES"]) {
        r.placed = isObject(r);
        if (r.owner != 0 && !r.placed && m_handles.count(r.owner) > 0)
            continue;
        const DxfGroup* space = findGroup(r, 67);
        r.owner = recordNamed(space != nullptr && space->integer == 1 ? L"*Paper_Space" : L"*Model_Space");
    }
    // An entity owned by an entity (ATTRIB, VERTEX, SEQEND) is in its parent's block.
    std::unordered_map<std::uint64_t, std::uint64_t> blockOfEntity;
    blockOfEntity.reserve(m_records[L"ENTITIES"].size() + m_records[L"BLOCKS"].size());
    for (const wchar_t* section : {L"BLOCKS", L"ENTITIES"}) {
        for (Record& r : m_records[section]) {
            // Depends on file order: a parent stands before its children, so its block is already
            // known. An ATTRIB owned by insert 40, which is in block 1F, gets block 1F. When the
            // owner is no entity seen so far, the owner itself is taken for the block, and reading
            // the record fails later if it is none.
            const auto parent = blockOfEntity.find(r.owner);
            r.block = parent != blockOfEntity.end() ? parent->second : r.owner;
            if (r.kind != RecordKind::kBlock && r.kind != RecordKind::kEndBlk)
                blockOfEntity[r.handle] = r.block;
        }
    }
}

// The block records the file lacks (all of them in R12): one for every
// BLOCK and for model and paper space, with handles above the file's.
void DxfFileReader::planBlockRecords(std::map<CString, std::uint64_t>& blockRecords)
{
    // A name that is already mapped changes nothing and uses up no handle. A given handle is
    // entered in m_handles at once, so when two BLOCKs of different names give the same absent
    // handle 1F, the first one's record becomes 1F and the second one's takes the next handle of
    // the counter.
    const auto plan = [&](const CString& name, std::uint64_t given) {
        const std::uint64_t handle = given != 0 ? given : m_handseed;
        if (name.IsEmpty() || !blockRecords.emplace(upper(name), handle).second)
            return;
        m_madeBlocks.emplace_back(name, handle);
        m_handles.emplace(handle, 0);
        if (given == 0)
            ++m_handseed;
    };
    // A BLOCK whose owner is no block record of the file takes the record
    // of its name, made when the file has none; an owner that names no
    // record of the file becomes the made record's handle.
    std::set<std::uint64_t> records;
    for (const auto& entry : blockRecords)
        records.insert(entry.second);
    for (const Record& r : recordsOf(L"BLOCKS")) {
        if (r.kind == RecordKind::kBlock && records.count(r.owner) == 0)
            plan(r.name, r.owner != 0 && m_handles.count(r.owner) == 0 ? r.owner : 0);
    }
    // Come after the BLOCKs, so a space that a BLOCK or a block record has already brought is not
    // made a second time.
    plan(L"*Model_Space", 0);
    plan(L"*Paper_Space", 0);
}

// What a new drawing has and the file lacks: its block records, the
// standard linetypes, layer 0, the Standard text and dimension styles.
void DxfFileReader::addMissingRecords()
{
    // The tables have been read by now, so a name not found is really lacking. The order inside
    // counts too: the linetypes come before layer 0, which points to Continuous, and the text
    // style before the dimension style that points to it. A made block record is entered in
    // m_remap under its planned handle, since owners already name it by that.
    AcDbSymbolTable* blocks = AcDbSymbolTable::cast(m_db->objectAt(m_db->blockTableId()));
    for (const auto& [name, handle] : m_madeBlocks) {
        auto* record = new AcDbBlockTableRecord();
        record->setName(name);
        AcDbObjectId id;
        if (DxfDatabaseAccess::addRecord(blocks, record, AcDbHandle(handle), id) != Acad::eOk) {
            // A record the table did not take still belongs to this method, so it is deleted
            // before the failure is told.
            delete record;
            fail(m_groups.size(), L"the block record " + name + L" cannot be made");
        }
        record->close();
        m_remap[handle] = id;
    }
    const auto missing = [&](AcDbObjectId tableId, const wchar_t* name) {
        return DxfFieldReader::recordId(tableId, name).isNull();
    };
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous"}) {
        if (!missing(m_db->linetypeTableId(), name))
            continue;
        auto* linetype = new AcDbLinetypeTableRecord();
        linetype->setName(name);
        if (CString(name) == L"Continuous")
            linetype->setComments(L"Solid line");
        addRecordOf(m_db->linetypeTableId(), linetype);
    }
    if (missing(m_db->layerTableId(), L"0")) {
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(L"0");
        AcCmColor white;
        white.setColorIndex(7);
        layer->setColor(white);
        layer->setLinetypeObjectId(DxfFieldReader::recordId(m_db->linetypeTableId(), L"Continuous"));
        addRecordOf(m_db->layerTableId(), layer);
    }
    if (missing(m_db->textStyleTableId(), L"Standard")) {
        auto* style = new AcDbTextStyleTableRecord();
        style->setName(L"Standard");
        addRecordOf(m_db->textStyleTableId(), style);
    }
    if (missing(m_db->dimStyleTableId(), L"Standard")) {
        auto* style = new AcDbDimStyleTableRecord();
        style->setName(L"Standard");
        style->setDimtxsty(DxfFieldReader::recordId(m_db->textStyleTableId(), L"Standard"));
        addRecordOf(m_db->dimStyleTableId(), style);
    }
}

// Makes the object only to see whether a class exists for the record, and deletes it at once.
bool DxfFileReader::isModelled(const Record& record) { return std::unique_ptr<AcDbObject>(create(record)) != nullptr; }

// The caller owns the result. A dimension's class depends on its group 70 as well as on its type,
// so dimensions go round the cache, whose key is the type alone.
AcDbObject* DxfFileReader::create(const Record& record)
{
    if (record.kind == RecordKind::kDimension) {
        const DxfGroup* type = findGroup(record, 70);
        return DxfRecordTypes::Create(record.type(), type != nullptr ? static_cast<int>(type->integer) : 0);
    }
    // Most records of a file are of a few types: their classes are looked up once.
    const auto known = m_classOfType.find(record.type().str());
    const AcRxClass* found = known != m_classOfType.end()
                                 ? known->second
                                 : m_classOfType[record.type().str()] = DxfRecordTypes::ClassOf(record.type());
    return DxfRecordTypes::CreateOf(found);
}

// Finds the blocks that dimensions name as their picture, and enters the block record, the BLOCK,
// the ENDBLK and everything between them in m_dropped. A dimension that no class here can read
// does not count, so its block is kept. The handles must have been assigned before, since dropping
// goes by handle.
void DxfFileReader::markGeometryBlocks()
{
    for (const wchar_t* section : {L"BLOCKS", L"ENTITIES"}) {
        for (const Record& r : recordsOf(section)) {
            if (r.kind == RecordKind::kDimension && !r.name.IsEmpty() && isModelled(r))
                m_geometryBlocks.insert(upper(r.name));
        }
    }
    for (const Record& r : recordsOf(L"TABLES")) {
        if (r.kind == RecordKind::kBlockRecord && m_geometryBlocks.count(upper(r.name)) > 0)
            m_dropped.insert(r.handle);
    }
    bool inside = false;
    for (const Record& r : recordsOf(L"BLOCKS")) {
        if (r.kind == RecordKind::kBlock) {
            // The names of all BLOCKs are kept, dropped or not; filteredGroups needs them to tell
            // a dimension's block that the file does not hold.
            m_blockNames.insert(upper(r.name));
            inside = m_geometryBlocks.count(upper(r.name)) > 0;
        }
        if (inside)
            m_dropped.insert(r.handle);
        // Cleared after the insertion above, so that the ENDBLK is dropped together with its
        // block.
        if (r.kind == RecordKind::kEndBlk)
            inside = false;
    }
}

// Keeps the variables twice: by name for the few the reader needs, and in file order with their
// raw text for the database. A variable that stands twice gathers its groups in one list, so a
// repeated $CLAYER has two values and is refused by the check below.
void DxfFileReader::readHeader()
{
    const Range range = section(L"HEADER");
    std::vector<DxfGroup>* values = nullptr;
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const DxfGroup& g = m_groups[i];
        if (g.code == 9) {
            values = &m_header[g.text()];
            m_headerOrder.push_back(DxfHeaderVariable{std::string(g.raw), {}});
            continue;
        }
        if (values == nullptr)
            failMisplaced(i, L"where a header variable (group 9) belongs");
        values->push_back(g);
        m_headerOrder.back().groups.push_back(DxfVerbatimGroup{g.code, std::string(g.raw), CString()});
    }
    // Only these variables are checked for their form: exactly one group, of the given code.
    // Others are taken with whatever groups they have.
    const struct {
        const wchar_t* name;
        int code;
    } known[] = {{L"$ACADVER", 1}, {L"$HANDSEED", 5},  {L"$CLAYER", 8},
                 {L"$CELTYPE", 6}, {L"$TEXTSTYLE", 7}, {L"$DIMSTYLE", 2}};
    for (const auto& k : known) {
        const auto found = m_header.find(k.name);
        // A variable without its value (ENDSEC right after it) is as if absent.
        if (found == m_header.end() || found->second.empty())
            continue;
        if (found->second.size() != 1 || found->second[0].code != k.code)
            fail(range.begin, CString(L"header variable ") + k.name + L" has a misplaced group");
    }
    const auto seed = m_header.find(L"$HANDSEED");
    if (seed != m_header.end() && !seed->second.empty())
        m_handseed = seed->second[0].handle;
}

// Collects by record type what a proxy later needs to know of its class. The first of two CLASS
// records for a type wins. Codes 91 and 280 are accepted but not stored, and a record that names
// no type is passed over.
void DxfFileReader::readClasses()
{
    for (const Record& r : recordsOf(L"CLASSES")) {
        if (r.type() != L"CLASS")
            failRecord(r, L"only CLASS records belong in the CLASSES section");
        CString type;
        ClassEntry entry;
        for (std::size_t i = r.groups.begin + 1; i < r.groups.end; ++i) {
            const DxfGroup& g = m_groups[i];
            if (!contains({1, 2, 3, 90, 91, 280, 281}, g.code))
                failMisplaced(i, L"in a CLASS record");
            if (g.code == 1)
                type = g.text();
            else if (g.code == 2)
                entry.className = g.text();
            else if (g.code == 3)
                entry.application = g.text();
            else if (g.code == 90)
                entry.proxyFlags = static_cast<int>(g.integer);
            else if (g.code == 281)
                entry.entity = g.integer != 0;
        }
        if (!type.IsEmpty())
            m_classes.emplace(type, entry);
    }
}

void DxfFileReader::readTables()
{
    // The applications first: the extended data of a record of any table
    // names them, and one it names is made when the table lacks it.
    readTables(true);
    readTables(false);
}

// The tables in any order; one the file lacks stays empty.
void DxfFileReader::readTables(bool applications)
{
    // Both passes walk the whole section and check its structure; a table that belongs to the
    // other pass is stepped over. Either branch has to leave the index behind the ENDTAB, where
    // the next TABLE is expected.
    const std::vector<Record>& records = recordsOf(L"TABLES");
    std::set<CString> seen;
    for (std::size_t at = 0; at < records.size();) {
        const Record& head = records[at];
        if (head.kind != RecordKind::kTable)
            failRecord(head, L"a record outside TABLE and ENDTAB");
        const auto& tables = DxfRecordTypes::Tables();
        const auto table = std::find_if(tables.begin(), tables.end(),
                                        [&](const TableRef& t) { return head.name == CString::FromUtf8(t.name); });
        if (table == tables.end())
            failRecord(head, L"unknown table " + head.name);
        if (!seen.insert(head.name).second)
            failRecord(head, L"a second " + head.name + L" table");
        if ((head.name == L"APPID") != applications) {
            skipTable(records, at, table->name);
            continue;
        }
        readTableHead(records[at++], (m_db->*table->id)());
        readTableRecords(records, at, table->name, (m_db->*table->id)());
    }
}

// Enters with the index on the TABLE record and leaves it behind the ENDTAB, as reading the table
// does, so the caller's loop goes on in the same way.
void DxfFileReader::skipTable(const std::vector<Record>& records, std::size_t& at, const char* name)
{
    while (++at < records.size() && records[at].kind != RecordKind::kEndTab) {
    }
    if (at >= records.size())
        fail(section(L"TABLES").end, L"the " + CString::FromUtf8(name) + L" table has no ENDTAB");
    ++at;
}

// The database already has the table, so no object is made. The handle the file gives it is mapped
// to the existing one, and references to the file's table reach that. A TABLE without a handle
// needs no mapping.
void DxfFileReader::readTableHead(const Record& record, AcDbObjectId tableId)
{
    for (std::size_t i = record.groups.begin + 1; i < record.groups.end; ++i) {
        if (!contains({2, 5, 330, 100, 70, 71, 340}, m_groups[i].code))
            failMisplaced(i, L"in a TABLE record");
    }
    if (record.handle != 0)
        m_remap[record.handle] = tableId;
}

void DxfFileReader::readTableRecords(const std::vector<Record>& records, std::size_t& at, const char* name,
                                     AcDbObjectId tableId)
{
    const CString type = CString::FromUtf8(name);
    AcDbSymbolTable* table = AcDbSymbolTable::cast(m_db->objectAt(tableId));
    for (; at < records.size() && records[at].kind != RecordKind::kEndTab; ++at) {
        const Record& r = records[at];
        if (r.type() != type)
            failRecord(r, L"the record does not belong in the " + type + L" table");
        // In this section only the block records of dimension pictures can be among the dropped
        // ones. They must not be made, or they would stand in the table as empty blocks.
        if (m_dropped.count(r.handle) == 0)
            readRecord(r, table);
    }
    if (at >= records.size())
        fail(section(L"TABLES").end, L"the " + type + L" table has no ENDTAB");
    if (records[at].groups.end != records[at].groups.begin + 1)
        failMisplaced(records[at].groups.begin + 1, L"in an ENDTAB record");
    ++at;
}

// An owner that is dropped, absent from the file or of another kind ends in the same failure. The
// block records therefore have to be in the database before blocks and entities are read.
AcDbBlockTableRecord* DxfFileReader::blockOf(const Record& record, std::uint64_t owner)
{
    AcDbBlockTableRecord* block = AcDbBlockTableRecord::cast(m_db->objectAt(resolve(owner)));
    if (block == nullptr)
        failRecord(record, L"its owner (group 330) is no block table record", Kind::kReference);
    return block;
}

// Takes over the record: one that the table refuses is deleted and a null id returned, an added
// one is released to the database and closed. The counter moves only after success, so a refused
// record uses up no handle.
AcDbObjectId DxfFileReader::addRecordOf(AcDbObjectId tableId, AcDbSymbolTableRecord* record)
{
    std::unique_ptr<AcDbSymbolTableRecord> made(record);
    AcDbSymbolTable* table = AcDbSymbolTable::cast(m_db->objectAt(tableId));
    AcDbObjectId id;
    if (table == nullptr || DxfDatabaseAccess::addRecord(table, record, AcDbHandle(m_handseed), id) != Acad::eOk)
        return AcDbObjectId();
    ++m_handseed;
    made.release()->close();
    return id;
}

// Runs before any entity is read, because readEntity refuses one whose layer is not in the table.
// The new layers get a name and otherwise keep what a fresh layer record has. BLOCK and ENDBLK
// records are left out, so a layer named only there is not made.
void DxfFileReader::addMissingLayers()
{
    std::unordered_set<std::string_view> seen; // layer names as written, looked up once
    for (const wchar_t* section : {L"BLOCKS", L"ENTITIES"}) {
        for (const Record& r : recordsOf(section)) {
            const DxfGroup* layer =
                r.kind != RecordKind::kBlock && r.kind != RecordKind::kEndBlk ? findGroup(r, 8) : nullptr;
            if (layer == nullptr || !seen.insert(layer->raw).second)
                continue;
            const CString name = layer->text();
            if (!AcDbSymbolTableRecord::isValidName(name, true) ||
                !DxfFieldReader::recordId(m_db->layerTableId(), name).isNull())
                continue;
            auto* record = new AcDbLayerTableRecord();
            record->setName(name);
            addRecordOf(m_db->layerTableId(), record);
        }
    }
}

// Called once extended data was refused for an unknown application, so that a second try can
// succeed. Items other than application names are passed over, as are names that are not valid or
// already in the table.
void DxfFileReader::addRegApps(const ResItemList& xdata)
{
    for (const ResItem& item : xdata.items()) {
        if (item.code != AcDb::kDxfRegAppName || !AcDbSymbolTableRecord::isValidName(item.text, true) ||
            !DxfFieldReader::recordId(m_db->regAppTableId(), item.text).isNull())
            continue;
        auto* record = new AcDbRegAppTableRecord();
        record->setName(item.text);
        addRecordOf(m_db->regAppTableId(), record);
    }
}

// readBlock returns the index behind the ENDBLK, so each turn has to start on a BLOCK; anything
// else there stands outside a block.
void DxfFileReader::readBlocks()
{
    const std::vector<Record>& records = recordsOf(L"BLOCKS");
    for (std::size_t at = 0; at < records.size();) {
        if (records[at].kind != RecordKind::kBlock)
            failRecord(records[at], L"an entity outside BLOCK and ENDBLK");
        at = readBlock(records, at);
    }
}

// Reads one BLOCK up to its ENDBLK and returns the index behind it. When the owning block record
// is dropped, the block pointer stays null: the records are still walked and their order and
// owners checked, but nothing is made of them.
std::size_t DxfFileReader::readBlock(const std::vector<Record>& records, std::size_t at)
{
    const Record& begin = records[at];
    const bool geometry = m_dropped.count(begin.owner) > 0;
    AcDbBlockTableRecord* block = geometry ? nullptr : blockOf(begin, begin.owner);
    if (block != nullptr) {
        AcGePoint3d origin;
        CString comments;
        CString path;
        // The second handle is still 0 here. The ENDBLK fills it further down, where the stored
        // frame is fetched first so that the begin handle and the flags survive.
        DxfDatabaseAccess::BlockFrame frame{begin.handle, 0, 0};
        for (std::size_t i = begin.groups.begin + 1; i < begin.groups.end; ++i) {
            const DxfGroup& g = m_groups[i];
            if (!contains({5, 330, 100, 8, 67, 2, 70, 10, 20, 30, 3, 1, 4}, g.code))
                failMisplaced(i, L"in a BLOCK record");
            // Code 10 goes to coordinate 0, 20 to 1 and 30 to 2.
            if (g.code == 10 || g.code == 20 || g.code == 30)
                origin[g.code / 10 - 1] = g.real;
            else if (g.code == 4)
                comments = g.text();
            else if (g.code == 1)
                path = g.text();
            else if (g.code == 70)
                frame.flags = static_cast<int>(g.integer);
        }
        DxfDatabaseAccess::setBlockFrame(block, frame);
        // The two can differ, because defaultOwners leaves an owner alone when it is a block
        // record of the file, whatever that record is called.
        if (upper(begin.name) != upper(block->name()))
            failRecord(begin, L"the block name differs from its block record's " + block->name(), Kind::kReference);
        AcDbBlockTableRecord* open = nullptr;
        if (acdbOpenObject(open, block->objectId(), AcDb::kForWrite) == Acad::eOk) {
            open->setOrigin(origin);
            open->setComments(comments);
            open->setPathName(path);
            open->close();
        }
    }
    // A new BLOCK met before the ENDBLK leaves the loop and ends in the same failure as running
    // out of records.
    for (++at; at < records.size(); ++at) {
        const Record& r = records[at];
        if (r.kind == RecordKind::kBlock)
            break;
        if (r.kind == RecordKind::kEndBlk) {
            if (r.owner != begin.owner)
                failRecord(r, L"ENDBLK of another block", Kind::kReference);
            if (block != nullptr) {
                DxfDatabaseAccess::BlockFrame frame = DxfDatabaseAccess::blockFrame(block);
                frame.end = r.handle;
                DxfDatabaseAccess::setBlockFrame(block, frame);
            }
            return at + 1;
        }
        // The block is compared and not the owner, so that an attribute owned by an insert of this
        // block passes.
        if (r.block != begin.owner)
            failRecord(r, L"its owner (group 330) is not the block it is in", Kind::kReference);
        if (block != nullptr)
            readEntity(r, block);
    }
    failRecord(begin, L"the block " + begin.name + L" has no ENDBLK");
}

void DxfFileReader::readEntities()
{
    for (const Record& r : recordsOf(L"ENTITIES")) {
        // Goes by the block and not by the owner, which for an attribute or a vertex is another
        // entity.
        AcDbBlockTableRecord* block = blockOf(r, r.block);
        if (!block->isLayout())
            failRecord(r, L"an entity of block " + block->name() + L" in the ENTITIES section", Kind::kReference);
        readEntity(r, block);
    }
}

// The file's root dictionary, which must come first, is not added as an object: its handle is
// mapped to the dictionary the database already has, and its groups are read into that one. The
// mapping is entered before the fields are read, so references to the root resolve from then on.
// Without any object record the database's own dictionary stays as it was.
void DxfFileReader::readObjects()
{
    const std::vector<Record>& records = recordsOf(L"OBJECTS");
    if (records.empty())
        return;
    if (records[0].kind != RecordKind::kDictionary)
        fail(section(L"OBJECTS").begin, L"the OBJECTS section does not start with the root dictionary");
    m_remap[records[0].handle] = m_db->namedObjectsDictionaryId();
    AcDbObject* root = nullptr;
    if (acdbOpenObject(root, m_db->namedObjectsDictionaryId(), AcDb::kForWrite) != Acad::eOk)
        failRecord(records[0], L"the root dictionary cannot be opened");
    readFields(records[0], root);
    root->close();
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (m_dropped.count(records[i].handle) == 0)
            readObject(records[i]);
    }
}

// Reads a table record in two halves with one filer, which stands behind the own fields when the
// record joins the table and goes on from there. Until it has been added, the record belongs to
// the local pointer, so a failure deletes it; releasing it earlier would lose it.
void DxfFileReader::readRecord(const Record& record, AcDbSymbolTable* table)
{
    std::unique_ptr<AcDbObject> made(DxfRecordTypes::Create(record.type(), 0));
    auto* symbol = AcDbSymbolTableRecord::cast(made.get());
    if (symbol == nullptr)
        failRecord(record, L"no class reads this record type");
    // The name is read before the record joins its table.
    DxfInFiler filer = filerOn(m_groups, record.groups.begin + 1, record.groups.end);
    readOwnFields(record, symbol, filer);
    AcDbObjectId id;
    const Acad::ErrorStatus added = DxfDatabaseAccess::addRecord(table, symbol, AcDbHandle(record.handle), id);
    if (added != Acad::eOk)
        failRecord(record, statusText(L"the record " + symbol->name() + L" cannot be added", added));
    made.release();
    readRest(record, symbol, filer);
    symbol->close();
}

// Unlike a table record, an entity needs no name to be added, so it joins its block under the
// file's handle first and reads its groups in place. The local pointer gives it up only once the
// block has taken it.
void DxfFileReader::readEntity(const Record& record, AcDbBlockTableRecord* block)
{
    std::unique_ptr<AcDbObject> made(makeEntity(record));
    auto* entity = AcDbEntity::cast(made.get());
    if (entity == nullptr)
        failRecord(record, L"not an entity");
    AcDbObjectId id;
    const Acad::ErrorStatus added = DxfDatabaseAccess::appendEntity(block, entity, AcDbHandle(record.handle), id);
    if (added != Acad::eOk)
        failRecord(record, statusText(L"the entity cannot be added", added));
    made.release();
    readFields(record, entity);
    // An entity belongs to the block it is read into, whatever its group 330
    // named (a dropped reference among them).
    if (entity->ownerId() != block->objectId())
        entity->setOwnerId(block->objectId());
    if (record.placed && entity->layerId().isNull())
        entity->setLayer(L"0"); // an object record has no layer of its own
    if (entity->layerId().isNull())
        failRecord(record, L"its layer " + entity->layer() + L" is not in the LAYER table", Kind::kReference);
    entity->close();
}

// A type without a class and a class of an application that asks for a proxy both end as a proxy
// entity; the format's own types are not probed. The refused object has to live until classEntryOf
// has taken its class data, and is deleted on return.
AcDbObject* DxfFileReader::makeEntity(const Record& record)
{
    std::unique_ptr<AcDbObject> made(create(record));
    if (made != nullptr && (record.builtIn || !asksForProxy(record, made.get())))
        return made.release();
    const ClassEntry c = classEntryOf(record, made.get());
    return new AcDbProxyEntity(record.type(), c.className, c.application, c.proxyFlags);
}

// What a proxy of the record keeps of its class: the file's CLASS entry, else
// the registered class that refused it; else nothing (the proxy takes the
// record's last subclass marker).
DxfFileReader::ClassEntry DxfFileReader::classEntryOf(const Record& record, const AcDbObject* refused) const
{
    const auto listed = m_classes.find(record.type());
    if (listed != m_classes.end())
        return listed->second;
    if (refused != nullptr) {
        const AcRxClass* known = refused->isA();
        return ClassEntry{known->name(), known->appName(), known->proxyFlags(), AcDbEntity::cast(refused) != nullptr};
    }
    return ClassEntry();
}

// Whether the record's class refuses it, read into an object of the class
// outside the database (it is read again once it has its place).
bool DxfFileReader::asksForProxy(const Record& record, AcDbObject* probe)
{
    // When the class does not refuse, the caller goes on with this same object, which by then
    // holds the fields read here. The class's dxfInFields therefore has to bear being called twice
    // on one object.
    const std::vector<DxfGroup> groups = filteredGroups(record);
    DxfInFiler filer = filerOn(groups, 0, groups.size());
    filer.setKeeping(keepsUnknownFields(record.builtIn, probe));
    return probe->dxfInFields(&filer) == Acad::eMakeMeProxy;
}

// A type without a class becomes a proxy object. Entities and table records are refused because
// they would be added here without a block or table to hold them. As with entities, the object is
// added under its handle before its fields are read.
void DxfFileReader::readObject(const Record& record)
{
    std::unique_ptr<AcDbObject> made(DxfRecordTypes::Create(record.type(), 0));
    if (made == nullptr) {
        const ClassEntry c = classEntryOf(record, nullptr);
        made = std::make_unique<AcDbProxyObject>(record.type(), c.className, c.application, c.proxyFlags);
    }
    if (AcDbEntity::cast(made.get()) != nullptr || AcDbSymbolTableRecord::cast(made.get()) != nullptr)
        failRecord(record, L"the record does not belong in the OBJECTS section");
    AcDbObjectId id;
    const Acad::ErrorStatus added = m_db->addAcDbObjectWithHandle(id, made.get(), AcDbHandle(record.handle));
    if (added != Acad::eOk)
        failRecord(record, statusText(L"the object cannot be added", added));
    AcDbObject* object = made.release();
    readFields(record, object);
    object->close();
}

// The record's groups after group 0, without references to what the reader
// drops (only a dimension's and a dictionary's can have them).
std::vector<DxfGroup> DxfFileReader::filteredGroups(const Record& record) const
{
    std::vector<DxfGroup> out(m_groups.begin() + static_cast<std::ptrdiff_t>(record.groups.begin) + 1,
                              m_groups.begin() + static_cast<std::ptrdiff_t>(record.groups.end));
    if (record.placed) {
        // Every 330 where the owner belongs, lest a second one be taken
        // for the owner when the record is read back.
        bool inGroup = false;
        // Both flags live outside the lambda and are captured by reference, because remove_if may
        // copy its predicate and the copies have to share one state.
        bool marked = false;
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [&](const DxfGroup& g) {
                                     if (g.code == 102)
                                         inGroup = g.raw != "}";
                                     marked = marked || g.code == 100;
                                     return g.code == 330 && !inGroup && !marked;
                                 }),
                  out.end());
    }
    if (record.kind == RecordKind::kDimension) {
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [&](const DxfGroup& g) {
                                     // A geometry block is drawn anew; a block the file lacks is no reference.
                                     return g.code == 2 && (m_geometryBlocks.count(upper(g.text())) > 0 ||
                                                            m_blockNames.count(upper(g.text())) == 0);
                                 }),
                  out.end());
    }
    if (record.kind == RecordKind::kDictionary) {
        // An entry is a name (3) followed by its handle (350 or 360), and the two have to go
        // together, or the name would be paired with the next handle. After the erase the next
        // entry stands at i, so i steps back for it. At 0 the unsigned index wraps round and the
        // loop's increment brings it to 0 again.
        for (std::size_t i = 0; i + 1 < out.size(); ++i) {
            const DxfGroup& target = out[i + 1];
            if (out[i].code == 3 && (target.code == 350 || target.code == 360) && m_dropped.count(target.handle) > 0)
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i),
                          out.begin() + static_cast<std::ptrdiff_t>(i) + 2),
                    --i;
        }
    }
    return out;
}

// The filer calls back into this reader for each handle to resolve and points to m_remap, so it
// must not outlive the reader. Keeping of unread groups starts switched on; readOwnFields narrows
// it for a while.
DxfInFiler DxfFileReader::filerOn(const std::vector<DxfGroup>& groups, std::size_t begin, std::size_t end)
{
    DxfInFiler filer(groups, begin, end, m_db, [this](std::uint64_t h, int line) { return resolve(h, line); });
    filer.setKeeping(true);
    filer.setRemap(&m_remap);
    return filer;
}

void DxfFileReader::readFields(const Record& record, AcDbObject* object)
{
    // A record that needs no filtering is read straight from m_groups, without a copy. The test
    // has to name the same cases as filteredGroups: a case added there alone would have no effect
    // here.
    if (record.kind != RecordKind::kDimension && record.kind != RecordKind::kDictionary && !record.placed) {
        DxfInFiler filer = filerOn(m_groups, record.groups.begin + 1, record.groups.end);
        readOwnFields(record, object, filer);
        readRest(record, object, filer);
        return;
    }
    const std::vector<DxfGroup> groups = filteredGroups(record);
    DxfInFiler filer = filerOn(groups, 0, groups.size());
    readOwnFields(record, object, filer);
    readRest(record, object, filer);
}

void DxfFileReader::readOwnFields(const Record& record, AcDbObject* object, DxfInFiler& filer)
{
    // Narrowed while the class reads its own fields, then switched on again for what readRest
    // reads through the same filer.
    filer.setKeeping(keepsUnknownFields(record.builtIn, object));
    const Acad::ErrorStatus status = object->dxfInFields(&filer);
    filer.setKeeping(true);
    // Both are asked, since a class may return eOk although the filer has met a bad value. When
    // the filer has no line to give, the record's first line is told.
    if (status != Acad::eOk || filer.filerStatus() != Acad::eOk)
        m_reader.fail(filer.line() > 0 ? filer.line() : m_groups[record.groups.begin].line,
                      record.type() + L": " + cause(filer, status), Kind::kValue);
}

// Such groups of a VPORT record are passed over by readRest, neither kept as unknown nor refused.
bool DxfFileReader::isAddedGroup(const Record& record, int code) const
{
    return record.kind == RecordKind::kViewport && DxfFileWriter::IsViewGroup(code);
}

// What follows the object's own fields: only extended data. Fails on a
// dangling reference read in the record.
void DxfFileReader::readRest(const Record& record, AcDbObject* object, DxfInFiler& filer)
{
    // Read into the list of the record before: its groups' buffers are reused.
    ResItemList& xdata = m_xdata;
    // The slots still hold the items of the record before and are overwritten in turn; count tells
    // how many belong to this record. Nothing may look at the list's size before it is cut to
    // count below.
    std::vector<ResItem>& items = xdata.items();
    std::size_t count = 0;
    int xdataLine = 0;
    for (;;) {
        if (count == items.size())
            items.emplace_back();
        ResItem& item = items[count];
        if (filer.readItem(item) != Acad::eOk)
            break;
        // Up to the first application name an item is not counted, so the next one overwrites the
        // same slot. It is passed over, kept as an unknown group, or refused. Once extended data
        // has begun, everything up to the end of the record goes into the list.
        if (count == 0 && item.code != AcDb::kDxfRegAppName) {
            if (isAddedGroup(record, item.code) || filer.keepLastItem(kDxfAfterFields))
                continue;
            CString what;
            what.Format(L"%s: group %d is not expected here", record.type().GetString(), item.code);
            m_reader.fail(filer.line(), what);
        }
        if (count == 0)
            xdataLine = filer.line();
        ++count;
    }
    // Cuts off what a longer record left behind: 12 old items and 3 new ones leave 3. Without this
    // the test for an empty list and the data handed on would take in items of another record.
    items.resize(count);
    // The loop stops at the end of the groups as well as on a bad value; the filer's status tells
    // the two apart.
    if (filer.filerStatus() != Acad::eOk)
        m_reader.fail(filer.line(), record.type() + L": " + cause(filer, filer.filerStatus()), Kind::kValue);
    object->setKeptDxfGroups(filer.takeKept());
    if (xdata.isEmpty()) {
        checkReferences(record);
        return;
    }
    // Only a dimension among the format's own types reads its extended data
    // (its overrides); the others take it as it is. Taken only when valid:
    // still there for a second try.
    const bool plain = record.builtIn && record.kind != RecordKind::kDimension;
    const auto set = [&] {
        if (plain)
            return DxfDatabaseAccess::setXData(object, xdata);
        // The chain is built and freed within each try, so a second try after addRegApps gets a
        // fresh one.
        resbuf* chain = xdata.toChain();
        const Acad::ErrorStatus done = object->setXData(chain);
        acutRelRb(chain);
        return done;
    };
    Acad::ErrorStatus status = set();
    if (status == Acad::eRegappIdNotFound) {
        addRegApps(xdata);
        status = set();
    }
    if (status == Acad::eRegappIdNotFound)
        m_reader.fail(xdataLine, record.type() + L": extended data of an application not in the APPID table");
    if (status != Acad::eOk)
        m_reader.fail(xdataLine, record.type() + L": " + statusText(L"the extended data is not valid", status),
                      Kind::kValue);
    checkReferences(record);
}

// Mapped handles go first: tables, the root dictionary and made block records have ids that differ
// from a plain lookup by the file's handle. A handle the file does not hold is noted for a warning
// and gives a null id; a dropped one gives a null id without a word. For the rest the id is made
// when it does not exist yet, so a record may refer to one that is read later.
AcDbObjectId DxfFileReader::resolve(std::uint64_t handle, int line)
{
    const auto remapped = m_remap.find(handle);
    if (remapped != m_remap.end())
        return remapped->second;
    const bool inFile = m_handles.count(handle) > 0;
    if (!inFile)
        m_dangling.emplace_back(handle, line);
    if (!inFile || m_dropped.count(handle) > 0)
        return AcDbObjectId();
    AcDbObjectId id;
    m_db->getAcDbObjectId(id, true, AcDbHandle(handle));
    return id;
}

// Turns the handles that resolve has noted into warnings under this record's name. It has to run
// at the end of each record, or what is left in the list would be told under the name of the next
// one.
void DxfFileReader::checkReferences(const Record& record)
{
    for (const auto& [handle, line] : m_dangling) {
        CString what = record.type();
        if (record.handle != 0)
            what += L" " + AcDbHandle(record.handle).asText();
        warn(line, what + L": handle " + AcDbHandle(handle).asText() +
                       L" names no record of the file; the reference is dropped");
    }
    m_dangling.clear();
}

void DxfFileReader::finish()
{
    // Comes last because the current layer, linetype and styles are looked up by name in the
    // finished tables. A name from the header that its table does not hold falls back to the
    // default; of the four only a missing layer ends the read.
    CString missing;
    if (!DxfDatabaseAccess::adoptStandardIds(m_db, missing))
        fail(m_groups.size(), L"the drawing has no " + missing);
    const auto current = [&](const wchar_t* variable, AcDbObjectId tableId, const wchar_t* fallback) {
        const auto found = m_header.find(variable);
        const CString name = found != m_header.end() ? found->second[0].text() : CString(fallback);
        AcDbObjectId id;
        DxfOpenForRead<AcDbSymbolTable> table(tableId);
        if (table->getAt(name, id) != Acad::eOk)
            table->getAt(fallback, id);
        return id;
    };
    const AcDbObjectId layer = current(L"$CLAYER", m_db->layerTableId(), L"0");
    if (layer.isNull())
        fail(m_groups.size(), L"the drawing has no layer 0");
    DxfDatabaseAccess::setCurrentIds(m_db, layer, current(L"$CELTYPE", m_db->linetypeTableId(), L"ByLayer"),
                                     current(L"$TEXTSTYLE", m_db->textStyleTableId(), L"Standard"),
                                     current(L"$DIMSTYLE", m_db->dimStyleTableId(), L"Standard"));
    DxfDatabaseAccess::setHeaderVariables(m_db, std::move(m_headerOrder));
    // Set back below what the writer made (and the reader dropped), but above
    // every handle kept, BLOCK and ENDBLK records' included.
    std::uint64_t kept = m_highest;
    // The scan counted dropped records into m_highest as well. Only when the highest handle is
    // itself a dropped one is it worth going through all handles for the highest that stays.
    if (m_dropped.count(m_highest) > 0) {
        kept = 0;
        for (const auto& entry : m_handles) {
            if (m_dropped.count(entry.first) == 0)
                kept = std::max(kept, entry.first);
        }
    }
    const std::uint64_t added = m_dropped.size();
    // A counter of 300 with 5 dropped records gives 295; if the highest kept handle is 280, the
    // seed is 295, and if it is 298, the seed is 299. The inner minimum keeps the unsigned
    // subtraction from passing below zero.
    const std::uint64_t seed = std::max(m_handseed - std::min<std::uint64_t>(added, m_handseed), kept + 1);
    // When the database refuses the lowered seed, the counter is set as it stands.
    if (m_db->setHandseed(AcDbHandle(seed)) != Acad::eOk)
        m_db->setHandseed(AcDbHandle(m_handseed));
}
