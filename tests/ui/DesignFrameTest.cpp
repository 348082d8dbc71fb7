// The design frame around its pages: storing a grid in the project, the
// hint line, the floor choice, the stored-grid picker, and the insertion of
// a confirmed grid into the current drawing and the chosen floors.

#include "support/QVAxisTestFixture.h"
#include "support/ScratchDir.h"

#include "shell/CmdsAxisCommands.h"
#include "ui/AxisMessages.h"
#include "ui/DlgAxisProperty.h"

#include "arxbase/QvLayer.h"
#include "base/ErrLog.h"
#include "dataset/NDataModelDataSet.h"
#include "logicdata/UIFunction.h"
#include "project/AccessProject_AxisTable.h"
#include "project/AccessProject_FloorTable.h"
#include "project/AccessProject_ProjectInfoTable.h"
#include "project/WQComponentManager.h"
#include "vectorview/VectorView.h"
#include "wqui/WQ_UIFunction.h"

#include "kernel/GjOp.h"
#include "kernel/RegistOpSingle.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbDimension.h"
#include "arx/db/AcDbIdMapping.h"
#include "arx/db/AcDbLayerTableRecord.h"
#include "arx/db/AcDbLine.h"
#include "hooks/CommandLine.h"
#include "hooks/DialogDriver.h"
#include "mfc/ListBox.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

namespace {

// The stored rows as "id name", in id order.
std::vector<CString> storedRows()
{
    // The table hands over a data set that this function has to free, hence the unique_ptr.
    // Nothing is sorted here: the order is the one the data set arrives in, and the tests compare
    // it as it stands.
    CAccessProject_AxisTable table;
    std::unique_ptr<NDataModelDataSet> rows(table.GetDataSet());
    std::vector<CString> names;
    // Data set rows count from 1, so the bound is inclusive. A null data set ends the loop before
    // its first pass and reads like an empty table.
    for (int row = 1; rows && row <= rows->GetRowCount(); ++row)
        names.push_back(rows->GetAsString(L"id", row) + L" " + rows->GetAsString(L"name", row));
    return names;
}

// Writes a row past the frame, so that a test can pick the id itself, leave gaps or store out of
// order. A failing ASSERT only leaves this helper; the calling test runs on.
void storeRow(int id, const CString& text)
{
    CAccessProject_AxisTable table;
    std::unique_ptr<NDataModelDataSet> rows(table.GetDataSet());
    // The fields go to the row number that InsertRow returns, so the helper needs no assumption
    // about where the new row lands.
    const int row = rows->InsertRow(0);
    CString name;
    name.Format(L"轴网%d", id);
    rows->SetAsInteger(L"id", row, id);
    rows->SetAsString(L"name", row, name);
    rows->SetAsString(L"axisxml", row, text);
    ASSERT_EQ(table.SaveDataSet(rows.get()), 1);
}

// CArray counts from 0, unlike the data set rows above. A std::vector can be compared in one
// EXPECT_EQ, which also prints both lists when they differ.
std::vector<int> toVector(const CArray<int>& ids)
{
    std::vector<int> out;
    for (int i = 0; i < ids.GetSize(); ++i)
        out.push_back(ids[i]);
    return out;
}

// The lookup in the permanent handle map yields the real window object or null, never a temporary
// CWnd, so the dynamic_cast can tell a preview from another control. The -1 keeps a missing
// preview apart from an empty one: it fails a check for 0 as well as a check for more than 0.
int previewCount(HWND dialog)
{
    auto* view = dynamic_cast<CVectorView*>(CWnd::FromHandlePermanent(DialogDriver::FindControl(dialog, 228)));
    return view != nullptr ? view->GetDocument()->GetCount() : -1;
}

// The layer name is compared whole, so entities on "QV_轴网dim" are not counted for "QV_轴网".
int entityCount(AcDbDatabase* db, const CString& layer)
{
    int count = 0;
    const AcDbObjectIdArray ids = qvaxistest::modelSpace(db);
    for (int i = 0; i < ids.length(); ++i)
        count += qvaxistest::layerOf(ids[i]) == layer ? 1 : 0;
    return count;
}

// Each test begins with an open frame and empty logs. The message boxes and queued floor choices
// are static state that outlasts a test, so they are cleared on the way in and on the way out.
class DesignFrame : public qvaxistest::DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        MessageBoxLog::Clear();
        WQ_UIFunction::ClearFloorChoices();
        Open();
    }
    void TearDown() override
    {
        // The dialog is closed while the command object that holds it still exists; only then is
        // that object released. The drawing goes last, in the reverse order of SetUp.
        CCmdsAxisCommands::Instance()->CloseDesignDialog();
        CCmdsAxisCommands::Release();
        DialogDriver::Reset();
        MessageBoxLog::Clear();
        WQ_UIFunction::ClearFloorChoices();
        DrawingTest::TearDown();
    }
    // Also called in the middle of a test, after a confirmed frame has closed: the pointer has to
    // be fetched again, because the old frame no longer has a window.
    void Open()
    {
        CCmdsAxisCommands::Instance()->ShowAxis();
        frame = CCmdsAxisCommands::Instance()->GetDesignDialog();
        ASSERT_NE(frame, nullptr);
        DialogDriver::Pump();
    }
    void click(int id) { DialogDriver::Click(DialogDriver::FindControl(frame->m_hWnd, id)); }
    CString lineText()
    {
        CString text;
        frame->LinePage().GetLineRecord()->SaveToXML(text);
        return text;
    }

    // Borrowed from the command object and never deleted here. Tests ask it for GetSafeHwnd after
    // it has closed, so the object has to outlive its window until the next ShowAxis or Release.
    CDlgAxisProperty* frame = nullptr;
};

} // namespace

