#include "arxbase/QvFunOth.h"

namespace {

std::vector<QvFun::oth::ArxStamp>& stamps()
{
    // Never destroyed: modules report their detach while the program ends.
    static auto* const reports = new std::vector<QvFun::oth::ArxStamp>();
    return *reports;
}

} // namespace

void QvFun::oth::QvArxVersion(HINSTANCE instance, const CString& date, const CString& time)
{
    stamps().push_back({instance, date, time, false});
}

void QvFun::oth::QvArxUnloadInfo(HINSTANCE instance, const CString& date, const CString& time)
{
    stamps().push_back({instance, date, time, true});
}

const std::vector<QvFun::oth::ArxStamp>& QvFun::oth::ArxStamps() { return stamps(); }
