// The custom dimension entity on its own: registration, geometry, drawing,
// edits and both filers.

#include "drawing/AxisDim.h"

#include "cadbase/GeBorder.h"
#include "hooks/WorldDrawRecorder.h"

#include "arx/db/AcDbMemoryDwgFiler.h"
#include "arx/db/AcDbMemoryDxfFiler.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeMatrix3d.h"
#include "arx/rx/AcRxDictionary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>

namespace {

const AcGePoint3d kEast(1000, 0, 0);
const AcGePoint3d kNorth(0, 1000, 0);
const double kNaN = std::numeric_limits<double>::quiet_NaN();

AcDbIntArray Indices(std::initializer_list<int> values)
{
    AcDbIntArray indices;
    for (int v : values)
        indices.append(v);
    return indices;
}

class AxisDimTest : public ::testing::Test {
protected:
    void SetUp() override { CAxisDim::rxInit(); }

    static std::unique_ptr<CAxisDim> Straight(const AcGePoint3d& start = AcGePoint3d(0, 0, 0),
                                              const AcGePoint3d& end = kEast)
    {
        auto dim = std::make_unique<CAxisDim>();
        dim->setPoint(start, end);
        dim->setDimtxt(250.0);
        return dim;
    }

    // A quarter arc of radius 1000 about the origin, east to north.
    static std::unique_ptr<CAxisDim> Quarter()
    {
        auto dim = std::make_unique<CAxisDim>();
        dim->setPoint(kEast, kNorth, AcGePoint3d(0, 0, 0));
        dim->setDimtxt(250.0);
        return dim;
    }

    static void ExpectSameFields(const CAxisDim& a, const CAxisDim& b)
    {
        EXPECT_EQ(a.IsArc(), b.IsArc());
        EXPECT_EQ(a.xLine1Point(), b.xLine1Point());
        EXPECT_EQ(a.xLine2Point(), b.xLine2Point());
        EXPECT_EQ(a.centerPoint(), b.centerPoint());
        EXPECT_EQ(a.dimtxt(), b.dimtxt());
    }

    static void ExpectNear(const AcGePoint3d& actual, const AcGePoint3d& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-9);
        EXPECT_NEAR(actual.y, expected.y, 1e-9);
        EXPECT_NEAR(actual.z, expected.z, 1e-9);
    }
};

TEST_F(AxisDimTest, RegistersOnceUnderItsNames)
{
    AcRxClass* first = CAxisDim::desc();
    CAxisDim::rxInit();
    CAxisDim::rxInit(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CAxisDim::desc(), first);
    EXPECT_EQ(acrxClassDictionary->at(L"CAxisDim"), first);
    EXPECT_STREQ(first->name(), L"CAxisDim");
    EXPECT_EQ(first->myParent(), AcDbEntity::desc());
    EXPECT_EQ(first->dwgVersion(), 29);
    EXPECT_EQ(first->maintenanceVersion(), 63);
    EXPECT_EQ(first->proxyFlags(), 1);
    EXPECT_STREQ(first->dxfName(), L"AXISDIM");
    EXPECT_STREQ(first->appName(), L"Kestrum");
    EXPECT_EQ(acrxFindClassByDxfName(L"AXISDIM"), first);

    std::unique_ptr<AcRxObject> made(first->create());
    EXPECT_NE(CAxisDim::cast(made.get()), nullptr);
    EXPECT_EQ(made->isA(), first);
    EXPECT_EQ(CAxisDim::cast(AcDbEntity::desc()), nullptr);
}

TEST_F(AxisDimTest, AnotherClassUnderItsNameEndsTheHost)
{
    EXPECT_DEATH(
        {
            acrxClassDictionary->atPut(
                L"CAxisDim", new AcRxClass(L"CAxisDim", AcDbEntity::desc(), 0, 0, 0, nullptr, L"AXISDIM", L"Other"));
            CAxisDim::rxInit();
        },
        "Class mismatch");
}