TEST_F(DesignFrame, AStoredGridTakesTheNextIdAndIsNamedByIt)
{
    frame->StoreAxisInProject();
    EXPECT_EQ(storedRows(), std::vector<CString>{L"1 轴网1"});
    // The gap tells the numbering rules apart: with ids 1 and 5 stored, the next is 6, the highest
    // plus one, and not 2 (the first free) or 3 (the row count plus one).
    storeRow(5, lineText());
    frame->StoreAxisInProject();
    EXPECT_EQ(storedRows(), (std::vector<CString>{L"1 轴网1", L"5 轴网5", L"6 轴网6"}));
}

TEST_F(DesignFrame, EachPageKeepsItsOwnHint)
{
    CString hint = L"  \n开间为空";
    // The hint travels as the address of a local string. That works because SendMessage returns
    // only after the frame has handled it; a posted message could find the string gone.
    frame->SendMessage(WM_AXISPAGE_HINT, 0, reinterpret_cast<LPARAM>(&hint));
    EXPECT_EQ(DialogDriver::GetText(DialogDriver::FindControl(frame->m_hWnd, 265)), L"提示:开间为空");
    // The other page has raised no hint, so the label goes empty. Returning with 250 brings the
    // first text back, which shows that hints are kept by page and not just in the label.
    click(251);
    EXPECT_EQ(DialogDriver::GetText(DialogDriver::FindControl(frame->m_hWnd, 265)), L"");
    click(250);
    EXPECT_EQ(frame->HintText(), L"提示:开间为空");
    // Blanks alone are trimmed to nothing, and then the prefix has to go too, instead of standing
    // there without a text.
    CString blanks = L"   ";
    frame->SendMessage(WM_AXISPAGE_HINT, 0, reinterpret_cast<LPARAM>(&blanks));
    EXPECT_EQ(DialogDriver::GetText(DialogDriver::FindControl(frame->m_hWnd, 265)), L"");
}

TEST_F(DesignFrame, FloorsChosenTwiceAreHeldOnceInTheOrderOfFirstChoice)
{
    CArray<int> first;
    first.Add(1);
    first.Add(2);
    CArray<int> second;
    second.Add(3);
    second.Add(2);
    // Both choices wait in the queue, and each click takes one. The first gives 1 and 2; the
    // second offers 3 and 2, of which only 3 is new, so the result is 1, 2, 3.
    WQ_UIFunction::QueueFloorChoice(first);
    WQ_UIFunction::QueueFloorChoice(second);
    click(215);
    click(215);
    click(215); // a cancelled chooser adds nothing
    CArray<int> chosen;
    EXPECT_EQ(toVector(frame->CopyChosenFloors(chosen)), (std::vector<int>{1, 2, 3}));
}

