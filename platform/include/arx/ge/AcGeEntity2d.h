#pragma once

#include "arx/ge/AcGe.h"
#include "arx/ge/AcGePoint2d.h"

// The root of the two-dimensional geometric entities.
class AcGeEntity2d {
public:
    virtual ~AcGeEntity2d() = default;

    virtual AcGe::EntityId type() const = 0;
    virtual bool isKindOf(AcGe::EntityId id) const { return id == AcGe::kEntity2d; }
    // A new heap copy; the caller deletes it.
    virtual AcGeEntity2d* copy() const = 0;
    virtual bool isOn(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const = 0;

protected:
    AcGeEntity2d() = default;
    AcGeEntity2d(const AcGeEntity2d&) = default;
    AcGeEntity2d& operator=(const AcGeEntity2d&) = default;
};
