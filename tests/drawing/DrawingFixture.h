#pragma once
// A fresh drawing as the working database for each test, with the axis
// layers, and small readers of what the builders drew.

#include "support/ScopedWorkingDatabase.h"

#include "drawing/QvAcDbOpenAcTion.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/ResBuf.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

extern const wchar_t* const kAxisLayer;
extern const wchar_t* const kDimLayer;
extern const wchar_t* const kGridId;

class DrawingFixture : public ::testing::Test {
protected:
    DrawingFixture();

    AcDbDatabase* db() { return &m_db; }

    // The live entities of model space, in order.
    std::vector<AcDbObjectId> ModelSpace() const;
    // A plain line in model space, untagged.
    AcDbObjectId AddPlainLine(const AcGePoint3d& start = AcGePoint3d(0, 0, 0),
                              const AcGePoint3d& end = AcGePoint3d(1000, 0, 0));
    // Sets the chain as the entity's extended data, registering its
    // applications first; takes the chain.
    void SetXData(AcDbObjectId id, resbuf* chain);
    void LockLayer(const wchar_t* name);

    // Opens the object as T for read and hands it to the check.
    template <class T>
    void Inspect(AcDbObjectId id, const std::function<void(T&)>& check)
    {
        TQvAcDbOpenAcTion<T> open;
        T* object = nullptr;
        ASSERT_EQ(open.OpenObject(object, id, AcDb::kForRead), Acad::eOk);
        check(*object);
    }

    // The groups of an xrecord of the entity's extension dictionary as
    // (code, text or number) pairs; empty when there is none.
    std::vector<std::pair<int, CString>> Xrecord(AcDbObjectId id, const wchar_t* key);
    std::vector<CString> DictionaryKeys(AcDbObjectId id);

    // Keeps model space open for read, so that nothing can be appended.
    class ModelSpaceHold {
    public:
        explicit ModelSpaceHold(AcDbDatabase* db);
        ~ModelSpaceHold();
        ModelSpaceHold(const ModelSpaceHold&) = delete;
        ModelSpaceHold& operator=(const ModelSpaceHold&) = delete;

    private:
        AcDbObject* m_modelSpace = nullptr;
    };

private:
    AcDbDatabase m_db;
    ScopedWorkingDatabase m_working{&m_db};
};

// A builder whose tag write fails for the failAt-th entity it tags
// (counting its WriteXData calls from 1), or whose WriteAxisNum fails when
// failAxisNum is set.
template <class Builder>
struct TagFailing : Builder {
    using Builder::Builder;
    using Builder::WriteAxisNum;

    int WriteXData(AcDbObjectId id) override
    {
        if (!failAxisNum && ++calls == failAt)
            return 0;
        return Builder::WriteXData(id);
    }
    int WriteAxisNum(AcDbObjectId id) override { return failAxisNum ? 0 : Builder::WriteAxisNum(id); }

    int failAt = 1;
    int calls = 0;
    bool failAxisNum = false;
};

// The live entities of a database's model space, in order.
std::vector<AcDbObjectId> ModelSpaceOf(const AcDbDatabase& db);

// The groups of a chain as (code, text or number) pairs.
std::vector<std::pair<int, CString>> Groups(const resbuf* chain);
