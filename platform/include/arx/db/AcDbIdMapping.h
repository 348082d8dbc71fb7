#pragma once
// The record of a clone: which database the objects came from and which
// they went to, the operation, the duplicate-record rule, and a pair for
// every object cloned or mapped (AcDbIdMappingIter walks them in order).

#include "arx/db/AcDb.h"
#include "arx/db/AcDbIdPair.h"
#include "arx/rx/AcadErrorStatus.h"

#include <unordered_map>
#include <vector>

class AcDbDatabase;

class AcDbIdMapping {
public:
    AcDbIdMapping() = default;

    // Adds the pair, or replaces the pair of the same key.
    Acad::ErrorStatus assign(const AcDbIdPair& pair);
    // Fills the pair of pair.key(); false when the key has none.
    bool compute(AcDbIdPair& pair) const;

    // eOk with the database, eNullObjectPointer (db null) when none was set.
    Acad::ErrorStatus destDb(AcDbDatabase*& db) const
    {
        db = m_dest;
        return m_dest != nullptr ? Acad::eOk : Acad::eNullObjectPointer;
    }
    Acad::ErrorStatus setDestDb(AcDbDatabase* db)
    {
        m_dest = db;
        return Acad::eOk;
    }
    Acad::ErrorStatus origDb(AcDbDatabase*& db) const
    {
        db = m_orig;
        return m_orig != nullptr ? Acad::eOk : Acad::eNullObjectPointer;
    }
    void setOrigDb(AcDbDatabase* db) { m_orig = db; }

    AcDb::DeepCloneType deepCloneContext() const { return m_context; }
    AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return m_drc; }
    // Set by the database's clone operations.
    void setDeepCloneContext(AcDb::DeepCloneType context) { m_context = context; }
    void setDuplicateRecordCloning(AcDb::DuplicateRecordCloning drc) { m_drc = drc; }

private:
    friend class AcDbIdMappingIter;

    AcDbDatabase* m_orig = nullptr;
    AcDbDatabase* m_dest = nullptr;
    AcDb::DeepCloneType m_context = AcDb::kDcCopy;
    AcDb::DuplicateRecordCloning m_drc = AcDb::kDrcNotApplicable;
    std::vector<AcDbIdPair> m_pairs;                      // in the order they were assigned
    std::unordered_map<const void*, std::size_t> m_index; // key's stub -> pair
};
