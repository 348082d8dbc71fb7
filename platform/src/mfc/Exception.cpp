#include "mfc/Exception.h"

void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException();
}
