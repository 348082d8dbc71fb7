#include "acentbase/QvAcLiang.h"

ACRX_DXF_DEFINE_MEMBERS(CQvAcLiang, CAcEnt3D, 29, 0, 1, QVACLIANG, QvAcEntBase)
