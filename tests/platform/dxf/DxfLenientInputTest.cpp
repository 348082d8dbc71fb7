// What the reader takes as the host does, instead of refusing the file:
// groups and records no class reads are kept and written back, layers and
// applications missing from their tables are made, a low handle seed is
// raised. Each file then saves, and what it saves reads back and saves the
// same.

#include "DxfTextTestSupport.h"
#include "support/DxfLines.h"
#include "support/DxfRecords.h"
#include "support/SampleDrawing.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbProxyEntity.h"
#include "arx/dxf/DxfFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct Lenient {
    const char* what;
    std::function<void(DxfLines&)> apply;
    std::function<bool(const DxfRecords&)> holds; // of the text saved after reading
};

} // namespace

TEST(DxfLenientInput, WhatTheHostTakesIsKeptOrMadeAndSavesStably)
{
    AcDbDatabase sample;
    const SampleDrawing::Ids ids = SampleDrawing::Build(&sample);
    const std::string good = dxf_test::dxfText(sample);
    const std::string line = ids.line.handle().asText().ToUtf8();
    const std::string arc = ids.arc.handle().asText().ToUtf8();
    const auto lineRecord = [&](const DxfRecords& r) { return r.byHandle(line); };
    const Lenient cases[] = {
        {"a group the entity's class does not read",
         [&](DxfLines& l) { l.insertPair(l.find(31, "0.0", l.find(5, line)) + 2, 370, "25"); },
         [&](const DxfRecords& r) {
             // Back after the groups of its subclass, before the extended data.
             const auto& g = lineRecord(r)->groups;
             const auto at = std::find(g.begin(), g.end(), DxfRecords::Group{370, "25"});
             return at != g.end() && (at - 1)->first == 31 && (at + 1)->first == 1001;
         }},
        {"a group of an application's own in the entity's subclass",
         [&](DxfLines& l) { l.insertPair(l.find(100, "AcDbEntity", l.find(5, line)) + 2, 1071, "7"); },
         [&](const DxfRecords& r) { return lineRecord(r)->has(1071, "7"); }},
        {"an entity type without a class",
         [&](DxfLines& l) { l.setValue(l.find(0, "ARC", l.find(2, "ENTITIES")), "BLOB"); },
         [&](const DxfRecords& r) {
             const auto* blob = r.byHandle(arc);
             const auto classes = r.all("CLASSES", "CLASS");
             return blob != nullptr && blob->type == "BLOB" && blob->has(100, "AcDbArc") &&
                    std::any_of(classes.begin(), classes.end(), [](auto* c) { return c->has(1, "BLOB"); });
         }},
        {"an object type without a class",
         [&](DxfLines& l) {
             const int end = l.find(0, "ENDSEC", l.find(2, "OBJECTS"));
             l.insertPair(end, 100, "AcDbThing");
             l.insertPair(end, 330, "0");
             l.insertPair(end, 5, "FFF0");
             l.insertPair(end, 0, "THING");
         },
         [&](const DxfRecords& r) { return r.byHandle("FFF0") != nullptr && r.byHandle("FFF0")->type == "THING"; }},
        {"a layer missing from the table",
         [&](DxfLines& l) { l.setValue(l.find(8, "QV_轴网", l.find(5, line)), "NOWHERE"); },
         [&](const DxfRecords& r) { return r.named("LAYER", "NOWHERE") != nullptr; }},
        {"an application missing from the table",
         [&](DxfLines& l) { l.setValue(l.find(1001, "OTHER", l.find(2, "ENTITIES")), "NOBODY"); },
         [&](const DxfRecords& r) { return r.named("APPID", "NOBODY") != nullptr; }},
        {"a handle above the seed", [&](DxfLines& l) { l.setValue(l.find(5, arc), "FFFFF"); },
         [&](const DxfRecords& r) {
             return r.byHandle("FFFFF") != nullptr &&
                    std::stoull(r.header.at("$HANDSEED").front().second, nullptr, 16) > 0xFFFFF;
         }},
    };
    for (const Lenient& c : cases) {
        SCOPED_TRACE(c.what);
        DxfLines lines(good);
        c.apply(lines);
        AcDbDatabase read(false, true);
        CString message;
        ASSERT_EQ(DxfFile::ReadText(&read, lines.text(), L"lenient.dxf", &message), Acad::eOk) << message.ToUtf8();
        const std::string once = dxf_test::dxfText(read);
        EXPECT_TRUE(c.holds(DxfRecords::Parse(once)));
        AcDbDatabase back(false, true);
        ASSERT_EQ(DxfFile::ReadText(&back, once, L"once.dxf", &message), Acad::eOk) << message.ToUtf8();
        EXPECT_TRUE(dxf_test::dxfText(back) == once);
    }
}

