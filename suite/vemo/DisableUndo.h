#pragma once
// Undo recording of a database switched off for a scope (the working
// database when none is given). Scopes nest.

class AcDbDatabase;

class CDisableUndo {
public:
    explicit CDisableUndo(AcDbDatabase* db = nullptr);
    ~CDisableUndo();
    CDisableUndo(const CDisableUndo&) = delete;
    CDisableUndo& operator=(const CDisableUndo&) = delete;

    // How many scopes are open now.
    static int ActiveCount();
};
