#include "EntityTestSupport.h"
#include "support/AppendEntity.h"
#include "support/ScopedWorkingDatabase.h"

#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbBlockReference.h"
#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDimStyleTable.h"
#include "arx/db/AcDbDimStyleTableRecord.h"
#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbRegAppTable.h"
#include "arx/db/AcDbText.h"
#include "arx/ge/AcGe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace entity_test;

namespace {

// The "DSTYLE" pairs of a dimension's "ACAD" data: group code -> value group.
std::map<int, ResItem> dstylePairs(const AcDbDimension& dimension)
{
    resbuf* chain = dimension.xData(L"ACAD");
    const ResItemList list(chain);
    acutRelRb(chain);
    std::map<int, ResItem> pairs;
    const auto& items = list.items();
    if (items.size() < 4 || items[1].text != L"DSTYLE" || items[2].text != L"{")
        return pairs;
    for (std::size_t i = 3; i + 1 < items.size() && items[i].code == 1070; i += 2)
        pairs[static_cast<int>(items[i].integer)] = items[i + 1];
    return pairs;
}

class EntityDimension : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcDbDimStyleTable* styles = nullptr;
        ASSERT_EQ(db.getDimStyleTable(styles, AcDb::kForWrite), Acad::eOk);
        auto* style = new AcDbDimStyleTableRecord();
        style->setName(L"QV_DIMSTYLE_LINE");
        style->setDimtxt(300.0);
        style->setDimasz(50.0);
        style->setDimdec(0);
        style->setDimtad(1);
        ASSERT_EQ(styles->add(styleId, style), Acad::eOk);
        style->close();
        styles->close();
        arrowId = addBlock(L"DimJJ_Arrow_Axis");
    }

    AcDbObjectId addBlock(const wchar_t* name)
    {
        AcDbBlockTable* table = nullptr;
        EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
        auto* block = new AcDbBlockTableRecord();
        block->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, block), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(-1, 0, 0));
        block->appendAcDbEntity(line);
        line->close();
        block->close();
        table->close();
        return id;
    }

    // Appends to model space; the entity stays open for write.
    AcDbObjectId append(AcDbEntity* entity) { return appendEntity(db.modelSpaceId(), entity); }

    void setFiveOverrides(AcDbDimension& dimension)
    {
        dimension.setDimgap(100.0);
        dimension.setDimtxt(500.0);
        dimension.setDimexe(250.0);
        dimension.setDimasz(150.0 / std::sqrt(2.0));
        dimension.setDimblk(L"DimJJ_Arrow_Axis");
    }

    double styleValue(double (AcDbDimStyleTableRecord::*getter)() const)
    {
        AcDbDimStyleTableRecord* style = nullptr;
        EXPECT_EQ(acdbOpenObject(style, styleId, AcDb::kForRead), Acad::eOk);
        const double value = (style->*getter)();
        style->close();
        return value;
    }

    AcDbDatabase db;
    ScopedWorkingDatabase working{&db};
    AcDbObjectId styleId;
    AcDbObjectId arrowId;
};

} // namespace

TEST_F(EntityDimension, OverridesStayApartFromTheStyle)
{
    auto* dim = new AcDbAlignedDimension(AcGePoint3d(0, 500, 0), AcGePoint3d(6000, 500, 0), AcGePoint3d(0, 500, 0),
                                         nullptr, styleId);
    append(dim);
    EXPECT_EQ(dim->dimtxt(), 300.0); // the style's
    setFiveOverrides(*dim);
    EXPECT_EQ(dim->dimtxt(), 500.0);
    EXPECT_EQ(dim->dimgap(), 100.0);
    EXPECT_EQ(dim->dimblk(), arrowId);
    EXPECT_EQ(dim->dimblkName(), L"DimJJ_Arrow_Axis");
    EXPECT_EQ(dim->dimdec(), 0); // not overridden: still the style's
    EXPECT_TRUE(dim->dimVarOverrides().isSet(DimVarSet::kDimtxt));
    EXPECT_FALSE(dim->dimVarOverrides().isSet(DimVarSet::kDimdec));
    dim->close();
    EXPECT_EQ(styleValue(&AcDbDimStyleTableRecord::dimtxt), 300.0);
    EXPECT_EQ(styleValue(&AcDbDimStyleTableRecord::dimasz), 50.0);
}

