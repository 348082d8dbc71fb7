#pragma once
// The properties a drawable gives the primitives it draws next.

#include "arx/rx/Adesk.h"

class AcGiSubEntityTraits {
public:
    virtual ~AcGiSubEntityTraits() = default;

    // A colour index; 256 is by layer, 0 by block.
    virtual void setColor(const Adesk::UInt16 color) = 0;
    virtual Adesk::UInt16 color() const = 0;
};
