#include "DrawingFixture.h"

#include "drawing/QVDimension.h"

#include "support/SampleDrawing.h"

#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbDimStyleTable.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbPolyline.h"
#include "arx/ge/AcGe.h"

#include <array>
#include <cmath>

namespace {

const double kArrowSize = 106.06601717798212;

class QVDimensionTest : public DrawingFixture {
protected:
    // The id of the named dimension style or block, null when there is none.
    AcDbObjectId StyleId(const wchar_t* name)
    {
        AcDbObjectId id;
        CQVDimension().FindDimStyle(db(), name, id);
        return id;
    }

    AcDbObjectId BlockId(const wchar_t* name)
    {
        AcDbBlockTable* table = nullptr;
        EXPECT_EQ(db()->getBlockTable(table, AcDb::kForRead), Acad::eOk);
        AcDbObjectId id;
        table->getAt(name, id);
        table->close();
        return id;
    }

    // A style added to the drawing and changed by the setter.
    AcDbObjectId AddStyle(const wchar_t* name, const std::function<void(AcDbDimStyleTableRecord&)>& set)
    {
        AcDbDimStyleTable* table = nullptr;
        EXPECT_EQ(db()->getDimStyleTable(table, AcDb::kForWrite), Acad::eOk);
        auto* style = new AcDbDimStyleTableRecord();
        style->setName(name);
        set(*style);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, style), Acad::eOk);
        style->close();
        table->close();
        return id;
    }

    // Each polyline of a block as its vertices with their widths.
    std::vector<std::vector<std::array<double, 4>>> BlockPolylines(AcDbObjectId blockId)
    {
        std::vector<std::vector<std::array<double, 4>>> polylines;
        Inspect<AcDbBlockTableRecord>(blockId, [&](AcDbBlockTableRecord& block) {
            for (const AcDbObjectId& id : block.entityIds()) {
                Inspect<AcDbPolyline>(id, [&](AcDbPolyline& polyline) {
                    std::vector<std::array<double, 4>> vertices;
                    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
                        AcGePoint2d point;
                        double startWidth = 0.0;
                        double endWidth = 0.0;
                        polyline.getPointAt(i, point);
                        polyline.getWidthsAt(i, startWidth, endWidth);
                        vertices.push_back({point.x, point.y, startWidth, endWidth});
                    }
                    polylines.push_back(vertices);
                });
            }
        });
        return polylines;
    }

    AcDbObjectId DrawAligned(double size = 300.0)
    {
        CQVDimension builder(AcGePoint3d(0, 500, 0), AcGePoint3d(6000, 500, 0), kDimLayer);
        builder.SetSize(size);
        builder.SetXDataInfo(kGridId, kDimLayer, L"AXIS_A001");
        builder.SetAxisInfo(0x408, L"1", L"2");
        EXPECT_EQ(builder.Create(), 0);
        return ModelSpace().back();
    }

    AcDbObjectId DrawAngular(const AcGePoint3d& first, const AcGePoint3d& second)
    {
        CQVDimension builder(AcGePoint3d(0, 0, 0), first, second, kDimLayer);
        builder.SetXDataInfo(kGridId, kDimLayer, L"AXIS_A001");
        builder.SetAxisInfo(0x2008, L"1", L"2");
        EXPECT_EQ(builder.Create(), 0);
        return ModelSpace().back();
    }
};

