#pragma once
// The host's editor as its reactors see it: they are added and removed here
// and told about every command the host runs. The system registry holds it
// as "AcEditor".

#include "arx/ed/AcEditorReactor.h"
#include "arx/rx/AcRxClass.h"
#include "arx/rx/AcRxObject.h"

#include <vector>

class EditorEvents;

class AcEditor : public AcRxObject {
    ACRX_DECLARE_MEMBERS(AcEditor)

public:
    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);

private:
    friend class EditorEvents;
    friend AcEditor* acedEditorPtr();
    AcEditor() = default;

    std::vector<AcEditorReactor*> m_reactors;
};

AcEditor* acedEditorPtr();
#define acedEditor acedEditorPtr()
