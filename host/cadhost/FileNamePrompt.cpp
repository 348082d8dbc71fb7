#include "FileNamePrompt.h"

#include "HostSession.h"

#include "arx/AcUt.h"
#include "arx/ed/AcEdInput.h"

#include <vector>

bool FileNamePrompt::Ask(const wchar_t* prompt, CString& name)
{
    // One character more than a name may have tells a longer line.
    std::vector<wchar_t> typed(static_cast<std::size_t>(kMaxLength) + 2, L'\0');
    if (acedGetString(1, prompt, typed.data(), typed.size()) != RTNORM) {
        HostSession::Instance().MarkCancelled();
        return false;
    }
    name = typed.data();
    if (name.GetLength() > kMaxLength) {
        CString message;
        message.Format(L"a file name is longer than %d characters", kMaxLength);
        acutPrintf(L"\nThe file name is longer than %d characters.", kMaxLength);
        HostSession::Instance().Fail(message);
        return false;
    }
    name.Trim();
    return true;
}
