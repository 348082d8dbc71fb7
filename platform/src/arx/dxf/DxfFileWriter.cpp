#include "arx/dxf/DxfFileWriter.h"

#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbDimension.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/BlockExtentsCache.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/db/ResBuf.h"
#include "arx/dxf/DxfBlockFrame.h"
#include "arx/dxf/DxfDatabaseAccess.h"
#include "arx/dxf/DxfGroup.h"
#include "arx/dxf/DxfOpenForRead.h"
#include "arx/dxf/DxfRecordTypes.h"

#include <algorithm>
#include <set>

namespace {

using ReadOpen = DxfOpenForRead<>;

CString nameOr(AcDbObjectId record, const wchar_t* fallback)
{
    const CString name = DxfFieldReader::recordName(record);
    return name.IsEmpty() ? CString(fallback) : name;
}

AcDbObjectId layoutDictionary(AcDbDatabase* db)
{
    DxfOpenForRead<AcDbDictionary> root(db->namedObjectsDictionaryId());
    AcDbObjectId id;
    if (root.get() == nullptr || root->getAt(L"ACAD_LAYOUT", id) != Acad::eOk)
        return AcDbObjectId();
    return id;
}

using TableRef = DxfRecordTypes::Table;

// The variables the writer writes from the database or computes.
const char* const kWrittenVariables[] = {"$ACADVER", "$DWGCODEPAGE", "$EXTMIN",   "$EXTMAX",  "$TEXTSTYLE",
                                         "$CLAYER",  "$CELTYPE",     "$DIMSTYLE", "$HANDSEED"};

struct FixedGroup {
    int code;
    const char* value;
};

// The plot settings of a layout: none, as a new drawing has them.
const FixedGroup kPlotSettings[] = {
    {100, "AcDbPlotSettings"},
    {1, ""},
    {4, ""},
    {6, ""},
    {40, "0.0"},
    {41, "0.0"},
    {42, "0.0"},
    {43, "0.0"},
    {44, "0.0"},
    {45, "0.0"},
    {46, "0.0"},
    {47, "0.0"},
    {48, "0.0"},
    {49, "0.0"},
    {140, "0.0"},
    {141, "0.0"},
    {142, "1.0"},
    {143, "1.0"},
    {70, "688"},
    {72, "0"},
    {73, "0"},
    {74, "5"},
    {7, ""},
    {75, "16"},
    {76, "0"},
    {77, "2"},
    {78, "300"},
    {147, "1.0"},
    {148, "0.0"},
    {149, "0.0"},
};

// The settings of the active viewport after its view.
const FixedGroup kViewportSettings[] = {
    {42, "50.0"}, {43, "0.0"},  {44, "0.0"},  {50, "0.0"},  {51, "0.0"},  {71, "0"},    {72, "100"},
    {73, "1"},    {74, "3"},    {75, "0"},    {76, "0"},    {77, "0"},    {78, "0"},    {281, "0"},
    {65, "1"},    {110, "0.0"}, {120, "0.0"}, {130, "0.0"}, {111, "1.0"}, {121, "0.0"}, {131, "0.0"},
    {112, "0.0"}, {122, "1.0"}, {132, "0.0"}, {79, "0"},    {146, "0.0"},
};

template <std::size_t N>
void writeFixed(DxfGroupWriter& out, const FixedGroup (&groups)[N])
{
    for (const FixedGroup& g : groups)
        out.writeUtf8(g.code, g.value);
}

} // namespace

DxfFileWriter::DxfFileWriter(AcDbDatabase* database) : m_db(database), m_filer(m_out, database)
{
    m_filer.setWrittenTest([this](AcDbObjectId id) { return isWritten(id); });
}

void DxfFileWriter::fail(const CString& why)
{
    if (m_error.IsEmpty())
        m_error = why;
}

