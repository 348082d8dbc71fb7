#include "DrawingFixture.h"

#include "drawing/QVDimensionLine.h"

#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbText.h"

namespace {

class QVDimensionLineTest : public DrawingFixture {
protected:
    void Tag(CQVEntBase& builder, int kind)
    {
        builder.SetXDataInfo(kGridId, kDimLayer, L"AXIS_A001");
        builder.SetAxisInfo(kind, builder.GetAxisNum(), L"");
    }

    int KindOf(AcDbObjectId id)
    {
        CQVEntBase reader;
        EXPECT_EQ(reader.ReadAll(id), 1);
        return reader.kindFlags;
    }
};

TEST_F(QVDimensionLineTest, TheBubbleSitsBeyondTheEndOfTheLine)
{
    CQVDimensionLine builder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1000, 0), kDimLayer, L"1");
    Tag(builder, 0x402);
    ASSERT_EQ(builder.Create(), 0);

    const std::vector<AcDbObjectId> drawn = ModelSpace();
    ASSERT_EQ(drawn.size(), 4u);
    Inspect<AcDbLine>(drawn[0], [](AcDbLine& line) {
        EXPECT_EQ(line.startPoint(), AcGePoint3d(0, 0, 0));
        EXPECT_EQ(line.endPoint(), AcGePoint3d(0, 1000, 0));
    });
    Inspect<AcDbLine>(drawn[1], [](AcDbLine& tick) {
        EXPECT_EQ(tick.startPoint(), AcGePoint3d(0, 1050, 0));
        EXPECT_EQ(tick.endPoint(), AcGePoint3d(0, 1150, 0));
    });
    Inspect<AcDbCircle>(drawn[2], [](AcDbCircle& circle) {
        EXPECT_EQ(circle.center(), AcGePoint3d(0, 1650, 0));
        EXPECT_DOUBLE_EQ(circle.radius(), 500.0);
        EXPECT_EQ(circle.normal(), AcGeVector3d(0, 0, 1));
    });
    Inspect<AcDbText>(drawn[3], [](AcDbText& text) {
        EXPECT_STREQ(text.textStringConst(), L"1");
        EXPECT_EQ(text.alignmentPoint(), AcGePoint3d(0, 1650, 0));
        EXPECT_EQ(text.horizontalMode(), AcDb::kTextCenter);
        EXPECT_EQ(text.verticalMode(), AcDb::kTextVertMid);
        EXPECT_DOUBLE_EQ(text.height(), 500.0);
        EXPECT_DOUBLE_EQ(text.rotation(), 0.0);
        EXPECT_EQ(text.colorIndex(), 7);
    });
    const int kinds[] = {0x402, 0x402, 0x500, 0x480};
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(KindOf(drawn[i]), kinds[i]) << i;
        Inspect<AcDbEntity>(drawn[i], [](AcDbEntity& entity) { EXPECT_EQ(entity.layer(), kDimLayer); });
    }
}

TEST_F(QVDimensionLineTest, TheBubbleFollowsAnyDirection)
{
    CQVDimensionLine builder(AcGePoint3d(0, 0, 0), AcGePoint3d(-3000, -4000, 0), kDimLayer, L"A");
    Tag(builder, 0x802);
    ASSERT_EQ(builder.Create(), 0);
    const std::vector<AcDbObjectId> drawn = ModelSpace();
    ASSERT_EQ(drawn.size(), 4u);
    Inspect<AcDbCircle>(
        drawn[2], [](AcDbCircle& circle) { EXPECT_TRUE(circle.center().isEqualTo(AcGePoint3d(-3390, -4520, 0))); });
}

TEST_F(QVDimensionLineTest, TheNumberShownIsTheAxisNumber)
{
    CQVDimensionLine builder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), kDimLayer, L"7");
    Tag(builder, 0x1002);
    builder.SetAxisText(L"seven");
    ASSERT_EQ(builder.Create(), 0);
    const std::vector<AcDbObjectId> drawn = ModelSpace();
    ASSERT_EQ(drawn.size(), 4u);
    Inspect<AcDbText>(drawn[3], [](AcDbText& text) { EXPECT_STREQ(text.textStringConst(), L"7"); });
    CQVEntBase reader;
    ASSERT_EQ(reader.ReadAll(drawn[3]), 1);
    EXPECT_EQ(reader.GetAxisText(), L"seven");
}

// Kept as the builder has always drawn it: no direction, so the tick is a
// point and the bubble is centred on the end.
TEST_F(QVDimensionLineTest, AZeroLengthLineGetsItsBubbleOnTheEnd)
{
    CQVDimensionLine builder(AcGePoint3d(500, 500, 0), AcGePoint3d(500, 500, 0), kDimLayer, L"1");
    ASSERT_EQ(builder.Create(), 0);
    const std::vector<AcDbObjectId> drawn = ModelSpace();
    ASSERT_EQ(drawn.size(), 4u);
    Inspect<AcDbCircle>(drawn[2], [](AcDbCircle& circle) { EXPECT_EQ(circle.center(), AcGePoint3d(500, 500, 0)); });
    Inspect<AcDbText>(drawn[3], [](AcDbText& text) { EXPECT_EQ(text.alignmentPoint(), AcGePoint3d(500, 500, 0)); });
}

TEST_F(QVDimensionLineTest, WithoutTheLineNoBubbleIsDrawn)
{
    CQVDimensionLine builder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1000, 0), kDimLayer, L"1");
    {
        ModelSpaceHold hold(db());
        EXPECT_EQ(builder.Create(), 1001);
    }
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(QVDimensionLineTest, APartWhoseTagFailsIsErasedAndEndsTheBubble)
{
    // WriteXData is called for the line, the tick, the circle and the text.
    const struct {
        int failAt;
        size_t left;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failAt);
        const size_t before = ModelSpace().size();
        TagFailing<CQVDimensionLine> builder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1000, 0), kDimLayer, L"1");
        Tag(builder, 0x402);
        builder.failAt = c.failAt;
        EXPECT_EQ(builder.Create(), 1001);
        EXPECT_EQ(ModelSpace().size() - before, c.left);
    }
}

} // namespace
