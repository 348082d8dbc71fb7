#pragma once
// The suite's owned selection set: freed when the object goes away.

#include "arx/AdsTypes.h"
#include "arx/db/AcDbObjectId.h"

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
    // Appends the selected ids in selection order.
    void asArray(AcDbObjectIdArray& ids) const;
    int length() const;

private:
    void clear();

    ads_name m_ss = {0, 0};
    bool m_held = false;
};

} // namespace QvFun::cad
