#pragma once
// The project's component table: the type code of every component id; and
// the current floor, the one whose drawing the user works in (the
// project's first floor until the suite changes it).

#include <map>

class CWQComponentManager {
public:
    static CWQComponentManager* Instance();

    // The type code, 0 for an unknown component.
    int GetComType(int comId) const;
    void SetComType(int comId, int type);
    void Clear() { m_types.clear(); }

    int GetCurFloorID() const { return m_floorId; }
    void SetCurFloorID(int floorId) { m_floorId = floorId; }

private:
    CWQComponentManager() = default;
    std::map<int, int> m_types;
    int m_floorId = 1;
};