TEST_F(QVDimensionTest, TheFirstAlignedDimensionMakesItsStyleAndBlocks)
{
    const AcDbObjectId id = DrawAligned();
    const AcDbObjectId styleId = StyleId(L"QV_DIMSTYLE_LINE");
    const AcDbObjectId tickId = BlockId(L"_ARCHTICK");
    ASSERT_FALSE(styleId.isNull());
    ASSERT_FALSE(tickId.isNull());
    EXPECT_TRUE(StyleId(L"QV_DIMSTYLE").isNull());

    Inspect<AcDbDimStyleTableRecord>(styleId, [&](AcDbDimStyleTableRecord& style) {
        EXPECT_EQ(style.dimadec(), 3);
        EXPECT_EQ(style.dimtdec(), 0);
        EXPECT_EQ(style.dimazin(), 2);
        EXPECT_EQ(style.dimtad(), 1);
        EXPECT_FALSE(style.dimtih());
        EXPECT_FALSE(style.dimtoh());
        for (const AcCmColor& color : {style.dimclrd(), style.dimclre(), style.dimclrt()})
            EXPECT_EQ(color.colorMethod(), AcCmEntityColor::kByBlock);
        EXPECT_DOUBLE_EQ(style.dimtxt(), 300.0);
        EXPECT_DOUBLE_EQ(style.dimasz(), kArrowSize);
        EXPECT_EQ(style.dimdec(), 0);
        EXPECT_DOUBLE_EQ(style.dimgap(), 100.0);
        for (const AcDbObjectId& block : {style.dimblk(), style.dimblk1(), style.dimblk2(), style.dimldrblk()})
            EXPECT_EQ(block, tickId);
        EXPECT_EQ(style.dimzin(), 12);
        EXPECT_DOUBLE_EQ(style.dimexe(), 250.0);
    });
    Inspect<AcDbAlignedDimension>(id, [&](AcDbAlignedDimension& dimension) {
        EXPECT_EQ(dimension.dimensionStyle(), styleId);
        EXPECT_EQ(dimension.xLine1Point(), AcGePoint3d(0, 500, 0));
        EXPECT_EQ(dimension.xLine2Point(), AcGePoint3d(6000, 500, 0));
        EXPECT_EQ(dimension.dimLinePoint(), AcGePoint3d(0, 500, 0));
        EXPECT_EQ(dimension.layer(), kDimLayer);
    });

    using Vertices = std::vector<std::vector<std::array<double, 4>>>;
    EXPECT_EQ(BlockPolylines(tickId), (Vertices{{{-0.5, -0.5, 0.15, 0.15}, {0.5, 0.5, 0.15, 0.15}}}));
    EXPECT_EQ(BlockPolylines(BlockId(L"DimJJ_Arrow_Axis")),
              (Vertices{{{-0.5, -0.5, 0.4, 0.4}, {0.5, 0.5, 0.4, 0.4}}, {{0, 0, 0, 0}, {-1, 0, 0, 0}}}));
}

TEST_F(QVDimensionTest, TheStyleKeepsTheSizeOfTheDimensionThatMadeIt)
{
    const AcDbObjectId first = DrawAligned(250.0);
    const AcDbObjectId second = DrawAligned(400.0);
    Inspect<AcDbDimStyleTableRecord>(StyleId(L"QV_DIMSTYLE_LINE"),
                                     [](AcDbDimStyleTableRecord& style) { EXPECT_DOUBLE_EQ(style.dimtxt(), 250.0); });
    Inspect<AcDbDimension>(first, [](AcDbDimension& dimension) { EXPECT_DOUBLE_EQ(dimension.dimtxt(), 250.0); });
    Inspect<AcDbDimension>(second, [](AcDbDimension& dimension) { EXPECT_DOUBLE_EQ(dimension.dimtxt(), 400.0); });
}

TEST_F(QVDimensionTest, TheAngularStyleWaitsForTheFirstAngularDimension)
{
    DrawAligned();
    ASSERT_TRUE(StyleId(L"QV_DIMSTYLE").isNull());
    const AcDbObjectId id = DrawAngular(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0));
    const AcDbObjectId styleId = StyleId(L"QV_DIMSTYLE");
    ASSERT_FALSE(styleId.isNull());
    Inspect<AcDbDimension>(id, [&](AcDbDimension& dimension) { EXPECT_EQ(dimension.dimensionStyle(), styleId); });
}

TEST_F(QVDimensionTest, AnExistingLineStyleIsLeftAsItIs)
{
    const AcDbObjectId styleId = AddStyle(L"QV_DIMSTYLE_LINE", [](AcDbDimStyleTableRecord& style) {
        style.setDimtxt(50.0);
        style.setDimgap(3.0);
        style.setDimblk(L"_DOT");
    });
    const AcDbObjectId id = DrawAligned();
    Inspect<AcDbDimStyleTableRecord>(styleId, [](AcDbDimStyleTableRecord& style) {
        EXPECT_DOUBLE_EQ(style.dimtxt(), 50.0);
        EXPECT_DOUBLE_EQ(style.dimgap(), 3.0);
        EXPECT_EQ(style.dimblkName(), L"_DOT");
        EXPECT_EQ(style.dimzin(), 0);
    });
    Inspect<AcDbDimension>(id, [&](AcDbDimension& dimension) { EXPECT_EQ(dimension.dimensionStyle(), styleId); });
    EXPECT_TRUE(BlockId(L"_ARCHTICK").isNull());
}

