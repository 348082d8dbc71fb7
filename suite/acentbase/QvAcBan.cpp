#include "acentbase/QvAcBan.h"

ACRX_DXF_DEFINE_MEMBERS(CQvAcBan, CAcEnt3D, 29, 0, 1, QVACBAN, QvAcEntBase)
