#pragma once
// The host's command stack: commands by group, each with a global and a
// local name, flags and a callback without arguments. The group added last
// is searched first; names are compared without regard to case.

#include "arx/rx/AcRxDictionary.h"
#include "arx/rx/AcRxObject.h"
#include "arx/rx/AcRxSysRegistry.h"
#include "mfc/String.h"
#include "win/WinTypes.h"

#include <memory>
#include <vector>

using AcRxFunctionPtr = void (*)();
class AcEdUIContext;

namespace ACRX_CMD {
constexpr int MODAL = 0x00000000;
constexpr int TRANSPARENT = 0x00000001;
constexpr int USEPICKSET = 0x00000002;
constexpr int REDRAW = 0x00000004;
} // namespace ACRX_CMD

class AcEdCommand {
public:
    AcEdCommand(const CString& group, const CString& globalName, const CString& localName, int flags,
                AcRxFunctionPtr function)
        : m_group(group),
          m_globalName(globalName),
          m_localName(localName),
          m_flags(flags),
          m_function(function)
    {
    }

    const wchar_t* groupName() const { return m_group.GetString(); }
    const wchar_t* globalName() const { return m_globalName.GetString(); }
    const wchar_t* localName() const { return m_localName.GetString(); }
    int commandFlags() const { return m_flags; }
    AcRxFunctionPtr functionAddr() const { return m_function; }

private:
    CString m_group;
    CString m_globalName;
    CString m_localName;
    int m_flags;
    AcRxFunctionPtr m_function;
};

class AcEdCommandIterator;

class AcEdCommandStack : public AcRxObject {
public:
    static AcRxClass* desc();
    static AcEdCommandStack* cast(const AcRxObject* object);
    AcRxClass* isA() const override;

    // eDuplicateKey when the group has a command of that global name
    // already; eInvalidInput for a missing name or callback.
    Acad::ErrorStatus addCommand(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName, const wchar_t* cmdLocalName,
                                 int commandFlags, AcRxFunctionPtr functionAddr, AcEdUIContext* uiContext = nullptr,
                                 int fcode = -1, HINSTANCE resourceHandle = nullptr, AcEdCommand** cmdPtrRet = nullptr);
    AcEdCommand* lookupGlobalCmd(const wchar_t* cmdName) const;
    AcEdCommand* lookupLocalCmd(const wchar_t* cmdName) const;
    AcEdCommand* lookupCmd(const wchar_t* cmdName, bool globalFlag) const;
    Acad::ErrorStatus removeCmd(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName);
    // eKeyNotFound, and nothing changes, for a group that does not exist.
    Acad::ErrorStatus removeGroup(const wchar_t* groupName);
    // Every command, the newest group first, each group in the order added;
    // the caller deletes the iterator.
    AcEdCommandIterator* iterator() const;

private:
    struct Group {
        CString name;
        std::vector<std::unique_ptr<AcEdCommand>> commands;
    };
    Group* findGroup(const wchar_t* name);

    std::vector<Group> m_groups; // in the order they were added
};

class AcEdCommandIterator {
public:
    explicit AcEdCommandIterator(std::vector<const AcEdCommand*> commands) : m_commands(std::move(commands)) {}

    bool done() const { return m_index >= m_commands.size(); }
    bool next()
    {
        ++m_index;
        return !done();
    }
    const AcEdCommand* command() const { return done() ? nullptr : m_commands[m_index]; }
    const wchar_t* commandGroup() const { return done() ? nullptr : m_commands[m_index]->groupName(); }

private:
    std::vector<const AcEdCommand*> m_commands;
    std::size_t m_index = 0;
};

#define acedRegCmds AcEdCommandStack::cast(acrxSysRegistry()->at(ACRX_COMMAND_DOCK))