TEST_F(QVDimensionTest, ASourceStyleIsClonedWithColoursByBlock)
{
    AcCmColor red;
    red.setColorIndex(1);
    const AcDbObjectId sourceId = AddStyle(L"Source", [&](AcDbDimStyleTableRecord& style) {
        style.setDimtxt(77.0);
        style.setDimdec(5);
        style.setDimclrd(red);
        style.setDimclre(red);
        style.setDimclrt(red);
        style.setDimblk(L"_OPEN");
    });
    CQVDimension builder;
    AcDbObjectId styleId;
    ASSERT_EQ(builder.GetLineDimStyle(styleId, db(), sourceId), 1);
    EXPECT_EQ(styleId, StyleId(L"QV_DIMSTYLE_LINE"));
    EXPECT_NE(styleId, sourceId);

    Inspect<AcDbDimStyleTableRecord>(styleId, [](AcDbDimStyleTableRecord& style) {
        for (const AcCmColor& color : {style.dimclrd(), style.dimclre(), style.dimclrt()})
            EXPECT_TRUE(color.isByBlock());
        EXPECT_DOUBLE_EQ(style.dimtxt(), 77.0);
        EXPECT_EQ(style.dimdec(), 5);
        EXPECT_EQ(style.dimblkName(), L"_OPEN");
    });
    Inspect<AcDbDimStyleTableRecord>(sourceId, [](AcDbDimStyleTableRecord& style) {
        CString name;
        style.getName(name);
        EXPECT_EQ(name, L"Source");
        EXPECT_EQ(style.dimclrd().colorIndex(), 1);
    });
    AcDbObjectId again;
    EXPECT_EQ(builder.GetLineDimStyle(again, db(), sourceId), 1);
    EXPECT_EQ(again, styleId);
}

TEST_F(QVDimensionTest, AStyleClonedFromAnotherDrawingUsesTheBlocksOfThisOne)
{
    // The source drawing's line style, with "_ARCHTICK" by id, and two more
    // arrow blocks: one this drawing also has, one it lacks.
    AcDbDatabase source;
    CQVDimension builder;
    AcDbObjectId sourceId;
    ASSERT_EQ(builder.GetLineDimStyle(sourceId, &source), 1);
    AcDbObjectId sourceTick;
    ASSERT_EQ(builder.EnsureArchTickBlock(&source, sourceTick), 1);
    const AcDbObjectId sharedHere = SampleDrawing::AddBlock(db(), L"Shared");
    const AcDbObjectId sharedThere = SampleDrawing::AddBlock(&source, L"Shared");
    const AcDbObjectId lackedThere = SampleDrawing::AddBlock(&source, L"OnlyThere");
    AcDbDimStyleTableRecord* style = nullptr;
    ASSERT_EQ(acdbOpenObject(style, sourceId, AcDb::kForWrite), Acad::eOk);
    style->setDimblk1(sharedThere);
    style->setDimblk2(lackedThere);
    style->close();

    AcDbObjectId styleId;
    ASSERT_EQ(builder.GetLineDimStyle(styleId, db(), sourceId), 1);
    const AcDbObjectId tickHere = BlockId(L"_ARCHTICK");
    ASSERT_FALSE(tickHere.isNull());
    EXPECT_TRUE(BlockId(L"OnlyThere").isNull());
    Inspect<AcDbDimStyleTableRecord>(styleId, [&](AcDbDimStyleTableRecord& copy) {
        EXPECT_EQ(copy.dimblk(), tickHere);
        EXPECT_EQ(copy.dimblk1(), sharedHere);
        EXPECT_TRUE(copy.dimblk2().isNull());
        EXPECT_EQ(copy.dimldrblk(), tickHere);
        EXPECT_DOUBLE_EQ(copy.dimexe(), 250.0);
    });
    Inspect<AcDbDimStyleTableRecord>(
        sourceId, [&](AcDbDimStyleTableRecord& original) { EXPECT_EQ(original.dimblk(), sourceTick); });
}

