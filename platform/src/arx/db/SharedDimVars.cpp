#include "arx/db/detail/SharedDimVars.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

// Equal, and the reals equal bit for bit (0.0 and -0.0 are not shared).
bool same(const DimVarSet& a, const DimVarSet& b)
{
    if (!(a == b))
        return false;
#define QV_SAME_BITS(N, n, code, def)                 \
    if (std::memcmp(&a.n, &b.n, sizeof(double)) != 0) \
        return false;
    QV_DIMVARS_DOUBLE(QV_SAME_BITS)
#undef QV_SAME_BITS
    return true;
}

} // namespace

const DimVarSet& SharedDimVars::get() const
{
    static const DimVarSet none;
    return m_vars != nullptr ? *m_vars : none;
}

DimVarSet& SharedDimVars::edit()
{
    if (m_vars == nullptr)
        m_vars = std::make_shared<DimVarSet>();
    else if (m_vars.use_count() > 1)
        m_vars = std::make_shared<DimVarSet>(*m_vars);
    m_edited = true;
    return *m_vars;
}

void SharedDimVars::share()
{
    // The sets shared last: dimensions drawn together carry equal ones.
    static std::array<std::shared_ptr<DimVarSet>, 4> recent;
    static std::size_t next = 0;
    if (!m_edited || m_vars == nullptr)
        return;
    m_edited = false;
    for (const std::shared_ptr<DimVarSet>& held : recent) {
        if (held != nullptr && held != m_vars && same(*held, *m_vars)) {
            m_vars = held;
            return;
        }
    }
    recent[next] = m_vars;
    next = (next + 1) % recent.size();
}
