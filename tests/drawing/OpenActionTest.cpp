#include "drawing/QvAcDbOpenAcTion.h"

#include "arx/db/AcDb.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLayerTable.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbText.h"

#include <gtest/gtest.h>

namespace {

class OpenAction : public ::testing::Test {
protected:
    AcDbObjectId Line(const AcGePoint3d& end = AcGePoint3d(10, 0, 0))
    {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, m_db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d::kOrigin, end);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
        line->close();
        space->close();
        return id;
    }

    // Whether nobody holds the object open: then it opens for write.
    static bool Closed(AcDbObjectId id)
    {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk)
            return false;
        object->close();
        return true;
    }

    AcDbDatabase m_db;
};

AcDbLine* const kUntouched = reinterpret_cast<AcDbLine*>(0x1234);

} // namespace

TEST_F(OpenAction, OpensAsTheClassOrOneDerivedFromIt)
{
    const AcDbObjectId id = Line(AcGePoint3d(3, 4, 0));
    TQvAcDbOpenAcTion<AcDbLine> asLine;
    AcDbLine* line = nullptr;
    ASSERT_EQ(asLine.OpenObject(line, id, AcDb::kForRead, false, L"OpenActionTest.cpp", __LINE__), Acad::eOk);
    EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(3, 4, 0)));
    asLine.CloseAction();
    EXPECT_TRUE(Closed(id));

    TQvAcDbOpenAcTion<AcDbCurve> asCurve;
    AcDbCurve* curve = nullptr;
    ASSERT_EQ(asCurve.OpenObject(curve, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(curve->isWriteEnabled());
}

TEST_F(OpenAction, ASecondOpenClosesTheFirstObject)
{
    const AcDbObjectId first = Line();
    const AcDbObjectId second = Line();
    TQvAcDbOpenAcTion<AcDbLine> guard;
    AcDbLine* line = nullptr;
    ASSERT_EQ(guard.OpenObject(line, first, AcDb::kForWrite), Acad::eOk);
    EXPECT_FALSE(Closed(first));
    ASSERT_EQ(guard.OpenObject(line, second, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(line->objectId(), second);
    EXPECT_TRUE(Closed(first));
    EXPECT_FALSE(Closed(second));
}

TEST_F(OpenAction, AnotherClassAnswers46AndLeavesNothingOpen)
{
    const AcDbObjectId id = Line();
    TQvAcDbOpenAcTion<AcDbText> guard;
    AcDbText* const untouched = reinterpret_cast<AcDbText*>(0x1234);
    AcDbText* text = untouched;
    EXPECT_EQ(guard.OpenObject(text, id, AcDb::kForWrite), Acad::eNotThatKindOfClass);
    EXPECT_EQ(static_cast<int>(Acad::eNotThatKindOfClass), 46);
    EXPECT_EQ(text, untouched);
    EXPECT_TRUE(Closed(id));

    TQvAcDbOpenAcTion<AcDbLayerTableRecord> record;
    AcDbLayerTableRecord* layer = nullptr;
    EXPECT_EQ(record.OpenObject(layer, m_db.modelSpaceId(), AcDb::kForRead), Acad::eNotThatKindOfClass);
    EXPECT_EQ(layer, nullptr);
}

TEST_F(OpenAction, AFailedOpenPassesTheStatusThrough)
{
    const AcDbObjectId erased = Line();
    {
        TQvAcDbOpenAcTion<AcDbLine> eraser;
        AcDbLine* line = nullptr;
        ASSERT_EQ(eraser.OpenObject(line, erased, AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    const AcDbObjectId busy = Line();
    TQvAcDbOpenAcTion<AcDbLine> writer;
    AcDbLine* holder = nullptr;
    ASSERT_EQ(writer.OpenObject(holder, busy, AcDb::kForWrite), Acad::eOk);

    struct Case {
        AcDbObjectId id;
        AcDb::OpenMode mode;
        Acad::ErrorStatus status;
    };
    const Case cases[] = {
        {AcDbObjectId(), AcDb::kForRead, Acad::eNullObjectId},
        {erased, AcDb::kForRead, Acad::eWasErased},
        {busy, AcDb::kForWrite, Acad::eWasOpenForWrite},
    };
    for (const Case& c : cases) {
        TQvAcDbOpenAcTion<AcDbLine> guard;
        AcDbLine* line = kUntouched;
        EXPECT_EQ(guard.OpenObject(line, c.id, c.mode), c.status);
        EXPECT_EQ(line, kUntouched);
    }
    EXPECT_TRUE(holder->isWriteEnabled()); // the failed opens left the writer alone
}

TEST_F(OpenAction, ClosingWhatIsNotOpenDoesNothing)
{
    const AcDbObjectId id = Line();
    {
        TQvAcDbOpenAcTion<AcDbLine> never;
    }
    AcDbObject* other = nullptr;
    {
        TQvAcDbOpenAcTion<AcDbLine> early;
        AcDbLine* line = nullptr;
        ASSERT_EQ(early.OpenObject(line, id, AcDb::kForWrite), Acad::eOk);
        early.CloseAction();
        EXPECT_TRUE(Closed(id));
        early.CloseAction();
        // Opened by someone else now: the guard's end must leave it open.
        ASSERT_EQ(acdbOpenObject(other, id, AcDb::kForWrite), Acad::eOk);
    }
    EXPECT_TRUE(other->isWriteEnabled());
    other->close();
    EXPECT_TRUE(Closed(id));
}
