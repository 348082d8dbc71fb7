#include "arxbase/SetMyLayer.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbHostApplicationServices.h"
#include "arxbase/QvLayer.h"

namespace WQPubCls {

CSetMyLayer::CSetMyLayer(const GjLayerParam_T& layer) : m_db(acdbHostApplicationServices()->workingDatabase())
{
    if (m_db == nullptr)
        return;
    m_previous = m_db->clayer();
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(layer.nColorIndex));
    AcDbObjectId id;
    if (QvLayer::CreateNewLayer(m_db, layer.strLayerName, color, AcDbObjectId(), id, 0) == 1)
        m_db->setClayer(id);
}

CSetMyLayer::~CSetMyLayer()
{
    if (m_db != nullptr && !m_previous.isNull() && !m_previous.isErased())
        m_db->setClayer(m_previous);
}

} // namespace WQPubCls