TEST_F(AxisDimTest, StartsEmptyAndCopiesItsFields)
{
    CAxisDim fresh;
    EXPECT_EQ(fresh.IsArc(), 0);
    EXPECT_EQ(fresh.xLine1Point(), AcGePoint3d::kOrigin);
    EXPECT_EQ(fresh.xLine2Point(), AcGePoint3d::kOrigin);
    EXPECT_EQ(fresh.centerPoint(), AcGePoint3d::kOrigin);
    EXPECT_EQ(fresh.dimtxt(), 0.0);

    const auto arc = Quarter();
    CAxisDim copy(*arc);
    ExpectSameFields(copy, *arc);
    fresh = *arc;
    ExpectSameFields(fresh, *arc);
}

TEST_F(AxisDimTest, TwoPointsKeepTheKindAndThreeMakeAnArc)
{
    CAxisDim dim;
    dim.setPoint(kEast, kNorth);
    EXPECT_EQ(dim.IsArc(), 0);
    dim.setPoint(kEast, kNorth, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(dim.IsArc(), 1);
    dim.setPoint(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    EXPECT_EQ(dim.IsArc(), 1);
    EXPECT_EQ(dim.xLine1Point(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(dim.xLine2Point(), AcGePoint3d(4, 5, 6));
    EXPECT_EQ(dim.centerPoint(), AcGePoint3d(0, 0, 0));
}

TEST_F(AxisDimTest, BulgeIsAQuarterOfTheCounterClockwiseSweep)
{
    const struct {
        const char* what;
        AcGePoint3d start, end, center;
        int isArc;
        double bulge;
    } rows[] = {
        {"east to north", kEast, kNorth, AcGePoint3d(0, 0, 0), 1, std::tan(kPi / 8)},
        {"north to east", kNorth, kEast, AcGePoint3d(0, 0, 0), 1, std::tan(3 * kPi / 8)},
        {"half turn", kEast, AcGePoint3d(-1000, 0, 0), AcGePoint3d(0, 0, 0), 1, 1.0},
        {"straight", kEast, kNorth, AcGePoint3d(0, 0, 0), 0, 0.0},
        {"centre on the start", kEast, kNorth, kEast, 1, 0.0},
        {"centre on the end", kEast, kNorth, kNorth, 1, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CAxisDim dim;
        dim.setPoint(row.start, row.end, row.center);
        dim.SetArc(row.isArc);
        const CGeBorder border = dim.GetBorder();
        EXPECT_NEAR(border.GetBulge(), row.bulge, 1e-12);
        EXPECT_EQ(border.GetPointBegin(), row.start);
        EXPECT_EQ(border.GetPointEnd(), row.end);
    }
}

TEST_F(AxisDimTest, BorderSetsPointsAndKind)
{
    const double quarter = std::tan(kPi / 8);
    const struct {
        const char* what;
        CGeBorder border;
        int isArc;
        AcGePoint3d start, end, center;
    } rows[] = {
        {"straight", CGeBorder(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)), 0, AcGePoint3d(1, 2, 0),
         AcGePoint3d(3, 4, 0), AcGePoint3d(0, 0, 0)},
        {"counter-clockwise", CGeBorder(kEast, kNorth, quarter), 1, kEast, kNorth, AcGePoint3d(0, 0, 0)},
        {"more than half a turn", CGeBorder(kNorth, kEast, std::tan(3 * kPi / 8)), 1, kNorth, kEast,
         AcGePoint3d(0, 0, 0)},
        {"clockwise, kept from its end", CGeBorder(kNorth, kEast, -quarter), 1, kEast, kNorth, AcGePoint3d(0, 0, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CAxisDim dim;
        dim.setPoint(AcGePoint3d(7, 7, 0), AcGePoint3d(8, 8, 0), AcGePoint3d(9, 9, 0));
        dim.setBorder(row.border);
        EXPECT_EQ(dim.IsArc(), row.isArc);
        ExpectNear(dim.xLine1Point(), row.start);
        ExpectNear(dim.xLine2Point(), row.end);
        if (row.isArc != 0)
            ExpectNear(dim.centerPoint(), row.center);
        EXPECT_NEAR(dim.GetBorder().GetLength(), row.border.GetLength(), 1e-9);
    }
}

TEST_F(AxisDimTest, DrawsTheBorderAndItsLengthAtTheMiddle)
{
    const double r = 1000.0 / std::sqrt(2.0);
    const struct {
        const char* what;
        std::unique_ptr<CAxisDim> dim;
        double bulge;
        CString text;
        AcGePoint3d middle;
        AcGeVector3d direction;
    } rows[] = {
        {"straight", Straight(), 0.0, L"1000", AcGePoint3d(500, 0, 0), AcGeVector3d(1, 0, 0)},
        {"quarter arc", Quarter(), std::tan(kPi / 8), L"1570.796", AcGePoint3d(r, r, 0),
         AcGeVector3d(-1, 1, 0).normal()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        WorldDrawRecorder recorder;
        EXPECT_TRUE(row.dim->worldDraw(&recorder));
        ASSERT_EQ(recorder.polylines().size(), 1u);
        const WorldDrawRecorder::Polyline& border = recorder.polylines()[0];
        ASSERT_EQ(border.points.size(), 2u);
        EXPECT_EQ(border.points[0], row.dim->xLine1Point());
        EXPECT_EQ(border.points[1], row.dim->xLine2Point());
        EXPECT_NEAR(border.bulges[0], row.bulge, 1e-12);
        EXPECT_FALSE(border.closed);

        ASSERT_EQ(recorder.texts().size(), 1u);
        const WorldDrawRecorder::Text& text = recorder.texts()[0];
        EXPECT_EQ(text.text, row.text);
        ExpectNear(text.position, row.middle);
        EXPECT_TRUE(text.direction.isEqualTo(row.direction));
        EXPECT_EQ(text.normal, AcGeVector3d::kZAxis);
        EXPECT_EQ(text.height, 250.0);
        EXPECT_EQ(text.color, 256);
    }
}

TEST_F(AxisDimTest, UnusableValuesDrawLess)
{
    const struct {
        const char* what;
        double dimtxt;
        AcGePoint3d end;
        std::size_t polylines, texts;
    } rows[] = {
        {"no height yet", 0.0, kEast, 1, 1},
        {"NaN height", kNaN, kEast, 1, 0},
        {"infinite height", std::numeric_limits<double>::infinity(), kEast, 1, 0},
        {"negative height", -1.0, kEast, 1, 0},
        {"NaN point", 250.0, AcGePoint3d(kNaN, 0, 0), 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto dim = Straight(AcGePoint3d(0, 0, 0), row.end);
        dim->setDimtxt(row.dimtxt);
        WorldDrawRecorder recorder;
        EXPECT_TRUE(dim->worldDraw(&recorder));
        EXPECT_EQ(recorder.polylines().size(), row.polylines);
        EXPECT_EQ(recorder.texts().size(), row.texts);
    }
}

TEST_F(AxisDimTest, SavingDrawsExceptForR13)
{
    auto dim = Quarter();
    WorldDrawRecorder r13, r2000;
    dim->saveAs(&r13, AcDb::kR13Save);
    dim->saveAs(&r2000, AcDb::kR2000Save);
    EXPECT_TRUE(r13.isEmpty());
    EXPECT_EQ(r2000.polylines().size(), 1u);
    ASSERT_EQ(r2000.texts().size(), 1u);
    EXPECT_EQ(r2000.texts()[0].text, L"1570.796");
}

TEST_F(AxisDimTest, TransformMovesThePointsAndKeepsTheHeight)
{
    auto dim = Quarter();
    const AcGeMatrix3d turn =
        AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis) * AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0));
    ASSERT_EQ(dim->transformBy(turn), Acad::eOk);
    ExpectNear(dim->xLine1Point(), AcGePoint3d(0, 1010, 0));
    ExpectNear(dim->xLine2Point(), AcGePoint3d(-1000, 10, 0));
    ExpectNear(dim->centerPoint(), AcGePoint3d(0, 10, 0));
    EXPECT_EQ(dim->dimtxt(), 250.0);
    EXPECT_NEAR(dim->GetBorder().GetBulge(), std::tan(kPi / 8), 1e-12);
}

TEST_F(AxisDimTest, RefusedMatricesChangeNothing)
{
    AcGeMatrix3d stretch;
    stretch(0, 0) = 2.0;
    AcGeMatrix3d shear;
    shear(0, 1) = 0.5;
    AcGeMatrix3d projection;
    projection(3, 0) = 0.001;
    for (const AcGeMatrix3d& m : {stretch, shear, projection}) {
        auto dim = Quarter();
        const CAxisDim before(*dim);
        EXPECT_EQ(dim->transformBy(m), Acad::eInvalidInput);
        ExpectSameFields(*dim, before);
    }
}

TEST_F(AxisDimTest, MirrorKeepsTheArcAndItsLength)
{
    AcGeMatrix3d aboutYAxis, aboutXyPlane;
    aboutYAxis.setToMirroring(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis);
    aboutXyPlane.setToMirroring(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis);
    const struct {
        const char* what;
        AcGeMatrix3d xform;
        AcGePoint3d start, end;
    } rows[] = {
        {"y axis: the ends swap", aboutYAxis, AcGePoint3d(0, 1000, 0), AcGePoint3d(-1000, 0, 0)},
        {"z to -z: nothing swaps", aboutXyPlane, kEast, kNorth},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto dim = Quarter();
        dim->setPoint(dim->xLine1Point() + AcGeVector3d(0, 0, 5), dim->xLine2Point() + AcGeVector3d(0, 0, 5),
                      AcGePoint3d(0, 0, 5));
        ASSERT_EQ(dim->transformBy(row.xform), Acad::eOk);
        const double z = row.xform(2, 2) * 5.0;
        ExpectNear(dim->xLine1Point(), row.start + AcGeVector3d(0, 0, z));
        ExpectNear(dim->xLine2Point(), row.end + AcGeVector3d(0, 0, z));
        WorldDrawRecorder recorder;
        dim->worldDraw(&recorder);
        ASSERT_EQ(recorder.texts().size(), 1u);
        EXPECT_EQ(recorder.texts()[0].text, L"1570.796");
    }

    auto straight = Straight();
    ASSERT_EQ(straight->transformBy(aboutYAxis), Acad::eOk);
    EXPECT_EQ(straight->xLine1Point(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(straight->xLine2Point(), AcGePoint3d(-1000, 0, 0));
}

TEST_F(AxisDimTest, StretchMovesOnlyTheNamedEnds)
{
    const struct {
        const char* what;
        AcDbIntArray indices;
        AcGePoint3d start, end;
    } rows[] = {
        {"end", Indices({1}), kEast, kNorth + AcGeVector3d(10, 0, 0)},
        {"start", Indices({0}), kEast + AcGeVector3d(10, 0, 0), kNorth},
        {"both and an unknown index", Indices({0, 1, 7, -1}), kEast + AcGeVector3d(10, 0, 0),
         kNorth + AcGeVector3d(10, 0, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto dim = Quarter();
        AcGePoint3dArray points;
        ASSERT_EQ(dim->getStretchPoints(points), Acad::eOk);
        ASSERT_EQ(points.length(), 2);
        EXPECT_EQ(points[0], kEast);
        EXPECT_EQ(points[1], kNorth);
        ASSERT_EQ(dim->moveStretchPointsAt(row.indices, AcGeVector3d(10, 0, 0)), Acad::eOk);
        EXPECT_EQ(dim->xLine1Point(), row.start);
        EXPECT_EQ(dim->xLine2Point(), row.end);
        EXPECT_EQ(dim->centerPoint(), AcGePoint3d(0, 0, 0));
    }
}

TEST_F(AxisDimTest, GripsShowTheEndsAndDoNotMove)
{
    auto dim = Quarter();
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    ASSERT_EQ(dim->getGripPoints(grips, modes, ids), Acad::eOk);
    ASSERT_EQ(grips.length(), 2);
    EXPECT_EQ(grips[0], kEast);
    EXPECT_EQ(grips[1], kNorth);
    EXPECT_EQ(dim->moveGripPointsAt(Indices({0, 1}), AcGeVector3d(10, 0, 0)), Acad::eOk);
    EXPECT_EQ(dim->xLine1Point(), kEast);
    EXPECT_EQ(dim->xLine2Point(), kNorth);
}

TEST_F(AxisDimTest, GripDataFormsAreLeftToThePointForms)
{
    struct Probe : CAxisDim {
        using CAxisDim::subGetGripPoints;
        using CAxisDim::subMoveGripPointsAt;
    } dim;
    AcDbGripDataPtrArray grips;
    EXPECT_EQ(dim.subGetGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eNotImplementedYet);
    EXPECT_EQ(grips.length(), 0);
    EXPECT_EQ(dim.subMoveGripPointsAt(AcDbVoidPtrArray(), AcGeVector3d(1, 0, 0), 0), Acad::eNotImplementedYet);
}

TEST_F(AxisDimTest, ExplodeKeepsTheEntity)
{
    auto dim = Straight();
    AcDbVoidPtrArray pieces;
    EXPECT_EQ(dim->explode(pieces), Acad::eNotApplicable);
    EXPECT_EQ(pieces.length(), 0);
}

// DWG filing ------------------------------------------------------------

TEST_F(AxisDimTest, DwgFilerKeepsEveryField)
{
    std::unique_ptr<CAxisDim> dims[] = {Straight(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)), Quarter()};
    for (auto& dim : dims) {
        SCOPED_TRACE(dim->IsArc() ? "arc" : "straight");
        dim->setDimtxt(312.5);
        AcDbMemoryDwgFiler filer;
        ASSERT_EQ(dim->dwgOutFields(&filer), Acad::eOk);
        filer.rewind();
        CAxisDim read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
        EXPECT_TRUE(filer.atEnd());
        ExpectSameFields(read, *dim);

        std::unique_ptr<AcRxObject> copy(dim->clone());
        ASSERT_NE(CAxisDim::cast(copy.get()), nullptr);
        ExpectSameFields(*CAxisDim::cast(copy.get()), *dim);
    }
}

TEST_F(AxisDimTest, DwgFilerRefusesANewerVersion)
{
    auto source = Straight();
    AcDbMemoryDwgFiler filer;
    source->AcDbEntity::dwgOutFields(&filer);
    filer.writeUInt16(2);
    filer.writeBool(true);
    for (int i = 0; i < 3; ++i)
        filer.writePoint3d(AcGePoint3d(9, 9, 9));
    filer.writeDouble(99.0);
    filer.rewind();
    auto target = Quarter();
    const CAxisDim before(*target);
    EXPECT_EQ(target->dwgInFields(&filer), Acad::eMakeMeProxy);
    ExpectSameFields(*target, before);
}

// DXF filing ------------------------------------------------------------

class AxisDimDxfFilerTest : public AxisDimTest {
protected:
    // The index of the first item after the AcDbEntity part (the version).
    static std::size_t VersionIndex(const AcDbMemoryDxfFiler& filer)
    {
        const std::vector<ResItem>& items = filer.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].code == 70)
                return i;
        }
        ADD_FAILURE() << "no group 70";
        return 0;
    }
};

TEST_F(AxisDimDxfFilerTest, KeepsEveryFieldWithZ)
{
    std::unique_ptr<CAxisDim> dims[] = {Straight(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)), Quarter()};
    for (auto& dim : dims) {
        SCOPED_TRACE(dim->IsArc() ? "arc" : "straight");
        dim->setPoint(dim->xLine1Point() + AcGeVector3d(0, 0, 7.5), dim->xLine2Point() + AcGeVector3d(0, 0, -2));
        AcDbMemoryDxfFiler filer;
        ASSERT_EQ(dim->dxfOutFields(&filer), Acad::eOk);
        const std::size_t at = VersionIndex(filer);
        const int codes[] = {70, 70, 10, 10, 10, 40};
        ASSERT_EQ(filer.items().size(), at + 6);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(filer.items()[at + i].code, codes[i]);
        EXPECT_EQ(filer.items()[at].integer, 1);

        filer.rewind();
        CAxisDim read;
        ASSERT_EQ(read.dxfInFields(&filer), Acad::eOk);
        ExpectSameFields(read, *dim);
    }
}

TEST_F(AxisDimDxfFilerTest, AWrongGroupNamesTheExpectedCode)
{
    const struct {
        std::size_t item;
        int wrongCode;
        int expected;
    } rows[] = {{1, 71, 70}, {2, 11, 10}, {4, 20, 10}, {5, 41, 40}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        auto source = Quarter();
        AcDbMemoryDxfFiler filer;
        ASSERT_EQ(source->dxfOutFields(&filer), Acad::eOk);
        ResItem& item = filer.items()[VersionIndex(filer) + row.item];
        item.code = row.wrongCode;
        filer.rewind();
        auto target = Straight();
        const CAxisDim before(*target);
        EXPECT_EQ(target->dxfInFields(&filer), Acad::eInvalidDxfCode);
        EXPECT_EQ(filer.filerStatus(), Acad::eInvalidDxfCode);
        CString message;
        message.Format(L"\nError: expected group code %d", row.expected);
        EXPECT_EQ(filer.errorMessage(), message);
        ExpectSameFields(*target, before);
    }
}

TEST_F(AxisDimDxfFilerTest, MissingFieldsAreReported)
{
    auto source = Quarter();
    AcDbMemoryDxfFiler filer;
    ASSERT_EQ(source->dxfOutFields(&filer), Acad::eOk);
    filer.items().pop_back();
    filer.rewind();
    CAxisDim target;
    EXPECT_EQ(target.dxfInFields(&filer), Acad::eInvalidDxfCode);
    EXPECT_EQ(filer.errorMessage(), L"\nError: expected group code 40");
    EXPECT_EQ(target.IsArc(), 0);
}

TEST_F(AxisDimDxfFilerTest, ANewerVersionAsksForAProxy)
{
    auto source = Quarter();
    AcDbMemoryDxfFiler filer;
    ASSERT_EQ(source->dxfOutFields(&filer), Acad::eOk);
    filer.items()[VersionIndex(filer)].integer = 2;
    filer.rewind();
    auto target = Straight();
    const CAxisDim before(*target);
    EXPECT_EQ(target->dxfInFields(&filer), Acad::eMakeMeProxy);
    EXPECT_EQ(filer.filerStatus(), Acad::eMakeMeProxy);
    ExpectSameFields(*target, before);
}

TEST_F(AxisDimDxfFilerTest, ANonFinitePointIsNotWritten)
{
    auto dim = Straight(AcGePoint3d(0, 0, 0), AcGePoint3d(std::numeric_limits<double>::infinity(), 0, 0));
    AcDbMemoryDxfFiler filer;
    EXPECT_EQ(dim->dxfOutFields(&filer), Acad::eInvalidInput);
}

} // namespace
