#pragma once
// The suite's component entity of a wall.

#include "acentbase/AcEnt3D.h"

class CQvAcWall : public CAcEnt3D {
    ACRX_DECLARE_MEMBERS(CQvAcWall)

public:
    CQvAcWall() = default;
};
