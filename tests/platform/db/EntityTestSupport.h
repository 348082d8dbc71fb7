#pragma once
// Helpers of the entity tests: point comparison, the DXF groups an object
// writes, the groups of one of its subclasses, and copies through DXF and
// DWG.

#include "arx/db/AcDbExtents.h"
#include "arx/db/AcDbMemoryDwgFiler.h"
#include "arx/db/AcDbMemoryDxfFiler.h"
#include "arx/db/AcDbObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace entity_test {

inline ::testing::AssertionResult Near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9)
{
    if (a.distanceTo(b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

inline ::testing::AssertionResult SameBox(const AcDbExtents& box, const AcGePoint3d& lower, const AcGePoint3d& upper)
{
    const auto low = Near(box.minPoint(), lower);
    const auto high = Near(box.maxPoint(), upper);
    if (low && high)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "box corners: " << low.message() << " " << high.message();
}

inline std::vector<ResItem> dxfGroups(const AcDbObject& object, AcDbDatabase* database = nullptr)
{
    AcDbMemoryDxfFiler filer(database);
    object.dxfOutFields(&filer);
    return filer.items();
}

// The groups after the occurrence-th marker "100 subclass", up to the next marker.
inline std::vector<ResItem> subclassGroups(const std::vector<ResItem>& groups, const wchar_t* subclass,
                                           int occurrence = 0)
{
    std::vector<ResItem> result;
    bool inside = false;
    for (const ResItem& item : groups) {
        if (item.code == 100) {
            if (inside)
                break;
            inside = item.text == subclass && occurrence-- == 0;
            continue;
        }
        if (inside)
            result.push_back(item);
    }
    return result;
}

inline std::vector<int> codesOf(const std::vector<ResItem>& groups)
{
    std::vector<int> codes;
    for (const ResItem& item : groups)
        codes.push_back(item.code);
    return codes;
}

inline const ResItem* findGroup(const std::vector<ResItem>& groups, int code)
{
    for (const ResItem& item : groups)
        if (item.code == code)
            return &item;
    return nullptr;
}

// A new T read from the groups; status receives the read's result.
template <class T>
std::unique_ptr<T> readDxf(const std::vector<ResItem>& groups, Acad::ErrorStatus& status,
                           AcDbDatabase* database = nullptr)
{
    AcDbMemoryDxfFiler filer(database);
    filer.items() = groups;
    filer.rewind();
    auto copy = std::make_unique<T>();
    status = copy->dxfInFields(&filer);
    return copy;
}

template <class T>
std::unique_ptr<T> dxfCopy(const T& source, AcDbDatabase* database = nullptr)
{
    Acad::ErrorStatus status = Acad::eOk;
    auto copy = readDxf<T>(dxfGroups(source, database), status, database);
    return status == Acad::eOk ? std::move(copy) : nullptr;
}

template <class T>
std::unique_ptr<T> dwgCopy(const T& source)
{
    return std::unique_ptr<T>(T::cast(source.clone()));
}

} // namespace entity_test
