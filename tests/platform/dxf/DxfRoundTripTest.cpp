// What a drawing read from another program keeps through a save: every
// layout with its name, tab order and block, an external reference's flags
// and path, the handles of its records (a record of an unknown class that
// points at a block's end still points at it), and header variables the
// database does not model. The fixture is written from the DXF reference.

#include "DxfTextTestSupport.h"
#include "support/DxfRecords.h"

#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/dxf/DxfFile.h"
#include "arx/dxf/DxfOpenForRead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dxf_test::dxfOf;

std::string blockRecord(const char* handle, const char* name, const char* layout)
{
    return dxfOf(
        {"0 BLOCK_RECORD", handle, "330 1", "100 AcDbSymbolTableRecord", "100 AcDbBlockTableRecord", name, layout});
}

std::string block(const char* handle, const char* owner, const char* name, const char* flags, const char* path,
                  const char* end, const std::string& entities = std::string())
{
    return dxfOf({"0 BLOCK", handle, owner, "100 AcDbEntity", "8 0", "100 AcDbBlockBegin", name, flags, "10 0.0",
                  "20 0.0", "30 0.0", path}) +
           entities + dxfOf({"0 ENDBLK", end, owner, "100 AcDbEntity", "8 0", "100 AcDbBlockEnd"});
}

std::string layout(const char* handle, const char* name, const char* order, const char* block)
{
    return dxfOf(
        {"0 LAYOUT", handle,   "330 1A", "100 AcDbPlotSettings", "1 ", "4 A3", "6 ",  "40 7.5", "41 20.0", "42 7.5",
         "43 20.0",  "70 688", "72 1",   "100 AcDbLayout",       name, "70 1", order, "10 0.0", "20 0.0",  "11 420.0",
         "21 297.0", block});
}

std::string fixture()
{
    return dxfOf({"0 SECTION",
                  "2 HEADER",
                  "9 $ACADVER",
                  "1 AC1018",
                  "9 $INSBASE",
                  "10 10.0",
                  "20 20.0",
                  "30 0.0",
                  "9 $LTSCALE",
                  "40 50.0",
                  "9 $DIMSCALE",
                  "40 2.0",
                  "9 $PDMODE",
                  "70 3",
                  "9 $HANDSEED",
                  "5 100",
                  "9 $MEASUREMENT",
                  "70 0",
                  "9 $INSUNITS",
                  "70 1",
                  "0 ENDSEC",
                  "0 SECTION",
                  "2 TABLES",
                  "0 TABLE",
                  "2 BLOCK_RECORD",
                  "5 1",
                  "330 0",
                  "100 AcDbSymbolTable",
                  "70 4"}) +
           blockRecord("5 10", "2 *Model_Space", "340 20") + blockRecord("5 11", "2 *Paper_Space", "340 21") +
           blockRecord("5 12", "2 *Paper_Space0", "340 22") + blockRecord("5 13", "2 DOOR", "340 0") +
           dxfOf({"0 ENDTAB", "0 ENDSEC", "0 SECTION", "2 BLOCKS"}) +
           block("5 30", "330 10", "2 *Model_Space", "70 0", "1 ", "5 31") +
           block("5 32", "330 11", "2 *Paper_Space", "70 0", "1 ", "5 33") +
           block("5 34", "330 12", "2 *Paper_Space0", "70 0", "1 ", "5 35",
                 dxfOf({"0 LINE", "5 40", "330 12", "100 AcDbEntity", "67 1", "8 0", "100 AcDbLine", "10 0.0", "20 0.0",
                        "30 0.0", "11 100.0", "21 50.0", "31 0.0"})) +
           block("5 36", "330 13", "2 DOOR", "70 4", "1 parts/door.dxf", "5 37") +
           dxfOf({"0 ENDSEC",
                  "0 SECTION",
                  "2 ENTITIES",
                  "0 LINE",
                  "5 41",
                  "330 10",
                  "100 AcDbEntity",
                  "8 0",
                  "100 AcDbLine",
                  "10 0.0",
                  "20 0.0",
                  "30 0.0",
                  "11 1.0",
                  "21 1.0",
                  "31 0.0",
                  "0 ENDSEC",
                  "0 SECTION",
                  "2 OBJECTS",
                  "0 DICTIONARY",
                  "5 C",
                  "330 0",
                  "100 AcDbDictionary",
                  "281 1",
                  "3 ACAD_LAYOUT",
                  "350 1A",
                  "3 THINGS",
                  "350 50",
                  "0 DICTIONARY",
                  "5 1A",
                  "330 C",
                  "100 AcDbDictionary",
                  "281 1",
                  "3 Model",
                  "350 20",
                  "3 Plan",
                  "350 21",
                  "3 Sheet 2",
                  "350 22"}) +
           layout("5 20", "1 Model", "71 0", "330 10") + layout("5 21", "1 Plan", "71 1", "330 11") +
           layout("5 22", "1 Sheet 2", "71 2", "330 12") +
           dxfOf({"0 THING", "5 50", "330 C", "100 AcDbThing", "340 37", "0 ENDSEC", "0 EOF"});
}

