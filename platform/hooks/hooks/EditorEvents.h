#pragma once
// What the command-line host tells the editor's reactors about the commands
// it runs, and what tests read of the installed window-message filters.

#include "arx/AdsTypes.h"

class AcEditorReactor;

class EditorEvents {
public:
    static void CommandWillStart(const ACHAR* command);
    static void CommandEnded(const ACHAR* command);
    static void CommandCancelled(const ACHAR* command);
    static void CommandFailed(const ACHAR* command);
    static int ReactorCount();
    static int WinMsgFilterCount();

private:
    static void Notify(void (AcEditorReactor::*notification)(const ACHAR*), const ACHAR* command);
};
