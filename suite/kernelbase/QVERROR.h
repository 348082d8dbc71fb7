#pragma once
// The kernel's error output. Every line is kept, in order, for the tests.

#include "mfc/String.h"

#include <vector>

class QVERROR {
public:
    static void PrintInfo(const CString& text, int level);
    static const std::vector<CString>& Lines();
    static void Clear();
};
