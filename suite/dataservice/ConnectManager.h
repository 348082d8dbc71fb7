#pragma once
// The suite's data-service connection: where the current project keeps its files.

#include "mfc/String.h"

class CConnectManager {
public:
    static CConnectManager* Instance();

    // The folder of the project's file (kind 0); the working folder while
    // the project has no file.
    CString GetFileDir(int kind) const;
};