TEST(DxfLenientInput, AProxyReadFromAFileKeepsItsGroupsThroughACopy)
{
    AcDbDatabase sample;
    const SampleDrawing::Ids ids = SampleDrawing::Build(&sample);
    DxfLines lines(dxf_test::dxfText(sample));
    lines.setValue(lines.find(0, "ARC", lines.find(2, "ENTITIES")), "BLOB");
    AcDbDatabase read(false, true);
    CString message;
    ASSERT_EQ(DxfFile::ReadText(&read, lines.text(), L"blob.dxf", &message), Acad::eOk) << message.ToUtf8();
    AcDbObjectId id;
    ASSERT_EQ(read.getAcDbObjectId(id, false, ids.arc.handle()), Acad::eOk);
    AcDbProxyEntity* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, id, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(proxy->originalDxfName(), L"BLOB");
    EXPECT_STREQ(proxy->originalClassName(), L"AcDbArc");
    EXPECT_STREQ(proxy->applicationDescription(), L"");

    std::unique_ptr<AcRxObject> copied(proxy->clone());
    const AcDbProxyEntity* copy = AcDbProxyEntity::cast(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->originalDxfName(), L"BLOB");
    EXPECT_STREQ(copy->originalClassName(), L"AcDbArc");
    const DxfVerbatimGroups& kept = proxy->keptDxfGroups();
    ASSERT_FALSE(kept.empty());
    ASSERT_EQ(copy->keptDxfGroups().size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const DxfVerbatimGroup& group = copy->keptDxfGroups()[i];
        EXPECT_TRUE(group.code == kept[i].code && group.raw == kept[i].raw && group.subclass == kept[i].subclass)
            << "group " << i;
    }
    proxy->close();
}

TEST(DxfLenientInput, ARecordNoClassReadsFromAFileWithoutHandlesIsSavedWithOne)
{
    // No header: a file of before R13, whose records carry no handles.
    const std::string text = dxf_test::dxfOf({"0 SECTION", "2 ENTITIES", "0 BLOB", "100 AcDbEntity", "8 L",
                                              "100 AcDbThing", "0 ENDSEC", "0 SECTION", "2 OBJECTS", "0 DICTIONARY",
                                              "100 AcDbDictionary", "0 THING", "100 AcDbThing", "0 ENDSEC", "0 EOF"});
    AcDbDatabase read(false, true);
    CString message;
    ASSERT_EQ(DxfFile::ReadText(&read, text, L"old.dxf", &message), Acad::eOk) << message.ToUtf8();
    const std::string once = dxf_test::dxfText(read);
    const DxfRecords records = DxfRecords::Parse(once);
    for (const char* type : {"BLOB", "THING"}) {
        const auto found = records.all(std::string(type) == "BLOB" ? "ENTITIES" : "OBJECTS", type);
        ASSERT_EQ(found.size(), 1u) << type;
        EXPECT_EQ(std::count_if(found[0]->groups.begin(), found[0]->groups.end(),
                                [](const DxfRecords::Group& g) { return g.first == 5; }),
                  1)
            << type;
    }
    AcDbDatabase back(false, true);
    ASSERT_EQ(DxfFile::ReadText(&back, once, L"once.dxf", &message), Acad::eOk) << message.ToUtf8();
    EXPECT_TRUE(dxf_test::dxfText(back) == once);
}

