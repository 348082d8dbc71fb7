// The symbol manager of a drawing: its refit (dropping lost and repeated
// symbols), hiding, drawing, erase refusal, the symbol limit and its filing
// in DWG and DXF.

#include "MarksFixture.h"

#include "marks/QvActivityMarkData.h"

#include "acentdata/QvDwgFilter.h"
#include "arxbase/QvFunEnt.h"
#include "logicdata/UIFunction.h"

#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbIdMapping.h"
#include "arx/db/AcDbMemoryDwgFiler.h"
#include "arx/db/AcDbProxyEntity.h"
#include "arx/db/AcDbXrecord.h"
#include "arx/ed/AcEdInput.h"
#include "arx/ed/AcEdSelection.h"
#include "hooks/DragRecord.h"
#include "hooks/InputQueue.h"
#include "hooks/WorldDrawRecorder.h"
#include "support/EzdxfReport.h"
#include "support/IdArray.h"
#include "support/ScratchDir.h"

#include <fstream>
#include <iterator>
#include <string>

using namespace markstest;

namespace {

class AmManagerTest : public MarksTest {
protected:
    void SetUp() override
    {
        MarksTest::SetUp();
        setCorners(AcGePoint3d(0, 0, 0), AcGePoint3d(10000, 5000, 0));
        m_first = axisLine(AcGePoint3d(-3000, 2000, 0), AcGePoint3d(20000, 2000, 0), L"A");
        m_second = axisLine(AcGePoint3d(4000, -2000, 0), AcGePoint3d(4000, 9000, 0), L"1");
    }

    void add(AcDbObjectId owner, int kind = 0)
    {
        ASSERT_EQ(1, watcher().AddAm2CurAmManager(new CQvDbActivityMark(L"?", owner, kind)));
    }
    int refit()
    {
        int answer = -1;
        withManager([&](CQvDbAmManager& manager) { answer = manager.RefreshByScreen(); });
        return answer;
    }
    std::vector<CString> numbers()
    {
        std::vector<CString> texts;
        for (const Shown& s : symbols())
            texts.push_back(s.number);
        return texts;
    }

