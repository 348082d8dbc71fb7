#include "DrawingFixture.h"

#include "drawing/QVArc.h"

#include "arx/db/AcDbArc.h"
#include "arx/ge/AcGe.h"

namespace {

using QVArcTest = DrawingFixture;

const double kTurn = 2.0 * kPi;

TEST_F(QVArcTest, EndAnglesNearAFullTurnStopShortOfIt)
{
    const struct {
        double end;
        double drawn;
    } cases[] = {
        {kTurn, kTurn - 0.01},          {kTurn - 0.01, kTurn - 0.01}, {kTurn + 0.005, kTurn - 0.01},
        {kTurn - 0.0099, kTurn - 0.01}, {kTurn - 0.02, kTurn - 0.02}, {kPi / 2, kPi / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        CQVArc builder(AcGePoint3d(0, 0, 0), 5000.0, 0.0, c.end, kAxisLayer);
        AcDbObjectId id;
        ASSERT_EQ(builder.CreateArcEntity(id), 0);
        EXPECT_DOUBLE_EQ(builder.GetEndAngle(), c.drawn);
        Inspect<AcDbArc>(id, [&](AcDbArc& arc) {
            EXPECT_DOUBLE_EQ(arc.startAngle(), 0.0);
            EXPECT_NEAR(arc.endAngle(), c.drawn, 1e-12);
        });
    }
    EXPECT_DOUBLE_EQ(kTurn - 0.01, 6.2731853071795864);
}

TEST_F(QVArcTest, ArcsAreDrawnInThePlaneWhateverTheNormal)
{
    CQVArc builder(AcGePoint3d(100, 200, 0), 3000.0, kPi / 4, kPi, kAxisLayer, AcGeVector3d(0, 0, -1));
    builder.SetXDataInfo(kGridId, kAxisLayer, L"AXIS_A001");
    builder.SetAxisInfo(0x2001, L"A", L"");
    ASSERT_EQ(builder.Create(), 0);
    EXPECT_EQ(builder.GetNormal(), AcGeVector3d(0, 0, -1));

    const std::vector<AcDbObjectId> drawn = ModelSpace();
    ASSERT_EQ(drawn.size(), 1u);
    Inspect<AcDbArc>(drawn[0], [](AcDbArc& arc) {
        EXPECT_EQ(arc.normal(), AcGeVector3d(0, 0, 1));
        EXPECT_EQ(arc.center(), AcGePoint3d(100, 200, 0));
        EXPECT_DOUBLE_EQ(arc.radius(), 3000.0);
        EXPECT_DOUBLE_EQ(arc.startAngle(), kPi / 4);
        EXPECT_DOUBLE_EQ(arc.endAngle(), kPi);
        EXPECT_EQ(arc.layer(), kAxisLayer);
    });
    CQVEntBase reader;
    ASSERT_EQ(reader.ReadAll(drawn[0]), 1);
    EXPECT_TRUE(reader.IsArcAxisLine());
}

TEST_F(QVArcTest, CopiesTakeAllSixFieldsButNotTheTag)
{
    CQVArc original(AcGePoint3d(1, 2, 0), 10.0, 0.5, 1.5, kAxisLayer, AcGeVector3d(0, 0, -1));
    original.SetAxisInfo(0x2001, L"A", L"");
    const CQVArc copy(original);
    CQVArc assigned;
    assigned = original;
    for (const CQVArc* arc : {&copy, static_cast<const CQVArc*>(&assigned)}) {
        EXPECT_EQ(arc->GetCenter(), AcGePoint3d(1, 2, 0));
        EXPECT_EQ(arc->GetNormal(), AcGeVector3d(0, 0, -1));
        EXPECT_DOUBLE_EQ(arc->GetRadius(), 10.0);
        EXPECT_DOUBLE_EQ(arc->GetStartAngle(), 0.5);
        EXPECT_DOUBLE_EQ(arc->GetEndAngle(), 1.5);
        EXPECT_EQ(arc->GetArcLayer(), kAxisLayer);
        EXPECT_EQ(arc->kindFlags, 0);
    }
    EXPECT_EQ(CQVArc().GetNormal(), AcGeVector3d(0, 0, 1));
}

TEST_F(QVArcTest, FailuresLeaveNoArc)
{
    {
        CQVArc builder(AcGePoint3d(0, 0, 0), 10.0, 0.0, 1.0, kAxisLayer);
        ModelSpaceHold hold(db());
        EXPECT_EQ(builder.Create(), 1001);
    }
    TagFailing<CQVArc> builder(AcGePoint3d(0, 0, 0), 10.0, 0.0, 1.0, kAxisLayer);
    builder.SetXDataInfo(kGridId, kAxisLayer, L"AXIS_A001");
    EXPECT_EQ(builder.Create(), 1001);
    EXPECT_TRUE(ModelSpace().empty());
}

} // namespace
