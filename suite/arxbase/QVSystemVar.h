#pragma once
// A scope over the host's integer system variables: what it sets takes
// effect now and gets its old value back when the scope ends.

#include "mfc/String.h"

#include <vector>

class CQVSystemVar {
public:
    CQVSystemVar() = default;
    ~CQVSystemVar();
    CQVSystemVar(const CQVSystemVar&) = delete;
    CQVSystemVar& operator=(const CQVSystemVar&) = delete;

    // 1 when the host took the value; the old one is restored at the end.
    int SetVar(const CString& name, int value);
    int SetSnapMode(int mode) { return SetVar(L"SNAPMODE", mode); }
    // 1 with the variable's value, 0 when the host has no such integer.
    static int GetVar(const CString& name, int& value);

private:
    struct Saved {
        CString name;
        int value = 0;
    };
    std::vector<Saved> m_saved;
};
