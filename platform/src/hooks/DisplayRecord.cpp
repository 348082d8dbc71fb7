#include "hooks/DisplayRecord.h"

namespace {

struct State {
    std::vector<CString> alerts;
    int updates = 0;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

const std::vector<CString>& DisplayRecord::Alerts() { return state().alerts; }

int DisplayRecord::UpdateCount() { return state().updates; }

void DisplayRecord::Clear() { state() = State(); }

void DisplayRecord::RecordAlert(const CString& text) { state().alerts.push_back(text); }

void DisplayRecord::RecordUpdate() { ++state().updates; }
