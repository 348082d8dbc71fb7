// Drawings saved as DXF: the structure of the written text, what the
// independent reader sees in it, and the drawing read back.

#include "support/DxfRecords.h"
#include "support/EzdxfReport.h"
#include "support/SampleDrawing.h"
#include "support/ScratchDir.h"
#include "support/TestMarker.h"

#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/db/AcDbText.h"
#include "arx/db/AcDbXrecord.h"
#include "arx/dxf/DxfFile.h"
#include "hooks/CommandLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

namespace {

std::string readText(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<std::string> names(const std::vector<const DxfRecords::Record*>& records)
{
    std::vector<std::string> out;
    for (const auto* r : records)
        out.push_back(r->value(2));
    return out;
}

// The object of a handle in a database, open for read.
template <class T>
struct Opened {
    Opened(AcDbDatabase& db, AcDbObjectId like)
    {
        AcDbObjectId id;
        if (db.getAcDbObjectId(id, false, like.handle()) == Acad::eOk)
            acdbOpenObject(object, id, AcDb::kForRead);
    }
    ~Opened()
    {
        if (object != nullptr)
            object->close();
    }
    T* operator->() const { return object; }
    T* object = nullptr;
};

std::vector<ResItem> xdataOf(const AcDbObject* object)
{
    resbuf* chain = object->xData();
    ResItemList list(chain);
    acutRelRb(chain);
    return list.items();
}

class DxfFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ids = SampleDrawing::Build(&db);
        path = dir.file(L"样例.dxf");
        CString message;
        ASSERT_EQ(DxfFile::Write(&db, path, &message), Acad::eOk) << message.ToUtf8();
        text = readText(path);
        records = DxfRecords::Parse(text);
    }

    std::string handleOf(AcDbObjectId id) const { return id.handle().asText().ToUtf8(); }
    const DxfRecords::Record& recordOf(AcDbObjectId id) const
    {
        const DxfRecords::Record* r = records.byHandle(handleOf(id));
        EXPECT_NE(r, nullptr) << handleOf(id);
        static const DxfRecords::Record none;
        return r != nullptr ? *r : none;
    }

    AcDbDatabase db;
    SampleDrawing::Ids ids;
    ScratchDir dir;
    CString path;
    std::string text;
    DxfRecords records;
};

} // namespace

