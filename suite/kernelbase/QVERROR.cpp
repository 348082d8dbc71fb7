#include "kernelbase/QVERROR.h"

namespace {

std::vector<CString>& lines()
{
    static std::vector<CString> printed;
    return printed;
}

} // namespace

void QVERROR::PrintInfo(const CString& text, int) { lines().push_back(text); }

const std::vector<CString>& QVERROR::Lines() { return lines(); }

void QVERROR::Clear() { lines().clear(); }
