#pragma once
// The suite's owned selection set: freed when the object goes away.

#include "arx/AdsTypes.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

struct resbuf;

namespace QvFun::cad {

class ArxDbgSelSet {
public:
    enum SelSetStatus { kSelected = 0, kNone = 1, kCanceled = 2, kRejected = 3 };

    ArxDbgSelSet() = default;
    ~ArxDbgSelSet();
    ArxDbgSelSet(const ArxDbgSelSet&) = delete;
    ArxDbgSelSet& operator=(const ArxDbgSelSet&) = delete;

    // Every entity of the current drawing that passes the filter ("X");
    // kSelected when anything was found, else kNone. A previous selection
    // of this object is freed first.
    SelSetStatus allSelect(const resbuf* filter = nullptr);
    // What lies wholly inside the window of the two corners; crossing: also
    // what crosses its border; crossing polygon: inside the polygon or
    // crossing it (kNone for fewer than 3 points).
    SelSetStatus windowSelect(const AcGePoint3d& corner1, const AcGePoint3d& corner2, const resbuf* filter = nullptr);
    SelSetStatus crossingSelect(const AcGePoint3d& corner1, const AcGePoint3d& corner2, const resbuf* filter = nullptr);
    SelSetStatus crossingPolygonSelect(const AcGePoint3dArray& polygon, const resbuf* filter = nullptr);
    // The user's selection with the two prompts; kCanceled on Esc, kNone
    // when nothing was selected.
    SelSetStatus userSelect(const CString& selectPrompt, const CString& removePrompt, const resbuf* filter = nullptr);
    // Appends the selected ids in selection order.
    void asArray(AcDbObjectIdArray& ids) const;
    int length() const;

private:
    void clear();
    SelSetStatus hold(int status);

    ads_name m_ss = {0, 0};
    bool m_held = false;
};

} // namespace QvFun::cad
