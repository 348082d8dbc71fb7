#include "wqui/WQ_UIFunction.h"

namespace WQ_UIFunction {

namespace {

std::vector<SentError>& Sent()
{
    static std::vector<SentError> sent;
    return sent;
}

} // namespace

void sendErrorMsg(const CString& text, int code)
{
    Sent().push_back({text, code});
}

const std::vector<SentError>& SentErrors()
{
    return Sent();
}

void ClearSentErrors()
{
    Sent().clear();
}

} // namespace WQ_UIFunction
