#include "DrawingFixture.h"

#include "drawing/QVLine_Aid.h"

namespace {

const wchar_t* const kAidLayer = L"0";

using QVLine_AidTest = DrawingFixture;

TEST_F(QVLine_AidTest, TheLineLivesAsLongAsItsBuilder)
{
    AcDbObjectId id;
    {
        CQVLine_Aid aid(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 1000, 0), kAidLayer);
        ASSERT_EQ(aid.Create(), 0);
        id = aid.GetLineId();
        EXPECT_EQ(ModelSpace(), std::vector<AcDbObjectId>{id});
    }
    EXPECT_TRUE(id.isErased());
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(QVLine_AidTest, ABuilderThatNeverDrewErasesNothing)
{
    const AcDbObjectId other = AddPlainLine();
    {
        CQVLine_Aid aid(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), kAidLayer);
        EXPECT_TRUE(aid.GetLineId().isNull());
    }
    EXPECT_EQ(ModelSpace(), std::vector<AcDbObjectId>{other});
}

TEST_F(QVLine_AidTest, ALineAlreadyGoneOrHeldOpenIsLeftAlone)
{
    {
        CQVLine_Aid aid(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), kAidLayer);
        ASSERT_EQ(aid.Create(), 0);
        AcDbObject* line = nullptr;
        ASSERT_EQ(acdbOpenObject(line, aid.GetLineId(), AcDb::kForWrite), Acad::eOk);
        line->erase();
        line->close();
    }
    AcDbObject* held = nullptr;
    AcDbObjectId id;
    {
        CQVLine_Aid aid(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), kAidLayer);
        ASSERT_EQ(aid.Create(), 0);
        id = aid.GetLineId();
        ASSERT_EQ(acdbOpenObject(held, id, AcDb::kForRead), Acad::eOk);
    }
    held->close();
    EXPECT_EQ(ModelSpace(), std::vector<AcDbObjectId>{id});
}

} // namespace
