#pragma once

#include "arx/ge/AcGe.h"
#include "arx/ge/AcGePoint3d.h"

// The root of the three-dimensional geometric entities.
class AcGeEntity3d {
public:
    virtual ~AcGeEntity3d() = default;

    virtual AcGe::EntityId type() const = 0;
    virtual bool isKindOf(AcGe::EntityId id) const { return id == AcGe::kEntity3d; }
    // A new heap copy; the caller deletes it.
    virtual AcGeEntity3d* copy() const = 0;
    virtual bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const = 0;

protected:
    AcGeEntity3d() = default;
    AcGeEntity3d(const AcGeEntity3d&) = default;
    AcGeEntity3d& operator=(const AcGeEntity3d&) = default;
};
