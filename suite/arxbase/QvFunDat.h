#pragma once
// The suite's database-table helpers.

#include "mfc/String.h"

class AcDbDatabase;

namespace QvFun::dat {

// Nonzero when the application name is registered in the database
// afterwards (added when missing); 0 for a null database or a name the host
// refuses.
int RegAppName(AcDbDatabase* db, const CString& appName);

} // namespace QvFun::dat