// Dimensions closed with equal overrides may hold them together; a change
// to one leaves the others, and a zero keeps its sign.
TEST_F(EntityDimension, EqualOverridesOfTwoDimensionsStayApartWhenOneChanges)
{
    const auto drawn = [&](double gap) {
        auto* dim = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), AcGePoint3d(0, 500, 0),
                                             nullptr, styleId);
        const AcDbObjectId id = append(dim);
        setFiveOverrides(*dim);
        dim->setDimgap(gap);
        dim->close();
        return id;
    };
    const AcDbObjectId first = drawn(100.0), second = drawn(100.0);
    const AcDbObjectId positiveZero = drawn(0.0), negativeZero = drawn(-0.0);
    AcDbDimension* dim = nullptr;
    ASSERT_EQ(acdbOpenObject(dim, first, AcDb::kForWrite), Acad::eOk);
    dim->setDimtxt(700.0);
    dim->close();
    const auto read = [](AcDbObjectId id, double (AcDbDimension::*getter)() const) {
        AcDbDimension* opened = nullptr;
        EXPECT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
        const double value = (opened->*getter)();
        opened->close();
        return value;
    };
    EXPECT_EQ(read(first, &AcDbDimension::dimtxt), 700.0);
    EXPECT_EQ(read(second, &AcDbDimension::dimtxt), 500.0);
    EXPECT_FALSE(std::signbit(read(positiveZero, &AcDbDimension::dimgap)));
    EXPECT_TRUE(std::signbit(read(negativeZero, &AcDbDimension::dimgap)));
}

TEST_F(EntityDimension, ANewDimensionWithoutAStyleTakesTheCurrentOne)
{
    auto* dim = new AcDb3PointAngularDimension(AcGePoint3d::kOrigin, AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0),
                                               AcGePoint3d(1, 0, 0));
    EXPECT_TRUE(dim->dimensionStyle().isNull());
    append(dim);
    EXPECT_EQ(dim->dimensionStyle(), db.dimstyle());
    dim->close();
}

TEST_F(EntityDimension, OverridesShowAsTheAcadDstyleData)
{
    auto* dim = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), AcGePoint3d(0, 500, 0), nullptr,
                                         styleId);
    append(dim);
    EXPECT_EQ(dim->xData(L"ACAD"), nullptr);
    setFiveOverrides(*dim);
    const auto pairs = dstylePairs(*dim);
    ASSERT_EQ(pairs.size(), 5u);
    EXPECT_EQ(pairs.at(147).code, 1040);
    EXPECT_EQ(pairs.at(147).real, 100.0);
    EXPECT_EQ(pairs.at(140).real, 500.0);
    EXPECT_EQ(pairs.at(44).real, 250.0);
    EXPECT_EQ(pairs.at(41).real, 150.0 / std::sqrt(2.0));
    // The arrow block is referred to by its handle.
    EXPECT_EQ(pairs.at(342).code, 1005);
    EXPECT_EQ(AcDbHandle(pairs.at(342).text.GetString()), arrowId.handle());
    dim->close();
}

TEST_F(EntityDimension, SettingDstyleDataSetsTheOverridesAndKeepsOtherApplications)
{
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db.getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
    auto* app = new AcDbRegAppTableRecord();
    app->setName(L"GRID");
    apps->add(app);
    app->close();
    apps->close();

    auto* source =
        new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 5, 0), nullptr, styleId);
    append(source);
    setFiveOverrides(*source);
    resbuf* grid = acutBuildList(1001, L"GRID", 1000, L"APPTYPE_AXIS", 0);
    ASSERT_EQ(source->setXData(grid), Acad::eOk);
    acutRelRb(grid);
    resbuf* all = source->xData();

    auto* target =
        new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 5, 0), nullptr, styleId);
    append(target);
    ASSERT_EQ(target->setXData(all), Acad::eOk);
    acutRelRb(all);
    // The block named by name comes back by its id: the same block.
    EXPECT_EQ(dstylePairs(*target), dstylePairs(*source));
    EXPECT_EQ(target->dimtxt(), 500.0);
    EXPECT_EQ(target->dimblk(), arrowId);
    // The grid's data is ordinary extended data; the overrides are no foreign chain.
    const AcArray<CString> stored = target->xDataApps();
    ASSERT_EQ(stored.length(), 1);
    EXPECT_EQ(stored[0], L"GRID");
    resbuf* gridBack = target->xData(L"GRID");
    ASSERT_NE(gridBack, nullptr);
    EXPECT_STREQ(gridBack->rbnext->resval.rstring, L"APPTYPE_AXIS");
    acutRelRb(gridBack);

    // "ACAD" data without "DSTYLE" removes the overrides.
    resbuf* bare = acutBuildList(1001, L"ACAD", 0);
    ASSERT_EQ(target->setXData(bare), Acad::eOk);
    acutRelRb(bare);
    EXPECT_FALSE(target->dimVarOverrides().anySet());
    EXPECT_EQ(target->dimtxt(), 300.0);
    source->close();
    target->close();
}

