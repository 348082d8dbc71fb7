// Files as other programs write them, each a small fixture written from the
// DXF reference: R12 without handles or subclass markers, R13 and R14 with
// sections and handles missing, the quirks of other writers, and the files
// refused before any group is read. Each fixture that opens saves, and what
// it saves reads back and saves the same.

#include "DxfTextTestSupport.h"

#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbProxyEntity.h"
#include "arx/db/AcDbSymbolTable.h"
#include "arx/db/AcDbText.h"
#include "arx/db/DxfFieldReader.h"
#include "arx/dxf/DxfFile.h"
#include "arx/dxf/DxfOpenForRead.h"
#include "arx/dxf/DxfRecordTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Kind = DxfError::Kind;

// Joins "code value" lines into DXF text: each line is one group.
using dxf_test::dxfOf;

// One entity of model space as the tests see it: its record type, the
// class that holds it, its layer and handle.
struct Seen {
    std::string type;
    std::string className;
    std::string layer;
    std::string handle;
};

std::vector<Seen> modelSpace(AcDbDatabase& db)
{
    std::vector<Seen> out;
    DxfOpenForRead<AcDbBlockTableRecord> model(db.modelSpaceId());
    for (AcDbObjectId id : model->entityIds()) {
        DxfOpenForRead<AcDbEntity> e(id);
        out.push_back({DxfRecordTypes::NameOf(e.get()).ToUtf8(), CString(e->isA()->name()).ToUtf8(),
                       e->layer().ToUtf8(), id.handle().asText().ToUtf8()});
    }
    return out;
}

std::string classesOf(const std::vector<Seen>& seen)
{
    std::string out;
    for (const Seen& s : seen)
        out += (out.empty() ? "" : " ") + s.type + ":" + s.className;
    return out;
}

const char* const kR12Tables[] = {"0 SECTION",    "2 TABLES", "0 TABLE",      "2 LTYPE",  "70 1",    "0 LTYPE",
                                  "2 CONTINUOUS", "70 0",     "3 Solid line", "72 65",    "73 0",    "40 0.0",
                                  "0 ENDTAB",     "0 TABLE",  "2 LAYER",      "70 1",     "0 LAYER", "2 WALLS",
                                  "70 0",         "62 1",     "6 CONTINUOUS", "0 ENDTAB", "0 ENDSEC"};

// An R12 file: its header, the tables above, the blocks and the entities.
std::string r12(std::initializer_list<const char*> blocks, std::initializer_list<const char*> entities)
{
    std::string text = dxfOf({"0 SECTION", "2 HEADER", "9 $ACADVER", "1 AC1009", "9 $HANDLING", "70 0", "0 ENDSEC"});
    for (const char* g : kR12Tables)
        text += dxfOf({g});
    text += dxfOf({"0 SECTION", "2 BLOCKS"}) + dxfOf(blocks) + dxfOf({"0 ENDSEC", "0 SECTION", "2 ENTITIES"}) +
            dxfOf(entities) + dxfOf({"0 ENDSEC", "0 EOF"});
    return text;
}

// A file of a later version with only an ENTITIES section (and what is given before it).
std::string later(std::initializer_list<const char*> before, std::initializer_list<const char*> entities)
{
    return dxfOf(before) + dxfOf({"0 SECTION", "2 ENTITIES"}) + dxfOf(entities) + dxfOf({"0 ENDSEC", "0 EOF"});
}

struct Fixture {
    const char* what;
    std::string text;
    const char* classes; // model space: "TYPE:Class ..."
    const char* warning; // a part of the one warning, or null for none
};

void expectSavesStably(AcDbDatabase& db)
{
    const std::string once = dxf_test::dxfText(db);
    AcDbDatabase back(false, true);
    CString message;
    ASSERT_EQ(DxfFile::ReadText(&back, once, L"once.dxf", &message), Acad::eOk) << message.ToUtf8();
    EXPECT_TRUE(dxf_test::dxfText(back) == once);
    EXPECT_EQ(classesOf(modelSpace(back)), classesOf(modelSpace(db)));
}

} // namespace

