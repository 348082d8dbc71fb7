#include "arx/rx/AcRxClass.h"

#include "arx/rx/AcRxDictionary.h"
#include "hooks/CommandLine.h"

#include <cstdarg>
#include <cstdlib>

AcRxClass* AcRxClass::desc()
{
    static AcRxClass* const registered =
        acrx_detail::registerClass(L"AcRxClass", AcRxObject::desc(), 0, 0, 0, nullptr, nullptr, nullptr);
    return registered;
}

AcRxClass* AcRxClass::cast(const AcRxObject* object)
{
    return object != nullptr && object->isKindOf(AcRxClass::desc())
               ? static_cast<AcRxClass*>(const_cast<AcRxObject*>(object))
               : nullptr;
}

AcRxClass* AcRxClass::isA() const { return AcRxClass::desc(); }

AcRxClass::AcRxClass(const wchar_t* name, AcRxClass* parent, int dwgVersion, int maintenanceVersion, int proxyFlags,
                     AcRxPseudoConstructor constructor, const wchar_t* dxfName, const wchar_t* appName,
                     AppNameChangeFuncPtr appNameFunc)
    : m_name(name),
      m_dxfName(dxfName),
      m_appName(appName),
      m_parent(parent),
      m_dwgVersion(dwgVersion),
      m_maintenanceVersion(maintenanceVersion),
      m_proxyFlags(proxyFlags),
      m_constructor(constructor),
      m_appNameFunc(appNameFunc)
{
}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const
{
    if (other == nullptr)
        return false;
    for (const AcRxClass* c = this; c != nullptr; c = c->m_parent) {
        if (c == other)
            return true;
    }
    return false;
}

AcRxObject* AcRxClass::create() const { return m_constructor != nullptr ? m_constructor() : nullptr; }

namespace {

AcRxClass* findClass(const wchar_t* name) { return AcRxClass::cast(acrxClassDictionary->at(name)); }

AcRxClass* addClass(const wchar_t* className, AcRxClass* parent, int dwgVersion, int maintenanceVersion, int proxyFlags,
                    AcRxPseudoConstructor constructor, const wchar_t* dxfName, const wchar_t* appName,
                    AppNameChangeFuncPtr appNameFunc)
{
    if (className == nullptr || *className == 0)
        return nullptr;
    if (AcRxClass* kept = findClass(className))
        return kept;
    auto* added = new AcRxClass(className, parent, dwgVersion, maintenanceVersion, proxyFlags, constructor, dxfName,
                                appName, appNameFunc);
    acrxClassDictionary->atPut(className, added);
    return added;
}

} // namespace

AcRxClass* acrx_detail::registerClass(const wchar_t* name, AcRxClass* parent, int dwgVersion, int maintenanceVersion,
                                      int proxyFlags, AcRxPseudoConstructor constructor, const wchar_t* dxfName,
                                      const wchar_t* appName)
{
    return addClass(name, parent, dwgVersion, maintenanceVersion, proxyFlags, constructor, dxfName, appName, nullptr);
}

AcRxClass* newAcRxClass(const wchar_t* className, const wchar_t* parentClassName, int proxyFlags,
                        AcRxPseudoConstructor constructor, const wchar_t* dxfName, const wchar_t* appName)
{
    return newAcRxClass(className, parentClassName, 0, 0, proxyFlags, constructor, dxfName, appName, nullptr);
}

AcRxClass* newAcRxClass(const wchar_t* className, const wchar_t* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor constructor,
                        const wchar_t* dxfName, const wchar_t* appName, AppNameChangeFuncPtr appNameFunc)
{
    AcRxClass* parent = parentClassName != nullptr ? findClass(parentClassName) : nullptr;
    if (parent == nullptr)
        acrx_abort(L"newAcRxClass: parent class %ls of %ls is not registered", parentClassName ? parentClassName : L"",
                   className ? className : L"");
    return addClass(className, parent, dwgVersion, maintenanceVersion, proxyFlags, constructor, dxfName, appName,
                    appNameFunc);
}

void deleteAcRxClass(AcRxClass* aClass)
{
    if (aClass == nullptr)
        return;
    if (acrxClassDictionary->at(aClass->name()) == aClass)
        acrxClassDictionary->remove(aClass->name());
    delete aClass;
}

void acrxBuildClassHierarchy() {}

void acrx_abort(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    CommandLine::Write(text);
    CommandLine::WriteError(L"acrx_abort: " + text);
    std::abort();
}

AcRxClass* acrxFindClassByDxfName(const wchar_t* dxfName)
{
    if (dxfName == nullptr || *dxfName == 0)
        return nullptr;
    AcRxClass* found = nullptr;
    acrxClassDictionary->forEach([&](const CString&, AcRxObject* object) {
        AcRxClass* c = AcRxClass::cast(object);
        if (found == nullptr && c != nullptr && CString(c->dxfName()).CompareNoCase(dxfName) == 0)
            found = c;
    });
    return found;
}
