#pragma once
// The suite's user-interface messages: sendErrorMsg reports a failure to
// the user with a code. Headless: every message is kept for the tests.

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

} // namespace WQ_UIFunction