// Entities of the blocks, records of the tables and every other live object.
bool DxfFileWriter::isWritten(AcDbObjectId id) const
{
    if (!id.isValid() || id.isErased() || id.database() != m_db)
        return false;
    const auto at = static_cast<std::size_t>(id.asOldId());
    if (at < m_written.size() && m_written[at] != kUnknown)
        return m_written[at] == kWritten;
    const AcDbObject* object = m_db->objectAt(id);
    bool written = true;
    if (AcDbEntity::cast(object) != nullptr)
        written =
            AcDbBlockTableRecord::cast(m_db->objectAt(object->ownerId())) != nullptr && isWritten(object->ownerId());
    else if (AcDbSymbolTableRecord::cast(object) != nullptr)
        written = std::any_of(DxfRecordTypes::Tables().begin(), DxfRecordTypes::Tables().end(),
                              [&](const TableRef& t) { return object->ownerId() == (m_db->*t.id)(); });
    if (at >= m_written.size())
        m_written.resize(std::max(at + 1, 2 * m_written.size()), kUnknown);
    m_written[at] = written ? kWritten : kNotWritten;
    return written;
}

// Handles of what the file adds, and the dimensions' geometry blocks.
void DxfFileWriter::plan()
{
    m_seed = m_db->handseed().value();
    m_layoutDictionary = layoutDictionary(m_db);
    // A drawing read keeps its layouts; a new one gets "Model" and "Layout1".
    const bool noLayouts = [&] {
        const DxfOpenForRead<AcDbDictionary> layouts(m_layoutDictionary);
        return layouts.get() != nullptr && layouts->numEntries() == 0;
    }();
    if (noLayouts) {
        m_layoutModel = m_seed++;
        m_layoutPaper = m_seed++;
    }
    const AcDbSymbolTable* blocks = AcDbSymbolTable::cast(m_db->objectAt(m_db->blockTableId()));
    planFrames(blocks->recordIds());
    for (AcDbObjectId id : blocks->recordIds()) {
        if (isWritten(id))
            planBlock(id);
    }
    m_db->forEachObject([&](AcDbObjectId id) {
        const AcDbObject* object = m_db->objectAt(id);
        const CString type = DxfRecordTypes::NameOf(object);
        if (type == L"LAYOUT" && isWritten(id))
            ++m_layoutCount;
        if (!isWritten(id) || type.IsEmpty() || DxfRecordTypes::IsBuiltIn(type))
            return;
        ++m_classCounts[type];
        ProxyClassEntry proxy;
        if (DxfRecordTypes::ProxyClass(object, proxy))
            m_proxyClasses.emplace(type, ProxyClass{proxy, AcDbEntity::cast(object) != nullptr});
    });
    computeExtents();
}

// A block read from a file keeps the handles of its BLOCK and ENDBLK
// records; one without them, or whose handles another object or block now
// holds, gets new ones from the seed.
void DxfFileWriter::planFrames(const std::vector<AcDbObjectId>& blockIds)
{
    std::set<std::uint64_t> taken;
    const auto free = [&](std::uint64_t handle) {
        AcDbObjectId holder;
        // A reference read to the record leaves an id without an object.
        return handle != 0 && taken.count(handle) == 0 &&
               (m_db->getAcDbObjectId(holder, false, AcDbHandle(handle)) != Acad::eOk ||
                m_db->objectAt(holder) == nullptr);
    };
    std::vector<AcDbObjectId> fresh;
    for (AcDbObjectId id : blockIds) {
        if (!isWritten(id))
            continue;
        const auto* block = AcDbBlockTableRecord::cast(m_db->objectAt(id));
        const DxfDatabaseAccess::BlockFrame kept = DxfDatabaseAccess::blockFrame(block);
        if (kept.begin != kept.end && free(kept.begin) && free(kept.end)) {
            m_frames[id] = Frame{kept.begin, kept.end};
            taken.insert({kept.begin, kept.end});
        } else {
            fresh.push_back(id);
        }
    }
    for (AcDbObjectId id : fresh)
        m_frames[id] = Frame{m_seed++, m_seed++};
}

