// One drawing with every kind of tagged axis entity, written as DXF and read
// back by the independent reader.

#include "DrawingFixture.h"

#include "drawing/QVArc.h"
#include "drawing/QVAxisLine.h"
#include "drawing/QVDimension.h"
#include "drawing/QVDimensionLine.h"

#include "support/EzdxfReport.h"
#include "support/ScratchDir.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/ge/AcGe.h"

#include <cmath>
#include <fstream>
#include <map>

namespace {

struct Expected {
    CString layer;
    int kind;
    CString number;
    CString text;
};

class QVEntBaseDxfTest : public DrawingFixture {
protected:
    void SetUp() override
    {
        CQVAxisLine line(AcGePoint3d(0, -500, 0), AcGePoint3d(0, 7000, 0), kAxisLayer, L"1");
        Draw(line, kAxisLayer, 0x601, L"1", L"");

        CQVArc arc(AcGePoint3d(0, 0, 0), 5000.0, 0.0, kPi / 2, kAxisLayer);
        Draw(arc, kAxisLayer, 0x2001, L"A", L"");

        CQVDimensionLine bubble(AcGePoint3d(6000, 0, 0), AcGePoint3d(6000, 1000, 0), kDimLayer, L"2");
        Draw(bubble, kDimLayer, 0x402, L"2", L"");

        CQVDimension aligned(AcGePoint3d(0, -500, 0), AcGePoint3d(6000, -500, 0), kDimLayer);
        Draw(aligned, kDimLayer, 0x208, L"1", L"2");

        CQVDimension quarter(AcGePoint3d(0, 0, 0), AcGePoint3d(9000, 0, 0), AcGePoint3d(0, 9000, 0), kDimLayer);
        Draw(quarter, kDimLayer, 0x2008, L"1", L"2");
        CQVDimension reflex(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 9500, 0), AcGePoint3d(9500, 0, 0), kDimLayer);
        Draw(reflex, kDimLayer, 0x2020, L"2", L"1");

        m_path = m_dir.file(L"axis-entities.dxf");
        ASSERT_EQ(db()->dxfOut(m_path.GetString()), Acad::eOk);
        m_report = EzdxfReport::Read(m_path);
        ASSERT_TRUE(m_report.loaded()) << m_report.error();
    }

    void Draw(CQVEntBase& builder, const wchar_t* layer, int kind, const wchar_t* number, const wchar_t* text)
    {
        builder.SetXDataInfo(kGridId, layer, L"AXIS_A001");
        builder.SetAxisInfo(kind, number, text);
        ASSERT_EQ(builder.Create(), 0);
    }

    // The drawn dimensions as the reader sees them, by their "AXISNUM" kind.
    std::map<int, const JsonValue*> Dimensions() const
    {
        std::map<int, const JsonValue*> byKind;
        const JsonValue& all = m_report.modelSpace();
        for (int i = 0; i < all.size(); ++i)
            if (all[i]["type"].utf8() == "DIMENSION")
                byKind[all[i]["xdict"]["AXISNUM"]["tags"][0][1].integer()] = &all[i];
        return byKind;
    }

    ScratchDir m_dir;
    CString m_path;
    EzdxfReport m_report;
};

TEST_F(QVEntBaseDxfTest, TheReaderFindsNothingToRepair)
{
    for (const std::string& line : m_report.errors())
        ADD_FAILURE() << "error: " << line;
    for (const std::string& line : m_report.fixes())
        ADD_FAILURE() << "fix: " << line;
}

TEST_F(QVEntBaseDxfTest, EntitiesLieOnTheAxisLayers)
{
    EXPECT_TRUE(m_report.hasTableRecord("layers", kAxisLayer));
    EXPECT_TRUE(m_report.hasTableRecord("layers", kDimLayer));
    EXPECT_EQ(m_report.count("LINE", kAxisLayer), 1);
    EXPECT_EQ(m_report.count("ARC", kAxisLayer), 1);
    EXPECT_EQ(m_report.count("LINE", kDimLayer), 2);
    EXPECT_EQ(m_report.count("CIRCLE", kDimLayer), 1);
    EXPECT_EQ(m_report.count("TEXT", kDimLayer), 1);
    EXPECT_EQ(m_report.count("DIMENSION", kDimLayer), 3);
    EXPECT_EQ(m_report.modelSpace().size(), 9);
}

