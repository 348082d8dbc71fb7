#pragma once
// The suite's component entity of a decorated beam.

#include "acentbase/AcEnt3D.h"

class CQvAcLiangDerocate : public CAcEnt3D {
    ACRX_DECLARE_MEMBERS(CQvAcLiangDerocate)

public:
    CQvAcLiangDerocate() = default;
};
