#pragma once
// The suite's own object snaps on the axis lines: the points it offers are
// the ends of every line and arc on the axis layer "QV_轴网" of a database,
// gathered again on each refresh.

#include "arx/ge/AcGePoint3d.h"

class AcDbDatabase;

class CManageQVOsnap {
public:
    static CManageQVOsnap* Instance();

    // Gathers the snap points of the database anew (none for a null one).
    void RefreshAxisPt(AcDbDatabase* db);
    const AcGePoint3dArray& AxisPoints() const { return m_points; }

private:
    CManageQVOsnap() = default;

    AcGePoint3dArray m_points;
};
