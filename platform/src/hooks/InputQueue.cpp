#include "hooks/InputQueue.h"

#include <deque>
#include <utility>
#include <vector>

namespace {

struct Input {
    std::deque<InputQueue::Answer> answers;
    InputQueue::Supplier supplier;
};

struct State {
    std::deque<InputQueue::Answer> answers;
    AcGePoint3d lastPoint;
    InputQueue::Supplier supplier;
    bool inputPending = false;
    std::vector<Input> outer;
};

State& state()
{
    static State s;
    return s;
}

void push(InputQueue::Answer answer) { state().answers.push_back(std::move(answer)); }

InputQueue::Answer pick(const ads_name entity, const AcGePoint3d& point)
{
    InputQueue::Answer answer;
    answer.kind = InputQueue::Answer::kPick;
    answer.point = point;
    if (entity != nullptr) {
        answer.entity[0] = entity[0];
        answer.entity[1] = entity[1];
    }
    return answer;
}

} // namespace

void InputQueue::QueueText(const CString& typed)
{
    Answer answer;
    answer.text = typed;
    push(answer);
}

void InputQueue::QueuePoint(const AcGePoint3d& point)
{
    Answer answer;
    answer.kind = Answer::kPoint;
    answer.point = point;
    push(answer);
}

void InputQueue::QueuePick(const ads_name entity, const AcGePoint3d& point) { push(pick(entity, point)); }

void InputQueue::QueuePick(AcDbObjectId entity, const AcGePoint3d& point)
{
    ads_name name = {0, 0};
    if (acdbGetAdsName(name, entity) != Acad::eOk)
        name[0] = name[1] = 0;
    push(pick(name, point));
}

void InputQueue::QueueMiss(const AcGePoint3d& point) { push(pick(nullptr, point)); }

void InputQueue::QueueCancel()
{
    Answer answer;
    answer.kind = Answer::kCancel;
    push(answer);
}

void InputQueue::QueueSet(const AcDbObjectIdArray& members)
{
    Answer answer;
    answer.kind = Answer::kSet;
    answer.members = members;
    answer.text.Format(L"%d found", static_cast<int>(members.length()));
    push(answer);
}

void InputQueue::QueueFirst(const CString& typed)
{
    Answer answer;
    answer.text = typed;
    state().answers.push_front(answer);
}

void InputQueue::SetSupplier(Supplier supplier) { state().supplier = std::move(supplier); }

void InputQueue::BeginNested()
{
    State& s = state();
    s.outer.push_back({std::move(s.answers), std::move(s.supplier)});
    s.answers.clear();
    s.supplier = nullptr;
}

void InputQueue::EndNested()
{
    State& s = state();
    if (s.outer.empty())
        return;
    s.answers = std::move(s.outer.back().answers);
    s.supplier = std::move(s.outer.back().supplier);
    s.outer.pop_back();
}

bool InputQueue::Take(Answer& answer)
{
    if (state().answers.empty())
        return state().supplier && state().supplier(answer);
    answer = state().answers.front();
    state().answers.pop_front();
    return true;
}

int InputQueue::Pending() { return static_cast<int>(state().answers.size()); }

void InputQueue::Clear()
{
    state().answers.clear();
    state().inputPending = false;
}

void InputQueue::SetInputPending(bool pending) { state().inputPending = pending; }

bool InputQueue::TakeInputPending()
{
    const bool pending = state().inputPending;
    state().inputPending = false;
    return pending;
}

const AcGePoint3d& InputQueue::LastPoint() { return state().lastPoint; }

void InputQueue::SetLastPoint(const AcGePoint3d& point) { state().lastPoint = point; }
