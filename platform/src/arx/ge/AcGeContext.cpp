#include "arx/ge/AcGeContext.h"

AcGeTol AcGeContext::gTol;
