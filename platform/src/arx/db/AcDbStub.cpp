#include "arx/db/AcDbStub.h"

#include <deque>

namespace {

// Never freed: ids may outlive their database and are checked against it.
std::deque<AcDbStub>& pool()
{
    static auto* const stubs = new std::deque<AcDbStub>();
    return *stubs;
}

} // namespace

AcDbStub* AcDbStub::allocate(AcDbDatabase* database, const AcDbHandle& handle)
{
    std::deque<AcDbStub>& stubs = pool();
    stubs.emplace_back();
    AcDbStub* stub = &stubs.back();
    stub->database = database;
    stub->handle = handle;
    stub->index = static_cast<std::uint32_t>(stubs.size());
    return stub;
}

AcDbStub* AcDbStub::fromIndex(std::int64_t index)
{
    std::deque<AcDbStub>& stubs = pool();
    if (index <= 0 || index > static_cast<std::int64_t>(stubs.size()))
        return nullptr;
    return &stubs[static_cast<std::size_t>(index - 1)];
}

void AcDbStub::release()
{
    database = nullptr;
    object = nullptr;
}
