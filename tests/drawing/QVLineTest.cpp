#include "DrawingFixture.h"

#include "drawing/QVLine.h"

#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "hooks/CommandLine.h"

namespace {

class QVLineTest : public DrawingFixture {
protected:
    void Tag(CQVEntBase& builder, int kind = 0x601, const wchar_t* number = L"1")
    {
        builder.SetXDataInfo(kGridId, kAxisLayer, L"AXIS_A001");
        builder.SetAxisInfo(kind, number, L"");
    }
};

TEST_F(QVLineTest, CreateDrawsATaggedLineOnItsLayer)
{
    CQVLine builder(AcGePoint3d(0, -500, 0), AcGePoint3d(0, 6500, 0), kAxisLayer);
    Tag(builder);
    ASSERT_EQ(builder.Create(), 0);

    const std::vector<AcDbObjectId> drawn = ModelSpace();
    ASSERT_EQ(drawn.size(), 1u);
    Inspect<AcDbLine>(drawn[0], [](AcDbLine& line) {
        EXPECT_EQ(line.startPoint(), AcGePoint3d(0, -500, 0));
        EXPECT_EQ(line.endPoint(), AcGePoint3d(0, 6500, 0));
        EXPECT_EQ(line.layer(), kAxisLayer);
    });
    CQVEntBase reader;
    ASSERT_EQ(reader.ReadAll(drawn[0]), 1);
    EXPECT_EQ(reader.GetAppName(), kGridId);
    EXPECT_EQ(reader.kindFlags, 0x601);
    EXPECT_EQ(reader.GetAxisNum(), L"1");
}

TEST_F(QVLineTest, CreateLineEntityHandsOutTheId)
{
    CQVLine builder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), kAxisLayer);
    AcDbObjectId id;
    ASSERT_EQ(builder.CreateLineEntity(id), 0);
    EXPECT_EQ(ModelSpace(), std::vector<AcDbObjectId>{id});
}

TEST_F(QVLineTest, CopiesTakeGeometryAndLayerButNotTheTag)
{
    CQVLine original(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0), kAxisLayer);
    Tag(original, 0x601, L"7");
    const CQVLine copy(original);
    CQVLine assigned;
    Tag(assigned, 0x1801, L"B");
    assigned = original;

    for (const CQVLine* line : {&copy, static_cast<const CQVLine*>(&assigned)}) {
        EXPECT_EQ(line->GetStartPoint(), AcGePoint3d(1, 2, 0));
        EXPECT_EQ(line->GetEndPoint(), AcGePoint3d(3, 4, 0));
        EXPECT_EQ(line->GetLineLayer(), kAxisLayer);
    }
    EXPECT_EQ(copy.xdataOn, 0);
    EXPECT_EQ(copy.GetAxisNum(), L"");
    EXPECT_EQ(assigned.GetAxisNum(), L"B");
    EXPECT_EQ(assigned.kindFlags, 0x1801);
}

TEST_F(QVLineTest, AFailedAppendLeavesNothing)
{
    CQVLine builder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), kAxisLayer);
    Tag(builder);
    {
        ModelSpaceHold hold(db());
        EXPECT_EQ(builder.Create(), 1001);
    }
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(QVLineTest, AFailedTagErasesTheNewLine)
{
    for (const bool failAxisNum : {false, true}) {
        SCOPED_TRACE(failAxisNum ? "AXISNUM" : "xdata");
        TagFailing<CQVLine> builder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), kAxisLayer);
        builder.failAxisNum = failAxisNum;
        Tag(builder);
        EXPECT_EQ(builder.Create(), 1001);
        EXPECT_TRUE(ModelSpace().empty());
    }
}

TEST_F(QVLineTest, AnUntaggedLineThatCannotBeErasedIsReported)
{
    LockLayer(kDimLayer);
    CommandLine::Clear();
    CQVLine builder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), kDimLayer);
    Tag(builder);
    EXPECT_EQ(builder.Create(), 1001);
    EXPECT_EQ(ModelSpace().size(), 1u);
    EXPECT_NE(CommandLine::Transcript().Find(L"could not erase"), -1);
}

TEST_F(QVLineTest, WithoutWorkingDatabaseNothingIsDrawn)
{
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CQVLine builder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), kAxisLayer);
    EXPECT_EQ(builder.Create(), 1001);
}

} // namespace
