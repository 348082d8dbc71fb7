#include "DrawingFixture.h"

#include "drawing/QVAxisLine.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"
#include "arx/ge/AcGe.h"

namespace {

using QVAxisLineTest = DrawingFixture;

TEST_F(QVAxisLineTest, OnlyArcFlagOneDrawsTheArcPart)
{
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [flag, arc] : cases) {
        SCOPED_TRACE(flag);
        CQVAxisLine builder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 7000, 0), kAxisLayer, L"1");
        static_cast<CQVArc&>(builder) = CQVArc(AcGePoint3d(0, 0, 0), 5000.0, 0.0, kPi / 2, kAxisLayer);
        builder.SetArcFlag(flag);
        ASSERT_EQ(builder.Create(), 0);
        const std::vector<AcDbObjectId> drawn = ModelSpace();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back().objectClass() == AcDbArc::desc(), arc);
        EXPECT_EQ(drawn.back().objectClass() == AcDbLine::desc(), !arc);
    }
}

TEST_F(QVAxisLineTest, BothPartsShareOneTag)
{
    CQVAxisLine builder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 7000, 0), kAxisLayer, L"12");
    EXPECT_EQ(builder.GetArcFlag(), 0);
    EXPECT_EQ(builder.GetAxisNum(), L"12");
    EXPECT_EQ(builder.GetAxisText(), L"12");
    builder.SetXDataInfo(kGridId, kAxisLayer, L"AXIS_A001");
    builder.SetAxisInfo(0x601, L"12", L"");
    static_cast<CQVArc&>(builder) = CQVArc(AcGePoint3d(0, 0, 0), 5000.0, 0.0, kPi / 2, kAxisLayer);

    ASSERT_EQ(builder.Create(), 0);
    builder.SetArcFlag(1);
    ASSERT_EQ(builder.Create(), 0);

    const std::vector<AcDbObjectId> drawn = ModelSpace();
    ASSERT_EQ(drawn.size(), 2u);
    for (const AcDbObjectId& id : drawn) {
        CQVEntBase reader;
        ASSERT_EQ(reader.ReadAll(id), 1);
        EXPECT_EQ(reader.GetAppName(), kGridId);
        EXPECT_EQ(reader.GetAxisNum(), L"12");
    }
    Inspect<AcDbLine>(drawn[0], [](AcDbLine& line) { EXPECT_EQ(line.endPoint(), AcGePoint3d(0, 7000, 0)); });
}

TEST_F(QVAxisLineTest, ADefaultAxisLineIsADegenerateLine)
{
    CQVAxisLine builder;
    EXPECT_EQ(builder.Create(), 0);
    EXPECT_EQ(ModelSpace().size(), 1u);
}

} // namespace
