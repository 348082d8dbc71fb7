#pragma once
// A layer made current for a scope: the described layer is made in the
// working database when missing and becomes current; the layer that was
// current before is current again at the end.

#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"

class AcDbDatabase;

namespace WQPubCls {

struct GjLayerParam_T {
    CString strLayerName;
    int nColorIndex = 7;
    CString strLineType = L"CONTINUOUS";
};

class CSetMyLayer {
public:
    explicit CSetMyLayer(const GjLayerParam_T& layer);
    ~CSetMyLayer();
    CSetMyLayer(const CSetMyLayer&) = delete;
    CSetMyLayer& operator=(const CSetMyLayer&) = delete;

private:
    AcDbDatabase* m_db = nullptr;
    AcDbObjectId m_previous;
};

} // namespace WQPubCls
