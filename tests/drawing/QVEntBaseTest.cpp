#include "DrawingFixture.h"

#include "drawing/QVEntBase.h"

#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbXrecord.h"

namespace {

using Chain = std::function<resbuf*()>;

// A reader whose fields hold values that a read must keep or replace.
struct PresetReader : CQVEntBase {
    PresetReader()
    {
        appName = L"before-app";
        xdataText = L"before-text";
        xdataLayer = L"before-layer";
        kindFlags = 0x77;
        axisNum = L"before-num";
        axisText = L"before-shown";
    }
};

struct XDataCase {
    const char* name;
    Chain chain;
    int answer;
    const wchar_t* app;
    const wchar_t* text;
    const wchar_t* layer;
};

class QVEntBaseTest : public DrawingFixture {
protected:
    // An entity tagged as the builders tag it.
    AcDbObjectId TaggedLine(int kind = 0x601, const wchar_t* number = L"3", const wchar_t* text = L"")
    {
        const AcDbObjectId id = AddPlainLine();
        CQVEntBase writer;
        writer.SetXDataInfo(kGridId, kAxisLayer, L"AXIS_A001");
        writer.SetAxisInfo(kind, number, text);
        EXPECT_EQ(writer.WriteXData(id), 1);
        EXPECT_EQ(writer.WriteAxisNum(id), 1);
        return id;
    }

    // Adds an xrecord with the chain to the entity's extension dictionary.
    void AddRecord(AcDbObjectId id, const wchar_t* key, resbuf* chain)
    {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
        object->createExtensionDictionary();
        const AcDbObjectId dictionaryId = object->extensionDictionary();
        object->close();
        AcDbDictionary* dictionary = nullptr;
        ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbXrecord();
        AcDbObjectId recordId;
        ASSERT_EQ(dictionary->setAt(key, record, recordId), Acad::eOk);
        dictionary->close();
        record->setFromRbChain(chain);
        record->close();
        acutRelRb(chain);
    }

