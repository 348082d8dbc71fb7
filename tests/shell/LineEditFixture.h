#pragma once
// A drawn grid for the line edits, and readers of its lines, bubbles and
// dimension chains as the edits leave them.

#include "support/QVAxisTestFixture.h"

#include "shell/CompLogicAxis.h"

#include "drawing/QVDimension.h"

#include "arxbase/QvFunEnt.h"

#include "arx/db/AcDb3PointAngularDimension.h"
#include "arx/db/AcDbAlignedDimension.h"
#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbCircle.h"
#include "arx/db/AcDbLine.h"
#include "arx/db/AcDbText.h"
#include "arx/ge/AcGeLine3d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace lineedit {

using namespace qvaxistest;

inline std::string utf8(const CString& text)
{
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned c = static_cast<unsigned>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

class LineEditTest : public DrawingTest {
protected:
    CCompLogicAxis& logic = *CCompLogicAxis::Instance();

    // The live entities of model space.
    AcDbObjectIdArray live() const
    {
        AcDbObjectIdArray out;
        for (const AcDbObjectId& id : modelSpace(db)) {
            if (QvFun::ent::IsObjectValid(id))
                out.append(id);
        }
        return out;
    }

    // The live entity of the exact kind and number ("" for any number).
    AcDbObjectIdArray find(int kind, const CString& number = CString()) const
    {
        return tagged(live(), [&](const Tag& t) { return t.kind == kind && (number.IsEmpty() || t.number == number); });
    }
    AcDbObjectId line(int kind, const CString& number) const
    {
        const AcDbObjectIdArray found = find(kind, number);
        return found.isEmpty() ? AcDbObjectId::kNull : found[0];
    }

    // The dimensions of the kind, each "number>text:length" (length in
    // drawing units, or degrees for angular ones, rounded), sorted.
    std::vector<std::string> chain(int kind) const
    {
        std::vector<std::string> out;
        for (const AcDbObjectId& id : find(kind)) {
            AcGePoint3d a, b, c;
            int angular = 0;
            if (logic.GetDimensionPoints(id, a, b, c, angular) == 0)
                continue;
            double size = a.distanceTo(b);
            if (angular) {
                double turn = std::atan2(b.y - c.y, b.x - c.x) - std::atan2(a.y - c.y, a.x - c.x);
                while (turn < 0)
                    turn += 2 * kPi;
                size = turn * 180.0 / kPi;
            }
            const Tag t = tagOf(id);
            out.push_back(utf8(t.number) + ">" + utf8(t.text) + ":" + std::to_string(std::lround(size)));
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // Whether every end of the dimensions of the kind lies on the axis line
    // (or arc) of the number tagged there.
    ::testing::AssertionResult endsOnLines(int kind) const
    {
        for (const AcDbObjectId& id : find(kind)) {
            AcGePoint3d a, b, c;
            int angular = 0;
            logic.GetDimensionPoints(id, a, b, c, angular);
            const Tag t = tagOf(id);
            for (const auto& [point, number] : {std::pair{a, t.number}, std::pair{b, t.text}}) {
                if (!onLine(point, number))
                    return ::testing::AssertionFailure()
                           << utf8(t.number) << ">" << utf8(t.text) << " end " << utf8(number) << " at " << point.x
                           << "," << point.y << " is off its line";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // On the unbounded line, or at the radius of the arc, of the number.
    bool onLine(const AcGePoint3d& point, const CString& number) const
    {
        for (const AcDbObjectId& id :
             tagged(live(), [&](const Tag& t) { return (t.kind & 1) && t.number == number; })) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
                continue;
            double off = 1e9;
            if (auto* l = AcDbLine::cast(entity))
                off = AcGeLine3d(l->startPoint(), l->endPoint()).closestPointTo(point).distanceTo(point);
            else if (auto* arc = AcDbArc::cast(entity))
                off = std::fabs(arc->center().distanceTo(point) - arc->radius());
            entity->close();
            if (off < 1e-6)
                return true;
        }
        return false;
    }

    AcGePoint3d startOf(AcDbObjectId id) const
    {
        AcGePoint3d p;
        withEntity<AcDbLine>(id, [&](const AcDbLine& l) { p = l.startPoint(); });
        return p;
    }
    AcGePoint3d endOf(AcDbObjectId id) const
    {
        AcGePoint3d p;
        withEntity<AcDbLine>(id, [&](const AcDbLine& l) { p = l.endPoint(); });
        return p;
    }
    AcGePoint3d circleCentre(AcDbObjectId id) const
    {
        AcGePoint3d p;
        withEntity<AcDbCircle>(id, [&](const AcDbCircle& c) { p = c.center(); });
        return p;
    }
    CString textOf(AcDbObjectId id) const
    {
        CString s;
        withEntity<AcDbText>(id, [&](const AcDbText& t) { s = t.textStringConst(); });
        return s;
    }
    // The bubble circles of the number with the side bit.
    AcDbObjectIdArray bubbles(int side, const CString& number) const { return find(side + 0x100, number); }

    // A tagged aligned (or, with a centre, angular) dimension of the kind.
    AcDbObjectId dimension(const AcGePoint3d& a, const CString& na, const AcGePoint3d& b, const CString& nb,
                           int kind = 0x408, const AcGePoint3d* centre = nullptr)
    {
        std::unique_ptr<CQVDimension> builder(centre ? new CQVDimension(*centre, a, b, L"QV_轴网dim")
                                                     : new CQVDimension(a, b, L"QV_轴网dim"));
        builder->SetXDataInfo(L"G", L"QV_轴网dim", L"G");
        builder->SetAxisInfo(kind, na, nb);
        EXPECT_EQ(0, builder->Create());
        const AcDbObjectIdArray after = live();
        return after.isEmpty() ? AcDbObjectId::kNull : after[after.length() - 1];
    }

    AcDbObjectIdArray drawStraight(float axisAngle = 90.0f, float rotate = 0.0f)
    {
        CAxisXML_Line grid = straightGrid();
        grid.SetAxisAngle(axisAngle);
        grid.SetRotateAngle(rotate);
        return draw(grid);
    }
    AcDbObjectIdArray drawArc()
    {
        CAxisXML_Arc grid = arcGrid();
        return draw(grid);
    }
};

} // namespace lineedit
