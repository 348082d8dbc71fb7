#pragma once
// The suite's component entity of a beam.

#include "acentbase/AcEnt3D.h"

class CQvAcLiang : public CAcEnt3D {
    ACRX_DECLARE_MEMBERS(CQvAcLiang)

public:
    CQvAcLiang() = default;
};
