#include "arx/rx/AcRxObject.h"

#include "arx/rx/AcRxClass.h"

AcRxClass* AcRxObject::desc()
{
    static AcRxClass* const registered =
        acrx_detail::registerClass(L"AcRxObject", nullptr, 0, 0, 0, nullptr, nullptr, nullptr);
    return registered;
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

bool AcRxObject::isKindOf(const AcRxClass* aClass) const
{
    const AcRxClass* mine = isA();
    return mine != nullptr && mine->isDerivedFrom(aClass);
}

AcRxObject* AcRxObject::clone() const
{
    AcRxObject* copy = isA()->create();
    if (copy == nullptr)
        return nullptr;
    if (copy->copyFrom(this) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject* other)
{
    (void)other;
    return Acad::eNotApplicable;
}
