#include "kernel/SubPole.h"

#include <map>
#include <string>
#include <utility>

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

std::function<void()>& faultHook()
{
    static std::function<void()> hook;
    return hook;
}

void runFaultHook()
{
    if (faultHook())
        faultHook()();
}

} // namespace

const CString SubPole::strZhou = L"Zhou";

int SubPole::RegistZhouJdbz(ZhouJdbzFunc func)
{
    runFaultHook();
    if (func == nullptr)
        return 0;
    zhouJdbz() = func;
    return 1;
}

int SubPole::UnRegistZhouJdbz()
{
    runFaultHook();
    zhouJdbz() = nullptr;
    return 1;
}

int SubPole::RegistForGjDjbz(const CString& key, GjDjbzFunc func)
{
    runFaultHook();
    if (key.IsEmpty() || func == nullptr)
        return 0;
    gjDjbz()[key.str()] = func;
    return 1;
}

int SubPole::UnRegistForGjDjbz(const CString& key)
{
    runFaultHook();
    gjDjbz().erase(key.str());
    return 1;
}

void SubPole::SetFaultHook(std::function<void()> hook) { faultHook() = std::move(hook); }

SubPole::ZhouJdbzFunc SubPole::GetZhouJdbz() { return zhouJdbz(); }

SubPole::GjDjbzFunc SubPole::GetGjDjbz(const CString& key)
{
    const auto found = gjDjbz().find(key.str());
    return found == gjDjbz().end() ? nullptr : found->second;
}

} // namespace SubCallBack
