#include "acentbase/QvAcWall.h"

ACRX_DXF_DEFINE_MEMBERS(CQvAcWall, CAcEnt3D, 29, 0, 1, QVACWALL, QvAcEntBase)
