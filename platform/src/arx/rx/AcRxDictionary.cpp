#include "arx/rx/AcRxDictionary.h"

#include "arx/rx/AcRxClass.h"

AcRxClass* AcRxDictionary::desc()
{
    static AcRxClass* const registered =
        acrx_detail::registerClass(L"AcRxDictionary", AcRxObject::desc(), 0, 0, 0, nullptr, nullptr, nullptr);
    return registered;
}

AcRxDictionary* AcRxDictionary::cast(const AcRxObject* object)
{
    return object != nullptr && object->isKindOf(AcRxDictionary::desc())
               ? static_cast<AcRxDictionary*>(const_cast<AcRxObject*>(object))
               : nullptr;
}

AcRxClass* AcRxDictionary::isA() const { return AcRxDictionary::desc(); }

AcRxObject* AcRxDictionary::at(const wchar_t* key) const
{
    if (key == nullptr)
        return nullptr;
    const auto found = m_entries.find(CString(key));
    return found != m_entries.end() ? found->second : nullptr;
}

AcRxObject* AcRxDictionary::atPut(const wchar_t* key, AcRxObject* object)
{
    if (key == nullptr)
        return nullptr;
    AcRxObject*& slot = m_entries[CString(key)];
    AcRxObject* previous = slot;
    slot = object;
    return previous;
}

AcRxObject* AcRxDictionary::remove(const wchar_t* key)
{
    if (key == nullptr)
        return nullptr;
    const auto found = m_entries.find(CString(key));
    if (found == m_entries.end())
        return nullptr;
    AcRxObject* object = found->second;
    m_entries.erase(found);
    return object;
}

bool AcRxDictionary::has(const wchar_t* key) const { return at(key) != nullptr; }

AcRxDictionary* acrxClassDictionaryObject()
{
    // Never deleted: classes are looked up until the very end of the program.
    static AcRxDictionary* const dictionary = new AcRxDictionary();
    return dictionary;
}
