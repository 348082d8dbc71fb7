// One floating symbol: its text, drawing, filing (both forms) and the edits
// it refuses; its placement from its owner line in a drawing.

#include "MarksFixture.h"

#include "marks/QvActivityMarkData.h"

#include "acentdata/QvDwgFilter.h"
#include "logicdata/UIFunction.h"

#include "arx/db/AcDbMemoryDwgFiler.h"
#include "hooks/WorldDrawRecorder.h"

#include <cmath>

using namespace markstest;

namespace {

// A symbol with every filed field set away from its default.
CQvDbActivityMark* fullMark()
{
    CQvActivityMarkData record;
    record.m_dSize = 42.5;
    record.m_strAm = L"$B";
    record.m_ptAm = AcGePoint3d(10, 20, 0);
    record.m_hOwner = AcDbHandle(0x2A);
    record.m_nKind = 1;
    record.m_bVisible = 1;
    record.m_bSuppressed = 1;
    record.m_bEraseAllowed = 1;
    return CQvDbActivityMark::CreateFromRecord(record);
}

CQvActivityMarkData recordOf(const CQvDbActivityMark& mark)
{
    CQvActivityMarkData record;
    mark.CopyToRecord(record);
    return record;
}

void expectSameRecord(const CQvActivityMarkData& a, const CQvActivityMarkData& b)
{
    EXPECT_EQ(a.m_dSize, b.m_dSize);
    EXPECT_EQ(a.m_strAm, b.m_strAm);
    EXPECT_EQ(a.m_ptAm, b.m_ptAm);
    EXPECT_EQ(a.m_hOwner, b.m_hOwner);
    EXPECT_EQ(a.m_nKind, b.m_nKind);
    EXPECT_EQ(a.m_bVisible, b.m_bVisible);
    EXPECT_EQ(a.m_bSuppressed, b.m_bSuppressed);
    EXPECT_EQ(a.m_bEraseAllowed, b.m_bEraseAllowed);
}

// The older entity form: seven fields, a text without "$", then a sentinel.
void writeOlderForm(AcDbMemoryDwgFiler& filer, const wchar_t* text)
{
    CQvDbActivityMark blank;
    blank.AcDbEntity::dwgOutFields(&filer);
    filer.writeBool(true);
    filer.writeBool(false);
    filer.writeBool(false);
    filer.writeDouble(30.0);
    filer.writePoint3d(AcGePoint3d(1, 2, 0));
    filer.writeString(text);
    filer.writeHandle(AcDbHandle(0x10));
    filer.writeInt32(777); // whatever follows the record
}

TEST(ActivityMarkTest, TheLetterIsStoredAfterADollarAndShownWithout)
{
    CQvDbActivityMark mark(L"12", AcDbObjectId(), 0);
    EXPECT_EQ(CString(L"$12"), mark.GetStoredText());
    EXPECT_EQ(CString(L"12"), mark.GetMarkText());
    CQvActivityMarkData record;
    record.m_strAm = L"A$";
    mark.CopyFromRecord(record);
    EXPECT_EQ(CString(L"A$"), mark.GetMarkText());
}

TEST(ActivityMarkTest, DrawsACircleAndItsLetterCentredOnTheEstimate)
{
    CQvActivityMarkData record;
    record.m_dSize = 50.0;
    record.m_strAm = L"$12";
    record.m_ptAm = AcGePoint3d(1000, 2000, 0);
    record.m_bVisible = 1;
    std::unique_ptr<CQvDbActivityMark> mark(CQvDbActivityMark::CreateFromRecord(record));
    WorldDrawRecorder drawn;
    EXPECT_TRUE(mark->worldDraw(&drawn));
    ASSERT_EQ(1u, drawn.circles().size());
    EXPECT_EQ(AcGePoint3d(1000, 2000, 0), drawn.circles()[0].center);
    EXPECT_EQ(50.0, drawn.circles()[0].radius);
    EXPECT_EQ(7, drawn.circles()[0].color);
    ASSERT_EQ(1u, drawn.texts().size());
    const WorldDrawRecorder::Text& text = drawn.texts()[0];
    EXPECT_EQ(CString(L"12"), text.text);
    EXPECT_DOUBLE_EQ(55.0, text.height);
    EXPECT_NEAR(1000.0 - 33.99, text.position.x, 0.01);
    EXPECT_DOUBLE_EQ(2000.0 - 27.5, text.position.y);
    EXPECT_EQ(3, text.color);
    EXPECT_EQ(AcGeVector3d::kXAxis, text.direction);

    record.m_bVisible = 0;
    mark->CopyFromRecord(record);
    drawn.clear();
    EXPECT_TRUE(mark->worldDraw(&drawn));
    EXPECT_TRUE(drawn.isEmpty());
}

TEST(ActivityMarkTest, FilesEveryFieldAndReadsBackVersionOne)
{
    std::unique_ptr<CQvDbActivityMark> mark(fullMark());
    AcDbMemoryDwgFiler filer;
    ASSERT_EQ(Acad::eOk, mark->dwgOutFields(&filer));
    filer.rewind();
    CQvDbActivityMark back;
    ASSERT_EQ(Acad::eOk, back.dwgInFields(&filer));
    expectSameRecord(recordOf(*mark), recordOf(back));
    EXPECT_EQ(1, back.GetVersion());
    EXPECT_TRUE(filer.atEnd());
}

TEST(ActivityMarkTest, ATextWithoutTheDollarIsFiledWithIt)
{
    CQvActivityMarkData record;
    record.m_strAm = L"C"; // as an older record may hold it
    std::unique_ptr<CQvDbActivityMark> mark(CQvDbActivityMark::CreateFromRecord(record));
    AcDbMemoryDwgFiler filer;
    ASSERT_EQ(Acad::eOk, mark->dwgOutFields(&filer));
    filer.rewind();
    CQvDbActivityMark back;
    ASSERT_EQ(Acad::eOk, back.dwgInFields(&filer));
    EXPECT_EQ(CString(L"$C"), back.GetStoredText());
    EXPECT_TRUE(filer.atEnd());
}

TEST(ActivityMarkTest, AnOlderRecordEndsAfterItsSeventhField)
{
    for (const wchar_t* text : {L"B", L"B$1"}) {
        AcDbMemoryDwgFiler filer;
        writeOlderForm(filer, text);
        filer.rewind();
        CQvDbActivityMark back;
        ASSERT_EQ(Acad::eOk, back.dwgInFields(&filer)) << CString(text).GetString();
        EXPECT_EQ(CString(L"$") + text, back.GetStoredText());
        EXPECT_EQ(1, back.GetVersion());
        EXPECT_EQ(0, back.GetEraseAllowed());
        EXPECT_EQ(1, back.IsVisible());
        EXPECT_EQ(30.0, back.GetRadius());
        Adesk::Int32 next = 0;
        filer.readInt32(&next);
        EXPECT_EQ(777, next) << "exactly seven fields consumed";
    }
}

TEST(ActivityMarkTest, EntityFieldsThatDoNotReadAreShownAndAnswered)
{
    MessageBoxLog::Clear();
    AcDbMemoryDwgFiler empty;
    CQvDbActivityMark mark;
    EXPECT_NE(Acad::eOk, mark.dwgInFields(&empty));
    CQvDbAmManager manager;
    AcDbMemoryDwgFiler alsoEmpty;
    EXPECT_NE(Acad::eOk, manager.dwgInFields(&alsoEmpty));
    ASSERT_EQ(2u, MessageBoxLog::Boxes().size());
    EXPECT_EQ(CString(L"error dwginfields a1"), MessageBoxLog::Boxes()[0].text);
    EXPECT_EQ(CString(L"error dwginfields a2"), MessageBoxLog::Boxes()[1].text);
    EXPECT_EQ(CString(), MessageBoxLog::Boxes()[1].caption);
    MessageBoxLog::Clear();
}

TEST(ActivityMarkTest, ValueRecordsRoundTripAndRefuseOtherVersions)
{
    std::unique_ptr<CQvDbActivityMark> mark(fullMark());
    const CQvActivityMarkData written = recordOf(*mark);
    AcDbMemoryDwgFiler filer;
    CQvDwgFilter out(&filer);
    EXPECT_EQ(1, written.DwgOut(out));
    filer.rewind();
    CQvActivityMarkData back;
    CQvDwgFilter in(&filer);
    EXPECT_EQ(1, back.DwgIn(in));
    expectSameRecord(written, back);
    EXPECT_EQ(1, back.IsEqual(written));

    AcDbMemoryDwgFiler newer;
    newer.writeInt16(2);
    newer.writeDouble(9.0);
    newer.rewind();
    CQvActivityMarkData untouched;
    CQvDwgFilter newerIn(&newer);
    EXPECT_EQ(0, untouched.DwgIn(newerIn));
    EXPECT_EQ(0.0, untouched.m_dSize);
    double next = 0.0;
    newer.readDouble(&next);
    EXPECT_EQ(9.0, next) << "nothing read beyond the version";
}

TEST(ActivityMarkTest, RecordsAreEqualByTextExactlyAndPointWithinOne)
{
    CQvActivityMarkData a(L"A", AcDbObjectId(), 0), b(L"A", AcDbObjectId(), 1);
    b.m_ptAm = AcGePoint3d(0.6, 0.6, 0);
    EXPECT_EQ(1, a.IsEqual(b));
    b.m_ptAm = AcGePoint3d(1.0, 0.5, 0);
    EXPECT_EQ(0, a.IsEqual(b));
    b.m_ptAm = AcGePoint3d();
    b.m_strAm = L"a";
    EXPECT_EQ(0, a.IsEqual(b));
    EXPECT_EQ(0, a.Dump().Find(L"\n CQvActivityMarkData:\n\nm_strAm（AM显示的字母）:A\nm_ptAm （AM的基点）:"));
}

TEST(ActivityMarkTest, RefusesMovesGripsAndCopies)
{
    std::unique_ptr<CQvDbActivityMark> mark(fullMark());
    AcGeMatrix3d move;
    move.setToTranslation(AcGeVector3d(5, 0, 0));
    EXPECT_EQ(Acad::eNotApplicable, mark->transformBy(move));
    EXPECT_EQ(AcGePoint3d(10, 20, 0), mark->GetPosition());
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    EXPECT_EQ(Acad::eOk, mark->getGripPoints(grips, modes, ids));
    EXPECT_EQ(0, grips.length());
    EXPECT_EQ(nullptr, mark->clone());
}

class ActivityMarkPlacementTest : public MarksTest {
protected:
    // A symbol of the line refitted to the view (0, 0)-(10000, 5000).
    std::unique_ptr<CQvDbActivityMark> refitted(AcDbObjectId owner, int kind, int& answer)
    {
        auto mark = std::make_unique<CQvDbActivityMark>(L"?", owner, kind);
        mark->SetManager(holder());
        answer = mark->UpdateMarkForView(AcGePoint3d(0, 0, 0), AcGePoint3d(10000, 5000, 0), 100.0);
        return mark;
    }
    // The drawing's manager, in whose database owners are resolved.
    CQvDbAmManager* holder()
    {
        if (m_holder == nullptr) {
            m_holder = new CQvDbAmManager();
            append(m_holder);
        }
        return m_holder;
    }
    CQvDbAmManager* m_holder = nullptr; // owned by the drawing
};

TEST_F(ActivityMarkPlacementTest, KindsEnterALongLineFromOppositeEnds)
{
    const AcDbObjectId line = axisLine(AcGePoint3d(-3000, 2000, 0), AcGePoint3d(20000, 2000, 0), L"7");
    int answer = 0;
    const auto straight = refitted(line, 0, answer);
    EXPECT_EQ(1, answer);
    EXPECT_EQ(CString(L"7"), straight->GetMarkText()) << "the letter comes from the line's tag";
    EXPECT_EQ(AcGePoint3d(100, 2000, 0), straight->GetPosition());
    EXPECT_EQ(1, straight->IsVisible());
    EXPECT_EQ(100.0, straight->GetRadius());
    const auto arcGrid = refitted(line, 1, answer);
    EXPECT_EQ(AcGePoint3d(9900, 2000, 0), arcGrid->GetPosition());
}

TEST_F(ActivityMarkPlacementTest, ALineWithoutTagOrLengthShowsNothing)
{
    int answer = 1;
    const AcDbObjectId untagged = append(new AcDbLine(AcGePoint3d(-3000, 2000, 0), AcGePoint3d(20000, 2000, 0)));
    const auto lost = refitted(untagged, 0, answer);
    EXPECT_EQ(0, answer);
    EXPECT_EQ(0, lost->IsVisible());
    const AcDbObjectId point = axisLine(AcGePoint3d(-3000, 2000, 0), AcGePoint3d(-3000, 2000, 0), L"8");
    const auto zero = refitted(point, 0, answer);
    EXPECT_EQ(1, answer);
    EXPECT_EQ(0, zero->IsVisible());
}

TEST_F(ActivityMarkPlacementTest, ASuppressedSymbolIsLeftAloneByTheCurrentView)
{
    const AcDbObjectId line = axisLine(AcGePoint3d(4000, -2000, 0), AcGePoint3d(4000, 9000, 0), L"3");
    setCorners(AcGePoint3d(0, 0, 0), AcGePoint3d(10000, 5000, 0));
    CQvDbActivityMark mark(L"3", line, 0);
    mark.SetManager(holder());
    mark.SetSuppressed(1);
    mark.UpdateMarkForCurrentView();
    EXPECT_EQ(0, mark.IsVisible());
    mark.SetSuppressed(0);
    EXPECT_EQ(1, mark.IsVisible());
    EXPECT_EQ(AcGePoint3d(4000, 100, 0), mark.GetPosition());
}

} // namespace