TEST_F(QVDimensionTest, AStyleThatCannotBeMadeAnswersZeroAndANullId)
{
    CQVDimension builder;
    AcDbObjectId styleId = StyleId(L"Standard");
    EXPECT_EQ(builder.GetArcDimStyle(styleId, db(), AddPlainLine()), 0);
    EXPECT_TRUE(styleId.isNull());
    EXPECT_TRUE(StyleId(L"QV_DIMSTYLE").isNull());

    styleId = StyleId(L"Standard");
    EXPECT_EQ(builder.GetOrCreateDimStyle(L"bad<name", styleId, db()), 0);
    EXPECT_TRUE(styleId.isNull());
    EXPECT_EQ(builder.GetOrCreateDimStyle(L"bad<name", styleId, db(), StyleId(L"Standard")), 0);
    EXPECT_TRUE(styleId.isNull());

    EXPECT_EQ(builder.GetLineDimStyle(styleId, nullptr), 0);
    EXPECT_EQ(builder.FindDimStyle(nullptr, L"Standard", styleId), 0);
}

TEST_F(QVDimensionTest, UpdateDimdecToZeroSetsBothPrecisionsOfTheLineStyle)
{
    const struct {
        int decimals;
        int expected;
    } cases[] = {{-1, 4}, {0, 0}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimals);
        CQVDimension builder;
        AcDbObjectId styleId = StyleId(L"QV_DIMSTYLE_LINE");
        if (styleId.isNull()) {
            ASSERT_EQ(builder.GetLineDimStyle(styleId, db()), 1);
        }
        {
            TQvAcDbOpenAcTion<AcDbDimStyleTableRecord> open;
            AcDbDimStyleTableRecord* style = nullptr;
            ASSERT_EQ(open.OpenObject(style, styleId, AcDb::kForWrite), Acad::eOk);
            style->setDimdec(4);
            style->setDimtdec(4);
        }
        builder.UpdateDimdecToZero(db(), c.decimals);
        Inspect<AcDbDimStyleTableRecord>(styleId, [&](AcDbDimStyleTableRecord& style) {
            EXPECT_EQ(style.dimdec(), c.expected);
            EXPECT_EQ(style.dimtdec(), c.expected);
        });
    }
    AcDbDatabase other;
    CQVDimension().UpdateDimdecToZero(&other, 0);
    CQVDimension().UpdateDimdecToZero(nullptr, 0);
}

TEST_F(QVDimensionTest, EnsureArchTickBlockAnswersOneWhenTheBlockIsThere)
{
    CQVDimension builder;
    AcDbObjectId made;
    EXPECT_EQ(builder.EnsureArchTickBlock(db(), made), 0);
    EXPECT_FALSE(made.isNull());
    AcDbObjectId found;
    EXPECT_EQ(builder.EnsureArchTickBlock(db(), found), 1);
    EXPECT_EQ(found, made);

    AcDbObjectId none = made;
    EXPECT_EQ(builder.EnsureArchTickBlock(nullptr, none), 0);
    EXPECT_TRUE(none.isNull());

    AcDbBlockTable* held = nullptr;
    ASSERT_EQ(db()->getBlockTable(held, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(builder.EnsureArrowBlock());
    EXPECT_TRUE(BlockId(L"DimJJ_Arrow_Axis").isNull());
    held->close();
}

TEST_F(QVDimensionTest, TheAngularArcPassesThroughTheFirstPoint)
{
    const AcDbObjectId id = DrawAngular(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0));
    Inspect<AcDb3PointAngularDimension>(id, [](AcDb3PointAngularDimension& dimension) {
        EXPECT_EQ(dimension.centerPoint(), AcGePoint3d(0, 0, 0));
        EXPECT_EQ(dimension.xLine1Point(), AcGePoint3d(1000, 0, 0));
        EXPECT_EQ(dimension.xLine2Point(), AcGePoint3d(0, 1000, 0));
        EXPECT_EQ(dimension.arcPoint(), AcGePoint3d(1000, 0, 0));
    });
}

// Every angle chain of an arc grid relies on the angle swept counter-clockwise
// from the first to the second point.
TEST_F(QVDimensionTest, TheAngleRunsCounterClockwiseFromTheFirstPoint)
{
    const struct {
        AcGePoint3d first;
        AcGePoint3d second;
        double angle;
    } cases[] = {
        {AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0), kPi / 2},
        {AcGePoint3d(0, 1000, 0), AcGePoint3d(1000, 0, 0), 3 * kPi / 2},
        {AcGePoint3d(1000, 0, 0), AcGePoint3d(-1000, -1, 0), kPi + std::atan2(1.0, 1000.0)},
    };
    for (const auto& c : cases) {
        double measured = 0.0;
        Inspect<AcDbDimension>(DrawAngular(c.first, c.second), [&](AcDbDimension& dimension) {
            ASSERT_EQ(dimension.measurement(measured), Acad::eOk);
        });
        EXPECT_NEAR(measured, c.angle, 1e-9);
    }
}

