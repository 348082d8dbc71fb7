#pragma once
// The suite's connection to the project's data service.

#include "mfc/String.h"

class CConnectManager {
public:
    static CConnectManager* Instance();
    // The folder of the project's file (kind 0); the working folder for a
    // project that is no file.
    CString GetFileDir(int kind) const;

private:
    CConnectManager() = default;
};
