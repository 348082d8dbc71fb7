/*
 * Checks entity selection through acedEntSel against real lines in the model space of a fresh
 * drawing. Each test draws its lines, queues typed points, picks or misses, and then calls Pick,
 * which turns the picked name into an object id that can be compared. The order of drawing
 * matters, because the newest line wins where two cross. ERRNO and the acedInitGet keywords live
 * outside the calls, so some results depend on what came before.
 */
#include "arx/db/AcDb.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/ResBuf.h"
#include "arx/doc/AcApDocManager.h"
#include "arx/ed/AcEdInput.h"
#include "hooks/InputQueue.h"

#include <gtest/gtest.h>

namespace {

class EditorPick : public ::testing::Test {
protected:
    void SetUp() override
    {
        InputQueue::Clear();
        acedInitGet(0, nullptr);
        m_db = new AcDbDatabase();
        acDocManager->addDocument(m_db, true, L"Pick.dwg");
    }
    void TearDown() override
    {
        InputQueue::Clear();
        acDocManager->closeAllDocuments();
        // Comes after the documents are closed, so that no working database carries over into the
        // next test.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    AcDbObjectId Line(const AcGePoint3d& from, const AcGePoint3d& to)
    {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, m_db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(from, to);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
        // Line and space are both open for write. They have to be closed before a pick, as an
        // object open for write cannot be opened again by others.
        line->close();
        space->close();
        return id;
    }

    // The status of acedEntSel, and the id it picked.
    static int Pick(AcDbObjectId& id)
    {
        ads_name name = {0, 0};
        ads_point at;
        const int status = acedEntSel(nullptr, name, at);
        // Cleared before the status is looked at, so anything but a hit leaves a null id, which
        // equals the empty id in the test tables.
        id.setNull();
        if (status == RTNORM) {
            EXPECT_EQ(acdbGetObjectId(id, name), Acad::eOk);
        }
        return status;
    }

    AcDbDatabase* m_db = nullptr;
};

} // namespace

TEST_F(EditorPick, APointPicksTheNewestEntityUnderIt)
{
    const AcDbObjectId below = Line(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    const AcDbObjectId above = Line(AcGePoint3d(50, -50, 0), AcGePoint3d(50, 50, 0));
    struct Case {
        const wchar_t* typed;
        int status;
        AcDbObjectId id;
    };
    // 10,0.5 lies half a unit off the first line and still hits it. Both lines pass through 50,0,
    // and the later one is picked. 200,0 is on the first line's extension but beyond its end at
    // 100, so it misses. A bare Enter returns RTERROR just as a miss does.
    const Case cases[] = {
        {L"10,0", RTNORM, below}, {L"10,0.5", RTNORM, below}, {L"50,0", RTNORM, above},
        {L"10,30", RTERROR, {}},  {L"", RTERROR, {}},         {L"200,0", RTERROR, {}},
    };
    for (const Case& c : cases) {
        InputQueue::QueueText(c.typed);
        AcDbObjectId id;
        EXPECT_EQ(Pick(id), c.status) << c.typed;
        EXPECT_EQ(id, c.id) << c.typed;
    }
}

TEST_F(EditorPick, ErrnoTellsAMissFromABareEnter)
{
    Line(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    struct Case {
        const wchar_t* typed;
        short errorNumber;
    };
    // The rows depend on their order: 10,0 reads 52 only because the Enter came just before it.
    // Placed after 10,30 it would read 7.
    const Case cases[] = {{L"10,30", 7}, {L"", 52}, {L"10,0", 52}, {L"200,0", 7}}; // a hit keeps the last one
    for (const Case& c : cases) {
        InputQueue::QueueText(c.typed);
        AcDbObjectId id;
        Pick(id);
        resbuf value;
        ASSERT_EQ(acedGetVar(L"ERRNO", &value), RTNORM);
        EXPECT_EQ(value.restype, RTSHORT);
        EXPECT_EQ(value.resval.rint, c.errorNumber) << c.typed;
    }
}

TEST_F(EditorPick, QueuedPicksNameTheirEntity)
{
    const AcDbObjectId line = Line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    const AcDbObjectId gone = Line(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, gone, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();

    InputQueue::QueuePick(line, AcGePoint3d(3, 0, 0));
    // The erased line still has a valid id, but picking it gives RTERROR, the same as a miss.
    InputQueue::QueuePick(gone, AcGePoint3d(3, 5, 0));
    InputQueue::QueueMiss(AcGePoint3d(3, 9, 0));
    AcDbObjectId id;
    EXPECT_EQ(Pick(id), RTNORM);
    EXPECT_EQ(id, line);
    EXPECT_EQ(Pick(id), RTERROR);
    EXPECT_EQ(Pick(id), RTERROR);
    // An empty queue is a cancel, which keeps it distinct from the two failed picks before it.
    EXPECT_EQ(Pick(id), RTCAN); // nothing left
}

TEST_F(EditorPick, KeywordsAndWrongAnswers)
{
    Line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    // The keyword serves only the first Pick. The second u is therefore a wrong answer rather than
    // Undo, and 5,0 then hits the line.
    acedInitGet(0, L"Undo");
    InputQueue::QueueText(L"u");
    AcDbObjectId id;
    EXPECT_EQ(Pick(id), RTKWORD);
    InputQueue::QueueText(L"u"); // no keywords now: refused, the next answer is read
    InputQueue::QueueText(L"5,0");
    EXPECT_EQ(Pick(id), RTNORM);
}