TEST_F(DxfFileTest, TheTextHoldsEverySectionAndTableInTheFormatsOrder)
{
    EXPECT_EQ(records.sections,
              (std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
    EXPECT_TRUE(records.endsWithEof);
    EXPECT_EQ(records.header["$ACADVER"], (std::vector<DxfRecords::Group>{{1, "AC1021"}}));
    EXPECT_EQ(records.header["$CLAYER"], (std::vector<DxfRecords::Group>{{8, "QV_轴网"}}));
    EXPECT_EQ(records.header.count("$DWGCODEPAGE"), 1u);
    EXPECT_EQ(names(records.all("TABLES", "TABLE")),
              (std::vector<std::string>{"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE",
                                        "BLOCK_RECORD"}));
    const std::pair<const char*, const char*> standard[] = {
        {"LAYER", "0"},
        {"LTYPE", "ByBlock"},
        {"LTYPE", "ByLayer"},
        {"LTYPE", "Continuous"},
        {"STYLE", "Standard"},
        {"DIMSTYLE", "Standard"},
        {"APPID", "ACAD"},
        {"VPORT", "*Active"},
        {"BLOCK_RECORD", "*Model_Space"},
        {"BLOCK_RECORD", "*Paper_Space"},
    };
    for (const auto& [type, name] : standard)
        EXPECT_NE(records.named(type, name), nullptr) << type << " " << name;
    for (const char* space : {"*Model_Space", "*Paper_Space"}) {
        const auto* begin = records.named("BLOCK", space);
        ASSERT_NE(begin, nullptr) << space;
        EXPECT_EQ(begin->section, "BLOCKS");
        EXPECT_EQ(begin->owner(), records.named("BLOCK_RECORD", space)->handle());
    }
    std::set<std::string> classes;
    for (const auto* c : records.all("CLASSES", "CLASS"))
        classes.insert(c->value(1) + "/" + c->value(2) + "/" + c->value(281));
    EXPECT_EQ(classes, (std::set<std::string>{"LAYOUT/AcDbLayout/0", "QVTESTMARKER/TestMarker/1"}));
}

TEST_F(DxfFileTest, TheObjectsSectionStartsWithTheRootDictionaryAndItsLayouts)
{
    const auto objects = records.all("OBJECTS");
    ASSERT_FALSE(objects.empty());
    const DxfRecords::Record& root = *objects.front();
    EXPECT_EQ(root.type, "DICTIONARY");
    EXPECT_EQ(root.owner(), "0");
    const std::vector<std::string> keys = root.values(3);
    for (const char* key : {"ACAD_GROUP", "ACAD_LAYOUT", "QV_PROJECT"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    const auto layouts = records.all("OBJECTS", "LAYOUT");
    ASSERT_EQ(layouts.size(), 2u);
    std::set<std::string> spaces;
    for (const auto* layout : layouts) {
        const DxfRecords::Record* dict = records.byHandle(layout->owner());
        ASSERT_NE(dict, nullptr);
        EXPECT_TRUE(dict->has(350, layout->handle()));
        const std::vector<std::string> refs = layout->values(330);
        spaces.insert(records.byHandle(refs.back())->value(2));
    }
    EXPECT_EQ(spaces, (std::set<std::string>{"*Model_Space", "*Paper_Space"}));
}

TEST_F(DxfFileTest, HandlesAreUniqueBelowTheSeedAndEveryOwnerIsARecordOfTheFile)
{
    const std::uint64_t seed = std::stoull(records.header["$HANDSEED"].front().second, nullptr, 16);
    std::set<std::string> handles;
    for (const auto& r : records.records) {
        if (r.type == "ENDTAB" || r.section == "CLASSES")
            continue;
        const std::string handle = r.handle();
        ASSERT_FALSE(handle.empty()) << r.type << " at line " << r.line;
        EXPECT_TRUE(handles.insert(handle).second) << handle;
        EXPECT_LT(std::stoull(handle, nullptr, 16), seed) << r.type;
        const std::string owner = r.owner();
        if (owner == "0") {
            EXPECT_TRUE(r.type == "TABLE" || (r.type == "DICTIONARY" && r.section == "OBJECTS")) << r.type;
            continue;
        }
        EXPECT_NE(records.byHandle(owner), nullptr) << r.type << " " << handle << " owner " << owner;
    }
    EXPECT_EQ(handles.count(handleOf(ids.erased)), 0u);
}

TEST_F(DxfFileTest, EveryDimensionNamesItsGeometryBlock)
{
    const auto dimensions = records.all("ENTITIES", "DIMENSION");
    ASSERT_EQ(dimensions.size(), 2u);
    for (const auto* dim : dimensions) {
        const std::string name = dim->value(2);
        EXPECT_EQ(name.substr(0, 2), "*D");
        ASSERT_NE(records.named("BLOCK_RECORD", name), nullptr) << name;
        const auto* begin = records.named("BLOCK", name);
        ASSERT_NE(begin, nullptr) << name;
        std::multiset<std::string> parts;
        for (const auto& r : records.records) {
            if (r.section == "BLOCKS" && r.owner() == begin->owner() && r.type != "BLOCK" && r.type != "ENDBLK")
                parts.insert(r.type);
        }
        EXPECT_GE(parts.count("LINE"), 2u) << name;
        EXPECT_EQ(parts.count("TEXT"), 1u) << name;
    }
    const DxfRecords::Record& aligned = recordOf(ids.aligned);
    const auto* block = records.named("BLOCK", aligned.value(2));
    int ticks = 0;
    for (const auto& r : records.records)
        ticks += r.type == "INSERT" && r.owner() == block->owner() && r.value(2) == "_ARCHTICK";
    EXPECT_EQ(ticks, 2);
    const auto xdata = aligned.xdata();
    ASSERT_GE(xdata.size(), 4u);
    EXPECT_EQ(xdata[0], (DxfRecords::Group{1001, "ACAD"}));
    EXPECT_EQ(xdata[1], (DxfRecords::Group{1000, "DSTYLE"}));
    EXPECT_EQ(xdata[2], (DxfRecords::Group{1002, "{"}));
    EXPECT_NE(std::find(xdata.begin(), xdata.end(), DxfRecords::Group{1001, "QV_TEST"}), xdata.end());
}

TEST_F(DxfFileTest, ExtendedDataIsWrittenAsSetAndNamesRegisteredApplications)
{
    const std::vector<DxfRecords::Group> expected = {
        {1001, "QV_TEST"},  {1070, "1"},       {1000, "APPTYPE_AXIS"},
        {1000, "轴号 A^1"}, {1003, "QV_轴网"}, {1040, "2.5"},
        {1071, "123456"},   {1010, "1.0"},     {1020, "2.0"},
        {1030, "3.0"},      {1002, "{"},       {1000, "内"},
        {1002, "}"},        {1004, "01ABFF"},  {1001, "轴网APP"},
        {1000, "二"},
    };
    EXPECT_EQ(recordOf(ids.line).xdata(), expected);
    for (const auto& r : records.records) {
        for (const std::string& app : r.values(1001))
            EXPECT_NE(records.named("APPID", app), nullptr) << app << " of " << r.type;
    }
}

TEST_F(DxfFileTest, TheIndependentReaderFindsTheDrawingCleanAndAsWritten)
{
    const EzdxfReport report = EzdxfReport::Read(path);
    ASSERT_TRUE(report.loaded()) << report.error();
    EXPECT_EQ(report.errors(), std::vector<std::string>());
    EXPECT_EQ(report.fixes(), std::vector<std::string>());
    const struct {
        const char* type;
        const wchar_t* layer;
        int count;
    } counts[] = {{"LINE", L"QV_轴网", 1},    {"ARC", L"QV_轴网", 1},         {"CIRCLE", L"QV_轴网dim", 1},
                  {"TEXT", L"QV_轴网dim", 1}, {"LWPOLYLINE", L"QV_轴网", 1},  {"DIMENSION", L"QV_轴网dim", 2},
                  {"INSERT", L"0", 1},        {"QVTESTMARKER", L"QV_轴网", 1}};
    for (const auto& c : counts)
        EXPECT_EQ(report.count(c.type, c.layer), c.count) << c.type;
    EXPECT_EQ(report.count("LINE"), 1);

    const JsonValue& line = report.entity(handleOf(ids.line));
    EXPECT_EQ(line["start"].dump(), "[0,0,0]");
    EXPECT_EQ(line["end"].dump(), "[6000,0,0]");
    const JsonValue& tag = report.xdata(line, L"QV_TEST");
    ASSERT_EQ(tag.size(), 11);
    EXPECT_EQ(tag[2][1].text(), L"轴号 A^1");
    EXPECT_EQ(tag[6][1].dump(), "[1,2,3]");
    EXPECT_EQ(report.xdata(line, L"轴网APP")[0][1].text(), L"二");
    EXPECT_EQ(line["xdict"]["AXISNUM"]["tags"].dump(), "[[90,1537],[1000,\"1\"],[1000,\"①\"]]");

    const JsonValue& dim = report.entity(handleOf(ids.aligned));
    EXPECT_TRUE(dim["block_found"].boolean());
    EXPECT_EQ(dim["overrides"]["dimasz"].number(), 150.0);
    EXPECT_EQ(dim["overrides"]["dimclrd"].integer(), 1);
    EXPECT_EQ(report.block(dim["geometry"].text())["counts"]["INSERT"]["0"].integer(), 2);
    EXPECT_TRUE(report.hasTableRecord("layers", L"冻结"));
    EXPECT_TRUE(report.hasTableRecord("dimstyles", L"QV_DIMSTYLE"));
}

TEST_F(DxfFileTest, ReadingBackGivesTheSameDrawingAndTheSameFile)
{
    AcDbDatabase back(false);
    CString message;
    ASSERT_EQ(back.dxfIn(path), Acad::eOk);
    std::string again;
    ASSERT_EQ(DxfFile::WriteText(&back, again, &message), Acad::eOk) << message.ToUtf8();
    EXPECT_TRUE(again == text);
    // Above the layouts and the BLOCK and ENDBLK records the first save made,
    // which the drawing read keeps.
    EXPECT_GT(back.handseed().value(), db.handseed().value());

    Opened<AcDbLine> line(back, ids.line);
    ASSERT_NE(line.object, nullptr);
    EXPECT_EQ(line->endPoint(), AcGePoint3d(6000, 0, 0));
    EXPECT_EQ(line->layer(), L"QV_轴网");
    Opened<AcDbLine> original(db, ids.line);
    EXPECT_EQ(xdataOf(line.object), xdataOf(original.object));
    Opened<AcDbDictionary> xdict(back, original->extensionDictionary());
    ASSERT_NE(xdict.object, nullptr);
    EXPECT_EQ(line->extensionDictionary(), xdict->objectId());
    AcDbXrecord* number = nullptr;
    ASSERT_EQ(xdict->getAt(L"AXISNUM", number, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(number->items().items()[2].text, L"①");
    number->close();

    Opened<AcDbText> textEntity(back, ids.text);
    EXPECT_STREQ(textEntity->textStringConst(), L"轴网 1^\"2\"\n下");
    EXPECT_EQ(textEntity->horizontalMode(), AcDb::kTextCenter);
    Opened<TestMarker> marker(back, ids.marker);
    ASSERT_NE(marker.object, nullptr);
    EXPECT_EQ(marker->label(), L"标记");
    EXPECT_EQ(marker->position(), AcGePoint3d(7, 8, 9));
    Opened<AcDbBlockReference> insert(back, ids.insert);
    EXPECT_EQ(insert->blockTableRecord().handle(), ids.block.handle());
    AcDbObjectId erased;
    EXPECT_EQ(back.getAcDbObjectId(erased, false, ids.erased.handle()), Acad::eUnknownHandle);
}

TEST_F(DxfFileTest, DimensionOverridesComeBackAsOverrides)
{
    AcDbDatabase back(false);
    ASSERT_EQ(back.dxfIn(path), Acad::eOk);
    Opened<AcDbAlignedDimension> dim(back, ids.aligned);
    ASSERT_NE(dim.object, nullptr);
    const DimVarSet& overrides = dim->dimVarOverrides();
    std::vector<int> set;
    overrides.forEach(true, [&](DimVarSet::Var var) { set.push_back(DimVarSet::dxfCode(var)); });
    EXPECT_EQ(set, (std::vector<int>{41, 147, 176, 342}));
    EXPECT_EQ(dim->dimasz(), 150.0);
    EXPECT_EQ(dim->dimtxt(), 250.0); // from the style
    AcDbBlockTableRecord* arrow = nullptr;
    ASSERT_EQ(acdbOpenObject(arrow, dim->dimblk(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(arrow->name(), L"_ARCHTICK");
    arrow->close();
    resbuf* own = dim->xData(L"QV_TEST");
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own->rbnext->resval.rstring, L"dim");
    acutRelRb(own);
}

TEST_F(DxfFileTest, LayerStatesAndTheCurrentLayerComeBack)
{
    AcDbDatabase back;
    ASSERT_EQ(back.dxfIn(path), Acad::eOk);
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(back.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* dims = nullptr;
    ASSERT_EQ(layers->getAt(L"QV_轴网dim", dims, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(dims->isLocked());
    EXPECT_EQ(dims->color().colorIndex(), 3);
    dims->close();
    EXPECT_TRUE(layers->has(L"冻结"));
    layers->close();
    EXPECT_EQ(back.clayer().handle(), db.clayer().handle());
    EXPECT_EQ(back.modelSpaceId().handle(), db.modelSpaceId().handle());
}

TEST(DxfEmptyDrawing, ADefaultDrawingIsACleanFileThatReadsBackTheSame)
{
    AcDbDatabase db;
    ScratchDir dir;
    const CString path = dir.file(L"empty.dxf");
    ASSERT_EQ(db.dxfOut(path), Acad::eOk);
    const EzdxfReport report = EzdxfReport::Read(path);
    ASSERT_TRUE(report.loaded()) << report.error();
    EXPECT_EQ(report.errors(), std::vector<std::string>());
    EXPECT_EQ(report.fixes(), std::vector<std::string>());
    EXPECT_EQ(report.modelSpace().size(), 0);
    EXPECT_EQ(report.json()["layouts"].size(), 2);

    AcDbDatabase back(false);
    ASSERT_EQ(back.dxfIn(path), Acad::eOk);
    std::string again;
    ASSERT_EQ(DxfFile::WriteText(&back, again), Acad::eOk);
    EXPECT_TRUE(again == readText(path));
}

TEST(DxfEmptyDrawing, ANewDrawingGetsItsCreationTimeOnceAndKeepsItThroughReadingBack)
{
    AcDbDatabase db;
    std::string first, second;
    ASSERT_EQ(DxfFile::WriteText(&db, first), Acad::eOk);
    ASSERT_EQ(DxfFile::WriteText(&db, second), Acad::eOk);
    EXPECT_TRUE(first == second) << "two saves of an unchanged drawing";
    const std::string variable = "\n$TDCREATE\n 40\n";
    const std::size_t at = first.find(variable);
    ASSERT_NE(at, std::string::npos);
    const std::size_t value = at + variable.size();
    const double created = std::stod(first.substr(value));
    EXPECT_GT(created, 2460000.0) << "a Julian date of this century";

    AcDbDatabase back(false);
    ASSERT_EQ(DxfFile::ReadText(&back, first, L"new.dxf"), Acad::eOk);
    std::string again;
    ASSERT_EQ(DxfFile::WriteText(&back, again), Acad::eOk);
    EXPECT_NE(again.find(first.substr(at, first.find('\n', value) - at)), std::string::npos)
        << "read back, the time stamp is written as read";
}
