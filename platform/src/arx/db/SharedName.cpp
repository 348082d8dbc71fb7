#include "arx/db/detail/SharedName.h"

#include <unordered_set>

SharedName& SharedName::operator=(const CString& name)
{
    // Never emptied: the names of a program's drawings are few.
    static auto* const names = new std::unordered_set<CString>();
    m_name = name.IsEmpty() ? nullptr : &*names->insert(name).first;
    return *this;
}

const CString& SharedName::str() const
{
    static const CString empty;
    return m_name != nullptr ? *m_name : empty;
}
