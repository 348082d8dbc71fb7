#pragma once
// The host's editor as its reactors see it: they are added and removed here
// and told about every command the host runs.

#include "arx/ed/AcEditorReactor.h"

#include <vector>

class EditorEvents;

class AcEditor {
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
