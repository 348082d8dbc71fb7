#pragma once
// The suite's user-interface messages: sendErrorMsg reports a failure to
// the user with a code. Headless: every message is kept for the tests.

#include "mfc/Array.h"
#include "mfc/String.h"

#include <vector>

namespace WQ_UIFunction {

struct SentError {
    CString text;
    int code = 0;
};

void sendErrorMsg(const CString& text, int code);

const std::vector<SentError>& SentErrors();
void ClearSentErrors();

// The suite's floor chooser: the floors shown checked are given, the ones
// the user checked come back in chosen. Headless: answered from a queue of
// choices; an empty queue is a cancelled chooser and leaves chosen empty.
// Answers 1 when the user confirmed.
int Get_Choose_Floor_Check(const CString& caption, const CArray<int>& checked, CArray<int>& chosen);
void QueueFloorChoice(const CArray<int>& floors);
void ClearFloorChoices();

} // namespace WQ_UIFunction
