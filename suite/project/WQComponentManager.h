#pragma once
// The suite's component manager, as far as the current floor goes: the
// floor whose drawing the user works in (the project's first floor until
// the suite changes it).

class CWQComponentManager {
public:
    static CWQComponentManager* Instance();

    int GetCurFloorID() const { return m_floorId; }
    void SetCurFloorID(int floorId) { m_floorId = floorId; }

private:
    CWQComponentManager() = default;

    int m_floorId = 1;
};