TEST_F(DesignFrame, ThePickerListsByIdPreviewsTheSelectionAndSavesDeletionsOnlyOnOk)
{
    CAxisXML_Line grid = qvaxistest::straightGrid();
    CString text;
    grid.SaveToXML(text);
    // Stored out of order on purpose: a list of 1, 3, 5 then proves sorting by id and not by time
    // of storing.
    for (int id : {5, 1, 3})
        storeRow(id, text);

    std::vector<CString> listed;
    // The picker is modal, so the click on 258 returns only after it has closed. Its steps must
    // therefore be queued first, and they run inside that click, before the checks on the captured
    // list.
    DialogDriver::QueueModal([&](HWND picker) {
        auto* list = dynamic_cast<CListBox*>(CWnd::FromHandlePermanent(DialogDriver::FindControl(picker, 259)));
        ASSERT_NE(list, nullptr);
        CString items;
        for (int i = 0; i < list->GetCount(); ++i) {
            CString item;
            list->GetText(i, item);
            items += item + L" ";
        }
        // One entry is added for each run of this handler, so the later comparison also fails if
        // the picker never opened.
        listed.push_back(items);
        EXPECT_GT(previewCount(picker), 0) << "the first grid is previewed at once";
        DialogDriver::Click(DialogDriver::FindControl(picker, 257)); // 删除 轴网1
        EXPECT_GT(previewCount(picker), 0) << "the grid now selected is on show";
        // The index counts from 0 among the grids that remain. After the first deletion these are
        // 3 and 5, so 1 means 轴网5.
        DialogDriver::ChooseItem(DialogDriver::FindControl(picker, 259), 1);
        DialogDriver::Click(DialogDriver::FindControl(picker, 257)); // 删除 轴网5, the last
        EXPECT_EQ(previewCount(picker), 0) << "nothing selected, nothing on show";
        DialogDriver::Click(DialogDriver::FindControl(picker, 2)); // 取消
    });
    click(258);
    EXPECT_EQ(listed, std::vector<CString>{L"轴网1 轴网3 轴网5 "});
    EXPECT_EQ(storedRows().size(), 3u) << "a cancel discards the deletions";

    DialogDriver::QueueModal([](HWND picker) {
        DialogDriver::Click(DialogDriver::FindControl(picker, 257)); // 删除 轴网1, 轴网3 selected
        DialogDriver::Click(DialogDriver::FindControl(picker, 1));   // 确定
    });
    click(258);
    EXPECT_EQ(storedRows(), (std::vector<CString>{L"3 轴网3", L"5 轴网5"}));
    // The default page also begins at 1, but its depth ends at B. Only the C of the next check
    // tells the loaded grid from an untouched page.
    EXPECT_NE(frame->LinePage().GetSideText(0).Find(L"qsaxis=\"1\""), -1);
    EXPECT_NE(frame->LinePage().GetSideText(1).Find(L"zzaxis=\"C\""), -1) << "the picked grid is loaded";
}