void DxfFileWriter::planBlock(AcDbObjectId blockId)
{
    const AcDbBlockTableRecord* block = AcDbBlockTableRecord::cast(m_db->objectAt(blockId));
    for (AcDbObjectId id : block->entityIds()) {
        if (!isWritten(id) || !id.objectClass()->isDerivedFrom(AcDbDimension::desc()))
            continue;
        ReadOpen open(id);
        if (open.get() != nullptr)
            m_geometry.add(AcDbDimension::cast(open.get()), m_db, m_seed);
    }
}

void DxfFileWriter::computeExtents()
{
    const BlockExtentsCache blocks;
    AcDbExtents all;
    const AcDbBlockTableRecord* model = AcDbBlockTableRecord::cast(m_db->objectAt(m_db->modelSpaceId()));
    for (AcDbObjectId id : model != nullptr ? model->entityIds() : std::vector<AcDbObjectId>()) {
        ReadOpen open(id);
        AcDbExtents one;
        const AcDbEntity* entity = AcDbEntity::cast(open.get());
        if (isWritten(id) && entity != nullptr && entity->getGeomExtents(one) == Acad::eOk && !one.isEmpty())
            all.addExt(one);
    }
    m_hasExtents = !all.isEmpty();
    m_extMin = m_hasExtents ? all.minPoint() : AcGePoint3d(1e20, 1e20, 1e20);
    m_extMax = m_hasExtents ? all.maxPoint() : AcGePoint3d(-1e20, -1e20, -1e20);
}

bool DxfFileWriter::write(std::string& text)
{
    if (!writeAll())
        return false;
    text = m_out.takeText();
    return true;
}

bool DxfFileWriter::write(DxfGroupWriter::Sink sink)
{
    m_out.streamTo(std::move(sink));
    const bool written = writeAll();
    const bool flushed = m_out.flush();
    m_out.streamTo(DxfGroupWriter::Sink());
    return written && flushed;
}

bool DxfFileWriter::writeAll()
{
    m_error.Empty();
    if (m_db == nullptr || m_db->objectAt(m_db->blockTableId()) == nullptr) {
        fail(L"no database to write");
        return false;
    }
    if (!isWritten(m_db->modelSpaceId()) || !isWritten(m_db->paperSpaceId())) {
        fail(L"the drawing has no model or paper space");
        return false;
    }
    plan();
    writeHeader();
    writeClasses();
    writeTables();
    writeBlocks();
    writeEntities();
    writeObjects();
    m_out.writeUtf8(0, "EOF");
    if (m_error.IsEmpty() && m_out.failed())
        m_error.Format(L"a value of group %d is not a finite number", m_out.failedCode());
    return m_error.IsEmpty();
}

// The variables the database models or the writer computes, and those a
// new drawing writes with fixed values (a drawing read keeps its own).
bool DxfFileWriter::writeVariable(const std::string& name)
{
    const auto variable = [&](const char* text) { m_out.writeUtf8(9, text); };
    if (name == "$ACADVER") {
        variable("$ACADVER");
        m_out.writeUtf8(1, "AC1021");
    } else if (name == "$DWGCODEPAGE") {
        variable("$DWGCODEPAGE");
        m_out.writeUtf8(3, "ANSI_1252");
    } else if (name == "$EXTMIN" || name == "$EXTMAX") {
        variable(name.c_str());
        m_out.writePoint(10, name == "$EXTMIN" ? m_extMin : m_extMax);
    } else if (name == "$HANDSEED") {
        variable("$HANDSEED");
        m_out.writeHandle(5, m_seed);
    } else if (name == "$TEXTSTYLE") {
        variable("$TEXTSTYLE");
        m_out.writeString(7, nameOr(m_db->textstyle(), L"Standard"));
    } else if (name == "$CLAYER") {
        variable("$CLAYER");
        m_out.writeString(8, nameOr(m_db->clayer(), L"0"));
    } else if (name == "$CELTYPE") {
        variable("$CELTYPE");
        m_out.writeString(6, nameOr(m_db->celtype(), L"ByLayer"));
    } else if (name == "$DIMSTYLE") {
        variable("$DIMSTYLE");
        m_out.writeString(2, nameOr(m_db->dimstyle(), L"Standard"));
    } else {
        return false;
    }
    return true;
}

