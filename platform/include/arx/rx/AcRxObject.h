#pragma once
// The root of the host's run-time class system. Every registered class
// answers its descriptor (desc, isA), tests kinship (isKindOf) and casts
// safely (cast answers null for an object of another class).

#include "arx/rx/AcadErrorStatus.h"
#include "arx/rx/Adesk.h"

class AcRxClass;

class AcRxObject {
public:
    virtual ~AcRxObject() = default;

    static AcRxClass* desc();
    static AcRxObject* cast(const AcRxObject* object) { return const_cast<AcRxObject*>(object); }
    virtual AcRxClass* isA() const;

    bool isKindOf(const AcRxClass* aClass) const;
    // A new object of the same class with this one's contents, or null when
    // the class has no pseudo-constructor or cannot copy.
    virtual AcRxObject* clone() const;
    virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);

protected:
    AcRxObject() = default;
    AcRxObject(const AcRxObject&) = default;
    AcRxObject& operator=(const AcRxObject&) = default;
};
