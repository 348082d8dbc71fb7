#pragma once
// The suite's component entity of a slab.

#include "acentbase/AcEnt3D.h"

class CQvAcBan : public CAcEnt3D {
    ACRX_DECLARE_MEMBERS(CQvAcBan)

public:
    CQvAcBan() = default;
};
