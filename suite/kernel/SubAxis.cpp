#include "kernel/SubAxis.h"

namespace SubCallBack {

namespace {

SubAxis::RegenDbAxisFunc& regenDbAxis()
{
    static SubAxis::RegenDbAxisFunc func = nullptr;
    return func;
}

SubAxis::GJAxisPosFunc& gjAxisPos()
{
    static SubAxis::GJAxisPosFunc func = nullptr;
    return func;
}

template <class Func>
int store(Func& slot, Func func)
{
    if (func == nullptr)
        return 0;
    slot = func;
    return 1;
}

} // namespace

int SubAxis::RegistForRegenDbAxis(RegenDbAxisFunc func) { return store(regenDbAxis(), func); }

int SubAxis::UnRegistForRegenDbAxis()
{
    regenDbAxis() = nullptr;
    return 1;
}

int SubAxis::RegistForGJAxisPos(GJAxisPosFunc func) { return store(gjAxisPos(), func); }

int SubAxis::UnRegistForGJAxisPos()
{
    gjAxisPos() = nullptr;
    return 1;
}

SubAxis::RegenDbAxisFunc SubAxis::GetRegenDbAxis() { return regenDbAxis(); }

SubAxis::GJAxisPosFunc SubAxis::GetGJAxisPos() { return gjAxisPos(); }

} // namespace SubCallBack
