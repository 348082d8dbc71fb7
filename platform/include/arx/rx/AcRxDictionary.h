#pragma once
// A name-keyed dictionary of run-time objects. The class dictionary
// (acrxClassDictionary) holds every registered AcRxClass under its name.

#include "arx/rx/AcRxObject.h"
#include "mfc/String.h"

#include <map>

class AcRxDictionary : public AcRxObject {
public:
    static AcRxClass* desc();
    static AcRxDictionary* cast(const AcRxObject* object);
    AcRxClass* isA() const override;

    AcRxDictionary() = default;
    ~AcRxDictionary() override = default;
    AcRxDictionary(const AcRxDictionary&) = delete;
    AcRxDictionary& operator=(const AcRxDictionary&) = delete;

    // The object under the key, null when there is none.
    AcRxObject* at(const wchar_t* key) const;
    // Stores the object under the key and answers the one it replaces.
    AcRxObject* atPut(const wchar_t* key, AcRxObject* object);
    // Takes the entry out and answers its object (not deleted).
    AcRxObject* remove(const wchar_t* key);
    bool has(const wchar_t* key) const;
    int numEntries() const { return static_cast<int>(m_entries.size()); }

    // Visits every entry in key order.
    template <class F>
    void forEach(F&& visit) const
    {
        for (const auto& [key, object] : m_entries)
            visit(key, object);
    }

private:
    std::map<CString, AcRxObject*> m_entries;
};

AcRxDictionary* acrxClassDictionaryObject();
#define acrxClassDictionary acrxClassDictionaryObject()
