#include "hooks/WindowClasses.h"

#include <cwctype>
#include <set>
#include <string>

namespace {

std::set<std::wstring>& failures()
{
    static std::set<std::wstring> names;
    return names;
}

std::wstring lower(const wchar_t* text)
{
    std::wstring name = text != nullptr ? text : L"";
    for (auto& ch : name)
        ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    return name;
}

} // namespace

void WindowClasses::FailNextRegistration(const wchar_t* className) { failures().insert(lower(className)); }
bool WindowClasses::TakeFailure(const wchar_t* className) { return failures().erase(lower(className)) != 0; }
void WindowClasses::Clear() { failures().clear(); }
