#pragma once
// A dimension's variable overrides, shared between dimensions that hold
// equal ones: read through get(), changed through edit() (which makes the
// dimension's own copy), and shared again with an equal set made lately
// by share(), called when a write open closes.

#include "arx/db/detail/DimVarSet.h"

#include <memory>

class SharedDimVars {
public:
    const DimVarSet& get() const;
    DimVarSet& edit();
    void share();

private:
    std::shared_ptr<DimVarSet> m_vars; // null: no override
    bool m_edited = false;             // changed since it was last shared
};
