#include "arx/rx/AcRxDynamicLinker.h"

#include "arx/rx/AcRxClass.h"

AcRxClass* AcRxDynamicLinker::desc()
{
    static AcRxClass* const registered =
        acrx_detail::registerClass(L"AcRxDynamicLinker", AcRxObject::desc(), 0, 0, 0, nullptr, nullptr, nullptr);
    return registered;
}

AcRxDynamicLinker* AcRxDynamicLinker::cast(const AcRxObject* object)
{
    return object != nullptr && object->isKindOf(AcRxDynamicLinker::desc())
               ? static_cast<AcRxDynamicLinker*>(const_cast<AcRxObject*>(object))
               : nullptr;
}

AcRxClass* AcRxDynamicLinker::isA() const { return AcRxDynamicLinker::desc(); }

bool AcRxDynamicLinker::lockApplication(void* appId)
{
    m_unlocked.erase(appId);
    return appId != nullptr;
}

bool AcRxDynamicLinker::unlockApplication(void* appId)
{
    if (appId == nullptr)
        return false;
    m_unlocked.insert(appId);
    return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const void* appId) const { return m_unlocked.count(appId) == 0; }

bool AcRxDynamicLinker::registerAppMDIAware(void* appId)
{
    if (appId == nullptr)
        return false;
    m_mdiAware.insert(appId);
    return true;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId)
{
    m_mdiAware.erase(appId);
    return appId != nullptr;
}

bool AcRxDynamicLinker::isAppMDIAware(const void* appId) const { return m_mdiAware.count(appId) != 0; }
