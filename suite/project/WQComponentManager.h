#pragma once
// The project's component table: the type code of every component id.

#include <map>

class CWQComponentManager {
public:
    static CWQComponentManager* Instance();

    // The type code, 0 for an unknown component.
    int GetComType(int comId) const;
    void SetComType(int comId, int type);
    void Clear() { m_types.clear(); }

private:
    CWQComponentManager() = default;
    std::map<int, int> m_types;
};
