#include "hooks/CommandRecord.h"

#include "arx/AdsTypes.h"

namespace {

struct State {
    std::vector<CommandRecord::Items> commands;
    CommandRecord::Responder responder;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

const std::vector<CommandRecord::Items>& CommandRecord::Commands() { return state().commands; }

void CommandRecord::SetResponder(Responder responder) { state().responder = std::move(responder); }

void CommandRecord::Clear()
{
    state().commands.clear();
    state().responder = nullptr;
}

int CommandRecord::Run(const Items& items)
{
    state().commands.push_back(items);
    return state().responder ? state().responder(items) : RTNORM;
}
