#pragma once
// The global geometric context.

#include "arx/ge/AcGeTol.h"

struct AcGeContext {
    static AcGeTol gTol;
};
