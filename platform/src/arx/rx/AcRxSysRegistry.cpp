#include "arx/rx/AcRxSysRegistry.h"

#include "arx/ed/AcEdCommandStack.h"
#include "arx/ed/AcEditor.h"
#include "arx/rx/AcRxDictionary.h"
#include "arx/rx/AcRxDynamicLinker.h"

AcRxDictionary* acrxSysRegistry()
{
    // Never destroyed: applications may still reach it while the program ends.
    static AcRxDictionary* const registry = [] {
        auto* dictionary = new AcRxDictionary();
        dictionary->atPut(ACRX_DYNAMIC_LINKER, new AcRxDynamicLinker());
        dictionary->atPut(ACRX_COMMAND_DOCK, new AcEdCommandStack());
        dictionary->atPut(L"AcEditor", acedEditor);
        return dictionary;
    }();
    return registry;
}
