#pragma once
// The database's record behind an object id. Records live until the program
// ends, so that an id of an object whose database was deleted still answers
// safely (it is then no longer valid).

#include "arx/db/AcDbHandle.h"

#include <cstdint>

class AcDbDatabase;
class AcDbObject;

struct AcDbStub {
    AcDbDatabase* database = nullptr;
    AcDbObject* object = nullptr;
    AcDbHandle handle;
    std::uint32_t index = 0; // position in the pool, from 1 (the entity name)
    bool erased = false;

    static AcDbStub* allocate(AcDbDatabase* database, const AcDbHandle& handle);
    // The record of an entity name; null for a number that names none.
    static AcDbStub* fromIndex(std::int64_t index);
    // Detaches the record from its database (the database is going away).
    void release();
};
