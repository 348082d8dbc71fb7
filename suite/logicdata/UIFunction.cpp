#include "logicdata/UIFunction.h"

#include "arx/AcUt.h"

#include <deque>

namespace {

struct State {
    std::vector<MessageBoxLog::Shown> boxes;
    std::deque<int> answers;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

int UIFunction::QVMessageBox(const CString& text, const CString& caption, UINT flags)
{
    MessageBoxLog::Record({text, caption, flags});
    acutPrintf(L"\n[%s] %s", caption.GetString(), text.GetString());
    return MessageBoxLog::NextAnswer(flags);
}

const std::vector<MessageBoxLog::Shown>& MessageBoxLog::Boxes() { return state().boxes; }

void MessageBoxLog::Clear()
{
    state().boxes.clear();
    state().answers.clear();
}

void MessageBoxLog::QueueAnswer(int answer) { state().answers.push_back(answer); }

int MessageBoxLog::NextAnswer(UINT flags)
{
    if (!state().answers.empty()) {
        const int answer = state().answers.front();
        state().answers.pop_front();
        return answer;
    }
    const UINT buttons = flags & 0xF;
    return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}

void MessageBoxLog::Record(const Shown& box) { state().boxes.push_back(box); }