void DxfFileWriter::writeHeader()
{
    m_out.writeUtf8(0, "SECTION");
    m_out.writeUtf8(2, "HEADER");
    const DxfHeaderVariables& kept = DxfDatabaseAccess::headerVariables(m_db);
    if (kept.empty()) {
        writeNewHeader();
    } else {
        // The file's variables in its order; $ACADVER first, and what the
        // file lacks of the writer's own after them.
        std::set<std::string> written{"$ACADVER"};
        writeVariable("$ACADVER");
        for (const DxfHeaderVariable& v : kept) {
            if (!written.insert(v.name).second || (!namesNoRecord(v) && writeVariable(v.name)))
                continue;
            m_out.writeUtf8(9, v.name);
            for (const DxfVerbatimGroup& g : v.groups)
                m_out.writeUtf8(g.code, g.raw);
        }
        for (const char* name : kWrittenVariables) {
            if (written.insert(name).second)
                writeVariable(name);
        }
    }
    m_out.writeUtf8(0, "ENDSEC");
}

// Whether a variable of a current record names none of its table (the
// database then holds the default, and the file's name is written back).
bool DxfFileWriter::namesNoRecord(const DxfHeaderVariable& variable) const
{
    const struct {
        const char* name;
        AcDbObjectId table;
    } current[] = {{"$CLAYER", m_db->layerTableId()},
                   {"$CELTYPE", m_db->linetypeTableId()},
                   {"$TEXTSTYLE", m_db->textStyleTableId()},
                   {"$DIMSTYLE", m_db->dimStyleTableId()}};
    for (const auto& c : current) {
        if (variable.name == c.name && variable.groups.size() == 1)
            return DxfFieldReader::recordId(c.table, DxfDecodeText(variable.groups[0].raw)).isNull();
    }
    return false;
}

void DxfFileWriter::writeNewHeader()
{
    const auto variable = [&](const char* name) { m_out.writeUtf8(9, name); };
    writeVariable("$ACADVER");
    writeVariable("$DWGCODEPAGE");
    variable("$INSBASE");
    m_out.writePoint(10, 0.0, 0.0, 0.0);
    writeVariable("$EXTMIN");
    writeVariable("$EXTMAX");
    variable("$LTSCALE");
    m_out.writeReal(40, 1.0);
    writeVariable("$TEXTSTYLE");
    writeVariable("$CLAYER");
    writeVariable("$CELTYPE");
    variable("$CECOLOR");
    m_out.writeInt(62, 256);
    writeVariable("$DIMSTYLE");
    variable("$LUNITS");
    m_out.writeInt(70, 2);
    variable("$LUPREC");
    m_out.writeInt(70, 4);
    writeVariable("$HANDSEED");
    variable("$MEASUREMENT");
    m_out.writeInt(70, 1);
    variable("$INSUNITS");
    m_out.writeInt(70, 4);
    // Written once: a drawing read back keeps it as read.
    if (const double created = DxfDatabaseAccess::creationDate(m_db); created > 0.0) {
        variable("$TDCREATE");
        m_out.writeReal(40, created);
    }
}

