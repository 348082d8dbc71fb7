#include "marks/QvEditorReactor.h"

#include "marks/QVWatchWinMsg.h"

#include "arx/ed/AcEditor.h"
#include "arx/rx/AcRxDictionary.h"
#include "arx/rx/AcRxSysRegistry.h"
#include "mfc/String.h"

namespace {

AcEditor* registeredEditor() { return AcEditor::cast(acrxSysRegistry()->at(L"AcEditor")); }

bool isNamed(const ACHAR* command, const wchar_t* name)
{
    return command != nullptr && CString(command).CompareNoCase(name) == 0;
}

bool isArea(const ACHAR* command) { return isNamed(command, L"area"); }

void enableAfterArea(const ACHAR* command)
{
    if (isArea(command))
        CQVWatchWinMsg::Instance()->SetEnabled(1);
}

} // namespace

CQvEditorReactor::CQvEditorReactor(bool attach) : m_bAutoAttach(attach)
{
    if (!attach)
        return;
    if (AcEditor* editor = registeredEditor())
        editor->addReactor(this);
    else
        m_bAutoAttach = false;
}

CQvEditorReactor::~CQvEditorReactor()
{
    if (!m_bAutoAttach)
        return;
    if (AcEditor* editor = registeredEditor())
        editor->removeReactor(this);
}

void CQvEditorReactor::commandWillStart(const ACHAR* cmdStr)
{
    if (isNamed(cmdStr, L"UNDO") || isNamed(cmdStr, L"REDO") || isNamed(cmdStr, L"U") || isNamed(cmdStr, L"R"))
        CQVWatchWinMsg::Instance()->SetSkipOnce(1);
    else if (isArea(cmdStr))
        CQVWatchWinMsg::Instance()->SetEnabled(0);
}

void CQvEditorReactor::commandEnded(const ACHAR* cmdStr) { enableAfterArea(cmdStr); }

void CQvEditorReactor::commandCancelled(const ACHAR* cmdStr) { enableAfterArea(cmdStr); }

void CQvEditorReactor::commandFailed(const ACHAR* cmdStr) { enableAfterArea(cmdStr); }
