#include "hooks/EditorEvents.h"

#include "arx/ed/AcEditor.h"
#include "arx/ed/WinMsgFilters.h"

void EditorEvents::Notify(void (AcEditorReactor::*notification)(const ACHAR*), const ACHAR* command)
{
    const std::vector<AcEditorReactor*> reactors = acedEditor->m_reactors; // a reactor may remove itself
    for (AcEditorReactor* reactor : reactors)
        (reactor->*notification)(command);
}

void EditorEvents::CommandWillStart(const ACHAR* command) { Notify(&AcEditorReactor::commandWillStart, command); }

void EditorEvents::CommandEnded(const ACHAR* command) { Notify(&AcEditorReactor::commandEnded, command); }

void EditorEvents::CommandCancelled(const ACHAR* command) { Notify(&AcEditorReactor::commandCancelled, command); }

void EditorEvents::CommandFailed(const ACHAR* command) { Notify(&AcEditorReactor::commandFailed, command); }

int EditorEvents::ReactorCount() { return static_cast<int>(acedEditor->m_reactors.size()); }

int EditorEvents::WinMsgFilterCount() { return static_cast<int>(WinMsgFilters::Installed().size()); }