void DxfFileWriter::writeClasses()
{
    m_out.writeUtf8(0, "SECTION");
    m_out.writeUtf8(2, "CLASSES");
    const auto entry = [&](const CString& type, const CString& name, const CString& app, int flags, int count,
                           bool entity) {
        m_out.writeUtf8(0, "CLASS");
        m_out.writeString(1, type);
        m_out.writeString(2, name);
        m_out.writeString(3, app);
        m_out.writeInt(90, flags);
        m_out.writeInt(91, count);
        m_out.writeInt(280, 0);
        m_out.writeInt(281, entity ? 1 : 0);
    };
    const int layouts = m_layoutCount + (m_layoutModel != 0 ? 2 : 0);
    if (layouts > 0)
        entry(L"LAYOUT", L"AcDbLayout", L"ObjectDBX Classes", 0, layouts, false);
    for (const auto& [type, count] : m_classCounts) {
        const AcRxClass* c = acrxFindClassByDxfName(type);
        const auto proxy = m_proxyClasses.find(type);
        if (c == nullptr && proxy != m_proxyClasses.end()) {
            const ProxyClassEntry& p = proxy->second.entry;
            const CString app = p.applicationName.IsEmpty() ? CString(L"ObjectDBX Classes") : p.applicationName;
            entry(type, p.className, app, p.proxyFlags, count, proxy->second.entity);
            continue;
        }
        if (c == nullptr) {
            fail(L"the class of record type " + type + L" is not registered");
            continue;
        }
        const CString app = *c->appName() != 0 ? CString(c->appName()) : CString(L"ObjectARX");
        entry(type, c->name(), app, c->proxyFlags(), count, c->isDerivedFrom(AcDbEntity::desc()));
    }
    m_out.writeUtf8(0, "ENDSEC");
}

void DxfFileWriter::writeTables()
{
    m_out.writeUtf8(0, "SECTION");
    m_out.writeUtf8(2, "TABLES");
    for (const TableRef& t : DxfRecordTypes::Tables())
        writeTable(t.name, (m_db->*t.id)());
    m_out.writeUtf8(0, "ENDSEC");
}

void DxfFileWriter::writeTable(const char* name, AcDbObjectId tableId)
{
    const AcDbSymbolTable* table = AcDbSymbolTable::cast(m_db->objectAt(tableId));
    std::vector<AcDbObjectId> records;
    for (AcDbObjectId id : table->recordIds()) {
        if (isWritten(id))
            records.push_back(id);
    }
    const bool blocks = std::string(name) == "BLOCK_RECORD";
    m_out.writeUtf8(0, "TABLE");
    m_out.writeUtf8(2, name);
    m_out.writeHandle(5, handleOf(tableId));
    m_out.writeUtf8(330, "0");
    m_out.writeUtf8(100, "AcDbSymbolTable");
    m_out.writeInt(70, static_cast<std::int64_t>(records.size()) + (blocks ? m_geometry.count() : 0));
    if (std::string(name) == "DIMSTYLE") {
        m_out.writeUtf8(100, "AcDbDimStyleTable");
        m_out.writeInt(71, 0);
    }
    for (AcDbObjectId id : records)
        writeObject(id);
    if (blocks)
        m_geometry.writeRecords(m_out, handleOf(tableId));
    m_out.writeUtf8(0, "ENDTAB");
}

void DxfFileWriter::writeBlocks()
{
    m_out.writeUtf8(0, "SECTION");
    m_out.writeUtf8(2, "BLOCKS");
    const AcDbSymbolTable* blocks = AcDbSymbolTable::cast(m_db->objectAt(m_db->blockTableId()));
    for (AcDbObjectId id : blocks->recordIds()) {
        if (isWritten(id))
            writeBlock(id);
    }
    m_geometry.writeBlocks(m_out, m_db);
    m_out.writeUtf8(0, "ENDSEC");
}

