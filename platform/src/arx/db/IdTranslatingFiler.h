#pragma once
// A memory filer that passes every id written to it through a function:
// filing an object out through it and back in rewrites the object's ids,
// and the function sees each id with its kind.

#include "arx/db/AcDbMemoryDwgFiler.h"

#include <functional>

class IdTranslatingFiler : public AcDbMemoryDwgFiler {
public:
    enum class Kind { kSoftPointer, kHardPointer, kSoftOwnership, kHardOwnership };
    using Translate = std::function<AcDbObjectId(AcDbObjectId id, Kind kind)>;

    IdTranslatingFiler(AcDb::FilerType type, Translate translate);

    Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) override;
    Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) override;

private:
    Translate m_translate;
};
