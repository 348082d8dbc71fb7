#include "ArxBaseTestFixture.h"

#include "arx/ge/AcGe.h"
#include "arxbase/QvCheck.h"
#include "arxbase/QvFunEnt.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

void expectLine(AcDbObjectId id, const AcGePoint3d& from, const AcGePoint3d& to)
{
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(line->startPoint().isEqualTo(from)) << line->startPoint().x << "," << line->startPoint().y;
    EXPECT_TRUE(line->endPoint().isEqualTo(to)) << line->endPoint().x << "," << line->endPoint().y;
    line->close();
}

bool highlighted(AcDbObjectId id)
{
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    const bool on = entity->isHighlighted();
    entity->close();
    return on;
}

} // namespace

TEST_F(ArxBaseTest, MoveAndRotateTransformEveryEntity)
{
    const AcDbObjectIdArray ids = idArray({Line(), MakeLine(m_db, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0))});
    EXPECT_EQ(QvFun::ent::Move(ids, AcGeVector3d(100, 200, 0)), 1);
    expectLine(ids[0], AcGePoint3d(100, 200, 0), AcGePoint3d(110, 200, 0));
    EXPECT_EQ(QvFun::ent::Rotate(ids, AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d(0, 0, 1))), 1);
    expectLine(ids[0], AcGePoint3d(-200, 100, 0), AcGePoint3d(-200, 110, 0));
    EXPECT_EQ(QvFun::ent::Rotate(ids, AcGePoint3d(-200, 100, 0), -kPi / 2), 1);
    expectLine(ids[0], AcGePoint3d(-200, 100, 0), AcGePoint3d(-190, 100, 0));
    EXPECT_EQ(QvFun::ent::Move(ids, AcGePoint3d(-200, 100, 0), AcGePoint3d(0, 0, 0)), 1);
    expectLine(ids[0], AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    expectLine(ids[1], AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0));
    EXPECT_EQ(QvFun::ent::Move(ids[1], AcGeVector3d(1, 1, 0)), 1);
    expectLine(ids[1], AcGePoint3d(1, 1, 0), AcGePoint3d(1, 6, 0));
}

TEST_F(ArxBaseTest, EntitiesThatCannotChangeAreSkippedAndReported)
{
    const AcDbObjectId locked = MakeLayer(m_db, L"Locked");
    const AcDbObjectId free = Line();
    const AcDbObjectId held = Line(L"Locked");
    const AcDbObjectId gone = Line();
    Erase(gone);
    Lock(locked, true);
    EXPECT_EQ(QvFun::ent::Move(idArray({held, free, gone, AcDbObjectId()}), AcGeVector3d(1, 0, 0)), 0);
    expectLine(free, AcGePoint3d(1, 0, 0), AcGePoint3d(11, 0, 0));
    expectLine(held, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
}

TEST_F(ArxBaseTest, HighlightIsSwitchedOnAndOff)
{
    const AcDbObjectIdArray ids = idArray({Line(), Line()});
    EXPECT_EQ(QvFun::ent::HighLight(ids), 1);
    EXPECT_TRUE(highlighted(ids[0]));
    EXPECT_TRUE(highlighted(ids[1]));
    EXPECT_EQ(QvFun::ent::UnHighLight(ids), 1);
    EXPECT_FALSE(highlighted(ids[0]));
    EXPECT_EQ(QvFun::ent::HighLight(ids[1]), 1);
    EXPECT_FALSE(highlighted(ids[0]));
    EXPECT_TRUE(highlighted(ids[1]));
    EXPECT_EQ(QvFun::ent::UnHighLight(idArray({AcDbObjectId()})), 0);
}

TEST(ArxBaseMatrix, IsMatrixNormalAcceptsOnlyConformalTransforms)
{
    const AcGeVector3d z(0, 0, 1);
    AcGeMatrix3d mirror;
    mirror.setToMirroring(AcGePoint3d(1, 2, 0), AcGeVector3d(1, 1, 0));
    AcGeMatrix3d squash;
    squash(1, 1) = 0.5;
    AcGeMatrix3d shear;
    shear(0, 1) = 0.3;
    AcGeMatrix3d flat = AcGeMatrix3d::scaling(0.0);
    AcGeMatrix3d projective;
    projective(3, 0) = 0.1;
    AcGeMatrix3d notANumber;
    notANumber(0, 3) = std::numeric_limits<double>::quiet_NaN();
    AcGeMatrix3d huge;
    huge(2, 3) = std::numeric_limits<double>::infinity();

    struct Case {
        const char* name;
        AcGeMatrix3d m;
        int expected;
    };
    const std::vector<Case> cases = {
        {"identity", AcGeMatrix3d::kIdentity, 1},
        {"rotation", AcGeMatrix3d::rotation(0.7, z, AcGePoint3d(3, 4, 0)), 1},
        {"translation", AcGeMatrix3d::translation(AcGeVector3d(1e6, -2, 0)), 1},
        {"mirror", mirror, 1},
        {"uniform scale", AcGeMatrix3d::scaling(2.5, AcGePoint3d(1, 1, 1)), 1},
        {"rotated scale", AcGeMatrix3d::scaling(3) * AcGeMatrix3d::rotation(1.1, AcGeVector3d(1, 2, 3)), 1},
        {"non-uniform scale", squash, 0},
        {"shear", shear, 0},
        {"zero scale", flat, 0},
        {"projective", projective, 0},
        {"nan", notANumber, 0},
        {"infinite", huge, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QvCheck::IsMatrixNormal(c.m), c.expected) << c.name;
}