void DxfFileWriter::writeBlock(AcDbObjectId blockId)
{
    ReadOpen open(blockId);
    const AcDbBlockTableRecord* block = AcDbBlockTableRecord::cast(open.get());
    if (block == nullptr) {
        fail(L"a block table record cannot be opened for read");
        return;
    }
    const Frame frame = m_frames[blockId];
    DxfBlockFrame::Begin begin;
    begin.handle = frame.begin;
    begin.owner = handleOf(blockId);
    begin.name = block->name();
    begin.anonymous = block->isAnonymous();
    begin.paperSpace = blockId == m_db->paperSpaceId();
    begin.origin = block->origin();
    begin.flags = DxfDatabaseAccess::blockFrame(block).flags;
    const wchar_t* path = L"";
    block->pathName(path);
    begin.path = path;
    block->comments(begin.comments);
    DxfBlockFrame::WriteBegin(m_out, begin);
    if (blockId != m_db->modelSpaceId()) {
        for (AcDbObjectId id : block->entityIds()) {
            if (isWritten(id))
                writeObject(id);
        }
    }
    DxfBlockFrame::WriteEnd(m_out, frame.end, begin.owner, begin.paperSpace);
}

void DxfFileWriter::writeEntities()
{
    m_out.writeUtf8(0, "SECTION");
    m_out.writeUtf8(2, "ENTITIES");
    const AcDbBlockTableRecord* model = AcDbBlockTableRecord::cast(m_db->objectAt(m_db->modelSpaceId()));
    if (model != nullptr) {
        for (AcDbObjectId id : model->entityIds()) {
            if (isWritten(id))
                writeObject(id);
        }
    }
    m_out.writeUtf8(0, "ENDSEC");
}

void DxfFileWriter::writeObjects()
{
    m_out.writeUtf8(0, "SECTION");
    m_out.writeUtf8(2, "OBJECTS");
    writeObject(m_db->namedObjectsDictionaryId());
    m_db->forEachObject([&](AcDbObjectId id) {
        const AcDbObject* object = m_db->objectAt(id);
        if (id == m_db->namedObjectsDictionaryId() || AcDbEntity::cast(object) != nullptr ||
            AcDbSymbolTable::cast(object) != nullptr || AcDbSymbolTableRecord::cast(object) != nullptr)
            return;
        if (isWritten(id))
            writeObject(id);
    });
    if (m_layoutModel != 0) {
        writeLayout(m_layoutModel, L"Model", 0, m_db->modelSpaceId());
        writeLayout(m_layoutPaper, L"Layout1", 1, m_db->paperSpaceId());
    }
    m_out.writeUtf8(0, "ENDSEC");
}

void DxfFileWriter::writeLayout(std::uint64_t handle, const wchar_t* name, int order, AcDbObjectId block)
{
    m_out.writeUtf8(0, "LAYOUT");
    m_out.writeHandle(5, handle);
    m_out.writeHandle(330, handleOf(m_layoutDictionary));
    writeFixed(m_out, kPlotSettings);
    m_out.writeUtf8(100, "AcDbLayout");
    m_out.writeString(1, name);
    m_out.writeInt(70, 1);
    m_out.writeInt(71, order);
    m_out.writePoint(10, 0.0, 0.0);
    m_out.writePoint(11, 12.0, 9.0);
    m_out.writePoint(12, 0.0, 0.0, 0.0);
    m_out.writePoint(14, m_extMin);
    m_out.writePoint(15, m_extMax);
    m_out.writeReal(146, 0.0);
    m_out.writePoint(13, 0.0, 0.0, 0.0);
    m_out.writePoint(16, 1.0, 0.0, 0.0);
    m_out.writePoint(17, 0.0, 1.0, 0.0);
    m_out.writeInt(76, 0);
    m_out.writeHandle(330, handleOf(block));
}