// Adds a project on disk with one floor for each way a copy can go. The floor table holds bare
// file names, which are resolved against the project's folder, so the drawings are placed in that
// same folder.
class DesignInsertion : public DesignFrame {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        // The frame is already open when the project is exchanged below, so these tests rely on it
        // looking up the project at the time of a click.
        DesignFrame::SetUp();
        ASSERT_EQ(CProjectDatabase::Open(folder.file(L"project.db")), 1);
        CAccessProject_FloorTable floors;
        floors.SetFloor(2, L"二层", L"2.dxf");
        floors.SetFloor(3, L"三层", L"3.dxf");
        floors.SetFloor(4, L"四层", L"4.dxf");
        // Remembered before the second document is added, so that it can be made current again:
        // the grid must go into the fixture's own drawing, the one the tests count in as db.
        current = acDocManager->curDocument();
        // Floor 2 is open as a document, floor 3 has no drawing, floor 4 is a file.
        auto* second = new AcDbDatabase();
        openFloor = second;
        acDocManager->addDocument(second, true, folder.file(L"2.dxf"));
        acDocManager->setCurDocument(current);
        AcDbDatabase fourth;
        // An empty drawing is written, so whatever is found in this file later must come from the
        // insertion.
        ASSERT_EQ(fourth.dxfOut(folder.file(L"4.dxf").GetString()), Acad::eOk);
        CWQComponentManager::Instance()->SetCurFloorID(1);
        // Cleared as the last step, because a test counts the logged messages exactly and the
        // setup must not add to them.
        QvCls::oth::CErrLog::Instance()->Clear();
    }
    void TearDown() override
    {
        // The frame is closed while its project is still open. After that an in-memory project
        // takes over, so the next test does not start on the file in this folder.
        DesignFrame::TearDown();
        CProjectDatabase::OpenInMemory();
    }
    void chooseFloors(std::initializer_list<int> ids)
    {
        CArray<int> floors;
        for (int id : ids)
            floors.Add(id);
        WQ_UIFunction::QueueFloorChoice(floors);
        click(215);
    }

    ScratchDir folder;
    AcApDocument* current = nullptr;
    AcDbDatabase* openFloor = nullptr;
};

TEST_F(DesignInsertion, TheGridGoesIntoTheCurrentDrawingAndTheChosenFloors)
{
    // Floor 1 is chosen although it is the current one. If it got the grid a second time, the
    // count in the current drawing would be twice that of floor 2 and the comparison below would
    // fail.
    chooseFloors({1, 2, 3, 4});
    click(264); // 确定
    EXPECT_EQ(frame->GetSafeHwnd(), nullptr);
    EXPECT_EQ(CCmdsAxisCommands::Instance()->GetDlgShown(), 0);
    EXPECT_EQ(storedRows(), std::vector<CString>{L"1 轴网1"});
    EXPECT_EQ(CAccessProject_ProjectInfoTable().GetProject_FirstAxisFloorID(), 1);

    // The current drawing is the measure for the copies, so the test need not know how many
    // entities a default grid has. The check for more than 0 keeps two empty drawings from passing
    // as equal.
    const int drawn = entityCount(db, L"QV_轴网");
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(entityCount(openFloor, L"QV_轴网"), drawn) << "the open floor got the copy";
    EXPECT_EQ(QvLayer::IsLayerLocked(openFloor, L"QV_轴网"), 1);
    // The setup gave the document this name but never wrote the file, so its existence would prove
    // a save.
    EXPECT_FALSE(std::filesystem::exists(folder.file(L"2.dxf").ToUtf8())) << "an open drawing is not saved";

    EXPECT_TRUE(std::filesystem::exists(folder.file(L"4.bak").ToUtf8()));
    // Built without the default contents and without a document, as a database must be when a
    // whole drawing is read into it.
    AcDbDatabase fourth(false, true);
    ASSERT_EQ(fourth.dxfIn(folder.file(L"4.dxf").GetString()), Acad::eOk);
    EXPECT_EQ(entityCount(&fourth, L"QV_轴网"), drawn);
    EXPECT_EQ(QvLayer::IsLayerLocked(&fourth, L"QV_轴网"), 1);

    EXPECT_NE(CommandLine::Transcript().Find(L"\n 楼层3的图形未能更新"), -1);
    // Exactly one entry: the floor without a drawing is reported, and floors 1, 2 and 4 add
    // nothing to the log.
    ASSERT_EQ(QvCls::oth::CErrLog::Instance()->Messages().size(), 1u);
    EXPECT_EQ(QvCls::oth::CErrLog::Instance()->Messages()[0], L"\n 楼层3的图形未能更新");
}