TEST_F(QVDimensionTest, EveryDimensionCarriesTheFiveOverrides)
{
    for (const AcDbObjectId& id : {DrawAligned(320.0), DrawAngular(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0))}) {
        Inspect<AcDbDimension>(id, [](AcDbDimension& dimension) {
            const DimVarSet& overrides = dimension.dimVarOverrides();
            std::vector<DimVarSet::Var> set;
            overrides.forEach(true, [&](DimVarSet::Var var) { set.push_back(var); });
            const std::vector<DimVarSet::Var> expected = {DimVarSet::kDimasz, DimVarSet::kDimexe, DimVarSet::kDimgap,
                                                          DimVarSet::kDimtxt, DimVarSet::kDimblk};
            EXPECT_EQ(set, expected);
            EXPECT_DOUBLE_EQ(overrides.dimgap, 100.0);
            EXPECT_DOUBLE_EQ(overrides.dimexe, 250.0);
            EXPECT_DOUBLE_EQ(overrides.dimasz, kArrowSize);
            EXPECT_EQ(dimension.dimblkName(), L"DimJJ_Arrow_Axis");
        });
    }
    Inspect<AcDbDimension>(ModelSpace().front(), [](AcDbDimension& dimension) {
        EXPECT_DOUBLE_EQ(dimension.dimVarOverrides().dimtxt, 320.0);
    });
}

TEST_F(QVDimensionTest, TheDimensionCarriesTheTag)
{
    const AcDbObjectId id = DrawAligned();
    CQVEntBase reader;
    ASSERT_EQ(reader.ReadAll(id), 1);
    EXPECT_EQ(reader.GetAppName(), kGridId);
    EXPECT_EQ(reader.GetLayer(), kDimLayer);
    EXPECT_EQ(reader.kindFlags, 0x408);
    EXPECT_EQ(reader.GetAxisNum(), L"1");
    EXPECT_EQ(reader.GetAxisText(), L"2");
}

TEST_F(QVDimensionTest, FailuresLeaveNoDimension)
{
    for (const int angular : {0, 1}) {
        SCOPED_TRACE(angular);
        const AcGePoint3d first(1000, 0, 0);
        const AcGePoint3d second(0, 1000, 0);
        {
            CQVDimension builder = angular ? CQVDimension(AcGePoint3d(0, 0, 0), first, second, kDimLayer)
                                           : CQVDimension(first, second, kDimLayer);
            ModelSpaceHold hold(db());
            EXPECT_EQ(builder.Create(), 1001);
        }
        for (const bool failAxisNum : {false, true}) {
            TagFailing<CQVDimension> builder;
            builder.failAxisNum = failAxisNum;
            builder.SetXDataInfo(kGridId, kDimLayer, L"AXIS_A001");
            EXPECT_EQ(builder.Create(), 1001);
        }
        EXPECT_TRUE(ModelSpace().empty());
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(CQVDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), kDimLayer).Create(), 1001);
}

} // namespace