void DxfFileWriter::writeObject(AcDbObjectId id)
{
    ReadOpen open(id);
    const AcDbObject* object = open.get();
    const CString handle = id.handle().asText();
    if (object == nullptr) {
        CString why;
        why.Format(L"object %s cannot be opened for read (status %d)", handle.GetString(), open.status());
        fail(why);
        return;
    }
    const CString type = DxfRecordTypes::NameOf(object);
    if (type.IsEmpty()) {
        fail(L"object " + handle + L" of class " + object->isA()->name() + L" has no DXF record type");
        return;
    }
    m_filer.beginRecord(type);
    m_filer.setDimensionBlock(m_geometry.nameFor(id));
    m_filer.setKeptGroups(&object->keptDxfGroups());
    object->dxfOutFields(&m_filer);
    m_filer.endFields();
    writeAdditions(object, type);
    writeXData(object, type);
    if (m_filer.filerStatus() != Acad::eOk) {
        CString why;
        why.Format(L"%s %s cannot be written (status %d)", type.GetString(), handle.GetString(), m_filer.filerStatus());
        fail(why);
        m_filer.resetFilerStatus();
    }
}

// Groups the format expects of a record that the database does not keep.
void DxfFileWriter::writeAdditions(const AcDbObject* object, const CString& type)
{
    const AcDbObjectId id = object->objectId();
    if (type == L"BLOCK_RECORD" && m_layoutModel != 0 && AcDbBlockTableRecord::cast(object)->getLayoutId().isNull() &&
        (id == m_db->modelSpaceId() || id == m_db->paperSpaceId()))
        m_out.writeHandle(340, id == m_db->modelSpaceId() ? m_layoutModel : m_layoutPaper);
    if (type == L"VPORT" && AcDbSymbolTableRecord::cast(object)->name().CompareNoCase(L"*Active") == 0)
        writeViewport();
    if (type == L"DICTIONARY" && m_layoutModel != 0 && id == m_layoutDictionary) {
        m_out.writeUtf8(3, "Layout1");
        m_out.writeHandle(350, m_layoutPaper);
        m_out.writeUtf8(3, "Model");
        m_out.writeHandle(350, m_layoutModel);
    }
}

bool DxfFileWriter::IsViewGroup(int code)
{
    if ((code >= 10 && code <= 17) || code == 40 || code == 41)
        return true;
    for (const FixedGroup& g : kViewportSettings) {
        if (g.code == code)
            return true;
    }
    return false;
}

// The active viewport looks at the drawing's extents.
void DxfFileWriter::writeViewport()
{
    const double aspect = 1.5;
    AcGePoint3d center(6.0, 4.5, 0.0);
    double height = 9.0;
    if (m_hasExtents) {
        center.set((m_extMin.x + m_extMax.x) / 2.0, (m_extMin.y + m_extMax.y) / 2.0, 0.0);
        height = std::max(m_extMax.y - m_extMin.y, (m_extMax.x - m_extMin.x) / aspect) * 1.1;
        height = height > 0.0 ? height : 1.0;
    }
    m_out.writePoint(10, 0.0, 0.0);
    m_out.writePoint(11, 1.0, 1.0);
    m_out.writePoint(12, center.x, center.y);
    m_out.writePoint(13, 0.0, 0.0);
    m_out.writePoint(14, 10.0, 10.0);
    m_out.writePoint(15, 10.0, 10.0);
    m_out.writePoint(16, 0.0, 0.0, 1.0);
    m_out.writePoint(17, 0.0, 0.0, 0.0);
    m_out.writeReal(40, height);
    m_out.writeReal(41, aspect);
    writeFixed(m_out, kViewportSettings);
}

void DxfFileWriter::writeXData(const AcDbObject* object, const CString& type)
{
    // The format's own types but dimensions (whose overrides xData adds)
    // answer the groups they hold: read straight from there.
    if (DxfRecordTypes::IsBuiltIn(type) && type != L"DIMENSION") {
        const SharedResItems& xdata = DxfDatabaseAccess::xdataOf(object);
        for (std::size_t place = 0; xdata.next(place, m_xdataItem);)
            m_filer.writeItem(m_xdataItem);
        return;
    }
    resbuf* chain = object->xData(nullptr);
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext)
        m_filer.writeItem(ResItem::fromResbuf(*rb));
    acutRelRb(chain);
}