TEST(DxfVersions, FilesOfEveryVersionAndWriterOpenIntoTheModelledClasses)
{
    const Fixture fixtures[] = {
        {"R12 entities without handles or subclass markers",
         r12({"0 BLOCK", "8 0",           "2 DOOR",   "70 2",   "10 0.0", "20 0.0",   "30 0.0",
              "3 DOOR",  "0 ATTDEF",      "8 0",      "10 0.0", "20 0.0", "30 0.0",   "40 2.5",
              "1 D1",    "3 Door number", "2 NUMBER", "70 0",   "0 LINE", "8 0",      "10 0.0",
              "20 0.0",  "30 0.0",        "11 900.0", "21 0.0", "31 0.0", "0 ENDBLK", "8 0"},
             {"0 LINE",   "8 WALLS",  "62 3",     "10 0.0",     "20 0.0",   "30 0.0",   "11 10.0",    "21 5.0",
              "31 0.0",   "0 ARC",    "8 WALLS",  "10 1.0",     "20 2.0",   "30 0.0",   "40 3.0",     "50 0.0",
              "51 90.0",  "0 CIRCLE", "8 0",      "10 5.0",     "20 5.0",   "30 0.0",   "40 1.5",     "0 TEXT",
              "8 0",      "10 1.0",   "20 1.0",   "30 0.0",     "40 2.5",   "1 Room",   "72 1",       "11 2.0",
              "21 1.0",   "31 0.0",   "73 2",     "0 POLYLINE", "8 WALLS",  "66 1",     "10 0.0",     "20 0.0",
              "30 0.0",   "70 1",     "0 VERTEX", "8 WALLS",    "10 0.0",   "20 0.0",   "30 0.0",     "0 VERTEX",
              "8 WALLS",  "10 4.0",   "20 0.0",   "30 0.0",     "0 SEQEND", "8 WALLS",  "0 POLYLINE", "8 0",
              "66 1",     "10 0.0",   "20 0.0",   "30 0.0",     "70 8",     "0 VERTEX", "8 0",        "10 0.0",
              "20 0.0",   "30 1.0",   "70 32",    "0 SEQEND",   "8 0",      "0 INSERT", "8 0",        "66 1",
              "2 DOOR",   "10 3.0",   "20 4.0",   "30 0.0",     "41 1.0",   "42 1.0",   "43 0.0",     "50 0.0",
              "0 ATTRIB", "8 0",      "10 3.0",   "20 4.0",     "30 0.0",   "40 2.5",   "1 D7",       "2 NUMBER",
              "70 0",     "0 SEQEND", "8 0",      "0 SOLID",    "8 0",      "10 0.0",   "20 0.0",     "30 0.0",
              "11 1.0",   "21 0.0",   "31 0.0",   "12 0.0",     "22 1.0",   "32 0.0",   "13 1.0",     "23 1.0",
              "33 0.0",   "0 3DFACE", "8 0",      "10 0.0",     "20 0.0",   "30 0.0",   "11 1.0",     "21 0.0",
              "31 0.0",   "12 1.0",   "22 1.0",   "32 1.0",     "13 0.0",   "23 1.0",   "33 1.0"}),
         "LINE:AcDbLine ARC:AcDbArc CIRCLE:AcDbCircle TEXT:AcDbText POLYLINE:AcDbProxyEntity "
         "VERTEX:AcDbProxyEntity VERTEX:AcDbProxyEntity SEQEND:AcDbProxyEntity POLYLINE:AcDbProxyEntity "
         "VERTEX:AcDbProxyEntity SEQEND:AcDbProxyEntity INSERT:AcDbBlockReference ATTRIB:AcDbProxyEntity "
         "SEQEND:AcDbProxyEntity SOLID:AcDbProxyEntity 3DFACE:AcDbProxyEntity",
         nullptr},
        {"R12 dimension with its block",
         r12({"0 BLOCK", "8 0", "2 *D1", "70 1", "10 0.0", "20 0.0", "30 0.0", "3 *D1", "0 LINE", "8 0", "10 0.0",
              "20 0.0", "30 0.0", "11 10.0", "21 0.0", "31 0.0", "0 ENDBLK", "8 0"},
             {"0 DIMENSION", "8 WALLS", "2 *D1", "10 10.0", "20 5.0", "30 0.0", "11 5.0", "21 5.0", "31 0.0", "70 33",
              "1 ", "13 0.0", "23 0.0", "33 0.0", "14 10.0", "24 0.0", "34 0.0"}),
         "DIMENSION:AcDbAlignedDimension", nullptr},
        {"R13 without CLASSES, BLOCKS and OBJECTS",
         later({"0 SECTION", "2 HEADER", "9 $ACADVER", "1 AC1012", "9 $HANDSEED", "5 40", "0 ENDSEC"},
               {"0 LINE", "5 2A", "100 AcDbEntity", "8 0", "100 AcDbLine", "10 0.0", "20 0.0", "30 0.0", "11 1.0",
                "21 1.0", "31 0.0"}),
         "LINE:AcDbLine", nullptr},
        {"R14 table record with an empty handle",
         later({"0 SECTION",
                "2 HEADER",
                "9 $ACADVER",
                "1 AC1014",
                "9 $HANDSEED",
                "5 40",
                "0 ENDSEC",
                "0 SECTION",
                "2 TABLES",
                "0 TABLE",
                "2 LAYER",
                "5 2",
                "100 AcDbSymbolTable",
                "70 1",
                "0 LAYER",
                "5 ",
                "100 AcDbSymbolTableRecord",
                "100 AcDbLayerTableRecord",
                "2 DOORS",
                "70 0",
                "62 5",
                "6 CONTINUOUS",
                "0 ENDTAB",
                "0 ENDSEC"},
               {"0 CIRCLE", "5 2B", "100 AcDbEntity", "8 DOORS", "100 AcDbCircle", "10 0.0", "20 0.0", "30 0.0",
                "40 1.0"}),
         "CIRCLE:AcDbCircle", nullptr},
        {"no HEADER",
         later({}, {"0 LINE", "5 2A", "100 AcDbEntity", "8 0", "100 AcDbLine", "10 0.0", "20 0.0", "30 0.0", "11 1.0",
                    "21 1.0", "31 0.0"}),
         "LINE:AcDbLine", nullptr},
        {"entity groups before and after the markers",
         later({"0 SECTION", "2 HEADER", "9 $ACADVER", "1 AC1015", "9 $HANDSEED", "0 ENDSEC", "9 $INSUNITS", "70 1",
                "0 ENDSEC"},
               {"0 LINE",  "5 2A",        "100 AcDbEntity", "100 AcDbLine",   "8 WALLS", "62 2",   "10 0.0",
                "20 0.0",  "30 0.0",      "11 1.0",         "21 1.0",         "31 0.0",  "0 ARC",  "5 2B",
                "8 WALLS", "62 3",        "100 AcDbEntity", "100 AcDbCircle", "10 0.0",  "20 0.0", "30 0.0",
                "40 2.0",  "100 AcDbArc", "50 0.0",         "51 45.0"}),
         "LINE:AcDbLine ARC:AcDbArc", nullptr},
        {"an object record among the entities",
         dxfOf({"0 SECTION",
                "2 HEADER",
                "9 $ACADVER",
                "1 AC1015",
                "9 $HANDSEED",
                "5 40",
                "0 ENDSEC",
                "0 SECTION",
                "2 ENTITIES",
                "0 LINE",
                "5 2A",
                "100 AcDbEntity",
                "8 0",
                "100 AcDbLine",
                "10 0.0",
                "20 0.0",
                "30 0.0",
                "11 1.0",
                "21 1.0",
                "31 0.0",
                "0 LAYOUT",
                "5 2B",
                "330 1A",
                "100 AcDbPlotSettings",
                "1 ",
                "100 AcDbLayout",
                "1 Stray",
                "70 1",
                "71 3",
                "0 ENDSEC",
                "0 SECTION",
                "2 OBJECTS",
                "0 DICTIONARY",
                "5 C",
                "330 0",
                "100 AcDbDictionary",
                "3 ACAD_LAYOUT",
                "350 1A",
                "0 DICTIONARY",
                "5 1A",
                "330 C",
                "100 AcDbDictionary",
                "0 ENDSEC",
                "0 EOF"}),
         "LINE:AcDbLine LAYOUT:AcDbProxyEntity", nullptr},
        {"a reference to a record the file does not hold",
         later({"0 SECTION", "2 HEADER", "9 $ACADVER", "1 AC1015", "9 $HANDSEED", "5 40", "0 ENDSEC"},
               {"0 LINE", "5 2A", "100 AcDbEntity", "8 0", "347 10020", "100 AcDbLine", "10 0.0", "20 0.0", "30 0.0",
                "11 1.0", "21 1.0", "31 0.0"}),
         "LINE:AcDbLine", "fixture.dxf, line 27: LINE 2A: handle 10020 names no record of the file"},
        {"an owner the file does not hold",
         later({"0 SECTION", "2 HEADER", "9 $ACADVER", "1 AC1015", "9 $HANDSEED", "5 40", "0 ENDSEC"},
               {"0 LINE", "5 2A", "330 77", "100 AcDbEntity", "8 0", "100 AcDbLine", "10 0.0", "20 0.0", "30 0.0",
                "11 1.0", "21 1.0", "31 0.0"}),
         "LINE:AcDbLine", "LINE 2A: handle 77 names no record of the file"},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.what);
        AcDbDatabase db(false, true);
        CString message;
        DxfFile::ReadReport report;
        ASSERT_EQ(DxfFile::ReadText(&db, f.text, L"fixture.dxf", &message, &report), Acad::eOk) << message.ToUtf8();
        EXPECT_EQ(classesOf(modelSpace(db)), f.classes);
        if (f.warning == nullptr) {
            EXPECT_TRUE(report.warnings.empty()) << report.warnings.front().ToUtf8();
        } else {
            ASSERT_EQ(report.warnings.size(), 1u);
            EXPECT_GE(report.warnings[0].Find(CString::FromUtf8(f.warning)), 0) << report.warnings[0].ToUtf8();
        }
        expectSavesStably(db);
    }
}

