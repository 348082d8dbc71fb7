#pragma once
// The module's resources made current in the host for the scope's life, so
// that dialog templates and menus are found in this module; the handle
// before comes back on every way out, exceptions included.

#include "shell/AxisModule.h"

#include "arx/doc/AcApDocManager.h"

class CAxisResourceScope {
public:
    CAxisResourceScope() { acDocManager->pushResourceHandle(CAxisModule::Instance()); }
    ~CAxisResourceScope() { acDocManager->popResourceHandle(); }
    CAxisResourceScope(const CAxisResourceScope&) = delete;
    CAxisResourceScope& operator=(const CAxisResourceScope&) = delete;
};