namespace {

// A component operation of the kernel that notes the clones it is told of.
class CloneWitness : public CGjOp {
public:
    int AfterCloneToDb(AcDbIdMapping& mapping) override
    {
        AcDbDatabase* db = nullptr;
        mapping.destDb(db);
        told.push_back(db);
        return 1;
    }
    // Holds one entry for each call, repeats included, so a second notice for the same drawing
    // would show up. The pointers are only compared, never followed.
    std::vector<AcDbDatabase*> told;
};

// The names of the dimension styles the model space's dimensions use, and
// whether each style is of the dimension's own database.
std::set<CString> dimensionStyles(AcDbDatabase* db)
{
    // A set, because many dimensions share a style and their order in model space does not matter.
    std::set<CString> names;
    const AcDbObjectIdArray ids = qvaxistest::modelSpace(db);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbDimension* dimension = nullptr;
        // Opening a line or an arc as a dimension fails, which is how other entities are passed
        // over. Nothing was opened then, so there is nothing to close.
        if (acdbOpenObject(dimension, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        const AcDbObjectId style = dimension->dimensionStyle();
        dimension->close();
        AcDbDimStyleTableRecord* record = nullptr;
        // A style of the source drawing would have the right name as well, so comparing names
        // alone could not reveal a dimension that still points into the wrong database.
        EXPECT_EQ(style.database(), db);
        if (acdbOpenObject(record, style, AcDb::kForRead) == Acad::eOk) {
            CString name;
            record->getName(name);
            names.insert(name);
            record->close();
        }
    }
    return names;
}

bool hasBlock(AcDbDatabase* db, const wchar_t* name)
{
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    const bool has = blocks->has(name);
    // Closed before returning, since a table left open for reading would block a later opening for
    // writing.
    blocks->close();
    return has;
}

} // namespace

TEST_F(DesignInsertion, FloorCopiesAreClonedWithTheirStylesAndBlocksAndTheKernelIsToldOnce)
{
    CloneWitness witness;
    ASSERT_EQ(CRegistOpSingle::RegistMe(-77, &witness), 1);
    chooseFloors({2, 3});
    click(264); // 确定
    // The registry holds the address of a local object, so it is taken out right after the click,
    // before any check can leave the test.
    CRegistOpSingle::UnRegistMe(-77, &witness);

    EXPECT_EQ(witness.told, std::vector<AcDbDatabase*>{openFloor}) << "floor 3 has no drawing to copy into";
    // Needed ahead of the comparison, because two empty sets would be equal as well.
    EXPECT_FALSE(dimensionStyles(db).empty());
    EXPECT_EQ(dimensionStyles(openFloor), dimensionStyles(db));
    for (const wchar_t* block : {L"DimJJ_Arrow_Axis", L"_ARCHTICK"})
        EXPECT_TRUE(hasBlock(openFloor, block) && hasBlock(db, block)) << block;
    for (const wchar_t* layer : {L"QV_轴网", L"QV_轴网dim"}) {
        EXPECT_EQ(entityCount(openFloor, layer), entityCount(db, layer)) << layer;
        EXPECT_EQ(QvLayer::IsLayerLocked(openFloor, layer), 1) << layer;
    }
}

TEST_F(DesignInsertion, TheFirstGridStaysInPlaceAndALaterOneIsDragged)
{
    // No point is queued for the first insertion, so it has to finish without asking for one.
    click(264);
    const int first = entityCount(db, L"QV_轴网");
    EXPECT_EQ(CAccessProject_ProjectInfoTable().GetProject_FirstAxisFloorID(), 1);

    // Only the floor number changes, not the drawing. Both grids therefore end up in db and the
    // count doubles, while the first axis floor keeps the value 1 from the first insertion.
    CWQComponentManager::Instance()->SetCurFloorID(4);
    Open();
    InputQueue::QueuePoint(AcGePoint3d(50000, 0, 0)); // the drop point of the drag
    click(264);
    EXPECT_EQ(InputQueue::Pending(), 0) << "the drag took its point";
    EXPECT_EQ(entityCount(db, L"QV_轴网"), 2 * first);
    EXPECT_EQ(CAccessProject_ProjectInfoTable().GetProject_FirstAxisFloorID(), 1);
    EXPECT_EQ(storedRows(), (std::vector<CString>{L"1 轴网1", L"2 轴网2"}));
    // The current floor belongs to a shared object that outlives this test, so it is set back.
    CWQComponentManager::Instance()->SetCurFloorID(1);
}

namespace {

// After a successful append the database owns the entity: it is closed, not deleted, and the id is
// what remains for the picks.
AcDbObjectId appendEntity(AcDbEntity* entity)
{
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(entity, id), 1);
    entity->close();
    return id;
}

} // namespace

