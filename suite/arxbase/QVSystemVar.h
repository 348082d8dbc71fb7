#pragma once
// The suite's scoped system variables: a value set through the guard is
// put back when the guard ends. The snap mode and the current viewport are
// held here (there is one model-space viewport, number 2).

#include "mfc/String.h"

class CQVSystemVar {
public:
    static constexpr int kModelViewport = 2;

    CQVSystemVar() = default;
    ~CQVSystemVar();
    CQVSystemVar(const CQVSystemVar&) = delete;
    CQVSystemVar& operator=(const CQVSystemVar&) = delete;

    // SNAPMODE for the guard's life; 1 on success.
    int SetSnapMode(int mode);
    // 1 with the value of "SNAPMODE" or "CVPORT" (any case); 0 for another name.
    static int GetVar(const CString& name, int& value);

private:
    bool m_snapSet = false;
    int m_snapBefore = 0;
};
