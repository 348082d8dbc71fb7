#pragma once
// A run-time class descriptor, kept in the class dictionary under its name.
//
// A class of this system declares its members with ACRX_DECLARE_MEMBERS(C)
// inside the class and defines them in its source with one of
//   ACRX_NO_CONS_DEFINE_MEMBERS(C, PARENT)             abstract, no constructor
//   ACRX_CONS_DEFINE_MEMBERS(C, PARENT, VERSION)       with a pseudo-constructor
//   ACRX_DXF_DEFINE_MEMBERS(C, PARENT, DWGVER, MAINTVER, PROXY, DXFNAME, APP)
// The class registers itself when the library loads; rxInit() registers it
// now (it is idempotent). A class written by hand instead may register with
// newAcRxClass and find its descriptor with acrxClassDictionary->at(name).

#include "arx/rx/AcRxObject.h"
#include "mfc/String.h"

class AcRxClass;
using AcRxPseudoConstructor = AcRxObject* (*)();
using AppNameChangeFuncPtr = void (*)(const AcRxClass* classObj, wchar_t*& newAppName, int saveVersion);

class AcRxClass : public AcRxObject {
public:
    static AcRxClass* desc();
    static AcRxClass* cast(const AcRxObject* object);
    AcRxClass* isA() const override;

    AcRxClass(const wchar_t* name, AcRxClass* parent, int dwgVersion, int maintenanceVersion, int proxyFlags,
              AcRxPseudoConstructor constructor, const wchar_t* dxfName, const wchar_t* appName,
              AppNameChangeFuncPtr appNameFunc = nullptr);

    const wchar_t* name() const { return m_name.GetString(); }
    const wchar_t* dxfName() const { return m_dxfName.GetString(); }
    const wchar_t* appName() const { return m_appName.GetString(); }
    AcRxClass* myParent() const { return m_parent; }
    int proxyFlags() const { return m_proxyFlags; }
    int dwgVersion() const { return m_dwgVersion; }
    int maintenanceVersion() const { return m_maintenanceVersion; }
    AppNameChangeFuncPtr appNameCallbackPtr() const { return m_appNameFunc; }
    AcRxPseudoConstructor constructor() const { return m_constructor; }

    // Whether this class is the given one or derives from it.
    bool isDerivedFrom(const AcRxClass* other) const;
    // A new object from the pseudo-constructor; null for an abstract class.
    AcRxObject* create() const;

private:
    CString m_name;
    CString m_dxfName;
    CString m_appName;
    AcRxClass* m_parent;
    int m_dwgVersion;
    int m_maintenanceVersion;
    int m_proxyFlags;
    AcRxPseudoConstructor m_constructor;
    AppNameChangeFuncPtr m_appNameFunc;
};

// Registers a class under its name with the named parent, which must be
// registered already. A second registration of a name answers the class kept.
AcRxClass* newAcRxClass(const wchar_t* className, const wchar_t* parentClassName, int proxyFlags = 0,
                        AcRxPseudoConstructor constructor = nullptr, const wchar_t* dxfName = nullptr,
                        const wchar_t* appName = nullptr);
AcRxClass* newAcRxClass(const wchar_t* className, const wchar_t* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags = 0, AcRxPseudoConstructor constructor = nullptr,
                        const wchar_t* dxfName = nullptr, const wchar_t* appName = nullptr,
                        AppNameChangeFuncPtr appNameFunc = nullptr);
// Removes the class from the dictionary and deletes it.
void deleteAcRxClass(AcRxClass* aClass);
// Called after a set of newAcRxClass calls (kept for the platform's protocol).
void acrxBuildClassHierarchy();
// Ends the host with the message (the platform's fatal error).
[[noreturn]] void acrx_abort(const wchar_t* format, ...);

// The class found by its DXF name, null when none is registered.
AcRxClass* acrxFindClassByDxfName(const wchar_t* dxfName);

namespace acrx_detail {
AcRxClass* registerClass(const wchar_t* name, AcRxClass* parent, int dwgVersion, int maintenanceVersion, int proxyFlags,
                         AcRxPseudoConstructor constructor, const wchar_t* dxfName, const wchar_t* appName);
}

#define ACRX_WIDEN_(text) L##text
#define ACRX_WIDEN(text) ACRX_WIDEN_(text)

#define ACRX_DECLARE_MEMBERS(CLASS)                                       \
public:                                                                   \
    static AcRxClass* desc();                                             \
    static CLASS* cast(const AcRxObject* object)                          \
    {                                                                     \
        return object != nullptr && object->isKindOf(CLASS::desc())       \
                   ? static_cast<CLASS*>(const_cast<AcRxObject*>(object)) \
                   : nullptr;                                             \
    }                                                                     \
    AcRxClass* isA() const override;                                      \
    static void rxInit() { (void)CLASS::desc(); }

#define ACRX_DEFINE_MEMBERS_EX_(CLASS, PARENT, DWGVER, MAINTVER, PROXY, CONS, DXFNAME, APP)                         \
    AcRxClass* CLASS::desc()                                                                                        \
    {                                                                                                               \
        static AcRxClass* const registered = acrx_detail::registerClass(ACRX_WIDEN(#CLASS), PARENT::desc(), DWGVER, \
                                                                        MAINTVER, PROXY, CONS, DXFNAME, APP);       \
        return registered;                                                                                          \
    }                                                                                                               \
    AcRxClass* CLASS::isA() const { return CLASS::desc(); }                                                         \
    namespace {                                                                                                     \
    [[maybe_unused]] const AcRxClass* const CLASS##_registered_at_load = CLASS::desc();                             \
    }

#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS, PARENT) \
    ACRX_DEFINE_MEMBERS_EX_(CLASS, PARENT, 0, 0, 0, nullptr, nullptr, nullptr)

#define ACRX_CONS_DEFINE_MEMBERS(CLASS, PARENT, VERSION) \
    ACRX_DEFINE_MEMBERS_EX_(                             \
        CLASS, PARENT, VERSION, 0, 0, []() -> AcRxObject* { return new CLASS(); }, nullptr, nullptr)

#define ACRX_DXF_DEFINE_MEMBERS(CLASS, PARENT, DWGVER, MAINTVER, PROXY, DXFNAME, APP)                              \
    ACRX_DEFINE_MEMBERS_EX_(                                                                                       \
        CLASS, PARENT, DWGVER, MAINTVER, PROXY, []() -> AcRxObject* { return new CLASS(); }, ACRX_WIDEN(#DXFNAME), \
        ACRX_WIDEN(#APP))
