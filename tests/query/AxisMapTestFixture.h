#pragma once
// Grids for the map tests: drawn by the grid drawer, or laid out line by
// line with hand-made tags where a test needs geometry the drawer never makes.

#include "support/IdArray.h"
#include "support/QVAxisTestFixture.h"

#include "arxbase/QvFunEnt.h"
#include "support/ScratchDir.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"
#include "arx/ge/AcGe.h"
#include "arx/ge/AcGeMatrix3d.h"
#include "mfc/StringArray.h"

#include <cmath>
#include <vector>

namespace axismaptest {

using namespace qvaxistest;

inline double degrees(double radians) { return radians * 180.0 / kPi; }
inline double radians(double degrees) { return degrees * kPi / 180.0; }

inline std::vector<CString> texts(const CStringArray& numbers)
{
    std::vector<CString> out;
    for (int i = 0; i < numbers.GetSize(); ++i)
        out.push_back(numbers[i]);
    return out;
}

inline std::vector<CString> texts(std::initializer_list<const wchar_t*> items)
{
    std::vector<CString> out;
    for (const wchar_t* item : items)
        out.push_back(item);
    return out;
}

// One offset walk and where it lands.
struct Walk {
    const wchar_t* start;
    double offset;
    const wchar_t* landing;
    double rest;
};

template <class Map>
void expectWalks(const Map& map, std::initializer_list<Walk> walks, double tol = 1e-6)
{
    for (const Walk& w : walks) {
        SCOPED_TRACE(CString(w.start).ToUtf8() + " by " + std::to_string(w.offset));
        double rest = -12345.0;
        EXPECT_EQ(CString(w.landing), map.WalkByOffset(w.start, w.offset, rest));
        EXPECT_NEAR(w.rest, rest, tol);
    }
}

class MapTest : public DrawingTest {
protected:
    // Tags an entity of the working drawing as an axis line of the grid.
    AcDbObjectId tag(AcDbEntity* entity, int kind, const CString& number, const CString& grid = L"HandGrid")
    {
        CQVAxis().CreateLayer(L"QV_轴网", 1, 0);
        entity->setLayer(L"QV_轴网");
        AcDbObjectId id;
        EXPECT_NE(0, CGUtilDb::append(db, entity, id));
        entity->close();
        CQVEntBase tagger;
        tagger.SetXDataInfo(grid, L"QV_轴网", L"AXIS_A001");
        tagger.SetAxisInfo(kind, number, CString());
        EXPECT_EQ(1, tagger.WriteXData(id));
        EXPECT_EQ(1, tagger.WriteAxisNum(id));
        return id;
    }

    // An untagged line of the working drawing.
    AcDbObjectId plainLine(double x0, double y0, double x1, double y1, const CString& layer = L"0")
    {
        auto* entity = new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
        entity->setLayer(layer);
        AcDbObjectId id;
        EXPECT_NE(0, CGUtilDb::append(db, entity, id));
        entity->close();
        return id;
    }

    AcDbObjectId line(double x0, double y0, double x1, double y1, int kind, const CString& number,
                      const CString& grid = L"HandGrid")
    {
        return tag(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)), kind, number, grid);
    }

    AcDbObjectId bay(double x, const CString& number) { return line(x, -500, x, 6500, 0x601, number); }
    AcDbObjectId depth(double y, const CString& number) { return line(-500, y, 6500, y, 0x1801, number); }

    // A radial line of the origin-centred hand grid, from r0 to r1 at the angle.
    AcDbObjectId radial(double angleDegrees, double r0, double r1, const CString& number)
    {
        const double a = radians(angleDegrees);
        return line(r0 * std::cos(a), r0 * std::sin(a), r1 * std::cos(a), r1 * std::sin(a), 0x4001, number);
    }

    AcDbObjectId arc(double radius, double startDegrees, double endDegrees, const CString& number)
    {
        return tag(new AcDbArc(AcGePoint3d(0, 0, 0), radius, radians(startDegrees), radians(endDegrees)), 0x2001,
                   number);
    }

    // Saves the working drawing as DXF and reads it into the other database;
    // answers its model space.
    AcDbObjectIdArray throughDxf(AcDbDatabase& back)
    {
        ScratchDir scratch;
        const CString path = scratch.file(L"drawing.dxf");
        EXPECT_EQ(Acad::eOk, db->dxfOut(path.GetString()));
        EXPECT_EQ(Acad::eOk, back.dxfIn(path.GetString()));
        return modelSpace(&back);
    }

    // The grid identity of drawn ids.
    static CString gridOf(const AcDbObjectIdArray& ids) { return tagOf(ids.first()).app; }

    static AcDbObjectId numbered(const AcDbObjectIdArray& ids, int kind, const wchar_t* number)
    {
        for (const AcDbObjectId& id : ids) {
            const Tag t = tagOf(id);
            if (t.kind == kind && t.number == number)
                return id;
        }
        ADD_FAILURE() << "no line " << CString(number).ToUtf8();
        return AcDbObjectId();
    }

    static void setLineEnds(AcDbObjectId id, const AcGePoint3d& start, const AcGePoint3d& end)
    {
        AcDbLine* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForWrite));
        entity->setStartPoint(start);
        entity->setEndPoint(end);
        entity->close();
    }
};

} // namespace axismaptest
