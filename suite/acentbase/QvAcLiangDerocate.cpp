#include "acentbase/QvAcLiangDerocate.h"

ACRX_DXF_DEFINE_MEMBERS(CQvAcLiangDerocate, CAcEnt3D, 29, 0, 1, QVACLIANGDEROCATE, QvAcEntBase)
