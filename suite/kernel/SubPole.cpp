#include "kernel/SubPole.h"

#include <map>
#include <string>

namespace SubCallBack {

namespace {

SubPole::ZhouJdbzFunc& zhouJdbz()
{
    static SubPole::ZhouJdbzFunc func = nullptr;
    return func;
}

std::map<std::wstring, SubPole::GjDjbzFunc>& gjDjbz()
{
    static std::map<std::wstring, SubPole::GjDjbzFunc> funcs;
    return funcs;
}

} // namespace

const CString SubPole::strZhou = L"Zhou";

int SubPole::RegistZhouJdbz(ZhouJdbzFunc func)
{
    if (func == nullptr)
        return 0;
    zhouJdbz() = func;
    return 1;
}

int SubPole::UnRegistZhouJdbz()
{
    zhouJdbz() = nullptr;
    return 1;
}

int SubPole::RegistForGjDjbz(const CString& key, GjDjbzFunc func)
{
    if (key.IsEmpty() || func == nullptr)
        return 0;
    gjDjbz()[key.str()] = func;
    return 1;
}

int SubPole::UnRegistForGjDjbz(const CString& key)
{
    gjDjbz().erase(key.str());
    return 1;
}

SubPole::ZhouJdbzFunc SubPole::GetZhouJdbz() { return zhouJdbz(); }

SubPole::GjDjbzFunc SubPole::GetGjDjbz(const CString& key)
{
    const auto found = gjDjbz().find(key.str());
    return found == gjDjbz().end() ? nullptr : found->second;
}

} // namespace SubCallBack
