#include "arxbase/QvPoly.h"

#include "arxbase/GUtilDb.h"
#include "cadbase/GeBorder.h"

#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbPolyline.h"

#include <memory>
#include <vector>

namespace QvPoly {

namespace {

std::vector<CGeBorder> segmentsOf(const AcDbPolyline& pline)
{
    std::vector<CGeBorder> segments;
    const unsigned int n = pline.numVerts();
    const unsigned int count = pline.isClosed() ? n : (n > 0 ? n - 1 : 0);
    for (unsigned int i = 0; i < count; ++i) {
        AcGePoint3d start, end;
        double bulge = 0.0;
        pline.getPointAt(i, start);
        pline.getPointAt((i + 1) % n, end);
        pline.getBulgeAt(i, bulge);
        if (!start.isEqualTo(end))
            segments.emplace_back(start, end, bulge);
    }
    return segments;
}

} // namespace

int BreakPlToLineAndArc(AcDbObjectId polylineId, AcDbObjectIdArray& ids, bool eraseSource)
{
    AcDbPolyline* pline = nullptr;
    if (acdbOpenObject(pline, polylineId, eraseSource ? AcDb::kForWrite : AcDb::kForRead) != Acad::eOk)
        return 0;
    const std::vector<CGeBorder> segments = segmentsOf(*pline);
    const CString layer = pline->layer();
    AcDbDatabase* db = pline->database();
    if (eraseSource)
        pline->erase();
    pline->close();
    for (const CGeBorder& segment : segments) {
        std::unique_ptr<AcDbCurve> piece(segment.CreateCurve());
        piece->setDatabaseDefaults(db);
        piece->setLayer(layer);
        AcDbObjectId id;
        if (CGUtilDb::append(db, piece.get(), id) == 0)
            return 0;
        piece.release()->close();
        ids.append(id);
    }
    return 1;
}

} // namespace QvPoly
