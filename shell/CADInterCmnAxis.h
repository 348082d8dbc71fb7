#pragma once
// The pickers of the editing commands: each asks on the command line for
// what its command needs and fills its out-arguments only when it answers
// 5100; other answers are the host's status (5000 Enter, -5001 error,
// -5002 cancel). One object exists, made on first use, deleted at unload.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

class CCADInterCmnAxis {
public:
    static CCADInterCmnAxis* Instance();
    static void Release();

    virtual ~CCADInterCmnAxis() = default;

    // MOVEAXIS: an axis line and the base point, the grid highlighted meanwhile.
    int AskMoveGrid(AcDbObjectId& line, AcGePoint3d& base);
    // DELAXIS: an entity on the axis, auxiliary or dimension layer.
    int AskDeleteGrid(AcDbObjectId& picked);
    // ALIGNAXIS: an axis line, the points in prompt order and whether to scale.
    int AskAlignGrid(AcDbObjectId& line, AcGePoint3d& s1, AcGePoint3d& t1, AcGePoint3d& s2, AcGePoint3d& t2,
                     int& scale);
    // ADDAXISLINE and MOVEAXISLINE: a reference axis line and its offset, a
    // distance or (radial lines) an angle in (-360, 360).
    int AskAddAxisLine(AcDbObjectId& line, double& offset);
    int AskMoveAxisLine(AcDbObjectId& line, double& offset);
    // DELAXISLINE: an axis line; a picked auxiliary line is erased at once (5000).
    int AskDeleteAxisLine(AcDbObjectId& line);
    // FLEXAXISLINE: the axis lines (listed as picked), the chosen end of the
    // first one and the new point for it.
    int AskStretchAxisLine(AcDbObjectIdArray& lines, AcGePoint3d& end, AcGePoint3d& point);
    // ROTATEAXISLINE: the selected objects, rotated by dragging about a base point.
    int AskRotateAxisLine(AcDbObjectIdArray& selected);
    // CHANGEAXISLINENUM: an entity on the axis or the dimension layer.
    int AskRenumberAxisLine(AcDbObjectId& picked);
    // LOCKAXIS asks nothing.
    int AskLockAxis() { return 5100; }
    // QV_AXIS_GEN_AID: the picked objects that may become auxiliary lines,
    // laid flat and highlighted; 5100 also after a cancel.
    int AskAuxiliaryAxisObjects(AcDbObjectIdArray& objects);
    // Lays a line, polyline, arc or circle flat at z = 0 with normal +Z.
    void FlattenToAuxiliaryAxis(AcDbObjectId id);

private:
    CCADInterCmnAxis() = default;
    CCADInterCmnAxis(const CCADInterCmnAxis&) = delete;
    CCADInterCmnAxis& operator=(const CCADInterCmnAxis&) = delete;

    // The reference axis line and its offset for the add and move pickers.
    int AskReferenceLine(AcDbObjectId& line, double& offset);
    static int AskOffsetAngle(double& offset);
    static bool IsAxisLine(AcDbObjectId id);
    static bool MayBecomeAuxiliary(AcDbObjectId id);

    static CCADInterCmnAxis* s_instance;
};