TEST_F(EntityDimension, CopiesKeepStyleAndOverrides)
{
    auto* dim = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), AcGePoint3d(0, 500, 0),
                                         L"<> mm", styleId);
    append(dim);
    setFiveOverrides(*dim);
    const auto copy = dwgCopy(*dim);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->dimensionStyle(), styleId);
    EXPECT_EQ(copy->dimVarOverrides(), dim->dimVarOverrides());
    EXPECT_TRUE(Near(copy->xLine2Point(), AcGePoint3d(6000, 0, 0)));
    wchar_t* text = copy->dimensionText();
    EXPECT_STREQ(text, L"<> mm");
    acutDelString(text);
    dim->close();
}

TEST_F(EntityDimension, AngularMeasuresCounterClockwiseFromTheFirstLine)
{
    const AcGePoint3d c(100, 200, 0);
    struct Case {
        AcGePoint3d first, second;
        double degrees;
    } cases[] = {
        {c + AcGeVector3d(1000, 0, 0), c + AcGeVector3d(0, 1000, 0), 90},
        {c + AcGeVector3d(0, 1000, 0), c + AcGeVector3d(1000, 0, 0), 270},
        {c + AcGeVector3d(0, -1000, 0), c + AcGeVector3d(1000, 0, 0), 90},
        {c + AcGeVector3d(-1000, 0, 0), c + AcGeVector3d(1000, -1000, 0), 135},
    };
    for (const Case& k : cases) {
        // The arc point lies on the first extension line, as the grid's chains give it.
        AcDb3PointAngularDimension dim(c, k.first, k.second, k.first);
        double value = 0.0;
        ASSERT_EQ(dim.measurement(value), Acad::eOk);
        EXPECT_NEAR(value * 180 / kPi, k.degrees, 1e-9);
        AcDbVoidPtrArray pieces;
        ASSERT_EQ(dim.explode(pieces), Acad::eOk);
        int arcs = 0;
        for (int i = 0; i < pieces.length(); ++i) {
            auto* piece = static_cast<AcDbEntity*>(pieces[i]);
            if (auto* arc = AcDbArc::cast(piece)) {
                ++arcs;
                EXPECT_TRUE(Near(arc->center(), c));
                EXPECT_NEAR(arc->radius(), 1000, 1e-9);
                EXPECT_NEAR(arc->totalAngle() * 180 / kPi, k.degrees, 1e-9);
                AcGePoint3d start;
                arc->getStartPoint(start);
                EXPECT_TRUE(Near(start, k.first, 1e-6));
            }
            delete piece;
        }
        EXPECT_EQ(arcs, 1);
    }
}

TEST_F(EntityDimension, AlignedGeometryWithArrowBlocksAndText)
{
    auto* dim = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), AcGePoint3d(0, 500, 0), nullptr,
                                         styleId);
    append(dim);
    setFiveOverrides(*dim);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(dim->explode(pieces), Acad::eOk);
    int inserts = 0;
    bool dimensionLine = false;
    CString shown;
    for (int i = 0; i < pieces.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(pieces[i]);
        if (auto* insert = AcDbBlockReference::cast(piece)) {
            ++inserts;
            EXPECT_EQ(insert->blockTableRecord(), arrowId);
            EXPECT_NEAR(insert->scaleFactors().sx, 150.0 / std::sqrt(2.0), 1e-9);
        } else if (auto* line = AcDbLine::cast(piece)) {
            dimensionLine = dimensionLine || (Near(line->startPoint(), AcGePoint3d(0, 500, 0)) &&
                                              Near(line->endPoint(), AcGePoint3d(6000, 500, 0)));
        } else if (auto* text = AcDbText::cast(piece)) {
            shown = text->textStringConst();
            EXPECT_DOUBLE_EQ(text->height(), 500.0);
            EXPECT_GT(text->alignmentPoint().y, 500.0);
        }
        delete piece;
    }
    EXPECT_EQ(inserts, 2);
    EXPECT_TRUE(dimensionLine);
    EXPECT_EQ(shown, L"6000");
    AcDbExtents box;
    ASSERT_EQ(dim->getGeomExtents(box), Acad::eOk);
    EXPECT_LE(box.minPoint().x, 0.0);
    EXPECT_GE(box.maxPoint().x, 6000.0);
    dim->close();
}

