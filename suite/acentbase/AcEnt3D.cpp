#include "acentbase/AcEnt3D.h"

ACRX_DXF_DEFINE_MEMBERS(CAcEnt3D, AcDbEntity, 29, 0, 1, ACENT3D, QvAcEntBase)

int CAcEnt3D::GetComtype() const
{
    assertReadEnabled();
    return m_comtype;
}

void CAcEnt3D::SetComtype(int comtype)
{
    assertWriteEnabled();
    m_comtype = comtype;
}
