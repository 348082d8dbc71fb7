#include "wqui/WQ_UIFunction.h"

#include <deque>

namespace WQ_UIFunction {

namespace {

std::vector<SentError>& Sent()
{
    static std::vector<SentError> sent;
    return sent;
}

std::deque<CArray<int>>& FloorChoices()
{
    static std::deque<CArray<int>> choices;
    return choices;
}

} // namespace

void sendErrorMsg(const CString& text, int code) { Sent().push_back({text, code}); }

const std::vector<SentError>& SentErrors() { return Sent(); }

void ClearSentErrors() { Sent().clear(); }

int Get_Choose_Floor_Check(const CString& caption, const CArray<int>& checked, CArray<int>& chosen)
{
    (void)caption;
    (void)checked;
    if (FloorChoices().empty())
        return 0;
    const CArray<int>& choice = FloorChoices().front();
    for (int i = 0; i < choice.GetSize(); ++i)
        chosen.Add(choice[i]);
    FloorChoices().pop_front();
    return 1;
}

void QueueFloorChoice(const CArray<int>& floors) { FloorChoices().push_back(floors); }

void ClearFloorChoices() { FloorChoices().clear(); }

} // namespace WQ_UIFunction
