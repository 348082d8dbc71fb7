#pragma once
// The host's dynamic linker, as far as an application talks to it: an
// application is locked (cannot be unloaded) until it unlocks itself, and
// declares whether it works with several open documents. Applications are
// known by the packet the host passed with the load message.

#include "arx/rx/AcRxDictionary.h"
#include "arx/rx/AcRxObject.h"
#include "arx/rx/AcRxSysRegistry.h"

#include <set>

class AcRxDynamicLinker : public AcRxObject {
public:
    static AcRxClass* desc();
    static AcRxDynamicLinker* cast(const AcRxObject* object);
    AcRxClass* isA() const override;

    bool lockApplication(void* appId);
    bool unlockApplication(void* appId);
    bool isApplicationLocked(const void* appId) const;
    bool registerAppMDIAware(void* appId);
    bool registerAppNotMDIAware(void* appId);
    bool isAppMDIAware(const void* appId) const;

private:
    std::set<const void*> m_unlocked;
    std::set<const void*> m_mdiAware;
};

#define acrxDynamicLinker AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER))