TEST(DxfVersions, BinaryDxfDwgAndOlderVersionsAreRefusedBeforeAnyGroup)
{
    const struct {
        const char* what;
        std::string text;
        const wchar_t* message;
    } refused[] = {
        {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION", 30),
         L"old.dxf: binary DXF is not read; save the drawing as ASCII DXF"},
        {"DWG", std::string("AC1015\0\0\0\0\0\x0f\x01", 13),
         L"old.dxf: DWG files are not read; save the drawing as DXF"},
        {"R10", dxfOf({"0 SECTION", "2 HEADER", "9 $ACADVER", "1 AC1006", "0 ENDSEC", "0 EOF"}),
         L"old.dxf, line 8: drawing format AC1006 is not read (R12, AC1009, or later is needed)"},
        {"no version number", dxfOf({"0 SECTION", "2 HEADER", "9 $ACADVER", "1 R14", "0 ENDSEC", "0 EOF"}),
         L"old.dxf, line 8: drawing format R14 is not read"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        AcDbDatabase db(false, true);
        CString message;
        DxfFile::ReadReport report;
        EXPECT_NE(DxfFile::ReadText(&db, r.text, L"old.dxf", &message, &report), Acad::eOk);
        EXPECT_EQ(report.kind, Kind::kVersion);
        EXPECT_EQ(message.Find(r.message), 0) << message.ToUtf8();
    }
}

TEST(DxfVersions, ADimensionStylesTextStyleGivenByNameIsLookedUpByName)
{
    const auto textStyle = [](const char* handle, const char* name) {
        return dxfOf({"0 STYLE", handle, "100 AcDbSymbolTableRecord", "100 AcDbTextStyleTableRecord", name, "70 0",
                      "40 0.0", "41 1.0", "50 0.0", "71 0", "42 2.5", "3 txt", "4 "});
    };
    const auto file = [&](const char* style) {
        return dxfOf({"0 SECTION", "2 HEADER", "9 $ACADVER", "1 AC1015", "9 $HANDSEED", "5 40", "0 ENDSEC", "0 SECTION",
                      "2 TABLES", "0 TABLE", "2 STYLE", "5 3", "100 AcDbSymbolTable", "70 2"}) +
               textStyle("5 11", "2 Standard") + textStyle("5 12", "2 Notes") +
               dxfOf({"0 ENDTAB", "0 TABLE", "2 DIMSTYLE", "5 A", "100 AcDbSymbolTable", "70 1",
                      "100 AcDbDimStyleTable", "0 DIMSTYLE", "105 13", "100 AcDbSymbolTableRecord",
                      "100 AcDbDimStyleTableRecord", "2 Standard", "70 0", style, "0 ENDTAB", "0 ENDSEC", "0 EOF"});
    };
    const struct {
        const char* group;
        const wchar_t* style;
    } cases[] = {{"340 Notes", L"Notes"}, {"340 notes", L"Notes"}, {"340 Nowhere", L"Standard"}, {"340 12", L"Notes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        AcDbDatabase db(false, true);
        CString message;
        ASSERT_EQ(DxfFile::ReadText(&db, file(c.group), L"style.dxf", &message), Acad::eOk) << message.ToUtf8();
        AcDbObjectId id;
        DxfOpenForRead<AcDbSymbolTable>(db.dimStyleTableId())->getAt(L"Standard", id);
        DxfOpenForRead<AcDbDimStyleTableRecord> dimStyle(id);
        EXPECT_EQ(DxfFieldReader::recordName(dimStyle->dimtxsty()), c.style);
        expectSavesStably(db);
    }
    AcDbDatabase db(false, true);
    CString message;
    const std::string elsewhere = later({}, {"0 LINE", "5 2A", "100 AcDbEntity", "8 0", "340 Notes", "100 AcDbLine",
                                             "10 0.0", "20 0.0", "30 0.0", "11 1.0", "21 1.0", "31 0.0"});
    DxfFile::ReadReport report;
    EXPECT_NE(DxfFile::ReadText(&db, elsewhere, L"name.dxf", &message, &report), Acad::eOk);
    EXPECT_EQ(report.kind, Kind::kValue);
    EXPECT_EQ(message.Find(L"name.dxf, line 14: group 340: \"Notes\" is not a handle"), 0) << message.ToUtf8();
}

TEST(DxfVersions, AnR14FilesTextIsReadThroughItsCodePage)
{
    const std::string cyrillic = "\xD1\xF2\xE5\xED\xFB"; // "Стены" in CP1251
    const std::string text =
        dxfOf({"0 SECTION", "2 HEADER", "9 $ACADVER", "1 AC1014", "9 $DWGCODEPAGE", "3 ANSI_1251", "9 $HANDSEED",
               "5 40", "0 ENDSEC", "0 SECTION", "2 ENTITIES", "0 LINE", "5 2A", "100 AcDbEntity"}) +
        "  8\n" + cyrillic + "\n" +
        dxfOf({"100 AcDbLine", "10 0.0", "20 0.0", "30 0.0", "11 1.0", "21 1.0", "31 0.0", "0 ENDSEC", "0 EOF"});
    AcDbDatabase db(false, true);
    CString message;
    ASSERT_EQ(DxfFile::ReadText(&db, text, L"r14.dxf", &message), Acad::eOk) << message.ToUtf8();
    const std::vector<Seen> seen = modelSpace(db);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].layer, "Стены");
    expectSavesStably(db);
}
