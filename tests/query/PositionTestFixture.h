#pragma once
// Components of the kernel stand-in on axis grids, and the position
// service with its protected members opened for the tests.

#include "AxisMapTestFixture.h"

#include "query/AxisMap.h"
#include "query/AxisPosition.h"

#include "kernel/WQPubFun.h"
#include "project/WQComponentManager.h"

#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbPolyline.h"

namespace positiontest {

using namespace axismaptest;

class Position : public CAxisPosition {
public:
    using CAxisPosition::AddBracket;
    using CAxisPosition::GetAroundHorn;
    using CAxisPosition::GetAroundVert;
    using CAxisPosition::GetAxisIndex;
    using CAxisPosition::GetLegalAxis;
    using CAxisPosition::GetLineAround;
    using CAxisPosition::GetLineIntersectWith;
    using CAxisPosition::GetNearAxisNum;
    using CAxisPosition::GetNearAxisNumHorn;
    using CAxisPosition::GetNearAxisNumVert;
    using CAxisPosition::GetPolyPosition;
    using CAxisPosition::GetRelationOfEdge;
    using CAxisPosition::IndexOfMax;
    using CAxisPosition::IndexOfMin;
    using CAxisPosition::SplitPosition;
    using CAxisPosition::SplitPosition_New;
    Position() = default;
};

inline void rectangle(AcDbPolyline& outline, double x0, double y0, double x1, double y1)
{
    const AcGePoint2d corners[4] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
    for (unsigned int i = 0; i < 4; ++i)
        outline.addVertexAt(i, corners[i]);
    outline.setClosed(true);
}

class PositionTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        WQPubFun::ClearComIds();
        CWQComponentManager::Instance()->Clear();
    }
    void TearDown() override
    {
        position.reset();
        MapTest::TearDown();
    }

    // A component of the type drawn by the entity (taken).
    AcDbObjectId component(AcDbEntity* entity, int type)
    {
        AcDbObjectId id;
        EXPECT_NE(0, CGUtilDb::append(db, entity, id));
        entity->close();
        WQPubFun::SetComIdOfObj(id, ++lastComId);
        CWQComponentManager::Instance()->SetComType(lastComId, type);
        return id;
    }

    AcDbObjectId area(double x0, double y0, double x1, double y1, int type = 507)
    {
        auto* outline = new AcDbPolyline();
        rectangle(*outline, x0, y0, x1, y1);
        return component(outline, type);
    }

    AcDbObjectId lineComponent(double x0, double y0, double x1, double y1, int type = 502)
    {
        return component(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)), type);
    }

    // Bays 1 at x = 0 and 2 at x = 6000 drawn upward from y = -5000 to
    // 15000, depths A at y = 0 and B at y = 5000 drawn eastward from
    // x = -5000 to 15000, all of the grid "G".
    void layLongGrid()
    {
        line(0, -5000, 0, 15000, 0x601, L"1", L"G");
        line(6000, -5000, 6000, 15000, 0x601, L"2", L"G");
        line(-5000, 0, 15000, 0, 0x1801, L"A", L"G");
        line(-5000, 5000, 15000, 5000, 0x1801, L"B", L"G");
    }

    // An arc line far away joins the grid "G": mixed, so it gets no map.
    void spoilGrid() { tag(new AcDbArc(AcGePoint3d(900000, 900000, 0), 10, 0, 1), 0x2001, L"X", L"G"); }

    Position& rebuilt()
    {
        position = std::make_unique<Position>();
        position->RegetAllAxis(db);
        return *position;
    }

    std::unique_ptr<Position> position;
    int lastComId = 0;
};

inline void expectInfo(const CAxisPosition::PosInfo& info, int min1, int max1, int min2, int max2)
{
    EXPECT_EQ(min1, info.nMin1);
    EXPECT_EQ(max1, info.nMax1);
    EXPECT_EQ(min2, info.nMin2);
    EXPECT_EQ(max2, info.nMax2);
}

} // namespace positiontest
