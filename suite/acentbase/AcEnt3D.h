#pragma once
// The suite's component entity: a 3D building component with its type code
// (hundreds: the kind, last two digits: the variety).

#include "arx/db/AcDbEntity.h"

class CAcEnt3D : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(CAcEnt3D)

public:
    CAcEnt3D() = default;
    explicit CAcEnt3D(int comtype) : m_comtype(comtype) {}

    int GetComtype() const;
    void SetComtype(int comtype);

private:
    int m_comtype = 0;
};
