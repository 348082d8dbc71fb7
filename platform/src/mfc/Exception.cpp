#include "mfc/Exception.h"

void AfxThrowInvalidArgException() { throw new CInvalidArgException(); }

void AfxThrowUserException() { throw new CUserException(); }

void AfxThrowResourceException() { throw new CResourceException(); }