TEST_F(QVEntBaseDxfTest, EveryEntityCarriesTheTag)
{
    const std::map<std::string, int> bubbleKinds = {{"LINE", 0x402}, {"CIRCLE", 0x500}, {"TEXT", 0x480}};
    const JsonValue& all = m_report.modelSpace();
    for (int i = 0; i < all.size(); ++i) {
        const JsonValue& e = all[i];
        SCOPED_TRACE(e["type"].utf8() + " " + e["handle"].utf8());
        const JsonValue& groups = m_report.xdata(e, kGridId);
        ASSERT_EQ(groups.size(), 4) << groups.dump();
        EXPECT_EQ(groups[0][0].integer(), 1070);
        EXPECT_EQ(groups[0][1].integer(), 1);
        EXPECT_EQ(groups[1][1].text(), L"APPTYPE_AXIS");
        EXPECT_EQ(groups[2][1].text(), L"AXIS_A001");
        EXPECT_EQ(groups[3][0].integer(), 1003);
        EXPECT_EQ(groups[3][1].text(), e["layer"].text());

        const JsonValue& version = e["xdict"]["VERSION"];
        EXPECT_EQ(version["type"].utf8(), "XRECORD");
        EXPECT_EQ(version["tags"].dump(), "[[90,1]]");
        const JsonValue& axisNum = e["xdict"]["AXISNUM"]["tags"];
        ASSERT_EQ(axisNum.size(), 3) << axisNum.dump();
        EXPECT_EQ(axisNum[0][0].integer(), 90);
        EXPECT_EQ(axisNum[1][0].integer(), 1000);
        EXPECT_EQ(axisNum[2][0].integer(), 1000);
        if (e["layer"].text() == kDimLayer && bubbleKinds.count(e["type"].utf8()) != 0) {
            EXPECT_EQ(axisNum[0][1].integer(), bubbleKinds.at(e["type"].utf8()));
            EXPECT_EQ(axisNum[1][1].text(), L"2");
        }
    }
}

TEST_F(QVEntBaseDxfTest, TheAxisNumbersComeThrough)
{
    const JsonValue& all = m_report.modelSpace();
    std::map<std::string, CString> numberOf;
    for (int i = 0; i < all.size(); ++i) {
        const JsonValue& e = all[i];
        if (e["layer"].text() == kAxisLayer)
            numberOf[e["type"].utf8()] = e["xdict"]["AXISNUM"]["tags"][1][1].text();
    }
    EXPECT_EQ(numberOf["LINE"], L"1");
    EXPECT_EQ(numberOf["ARC"], L"A");

    const std::map<int, const JsonValue*> dimensions = Dimensions();
    ASSERT_EQ(dimensions.size(), 3u);
    const JsonValue& aligned = dimensions.at(0x208)->operator[]("xdict")["AXISNUM"]["tags"];
    EXPECT_EQ(aligned[1][1].text(), L"1");
    EXPECT_EQ(aligned[2][1].text(), L"2");
}

TEST_F(QVEntBaseDxfTest, DimensionsHaveTheirStylesBlocksAndOverrides)
{
    for (const wchar_t* block : {L"DimJJ_Arrow_Axis", L"_ARCHTICK"})
        EXPECT_FALSE(m_report.block(block).isNull()) << CString(block).ToUtf8();
    EXPECT_TRUE(m_report.hasTableRecord("dimstyles", L"QV_DIMSTYLE_LINE"));
    EXPECT_TRUE(m_report.hasTableRecord("dimstyles", L"QV_DIMSTYLE"));

    for (const auto& [kind, dimension] : Dimensions()) {
        const JsonValue& d = *dimension;
        SCOPED_TRACE(kind);
        EXPECT_TRUE(d["block_found"].boolean()) << d["geometry"].utf8();
        EXPECT_EQ(d["dimstyle"].utf8(), kind == 0x208 ? "QV_DIMSTYLE_LINE" : "QV_DIMSTYLE");
        const JsonValue& overrides = d["overrides"];
        EXPECT_DOUBLE_EQ(overrides["dimgap"].number(), 100.0) << overrides.dump();
        EXPECT_DOUBLE_EQ(overrides["dimtxt"].number(), 300.0);
        EXPECT_DOUBLE_EQ(overrides["dimexe"].number(), 250.0);
        EXPECT_NEAR(overrides["dimasz"].number(), 106.066017, 1e-6);
        EXPECT_EQ(overrides["dimblk"].text(), L"DimJJ_Arrow_Axis");
    }
}

// The geometry block of each angular dimension draws the angle swept
// counter-clockwise from its first to its second point.
TEST_F(QVEntBaseDxfTest, AngularGeometryDrawsTheCounterClockwiseAngle)
{
    const std::map<int, const JsonValue*> dimensions = Dimensions();
    const struct {
        int kind;
        double radius;
        double sweep;
    } cases[] = {{0x2008, 9000.0, 90.0}, {0x2020, 9500.0, 270.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(dimensions.count(c.kind), 1u);
        const JsonValue& block = m_report.block((*dimensions.at(c.kind))["geometry"].text());
        const JsonValue& entities = block["entities"];
        int arcs = 0;
        for (int i = 0; i < entities.size(); ++i) {
            const JsonValue& e = entities[i];
            if (e["type"].utf8() != "ARC")
                continue;
            ++arcs;
            EXPECT_NEAR(e["radius"].number(), c.radius, 1e-6);
            const double sweep = std::fmod(e["end_angle"].number() - e["start_angle"].number() + 360.0, 360.0);
            EXPECT_NEAR(sweep, c.sweep, 1e-6);
        }
        EXPECT_EQ(arcs, 1) << entities.dump();
    }
}

} // namespace