TEST(DxfLenientInput, ADimensionStylePointingAtABlocksBeginRecordSavesStably)
{
    const std::string text = dxf_test::dxfOf({"0 SECTION",
                                              "2 TABLES",
                                              "0 TABLE",
                                              "2 DIMSTYLE",
                                              "0 DIMSTYLE",
                                              "100 AcDbSymbolTableRecord",
                                              "100 AcDbDimStyleTableRecord",
                                              "2 ODD",
                                              "340 AE",
                                              "0 ENDTAB",
                                              "0 ENDSEC",
                                              "0 SECTION",
                                              "2 BLOCKS",
                                              "0 BLOCK",
                                              "2 *Model_Space",
                                              "0 ENDBLK",
                                              "0 BLOCK",
                                              "5 AE",
                                              "2 PART",
                                              "0 ENDBLK",
                                              "0 ENDSEC",
                                              "0 EOF"});
    AcDbDatabase read(false, true);
    CString message;
    ASSERT_EQ(DxfFile::ReadText(&read, text, L"odd.dxf", &message), Acad::eOk) << message.ToUtf8();
    const std::string once = dxf_test::dxfText(read);
    const DxfRecords records = DxfRecords::Parse(once);
    const DxfRecords::Record* style = records.named("DIMSTYLE", "ODD");
    ASSERT_NE(style, nullptr);
    EXPECT_FALSE(std::any_of(style->groups.begin(), style->groups.end(), [](const DxfRecords::Group& g) {
        return g.first == 340;
    })) << "the text style it named is no text style";
    AcDbDatabase back(false, true);
    ASSERT_EQ(DxfFile::ReadText(&back, once, L"once.dxf", &message), Acad::eOk) << message.ToUtf8();
    EXPECT_TRUE(dxf_test::dxfText(back) == once);
}

