#include "arx/ed/AcEdCommandStack.h"

#include "arx/rx/AcRxClass.h"

#include <algorithm>

AcRxClass* AcEdCommandStack::desc()
{
    static AcRxClass* const registered =
        acrx_detail::registerClass(L"AcEdCommandStack", AcRxObject::desc(), 0, 0, 0, nullptr, nullptr, nullptr);
    return registered;
}

AcEdCommandStack* AcEdCommandStack::cast(const AcRxObject* object)
{
    return object != nullptr && object->isKindOf(AcEdCommandStack::desc())
               ? static_cast<AcEdCommandStack*>(const_cast<AcRxObject*>(object))
               : nullptr;
}

AcRxClass* AcEdCommandStack::isA() const { return AcEdCommandStack::desc(); }

AcEdCommandStack::Group* AcEdCommandStack::findGroup(const wchar_t* name)
{
    for (Group& group : m_groups) {
        if (group.name.CompareNoCase(name) == 0)
            return &group;
    }
    return nullptr;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName,
                                               const wchar_t* cmdLocalName, int commandFlags,
                                               AcRxFunctionPtr functionAddr, AcEdUIContext* uiContext, int fcode,
                                               HINSTANCE resourceHandle, AcEdCommand** cmdPtrRet)
{
    (void)uiContext, (void)fcode, (void)resourceHandle;
    if (cmdGroupName == nullptr || cmdGlobalName == nullptr || *cmdGlobalName == L'\0' || functionAddr == nullptr)
        return Acad::eInvalidInput;
    Group* group = findGroup(cmdGroupName);
    if (group == nullptr) {
        m_groups.push_back({CString(cmdGroupName), {}});
        group = &m_groups.back();
    }
    for (const auto& command : group->commands) {
        if (CString(command->globalName()).CompareNoCase(cmdGlobalName) == 0)
            return Acad::eDuplicateKey;
    }
    const CString local = cmdLocalName != nullptr && *cmdLocalName != L'\0' ? cmdLocalName : cmdGlobalName;
    group->commands.push_back(
        std::make_unique<AcEdCommand>(group->name, CString(cmdGlobalName), local, commandFlags, functionAddr));
    if (cmdPtrRet != nullptr)
        *cmdPtrRet = group->commands.back().get();
    return Acad::eOk;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const wchar_t* cmdName, bool globalFlag) const
{
    if (cmdName == nullptr)
        return nullptr;
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group) {
        for (const auto& command : group->commands) {
            const wchar_t* name = globalFlag ? command->globalName() : command->localName();
            if (CString(name).CompareNoCase(cmdName) == 0)
                return command.get();
        }
    }
    return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const wchar_t* cmdName) const { return lookupCmd(cmdName, true); }

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const wchar_t* cmdName) const { return lookupCmd(cmdName, false); }

Acad::ErrorStatus AcEdCommandStack::removeCmd(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName)
{
    Group* group = cmdGroupName != nullptr ? findGroup(cmdGroupName) : nullptr;
    if (group == nullptr || cmdGlobalName == nullptr)
        return Acad::eKeyNotFound;
    auto& commands = group->commands;
    const auto found = std::find_if(commands.begin(), commands.end(), [cmdGlobalName](const auto& command) {
        return CString(command->globalName()).CompareNoCase(cmdGlobalName) == 0;
    });
    if (found == commands.end())
        return Acad::eKeyNotFound;
    commands.erase(found);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const wchar_t* groupName)
{
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), [groupName](const Group& group) {
        return groupName != nullptr && group.name.CompareNoCase(groupName) == 0;
    });
    if (found == m_groups.end())
        return Acad::eKeyNotFound;
    m_groups.erase(found);
    return Acad::eOk;
}

AcEdCommandIterator* AcEdCommandStack::iterator() const
{
    std::vector<const AcEdCommand*> commands;
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group) {
        for (const auto& command : group->commands)
            commands.push_back(command.get());
    }
    return new AcEdCommandIterator(std::move(commands));
}