    AcDbObjectId m_first, m_second;
};

TEST_F(AmManagerTest, ARefitPlacesEverySymbolAtOneFiftiethOfTheViewHeight)
{
    add(m_first);
    add(m_second);
    EXPECT_EQ(1, refit());
    const std::vector<Shown> shown = symbols();
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ(CString(L"A"), shown[0].number);
    EXPECT_EQ(AcGePoint3d(100, 2000, 0), shown[0].position);
    EXPECT_EQ(AcGePoint3d(4000, 100, 0), shown[1].position);
    EXPECT_EQ(100.0, shown[1].radius);
    EXPECT_EQ(1, shown[1].visible);
}

TEST_F(AmManagerTest, RepeatedOwnersKeepTheirFirstSymbol)
{
    const struct {
        std::vector<int> owners; // 0 the first line, 1 the second
        std::vector<CString> left;
    } cases[] = {
        {{0, 0, 0}, {L"A"}},
        {{0, 1}, {L"A", L"1"}},
        {{1, 0, 0}, {L"1", L"A"}},
        {{0, 1, 0, 1}, {L"A", L"1"}},
    };
    for (const auto& c : cases) {
        watcher().ClearAllAmFromManager();
        for (int owner : c.owners)
            add(owner == 0 ? m_first : m_second);
        refit();
        EXPECT_EQ(c.left, numbers()) << c.owners.size() << " symbols";
    }
}

TEST_F(AmManagerTest, SymbolsOfErasedOrUntaggedLinesAreDropped)
{
    add(m_first);
    add(m_second);
    {
        TQvAcDbOpenAcTion<AcDbLine> open;
        AcDbLine* line = nullptr;
        ASSERT_EQ(Acad::eOk, open.OpenObject(line, m_second, AcDb::kForWrite));
        ASSERT_EQ(Acad::eOk, line->erase());
    }
    refit();
    EXPECT_EQ(std::vector<CString>{L"A"}, numbers());

    const AcDbObjectId plain = append(new AcDbLine(AcGePoint3d(-3000, 1000, 0), AcGePoint3d(20000, 1000, 0)));
    add(plain);
    refit();
    const std::vector<Shown> shown = symbols();
    ASSERT_EQ(2u, shown.size()) << "a curve without a tag stays";
    EXPECT_EQ(0, shown[1].visible) << "but shows nothing";
}

// A refit keeps the number it read from a line until the line, its tag or
// the records it owns change; then it reads the line again.
TEST_F(AmManagerTest, ARefitReadsALineAgainOnceItChanges)
{
    const auto renumber = [](AcDbObjectId line) {
        CQVEntBase tagger;
        tagger.SetAxisInfo(0x601, L"B", L"B");
        EXPECT_EQ(1, tagger.WriteAxisNum(line));
    };
    const auto rewriteRecord = [](AcDbObjectId line) {
        AcDbObjectId dictionaryId;
        qvaxistest::withEntity<AcDbEntity>(line, [&](const AcDbEntity& e) { dictionaryId = e.extensionDictionary(); });
        TQvAcDbOpenAcTion<AcDbDictionary> dictionary;
        AcDbDictionary* opened = nullptr;
        ASSERT_EQ(Acad::eOk, dictionary.OpenObject(opened, dictionaryId, AcDb::kForRead));
        AcDbXrecord* record = nullptr;
        ASSERT_EQ(Acad::eOk, opened->getAt(L"AXISNUM", record, AcDb::kForWrite));
        dictionary.CloseAction();
        resbuf* chain =
            acutBuildList(AcDb::kDxfInt32, 0x601, AcDb::kDxfXdAsciiString, L"B", AcDb::kDxfXdAsciiString, L"B", 0);
        EXPECT_EQ(Acad::eOk, record->setFromRbChain(chain));
        acutRelRb(chain);
        record->close();
    };
    const auto untag = [](AcDbObjectId line) {
        TQvAcDbOpenAcTion<AcDbLine> open;
        AcDbLine* opened = nullptr;
        ASSERT_EQ(Acad::eOk, open.OpenObject(opened, line, AcDb::kForWrite));
        resbuf* chain = acutBuildList(AcDb::kDxfRegAppName, L"GridA", 0);
        EXPECT_EQ(Acad::eOk, opened->setXData(chain));
        acutRelRb(chain);
    };
    const struct {
        const char* change;
        std::function<void(AcDbObjectId)> apply;
        std::vector<CString> numbers;
        int visible;
    } cases[] = {
        {"renumbered through its tag", renumber, {L"B"}, 1},
        {"its number record rewritten in place", rewriteRecord, {L"B"}, 1},
        {"its tag removed", untag, {L"A"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        watcher().ClearAllAmFromManager();
        const AcDbObjectId line = axisLine(AcGePoint3d(-3000, 3000, 0), AcGePoint3d(20000, 3000, 0), L"A");
        add(line);
        refit();
        ASSERT_EQ(std::vector<CString>{L"A"}, numbers());
        c.apply(line);
        refit();
        EXPECT_EQ(c.numbers, numbers());
        EXPECT_EQ(c.visible, symbols()[0].visible);
    }
}

TEST_F(AmManagerTest, ALineErasedAfterARefitLosesItsSymbolAtTheNext)
{
    add(m_first);
    add(m_second);
    refit();
    QvFun::ent::Erase(m_second, true);
    refit();
    EXPECT_EQ(std::vector<CString>{L"A"}, numbers());
}

TEST_F(AmManagerTest, AHiddenManagerDrawsAndRefitsNothing)
{
    add(m_first);
    refit();
    WorldDrawRecorder drawn;
    withManager([&](CQvDbAmManager& manager) { manager.worldDraw(&drawn); });
    EXPECT_EQ(1u, drawn.circles().size());

    watcher().ToggleHideAm();
    setCorners(AcGePoint3d(-5000, 0, 0), AcGePoint3d(5000, 5000, 0));
    EXPECT_EQ(0, refit());
    EXPECT_EQ(AcGePoint3d(100, 2000, 0), symbols()[0].position);
    drawn.clear();
    withManager([&](CQvDbAmManager& manager) { manager.worldDraw(&drawn); });
    EXPECT_TRUE(drawn.isEmpty());
}

TEST_F(AmManagerTest, OnlyAnAllowedEraseGoesThrough)
{
    add(m_first);
    withManager([](CQvDbAmManager& manager) {
        EXPECT_EQ(Acad::eNotApplicable, manager.erase());
        AcGeMatrix3d move;
        move.setToTranslation(AcGeVector3d(10, 0, 0));
        EXPECT_EQ(Acad::eNotApplicable, manager.transformBy(move));
        AcDbVoidPtrArray pieces;
        EXPECT_EQ(Acad::eOk, manager.explode(pieces));
        EXPECT_EQ(0, pieces.length());
        EXPECT_EQ(nullptr, manager.clone());
    });
    EXPECT_FALSE(watcher().GetAmManagerId().isErased());
    withManager([](CQvDbAmManager& manager) {
        manager.SetEraseAllowed(1);
        EXPECT_EQ(Acad::eOk, manager.erase());
    });
}

TEST_F(AmManagerTest, CopiesMakeNoSymbolOrManagerAndADragShowsThemAsTheyAre)
{
    add(m_first);
    const AcDbObjectId manager = watcher().GetAmManagerId();
    AcDbIdMapping mapping;
    ASSERT_EQ(Acad::eOk, db->deepCloneObjects(idArray({m_second, manager}), db->modelSpaceId(), mapping));
    AcDbIdPair pair(manager, AcDbObjectId(), false);
    EXPECT_FALSE(mapping.compute(pair) && !pair.value().isNull());
    EXPECT_EQ(1, managersInModelSpace());
    pair.setKey(m_second);
    EXPECT_TRUE(mapping.compute(pair) && pair.isCloned()) << "the line beside it is copied";

    CQvDbActivityMark mark(L"A", m_first, 0);
    AcDbObject* clone = &mark;
    withManager([&](CQvDbAmManager& open) { EXPECT_EQ(Acad::eOk, mark.deepClone(&open, clone, mapping)); });
    EXPECT_EQ(nullptr, clone);
    EXPECT_FALSE(mark.cloneMeForDragging());

    ads_name line, symbols, set = {0, 0};
    ASSERT_EQ(Acad::eOk, acdbGetAdsName(line, m_second));
    ASSERT_EQ(Acad::eOk, acdbGetAdsName(symbols, manager));
    ASSERT_EQ(RTNORM, acedSSAdd(line, nullptr, set));
    ASSERT_EQ(RTNORM, acedSSAdd(symbols, set, set));
    InputQueue::QueuePoint(AcGePoint3d(100, 0, 0));
    ads_point to;
    EXPECT_EQ(RTNORM, acedDragGen(set, L"\nTo point: ", 0, nullptr, to));
    acedSSFree(set);
    EXPECT_EQ(DragRecord::Cloned(), idArray({m_second}));
    EXPECT_EQ(DragRecord::DraggedItself(), idArray({manager}));
}

TEST(AmManagerLimitTest, NoMoreThanTheFiledCountIsTaken)
{
    QvCls::oth::CErrLog::Instance()->Clear();
    CQvDbAmManager manager;
    std::vector<CQvDbActivityMark*> many;
    for (int i = 0; i < CQvDbAmManager::kMaxMarks; ++i)
        many.push_back(new CQvDbActivityMark());
    EXPECT_EQ(1, manager.AddMarks(many));
    CQvDbActivityMark extra;
    EXPECT_EQ(0, manager.AddMark(&extra));
    EXPECT_EQ(CQvDbAmManager::kMaxMarks, manager.MarkCount());
    ASSERT_EQ(1u, QvCls::oth::CErrLog::Instance()->Messages().size());
    EXPECT_EQ(CString(L"Error in CQvDbAmManager: more than 65535 symbols"),
              QvCls::oth::CErrLog::Instance()->Messages()[0]);
}

// The manager's own record written by hand after its entity fields.
class AmManagerFilingTest : public AmManagerTest {
protected:
    static void entityFields(AcDbMemoryDwgFiler& filer)
    {
        CQvDbAmManager blank;
        blank.AcDbEntity::dwgOutFields(&filer);
    }
    static void record(AcDbMemoryDwgFiler& filer, const wchar_t* letter, Adesk::Int16 version = 1)
    {
        CQvActivityMarkData data(letter, AcDbObjectId(), 0);
        CQvDwgFilter wrapper(&filer);
        if (version == 1) {
            data.DwgOut(wrapper);
            return;
        }
        filer.writeInt16(version);
        filer.writeDouble(1.0);
    }
    static std::vector<CString> texts(const CQvDbAmManager& manager)
    {
        std::vector<CString> all;
        for (int i = 0; i < manager.MarkCount(); ++i)
            all.push_back(manager.MarkAt(i)->GetStoredText());
        return all;
    }
};

TEST_F(AmManagerFilingTest, WritesAndReadsBackEverySymbolAndTheHiddenState)
{
    add(m_first, 0);
    add(m_second, 1);
    add(axisLine(AcGePoint3d(-3000, 3000, 0), AcGePoint3d(20000, 3000, 0), L"B"), 0);
    refit();
    watcher().ToggleHideAm();
    AcDbMemoryDwgFiler filer(AcDb::kFileFiler);
    std::vector<CQvActivityMarkData> written;
    withManager([&](CQvDbAmManager& manager) {
        ASSERT_EQ(Acad::eOk, manager.dwgOutFields(&filer));
        for (int i = 0; i < manager.MarkCount(); ++i) {
            written.emplace_back();
            manager.MarkAt(i)->CopyToRecord(written.back());
        }
    });
    filer.rewind();
    CQvDbAmManager back;
    ASSERT_EQ(Acad::eOk, back.dwgInFields(&filer));
    EXPECT_EQ(1, back.GetHideAm());
    ASSERT_EQ(3, back.MarkCount());
    for (int i = 0; i < 3; ++i) {
        CQvActivityMarkData read;
        back.MarkAt(i)->CopyToRecord(read);
        EXPECT_EQ(written[i].m_strAm, read.m_strAm);
        EXPECT_EQ(written[i].m_ptAm, read.m_ptAm);
        EXPECT_EQ(written[i].m_dSize, read.m_dSize);
        EXPECT_EQ(written[i].m_hOwner, read.m_hOwner);
        EXPECT_EQ(written[i].m_nKind, read.m_nKind);
        EXPECT_EQ(written[i].m_bVisible, read.m_bVisible);
    }
}

TEST_F(AmManagerFilingTest, TheFirstFormReadsBackAndIsWrittenAsTheSecond)
{
    AcDbMemoryDwgFiler filer;
    entityFields(filer);
    filer.writeUInt16(1);
    filer.writeUInt16(2);
    filer.writeBool(false);
    for (const wchar_t* letter : {L"A", L"B"}) {
        CQvDbActivityMark mark(letter, m_first, 0);
        ASSERT_EQ(Acad::eOk, mark.dwgOutFields(&filer));
    }
    filer.rewind();
    CQvDbAmManager back;
    ASSERT_EQ(Acad::eOk, back.dwgInFields(&filer));
    EXPECT_EQ((std::vector<CString>{L"$A", L"$B"}), texts(back));

    AcDbMemoryDwgFiler again;
    ASSERT_EQ(Acad::eOk, back.dwgOutFields(&again));
    again.rewind();
    CQvDbAmManager skip;
    skip.AcDbEntity::dwgInFields(&again);
    Adesk::UInt16 version = 0;
    again.readUInt16(&version);
    EXPECT_EQ(2, version);
}

TEST_F(AmManagerFilingTest, ANewerManagerBecomesAProxyAndDamagedRecordsKeepWhatWasRead)
{
    AcDbMemoryDwgFiler newer;
    entityFields(newer);
    newer.writeUInt16(3);
    newer.rewind();
    CQvDbAmManager proxy;
    EXPECT_EQ(Acad::eMakeMeProxy, proxy.dwgInFields(&newer));

    // the second record is of an unknown version: the first stays, the third is not read
    AcDbMemoryDwgFiler unknown;
    entityFields(unknown);
    unknown.writeUInt16(2);
    unknown.writeUInt16(3);
    unknown.writeBool(true);
    record(unknown, L"$A");
    record(unknown, L"$B", 7);
    record(unknown, L"$C");
    unknown.rewind();
    CQvDbAmManager partial;
    partial.dwgInFields(&unknown);
    EXPECT_EQ(std::vector<CString>{L"$A"}, texts(partial));
    EXPECT_EQ(1, partial.GetHideAm());

    // a stream that ends after its first record
    AcDbMemoryDwgFiler shortStream;
    entityFields(shortStream);
    shortStream.writeUInt16(2);
    shortStream.writeUInt16(5);
    shortStream.writeBool(false);
    record(shortStream, L"$A");
    shortStream.rewind();
    CQvDbAmManager cut;
    cut.dwgInFields(&shortStream);
    EXPECT_EQ(std::vector<CString>{L"$A"}, texts(cut));
}

TEST_F(AmManagerFilingTest, ADxfDrawingKeepsTheSymbolsAndTheHiddenState)
{
    add(m_first);
    add(m_second, 1);
    refit();
    watcher().ToggleHideAm();
    ScratchDir dir;
    const CString path = dir.file(L"marks.dxf");
    ASSERT_EQ(Acad::eOk, db->dxfOut(path.GetString()));

    const EzdxfReport report = EzdxfReport::Read(path);
    ASSERT_TRUE(report.loaded()) << report.error();
    for (const std::string& line : report.errors())
        ADD_FAILURE() << "error: " << line;
    for (const std::string& line : report.fixes())
        ADD_FAILURE() << "fix: " << line;
    EXPECT_EQ(1, report.count("QVDBAMMANAGER", L"AmLayer"));

    AcDbDatabase back(false, true);
    ASSERT_EQ(Acad::eOk, back.dxfIn(path.GetString()));
    AcDbObjectId managerId;
    for (const AcDbObjectId& id : qvaxistest::modelSpace(&back))
        if (id.objectClass() == CQvDbAmManager::desc())
            managerId = id;
    ASSERT_FALSE(managerId.isNull());
    TQvAcDbOpenAcTion<CQvDbAmManager> open;
    CQvDbAmManager* manager = nullptr;
    ASSERT_EQ(Acad::eOk, open.OpenObject(manager, managerId, AcDb::kForRead));
    EXPECT_EQ(1, manager->GetHideAm());
    ASSERT_EQ(2, manager->MarkCount());
    EXPECT_EQ(CString(L"A"), manager->MarkAt(0)->GetMarkText());
    EXPECT_EQ(AcGePoint3d(100, 2000, 0), manager->MarkAt(0)->GetPosition());
    EXPECT_EQ(m_first.handle(), manager->MarkAt(0)->GetOwnerHandle());
    EXPECT_EQ(1, manager->MarkAt(1)->GetKind());
}

TEST_F(AmManagerFilingTest, ANewerManagerInADxfFileIsKeptAsAProxy)
{
    add(m_first);
    ScratchDir dir;
    const CString path = dir.file(L"marks.dxf");
    ASSERT_EQ(Acad::eOk, db->dxfOut(path.GetString()));
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The stream starts with its version, a tagged 16-bit 2: make it 3.
    const std::size_t record = text.find("\nQVDBAMMANAGER\n", text.find("ENTITIES"));
    const std::size_t chunk = text.find("\n310\n", record);
    ASSERT_NE(std::string::npos, chunk);
    ASSERT_EQ("050200", text.substr(chunk + 5, 6));
    text.replace(chunk + 5, 6, "050300");
    const CString newer = dir.file(L"newer.dxf");
    std::ofstream(newer.ToUtf8(), std::ios::binary) << text;

    AcDbDatabase back(false, true);
    ASSERT_EQ(Acad::eOk, back.dxfIn(newer.GetString()));
    int proxies = 0, managers = 0;
    for (const AcDbObjectId& id : qvaxistest::modelSpace(&back)) {
        proxies += id.objectClass() == AcDbProxyEntity::desc() ? 1 : 0;
        managers += id.objectClass() == CQvDbAmManager::desc() ? 1 : 0;
    }
    EXPECT_EQ(1, proxies);
    EXPECT_EQ(0, managers);
}

} // namespace
