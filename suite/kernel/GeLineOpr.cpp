#include "kernel/GeLineOpr.h"

#include "arxbase/QvAcDbOpenAction.h"

#include "arx/db/AcDbArc.h"
#include "arx/db/AcDbLine.h"

#include <cmath>

CGeLineOpr* CGeLineOpr::Instance()
{
    static CGeLineOpr instance;
    return &instance;
}

CGeBorder CGeLineOpr::CreateBorder(AcDbObjectId id) const
{
    CQvAcDbOpenAction open;
    AcDbEntity* entity = nullptr;
    if (open.OpenEntity(entity, id, AcDb::kForRead, false, L"GeLineOpr", __LINE__) != Acad::eOk)
        return CGeBorder();
    if (const AcDbLine* line = AcDbLine::cast(entity))
        return CGeBorder(line->startPoint(), line->endPoint(), 0.0, id);
    if (const AcDbArc* arc = AcDbArc::cast(entity)) {
        AcGePoint3d start, end;
        arc->getStartPoint(start);
        arc->getEndPoint(end);
        const double bulge = std::tan(arc->totalAngle() / 4.0);
        return CGeBorder(start, end, arc->normal().z < 0.0 ? -bulge : bulge, id);
    }
    return CGeBorder();
}

int CGeLineOpr::IsRangeInsect(double low1, double high1, double low2, double high2, int touch, double tol)
{
    const double gap = touch != 0 ? tol : 0.0;
    return low1 <= high2 + gap && low2 <= high1 + gap ? 1 : 0;
}

namespace {

// Wide enough for the rounding of crossings far out on an extension.
constexpr double kCrossingTol = 1e-6;

// A straight border extended far beyond both ends; an arc keeps its span.
CGeBorder extended(const CGeBorder& border)
{
    if (border.IsArc() || border.IsNull())
        return border;
    const AcGeVector3d far = (border.GetPointEnd() - border.GetPointBegin()).normal() * 1.0e7;
    return CGeBorder(border.GetPointBegin() - far, border.GetPointEnd() + far, 0.0, border.GetAttachObj());
}

bool known(const AcGePoint3dArray& points, int first, const AcGePoint3d& point)
{
    for (int i = first; i < points.length(); ++i)
        if (points[i].isEqualTo(point))
            return true;
    return false;
}

} // namespace

int CGeLineOpr::GetBorderInsectPt(const AcArray<CGeBorder>& borders, AcGePoint3dArray& points,
                                  AcGeVector3dArray& directions, int bounded, int unique) const
{
    const int first = points.length();
    for (int i = 0; i < borders.length(); ++i) {
        for (int j = i + 1; j < borders.length(); ++j) {
            const CGeBorder a = bounded != 0 ? borders[i] : extended(borders[i]);
            const CGeBorder b = bounded != 0 ? borders[j] : extended(borders[j]);
            int count = 0;
            AcGePoint3d p[2];
            if (a.IntersectWith(b, count, p[0], p[1], kCrossingTol) == 0)
                continue;
            for (int k = 0; k < count; ++k) {
                if (unique != 0 && known(points, first, p[k]))
                    continue;
                points.append(p[k]);
                directions.append(borders[i].GetTanVct(p[k]));
            }
        }
    }
    return points.length() - first;
}
