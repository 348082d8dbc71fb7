#pragma once
// The context an entity draws itself into (AcDbEntity::worldDraw): its
// geometry and the traits of what it draws next. The host supplies it.

#include "arx/gi/AcGiSubEntityTraits.h"
#include "arx/gi/AcGiWorldGeometry.h"

class AcGiWorldDraw {
public:
    virtual ~AcGiWorldDraw() = default;

    virtual AcGiWorldGeometry& geometry() const = 0;
    virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
};