TEST_F(DesignFrame, TheAngleBetweenTwoLinesRefusesArcsAndFoldsIntoARightAngle)
{
    const AcDbObjectId first = appendEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    const double a = 2.0943951023931953; // 120 degrees
    const AcDbObjectId second =
        appendEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100 * std::cos(a), 100 * std::sin(a), 0)));
    const AcDbObjectId arc = appendEntity(new AcDbArc(AcGePoint3d(500, 0, 0), 50, 0, 1));
    const AcDbObjectId backwards = appendEntity(new AcDbLine(AcGePoint3d(100, 10, 0), AcGePoint3d(0, 10, 0)));

    InputQueue::QueuePick(first, AcGePoint3d(50, 0, 0));
    // This pick is refused with a message and the next one takes its place, so three queued picks
    // yield two lines. The angle of 120 degrees is folded to 180 - 120 = 60.
    InputQueue::QueuePick(arc, AcGePoint3d(550, 0, 0));
    InputQueue::QueuePick(second, AcGePoint3d(0, 0, 0));
    double value = -1.0;
    EXPECT_EQ(frame->MeasureAngleOfLines(&value), 1);
    EXPECT_NEAR(value, 1.0471975511965976, 1e-9) << "120 degrees read as 60";
    ASSERT_EQ(MessageBoxLog::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLog::Boxes()[0].text, L"不能选择有弧线段,请继续!");

    InputQueue::QueuePick(first, AcGePoint3d(50, 0, 0));
    // The directions differ by 180 degrees, which must fold to 0 and not come out as pi.
    InputQueue::QueuePick(backwards, AcGePoint3d(50, 10, 0));
    EXPECT_EQ(frame->MeasureAngleOfLines(&value), 1);
    EXPECT_NEAR(value, 0.0, 1e-9) << "parallel lines drawn in opposite directions";

    // A folded angle is at most pi/2, about 1.57, so 7.0 cannot be a result. Finding it again
    // proves that the cancelled call did not write.
    value = 7.0;
    InputQueue::QueuePick(first, AcGePoint3d(50, 0, 0));
    InputQueue::QueueCancel();
    EXPECT_EQ(frame->MeasureAngleOfLines(&value), 0);
    EXPECT_EQ(value, 7.0) << "a cancel leaves the angle";
}

TEST_F(DesignFrame, ShowAxisKeepsAnOpenFrameAndMakesANewOneAfterCancel)
{
    CCmdsAxisCommands::Instance()->ShowAxis();
    EXPECT_EQ(CCmdsAxisCommands::Instance()->GetDesignDialog(), frame);
    DialogDriver::Click(DialogDriver::FindControl(frame->m_hWnd, 2)); // the page's 取消
    EXPECT_EQ(frame->GetSafeHwnd(), nullptr);
    EXPECT_EQ(CCmdsAxisCommands::Instance()->GetDlgShown(), 0);
    CCmdsAxisCommands::Instance()->ShowAxis();
    // Only the window is checked. A new object may receive the address of the old one, so
    // comparing the pointers would prove nothing.
    EXPECT_NE(CCmdsAxisCommands::Instance()->GetDesignDialog()->GetSafeHwnd(), nullptr);
    EXPECT_EQ(CCmdsAxisCommands::Instance()->GetDlgShown(), 1);
}

TEST_F(DesignFrame, EscapeNeverClosesTheFrame)
{
    // Windows dialogs turn Escape into the cancel command, the same id 2 that closes the frame in
    // the test before. The focus is put on a control inside the frame so that the key really takes
    // that route.
    DialogDriver::Focus(DialogDriver::FindControl(frame->m_hWnd, 232));
    DialogDriver::PressKey(VK_ESCAPE);
    EXPECT_NE(frame->GetSafeHwnd(), nullptr);
    EXPECT_EQ(CCmdsAxisCommands::Instance()->GetDlgShown(), 1);
}