    AcDbObjectId ExtensionDictionary(AcDbObjectId id)
    {
        AcDbObjectId dictionaryId;
        Inspect<AcDbObject>(id, [&](AcDbObject& object) { dictionaryId = object.extensionDictionary(); });
        return dictionaryId;
    }
};

const wchar_t* const kOther = L"OTHER_APP";

resbuf* CurrentTag(const wchar_t* app, const wchar_t* text, const wchar_t* layer)
{
    return acutBuildList(AcDb::kDxfRegAppName, app, AcDb::kDxfXdInteger16, 1, AcDb::kDxfXdAsciiString, L"APPTYPE_AXIS",
                         AcDb::kDxfXdAsciiString, text, AcDb::kDxfXdLayerName, layer, 0);
}

resbuf* OlderTag(const wchar_t* app, const wchar_t* text, const wchar_t* layer)
{
    return acutBuildList(AcDb::kDxfRegAppName, app, AcDb::kDxfXdAsciiString, L"APPTYPE_AXIS", AcDb::kDxfXdAsciiString,
                         text, AcDb::kDxfXdLayerName, layer, 0);
}

// The chains joined in order.
resbuf* Join(resbuf* first, resbuf* second)
{
    resbuf* last = first;
    while (last->rbnext != nullptr)
        last = last->rbnext;
    last->rbnext = second;
    return first;
}

const XDataCase kXDataCases[] = {
    {"current form", [] { return CurrentTag(kGridId, L"AXIS_A001", L"QV_轴网"); }, 1, kGridId, L"AXIS_A001",
     L"QV_轴网"},
    {"older form", [] { return OlderTag(L"G1", L"T", L"L"); }, 1, L"G1", L"T", L"L"},
    {"older form followed by another application",
     [] {
         return Join(OlderTag(L"G1", L"T", L"L"),
                     acutBuildList(AcDb::kDxfRegAppName, kOther, AcDb::kDxfXdAsciiString, L"x", 0));
     },
     1, L"G1", L"T", L"L"},
    {"another application first",
     [] {
         return Join(acutBuildList(AcDb::kDxfRegAppName, kOther, AcDb::kDxfXdAsciiString, L"x", AcDb::kDxfXdAsciiString,
                                   L"y", AcDb::kDxfXdAsciiString, L"z", 0),
                     CurrentTag(L"G1", L"T", L"L"));
     },
     1, L"G1", L"T", L"L"},
    {"two tagged applications give the first",
     [] { return Join(CurrentTag(L"G1", L"T1", L"L1"), CurrentTag(L"G2", L"T2", L"L2")); }, 1, L"G1", L"T1", L"L1"},
    {"lower-case word is no tag",
     [] {
         return acutBuildList(AcDb::kDxfRegAppName, L"G1", AcDb::kDxfXdAsciiString, L"apptype_axis",
                              AcDb::kDxfXdAsciiString, L"T", 0);
     },
     0, L"before-app", L"before-text", L"before-layer"},
    {"layer as a plain string",
     [] {
         return acutBuildList(AcDb::kDxfRegAppName, L"G1", AcDb::kDxfXdAsciiString, L"APPTYPE_AXIS",
                              AcDb::kDxfXdAsciiString, L"T", AcDb::kDxfXdAsciiString, L"L", 0);
     },
     1, L"G1", L"T", L"L"},
    {"tag cut short keeps the missing fields",
     [] {
         return acutBuildList(AcDb::kDxfRegAppName, L"G1", AcDb::kDxfXdAsciiString, L"APPTYPE_AXIS",
                              AcDb::kDxfXdAsciiString, L"T", 0);
     },
     1, L"G1", L"T", L"before-layer"},
    {"text group of the wrong type",
     [] {
         return acutBuildList(AcDb::kDxfRegAppName, L"G1", AcDb::kDxfXdInteger16, 1, AcDb::kDxfXdAsciiString,
                              L"APPTYPE_AXIS", AcDb::kDxfXdInteger32, 7, AcDb::kDxfXdLayerName, L"L", 0);
     },
     0, L"before-app", L"before-text", L"before-layer"},
    {"layer group of the wrong type",
     [] {
         return acutBuildList(AcDb::kDxfRegAppName, L"G1", AcDb::kDxfXdAsciiString, L"APPTYPE_AXIS",
                              AcDb::kDxfXdAsciiString, L"T", AcDb::kDxfXdReal, 2.5, 0);
     },
     0, L"before-app", L"before-text", L"before-layer"},
    {"current form with extra groups read by position",
     [] {
         return acutBuildList(AcDb::kDxfRegAppName, L"G1", AcDb::kDxfXdAsciiString, L"APPTYPE_AXIS",
                              AcDb::kDxfXdAsciiString, L"T", AcDb::kDxfXdLayerName, L"L", AcDb::kDxfXdAsciiString,
                              L"extra", 0);
     },
     0, L"before-app", L"before-text", L"before-layer"},
};

TEST_F(QVEntBaseTest, ReadXDataTakesTheTagOfItsOwnApplication)
{
    for (const XDataCase& c : kXDataCases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId id = AddPlainLine();
        SetXData(id, c.chain());
        PresetReader reader;
        EXPECT_EQ(reader.ReadXData(id), c.answer);
        EXPECT_EQ(reader.GetAppName(), c.app);
        EXPECT_EQ(reader.xdataText, c.text);
        EXPECT_EQ(reader.GetLayer(), c.layer);
    }
}

TEST_F(QVEntBaseTest, ReadXDataByNameByIdAndOfAnOpenObjectAgree)
{
    const AcDbObjectId id = TaggedLine();
    ads_name name;
    ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
    CQVEntBase byName;
    EXPECT_EQ(byName.ReadXData(name), 1);
    EXPECT_EQ(byName.GetAppName(), kGridId);

    CQVEntBase byObject;
    Inspect<AcDbObject>(id, [&](AcDbObject& object) { EXPECT_EQ(byObject.ReadXData(&object), 1); });
    EXPECT_EQ(byObject.GetLayer(), kAxisLayer);
}

TEST_F(QVEntBaseTest, ReadingNothingAnswersZero)
{
    CQVEntBase reader;
    EXPECT_EQ(reader.ReadXData(static_cast<AcDbObject*>(nullptr)), 0);
    EXPECT_EQ(reader.ReadXData(AcDbObjectId::kNull), 0);
    EXPECT_EQ(reader.ReadAll(AcDbObjectId::kNull), 0);
    EXPECT_EQ(reader.ReadXData(AddPlainLine()), 0);

    const AcDbObjectId erased = TaggedLine();
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, erased, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();
    EXPECT_EQ(reader.ReadAll(erased), 0);
    ads_name bogus = {0, 0};
    EXPECT_EQ(reader.ReadXData(bogus), 0);
}

TEST_F(QVEntBaseTest, WrittenTagReadsBack)
{
    const AcDbObjectId id = TaggedLine(0x2001, L"A", L"A轴");
    CQVEntBase reader;
    ASSERT_EQ(reader.ReadAll(id), 1);
    EXPECT_EQ(reader.GetAppName(), kGridId);
    EXPECT_EQ(reader.xdataText, L"AXIS_A001");
    EXPECT_EQ(reader.GetLayer(), kAxisLayer);
    EXPECT_EQ(reader.kindFlags, 0x2001);
    EXPECT_EQ(reader.GetAxisNum(), L"A");
    EXPECT_EQ(reader.GetAxisText(), L"A轴");
    EXPECT_TRUE(reader.IsArcAxisLine());

    Inspect<AcDbObject>(id, [](AcDbObject& object) {
        resbuf* chain = object.xData(kGridId);
        const std::vector<std::pair<int, CString>> expected = {
            {1001, kGridId}, {1070, L"1"}, {1000, L"APPTYPE_AXIS"}, {1000, L"AXIS_A001"}, {1003, kAxisLayer}};
        EXPECT_EQ(Groups(chain), expected);
        acutRelRb(chain);
    });
    EXPECT_EQ(Xrecord(id, L"VERSION"), (std::vector<std::pair<int, CString>>{{90, L"1"}}));
}

TEST_F(QVEntBaseTest, GetXDataOfAnswersOnlyTheNamedApplication)
{
    const AcDbObjectId id = AddPlainLine();
    SetXData(id, Join(acutBuildList(AcDb::kDxfRegAppName, kOther, AcDb::kDxfXdAsciiString, L"x", 0),
                      CurrentTag(kGridId, L"AXIS_A001", kAxisLayer)));
    Inspect<AcDbObject>(id, [](AcDbObject& object) {
        resbuf* own = CQVEntBase::GetXDataOf(&object, kGridId);
        EXPECT_EQ(CQVEntBase::FindTagChain(own), own);
        EXPECT_EQ(CQVEntBase::FindGroupText(own, AcDb::kDxfXdLayerName), kAxisLayer);
        EXPECT_FALSE(CQVEntBase::IsOlderTag(own));
        acutRelRb(own);

        resbuf* other = CQVEntBase::GetXDataOf(&object, kOther);
        EXPECT_EQ(Groups(other), (std::vector<std::pair<int, CString>>{{1001, kOther}, {1000, L"x"}}));
        acutRelRb(other);
        EXPECT_EQ(CQVEntBase::GetXDataOf(&object, L"ABSENT_APP"), nullptr);
    });
    EXPECT_EQ(CQVEntBase::GetXDataOf(nullptr, kGridId), nullptr);
}

TEST_F(QVEntBaseTest, WithoutXDataInfoOnlyTheXrecordsAreWritten)
{
    const AcDbObjectId id = AddPlainLine();
    CQVEntBase writer;
    writer.SetAxisInfo(0x1801, L"B", L"");
    EXPECT_EQ(writer.WriteXData(id), 1);
    EXPECT_EQ(writer.WriteAxisNum(id), 1);
    Inspect<AcDbObject>(id, [](AcDbObject& object) { EXPECT_EQ(object.xData(), nullptr); });
    EXPECT_EQ(Xrecord(id, L"AXISNUM"),
              (std::vector<std::pair<int, CString>>{{90, L"6145"}, {1000, L"B"}, {1000, L"B"}}));
}

TEST_F(QVEntBaseTest, WriteAxisNumTwiceReplacesBothRecords)
{
    const AcDbObjectId id = TaggedLine(0x601, L"1");
    CQVEntBase writer;
    writer.SetAxisInfo(0x402, L"2", L"二");
    ASSERT_EQ(writer.WriteAxisNum(id), 1);
    EXPECT_EQ(writer.WriteAxisNum(id, 0x480), 1);

    EXPECT_EQ(DictionaryKeys(id), (std::vector<CString>{L"VERSION", L"AXISNUM"}));
    EXPECT_EQ(Xrecord(id, L"AXISNUM"),
              (std::vector<std::pair<int, CString>>{{90, L"1152"}, {1000, L"2"}, {1000, L"二"}}));
}

TEST_F(QVEntBaseTest, WriteFailsOnAnEntityThatCannotBeOpened)
{
    CQVEntBase writer;
    writer.SetXDataInfo(kGridId, kAxisLayer, L"AXIS_A001");
    EXPECT_EQ(writer.WriteXData(AcDbObjectId::kNull), 0);
    EXPECT_EQ(writer.WriteAxisNum(AcDbObjectId::kNull), 0);

    const AcDbObjectId id = AddPlainLine();
    AcDbObject* held = nullptr;
    ASSERT_EQ(acdbOpenObject(held, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(writer.WriteXData(id), 0);
    EXPECT_EQ(writer.WriteAxisNum(id), 0);
    held->close();
}

TEST_F(QVEntBaseTest, ReadAllWithoutExtensionDictionaryFillsOnlyTheXData)
{
    const AcDbObjectId id = AddPlainLine();
    SetXData(id, CurrentTag(kGridId, L"AXIS_A001", kAxisLayer));
    PresetReader reader;
    EXPECT_EQ(reader.ReadAll(id), 0);
    EXPECT_EQ(reader.GetAppName(), kGridId);
    EXPECT_EQ(reader.xdataText, L"AXIS_A001");
    EXPECT_EQ(reader.GetLayer(), kAxisLayer);
    EXPECT_EQ(reader.kindFlags, 0x77);
    EXPECT_EQ(reader.GetAxisNum(), L"before-num");
}

TEST_F(QVEntBaseTest, MissingOrDamagedAxisNumKeepsTheAxisFields)
{
    const std::pair<const char*, std::function<void(AcDbObjectId)>> cases[] = {
        {"only VERSION", [&](AcDbObjectId id) { AddRecord(id, L"VERSION", acutBuildList(AcDb::kDxfInt32, 1, 0)); }},
        {"empty AXISNUM", [&](AcDbObjectId id) { AddRecord(id, L"AXISNUM", nullptr); }},
        {"number before kind",
         [&](AcDbObjectId id) {
             AddRecord(id, L"AXISNUM",
                       acutBuildList(AcDb::kDxfXdAsciiString, L"1", AcDb::kDxfInt32, 0x601, AcDb::kDxfXdAsciiString,
                                     L"1", 0));
         }},
        {"text missing",
         [&](AcDbObjectId id) {
             AddRecord(id, L"AXISNUM", acutBuildList(AcDb::kDxfInt32, 0x601, AcDb::kDxfXdAsciiString, L"1", 0));
         }},
        {"kind as a short",
         [&](AcDbObjectId id) {
             AddRecord(
                 id, L"AXISNUM",
                 acutBuildList(AcDb::kDxfInt16, 5, AcDb::kDxfXdAsciiString, L"1", AcDb::kDxfXdAsciiString, L"1", 0));
         }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        const AcDbObjectId id = AddPlainLine();
        SetXData(id, CurrentTag(kGridId, L"AXIS_A001", kAxisLayer));
        damage(id);
        PresetReader reader;
        EXPECT_EQ(reader.ReadAll(id), 1);
        EXPECT_EQ(reader.GetAppName(), kGridId);
        EXPECT_EQ(reader.kindFlags, 0x77);
        EXPECT_EQ(reader.GetAxisNum(), L"before-num");
        EXPECT_EQ(reader.GetAxisText(), L"before-shown");
    }
}

TEST_F(QVEntBaseTest, AxisNumOfAnUntaggedEntityIsNotRead)
{
    const AcDbObjectId id = AddPlainLine();
    CQVEntBase writer;
    writer.SetAxisInfo(0x601, L"1", L"");
    ASSERT_EQ(writer.WriteAxisNum(id), 1);
    PresetReader reader;
    EXPECT_EQ(reader.ReadAll(id), 0);
    EXPECT_EQ(reader.GetAxisNum(), L"before-num");
}

TEST_F(QVEntBaseTest, ReadAxisNumReadsTheRecordAloneAndLeavesTheXDataFields)
{
    const AcDbObjectId id = AddPlainLine();
    CQVEntBase writer;
    writer.SetAxisInfo(0x1801, L"B", L"b");
    ASSERT_EQ(writer.WriteAxisNum(id), 1);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    PresetReader reader;
    EXPECT_EQ(reader.ReadAxisNum(object), 1);
    object->close();
    EXPECT_EQ(reader.kindFlags, 0x1801);
    EXPECT_EQ(reader.GetAxisNum(), L"B");
    EXPECT_EQ(reader.GetAxisText(), L"b");
    EXPECT_EQ(reader.GetAppName(), L"before-app");
    EXPECT_EQ(reader.GetLayer(), L"before-layer");

    const AcDbObjectId bare = AddPlainLine();
    ASSERT_EQ(acdbOpenObject(object, bare, AcDb::kForRead), Acad::eOk);
    PresetReader untouched;
    EXPECT_EQ(untouched.ReadAxisNum(object), 0);
    object->close();
    EXPECT_EQ(untouched.kindFlags, 0x77);
    EXPECT_EQ(untouched.ReadAxisNum(nullptr), 0);
}

TEST_F(QVEntBaseTest, ReleaseExtDataRemovesOnlyTheTagRecords)
{
    const AcDbObjectId alone = TaggedLine();
    CQVEntBase editor;
    EXPECT_EQ(editor.ReleaseExtData(alone), 1);
    EXPECT_TRUE(ExtensionDictionary(alone).isNull());

    const AcDbObjectId shared = TaggedLine();
    AddRecord(shared, L"OTHER", acutBuildList(AcDb::kDxfInt32, 9, 0));
    EXPECT_EQ(editor.ReleaseExtData(shared), 1);
    EXPECT_EQ(DictionaryKeys(shared), std::vector<CString>{L"OTHER"});

    CQVEntBase reader;
    EXPECT_EQ(reader.ReadAll(shared), 1);
    EXPECT_EQ(reader.kindFlags, 0);
    EXPECT_EQ(reader.GetAxisNum(), L"");
}

TEST_F(QVEntBaseTest, ReleaseExtDataRefusesAnUntaggedEntity)
{
    const AcDbObjectId id = AddPlainLine();
    AddRecord(id, L"AXISNUM",
              acutBuildList(AcDb::kDxfInt32, 0x601, AcDb::kDxfXdAsciiString, L"1", AcDb::kDxfXdAsciiString, L"1", 0));
    CQVEntBase editor;
    EXPECT_EQ(editor.ReleaseExtData(id), 0);
    EXPECT_EQ(DictionaryKeys(id), std::vector<CString>{L"AXISNUM"});
}

TEST_F(QVEntBaseTest, ReleaseExtDataThatCannotRemoveTheRecordsAnswersZero)
{
    const AcDbObjectId id = TaggedLine();
    AcDbDictionary* held = nullptr;
    ASSERT_EQ(acdbOpenObject(held, ExtensionDictionary(id), AcDb::kForWrite), Acad::eOk);
    CQVEntBase editor;
    EXPECT_EQ(editor.ReleaseExtData(id), 0);
    held->close();
    EXPECT_EQ(DictionaryKeys(id), (std::vector<CString>{L"VERSION", L"AXISNUM"}));
    CQVEntBase reader;
    EXPECT_EQ(reader.ReadAll(id), 1);
    EXPECT_EQ(reader.GetAxisNum(), L"3");
}

TEST_F(QVEntBaseTest, ReleaseExtDataOfATagWithoutDictionaryHasNothingToRemove)
{
    const AcDbObjectId id = AddPlainLine();
    SetXData(id, CurrentTag(kGridId, L"AXIS_A001", kAxisLayer));
    CQVEntBase editor;
    EXPECT_EQ(editor.ReleaseExtData(id), 1);
}

TEST_F(QVEntBaseTest, RewriteExtDataRenumbersAnEntity)
{
    const AcDbObjectId id = TaggedLine(0x601, L"1");
    CQVEntBase editor;
    ASSERT_EQ(editor.ReadAll(id), 1);
    editor.SetAxisInfo(0x601, L"1/A", L"");
    EXPECT_EQ(editor.RewriteExtData(id), 1);

    CQVEntBase reader;
    ASSERT_EQ(reader.ReadAll(id), 1);
    EXPECT_EQ(reader.GetAxisNum(), L"1/A");
    EXPECT_EQ(reader.GetAxisText(), L"1/A");
    EXPECT_EQ(reader.GetAppName(), kGridId);

    CQVEntBase untagged;
    EXPECT_EQ(untagged.RewriteExtData(AddPlainLine()), 0);
}

TEST(QVEntBaseFields, SetAxisNumAndTextFallsBackToTheNumber)
{
    const struct {
        const wchar_t* number;
        const wchar_t* text;
        const wchar_t* shown;
    } cases[] = {{L"3", L"", L"3"}, {L"3", L"A", L"A"}, {L"", L"", L""}};
    for (const auto& c : cases) {
        CQVEntBase tag;
        tag.SetAxisNumAndText(c.number, c.text);
        EXPECT_EQ(tag.GetAxisNum(), c.number);
        EXPECT_EQ(tag.GetAxisText(), c.shown);
    }
}

TEST(QVEntBaseFields, IsArcAxisLineLooksAtTheArcGroupBits)
{
    const std::pair<int, bool> cases[] = {{0x2000, true},  {0x4000, true}, {0x6000, true}, {0x4001, true},
                                          {0x1800, false}, {0x601, false}, {0, false}};
    for (const auto& [kind, arc] : cases) {
        CQVEntBase tag;
        tag.SetAxisInfo(kind, L"1", L"");
        EXPECT_EQ(tag.IsArcAxisLine(), arc) << std::hex << kind;
    }
}

TEST(QVEntBaseFields, SetXDataInfoTakesApplicationLayerAndText)
{
    CQVEntBase tag;
    EXPECT_EQ(tag.xdataOn, 0);
    tag.SetXDataInfo(L"app", L"layer", L"text");
    EXPECT_EQ(tag.xdataOn, 1);
    EXPECT_EQ(tag.GetAppName(), L"app");
    EXPECT_EQ(tag.GetLayer(), L"layer");
    EXPECT_EQ(tag.xdataText, L"text");
}

TEST(QVEntBaseFields, FindGroupTextAnswersTheFirstStringOfTheCode)
{
    resbuf* chain = acutBuildList(AcDb::kDxfRegAppName, L"G", AcDb::kDxfXdInteger16, 1, AcDb::kDxfXdAsciiString,
                                  L"first", AcDb::kDxfXdAsciiString, L"second", 0);
    EXPECT_EQ(CQVEntBase::FindGroupText(chain, AcDb::kDxfXdAsciiString), L"first");
    EXPECT_EQ(CQVEntBase::FindGroupText(chain, AcDb::kDxfXdLayerName), L"");
    EXPECT_EQ(CQVEntBase::FindGroupText(chain, AcDb::kDxfXdInteger16), L"");
    EXPECT_TRUE(CQVEntBase::IsOlderTag(chain));
    acutRelRb(chain);
}

} // namespace