std::string saved(AcDbDatabase& db) { return dxf_test::dxfText(db); }

} // namespace

TEST(DxfRoundTrip, LayoutsXrefsHandlesAndHeaderVariablesSurviveASave)
{
    AcDbDatabase db(false, true);
    CString message;
    DxfFile::ReadReport report;
    ASSERT_EQ(DxfFile::ReadText(&db, fixture(), L"other.dxf", &message, &report), Acad::eOk) << message.ToUtf8();
    EXPECT_TRUE(report.warnings.empty()) << report.warnings.front().ToUtf8();
    const std::string once = saved(db);
    const DxfRecords out = DxfRecords::Parse(once);

    const struct {
        const char* handle;
        const char* name;
        const char* order;
        const char* block;
    } layouts[] = {{"20", "Model", "0", "10"}, {"21", "Plan", "1", "11"}, {"22", "Sheet 2", "2", "12"}};
    EXPECT_EQ(out.all("OBJECTS", "LAYOUT").size(), 3u);
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        const DxfRecords::Record* record = out.byHandle(l.handle);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->type, "LAYOUT");
        EXPECT_TRUE(record->has(1, l.name));
        EXPECT_TRUE(record->has(71, l.order));
        EXPECT_TRUE(record->has(330, l.block));
        EXPECT_TRUE(record->has(4, "A3")); // plot settings kept
        EXPECT_EQ(out.byHandle(l.block)->value(340), l.handle);
    }
    const DxfRecords::Record* sheetLine = out.byHandle("40");
    ASSERT_NE(sheetLine, nullptr);
    EXPECT_EQ(sheetLine->owner(), "12");

    const DxfRecords::Record* xref = out.byHandle("36");
    ASSERT_NE(xref, nullptr);
    EXPECT_EQ(xref->type, "BLOCK");
    EXPECT_EQ(xref->value(70), "4");
    EXPECT_EQ(xref->value(1), "parts/door.dxf");
    AcDbObjectId door;
    DxfOpenForRead<AcDbSymbolTable>(db.blockTableId())->getAt(L"DOOR", door);
    DxfOpenForRead<AcDbBlockTableRecord> doorBlock(door);
    EXPECT_TRUE(doorBlock->isFromExternalReference());

    for (const char* frame : {"30", "31", "32", "33", "34", "35", "37"})
        EXPECT_NE(out.byHandle(frame), nullptr) << frame;
    EXPECT_EQ(out.byHandle("37")->type, "ENDBLK");
    EXPECT_EQ(out.byHandle("50")->value(340), "37");

    const struct {
        const char* name;
        std::vector<DxfRecords::Group> groups;
    } header[] = {{"$INSUNITS", {{70, "1"}}},   {"$MEASUREMENT", {{70, "0"}}},
                  {"$LTSCALE", {{40, "50.0"}}}, {"$INSBASE", {{10, "10.0"}, {20, "20.0"}, {30, "0.0"}}},
                  {"$DIMSCALE", {{40, "2.0"}}}, {"$PDMODE", {{70, "3"}}},
                  {"$ACADVER", {{1, "AC1021"}}}};
    for (const auto& h : header)
        EXPECT_EQ(out.header.at(h.name), h.groups) << h.name;

    EXPECT_TRUE(saved(db) == once);
    AcDbDatabase back(false, true);
    ASSERT_EQ(DxfFile::ReadText(&back, once, L"once.dxf", &message), Acad::eOk) << message.ToUtf8();
    EXPECT_TRUE(saved(back) == once);
}