TEST_F(EntityDimension, DxfRecordsOfBothKinds)
{
    const AcDbObjectId blockId = addBlock(L"*D");
    auto* aligned = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), AcGePoint3d(0, 500, 0),
                                             nullptr, styleId);
    append(aligned);
    aligned->setDimBlockId(blockId);
    const auto groups = dxfGroups(*aligned, &db);
    const auto base = subclassGroups(groups, L"AcDbDimension");
    EXPECT_EQ(codesOf(base), (std::vector<int>{2, 10, 11, 70, 71, 42, 3}));
    EXPECT_EQ(findGroup(base, 2)->text.Left(2), L"*D");
    EXPECT_EQ(findGroup(base, 70)->integer, 33);
    EXPECT_EQ(findGroup(base, 42)->real, 6000.0);
    EXPECT_EQ(findGroup(base, 3)->text, L"QV_DIMSTYLE_LINE");
    EXPECT_EQ(codesOf(subclassGroups(groups, L"AcDbAlignedDimension")), (std::vector<int>{13, 14}));
    const auto copy = dxfCopy(*aligned, &db);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->dimBlockId(), blockId);
    EXPECT_EQ(copy->dimensionStyle(), styleId);
    EXPECT_TRUE(Near(copy->dimLinePoint(), AcGePoint3d(0, 500, 0)));
    EXPECT_TRUE(copy->isUsingDefaultTextPosition());
    aligned->close();

    AcDb3PointAngularDimension angular(AcGePoint3d(5, 5, 0), AcGePoint3d(10, 5, 0), AcGePoint3d(5, 10, 0),
                                       AcGePoint3d(10, 5, 0));
    const auto angularGroups = dxfGroups(angular);
    EXPECT_EQ(findGroup(subclassGroups(angularGroups, L"AcDbDimension"), 70)->integer, 37);
    EXPECT_TRUE(Near(findGroup(angularGroups, 10)->point, AcGePoint3d(10, 5, 0)));
    const auto own = subclassGroups(angularGroups, L"AcDb3PointAngularDimension");
    ASSERT_EQ(codesOf(own), (std::vector<int>{13, 14, 15}));
    EXPECT_TRUE(Near(own[2].point, AcGePoint3d(5, 5, 0)));
    const auto angularCopy = dxfCopy(angular);
    ASSERT_NE(angularCopy, nullptr);
    EXPECT_TRUE(Near(angularCopy->centerPoint(), AcGePoint3d(5, 5, 0)));
    EXPECT_TRUE(Near(angularCopy->arcPoint(), AcGePoint3d(10, 5, 0)));

    // A record of the other kind does not read as this one.
    Acad::ErrorStatus status = Acad::eOk;
    readDxf<AcDbAlignedDimension>(angularGroups, status);
    EXPECT_NE(status, Acad::eOk);
}

TEST_F(EntityDimension, DxfTypeChoosesTheClass)
{
    struct Case {
        int type;
        AcRxClass* cls;
    } cases[] = {{33, AcDbAlignedDimension::desc()},
                 {1, AcDbAlignedDimension::desc()},
                 {37, AcDb3PointAngularDimension::desc()},
                 {165, AcDb3PointAngularDimension::desc()},
                 {32, nullptr},
                 {2, nullptr}};
    for (const Case& c : cases) {
        AcDbDimension* dim = AcDbDimension::createForDxfType(c.type);
        EXPECT_EQ(dim == nullptr ? nullptr : dim->isA(), c.cls) << c.type;
        delete dim;
    }
}

TEST_F(EntityDimension, TransformMovesEveryPoint)
{
    AcDb3PointAngularDimension dim(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0),
                                   AcGePoint3d(10, 0, 0));
    ASSERT_EQ(dim.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(5, 0, 0))), Acad::eOk);
    EXPECT_TRUE(Near(dim.centerPoint(), AcGePoint3d(5, -5, 0)));
    EXPECT_TRUE(Near(dim.xLine1Point(), AcGePoint3d(5, 5, 0)));
    EXPECT_TRUE(Near(dim.arcPoint(), AcGePoint3d(5, 5, 0)));
    double value = 0.0;
    dim.measurement(value);
    EXPECT_NEAR(value, kPi / 2, 1e-12);
}