TEST(DxfLenientInput, RecordsOfOddGroupsSaveStably)
{
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"one dimension names a block the file lacks, one names none",
         dxf_test::dxfOf({"0 SECTION", "2 BLOCKS", "0 BLOCK", "2 *D1", "0 ENDBLK", "0 ENDSEC", "0 SECTION",
                          "2 ENTITIES", "0 DIMENSION", "8 L", "2 *D2", "0 DIMENSION", "100 AcDbEntity", "8 L",
                          "100 AcDbDimension", "70 37", "100 AcDb3PointAngularDimension", "0 ENDSEC", "0 EOF"})},
        {"a dimension without a style, drawn in the current one",
         dxf_test::dxfOf({"0 SECTION",   "2 HEADER",
                          "9 $DIMSTYLE", "2 WIDE",
                          "0 ENDSEC",    "0 SECTION",
                          "2 TABLES",    "0 TABLE",
                          "2 DIMSTYLE",  "0 DIMSTYLE",
                          "2 WIDE",      "44 0.375",
                          "0 ENDTAB",    "0 ENDSEC",
                          "0 SECTION",   "2 ENTITIES",
                          "0 DIMENSION", "100 AcDbEntity",
                          "8 L",         "100 AcDbDimension",
                          "70 37",       "100 AcDb3PointAngularDimension",
                          "13 6000.0",   "23 0.0",
                          "0 ENDSEC",    "0 EOF"})},
        {"a shape group before the dashes of a linetype",
         dxf_test::dxfOf({"0 SECTION", "2 TABLES", "0 TABLE", "2 LTYPE", "0 LTYPE", "2 DASHEDX2", "44 65", "73 2",
                          "49 2.54", "49 -0.508", "0 ENDTAB", "0 ENDSEC", "0 EOF"})},
        {"extended data of a linetype naming an application of the table after it",
         dxf_test::dxfOf({"0 SECTION", "2 TABLES", "0 TABLE", "2 LTYPE", "0 LTYPE", "2 N", "1001 LATER", "1000 x",
                          "0 ENDTAB", "0 TABLE", "2 APPID", "0 APPID", "5 3A", "2 LATER", "70 0", "0 ENDTAB",
                          "0 ENDSEC", "0 EOF"})},
        {"a handle with a leading zero in a group the class does not read, naming a table made on reading",
         dxf_test::dxfOf(
             {"0 SECTION", "2 OBJECTS", "0 DICTIONARY", "330 0", "100 AcDbDictionary", "330 08", "0 ENDSEC", "0 EOF"})},
        {"a block record's layout pointer at the handle of a block end",
         dxf_test::dxfOf(
             {"0 SECTION", "2 TABLES", "0 TABLE",  "2 BLOCK_RECORD", "0 BLOCK_RECORD", "5 1F",     "2 B",
              "340 E1",    "0 ENDTAB", "0 ENDSEC", "0 SECTION",      "2 BLOCKS",       "0 BLOCK",  "5 E0",
              "330 1F",    "2 B",      "0 ENDBLK", "5 E1",           "330 1F",         "0 ENDSEC", "0 EOF"})},
        {"an object record among the entities with a 330 after its subclass marker",
         dxf_test::dxfOf({"0 SECTION", "2 ENTITIES", "0 THING", "5 20", "330 1F", "100 AcDbThing", "1 x", "330 1F",
                          "0 ENDSEC", "0 EOF"})},
        {"an object record among the entities of paper space",
         dxf_test::dxfOf({"0 SECTION", "2 ENTITIES", "0 THING", "100 AcDbThing", "67 1", "0 ENDSEC", "0 EOF"})},
        {"a record of no class without a handle, with a group 105",
         dxf_test::dxfOf({"0 SECTION", "2 ENTITIES", "0 THING", "105 3", "100 AcDbThing", "0 ENDSEC", "0 EOF"})},
        {"an object record among the entities with two 330 groups before its subclass marker",
         dxf_test::dxfOf({"0 SECTION", "2 ENTITIES", "0 THING", "5 71", "330 16", "102 }", "330 1", "100 AcDbThing",
                          "0 ENDSEC", "0 EOF"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbDatabase read(false, true);
        CString message;
        ASSERT_EQ(DxfFile::ReadText(&read, c.text, L"dims.dxf", &message), Acad::eOk) << message.ToUtf8();
        const std::string once = dxf_test::dxfText(read);
        AcDbDatabase back(false, true);
        ASSERT_EQ(DxfFile::ReadText(&back, once, L"once.dxf", &message), Acad::eOk) << message.ToUtf8();
        EXPECT_TRUE(dxf_test::dxfText(back) == once);
    }
}

TEST(DxfLenientInput, ARecordsFlagsAfterAGroupNoClassReadsAreWrittenOnceAsItsFlags)
{
    const struct {
        std::string type;
        std::string fields; // after the name: a stray group 9, then the flags
        const char* flags;  // as written back
    } cases[] = {
        {"LAYER", dxf_test::dxfOf({"9 1", "70 1", "62 3"}), "1"},
        {"LTYPE", dxf_test::dxfOf({"9 1", "70 0", "3 Dashed", "72 65", "73 1", "40 1.0", "49 1.0", "74 0"}), "0"},
        {"STYLE", dxf_test::dxfOf({"9 1", "70 0", "40 0.0"}), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string text = dxf_test::dxfOf({"0 SECTION", "2 TABLES", "0 TABLE"}) + "2\n" + c.type + "\n0\n" +
                                 c.type + "\n2\nODD\n" + c.fields + dxf_test::dxfOf({"0 ENDTAB", "0 ENDSEC", "0 EOF"});
        AcDbDatabase read(false, true);
        CString message;
        ASSERT_EQ(DxfFile::ReadText(&read, text, L"flags.dxf", &message), Acad::eOk) << message.ToUtf8();
        const std::string once = dxf_test::dxfText(read);
        const DxfRecords records = DxfRecords::Parse(once);
        const DxfRecords::Record* record = records.named(c.type, "ODD");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->values(70), std::vector<std::string>{c.flags});
        EXPECT_TRUE(record->has(9, "1"));
        AcDbDatabase back(false, true);
        ASSERT_EQ(DxfFile::ReadText(&back, once, L"once.dxf", &message), Acad::eOk) << message.ToUtf8();
        EXPECT_TRUE(dxf_test::dxfText(back) == once);
    }
}
