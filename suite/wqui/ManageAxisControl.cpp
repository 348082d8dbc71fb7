#include "wqui/ManageAxisControl.h"

#include <memory>

namespace {

std::unique_ptr<CManageAxisControl>& service()
{
    static std::unique_ptr<CManageAxisControl> instance;
    return instance;
}

} // namespace

CManageAxisControl* CManageAxisControl::Instance()
{
    if (!service())
        service().reset(new CManageAxisControl());
    return service().get();
}

int CManageAxisControl::CheckInstance() { return service() ? 1 : 0; }

void CManageAxisControl::DestroyInstance() { service().reset(); }

int CManageAxisControl::RegistReBuildAmCallBack(Callback callback)
{
    m_rebuild = callback;
    return 1;
}

int CManageAxisControl::RegistLoadAmCallBack(Callback callback)
{
    m_load = callback;
    return 1;
}

int CManageAxisControl::RegistUnLoadAmCallBack(Callback callback)
{
    m_unload = callback;
    return 1;
}

void CManageAxisControl::UnRegistReBuildAmCallBack() { m_rebuild = nullptr; }
void CManageAxisControl::UnRegistLoadAmCallBack() { m_load = nullptr; }
void CManageAxisControl::UnRegistUnLoadAmCallBack() { m_unload = nullptr; }

int CManageAxisControl::Run(Callback callback)
{
    if (callback == nullptr)
        return 0;
    callback();
    return 1;
}

int CManageAxisControl::ReBuildAm() const { return Run(m_rebuild); }
int CManageAxisControl::LoadAm() const { return Run(m_load); }
int CManageAxisControl::UnLoadAm() const { return Run(m_unload); }

int CManageAxisControl::RegisteredCount() const
{
    return (m_rebuild != nullptr) + (m_load != nullptr) + (m_unload != nullptr);
}
