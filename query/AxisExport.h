#pragma once
// The facade other modules of the suite use to ask about the axis grids of
// a drawing and to create grids. It keeps no state: callers make one on the
// stack, or call the static members. Interactive operations answer the
// host's statuses: 5100 normal, 5000 none, -5001 error, -5002 cancelled.

#include "arx/AcArray.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

class AcDbDatabase;
class AcDbEntity;
class CAxisXML;

class CAxisExport {
public:
    // Hides the floating axis symbols for its scope; shows them at its end
    // only when it was the one that hid them.
    class CQvAmHide {
    public:
        CQvAmHide();
        ~CQvAmHide();
        CQvAmHide(const CQvAmHide&) = delete;
        CQvAmHide& operator=(const CQvAmHide&) = delete;

    private:
        int m_bHidByMe = 0;
    };

    CAxisExport() = default;
    CAxisExport(const CAxisExport&) = default;
    CAxisExport& operator=(const CAxisExport&) = default;
    virtual ~CAxisExport() = default;

    // Appends the model space entities of the database on "QV_轴网" or
    // "QV_轴网Aid" to axisIds and those on "QV_轴网dim" to dimIds (exact
    // names); false when model space cannot be read.
    static bool GetAllAxisInfo(AcDbDatabase* db, AcDbObjectIdArray& axisIds, AcDbObjectIdArray& dimIds);
    // The lines and arcs on "QV_轴网" and "QV_轴网Aid" of the current drawing
    // (of the database: names compared without regard to case), in drawing
    // order; ids is emptied first.
    void GetAllAxisLine(AcDbObjectIdArray& ids);
    void GetAllAxisLine(AcDbDatabase* db, AcDbObjectIdArray& ids);
    // 1 for a line of the first list of its grid, 0 of the second, -1 for none.
    int GetLineType(AcDbObjectId id);
    // 1 when the tag of the line names an arc grid.
    int IsArcAxis(AcDbObjectId id);

    // The pieces of the axis lines around a picked point (the host's
    // boundary of the cell), appended to result.
    int GetLine_Around(AcDbObjectIdArray& result, CString prompt);
    // A picked axis line cut between the crossings on both sides of the
    // pick, or the lines of a window cut at their crossings.
    int GetLine_Select(AcDbObjectIdArray& result, CString prompt, int split);
    int GetLine_Select_Old(AcDbObjectIdArray& result, CString prompt);
    // The selected (all) axis lines cut at their crossings with each other:
    // with split one piece per pair of neighbouring crossings, else one from
    // the first to the last; the newest piece first in result.
    int GetLine_Axis(AcDbObjectIdArray& result, CString prompt, int split);
    int GetLine_All(AcDbObjectIdArray& result, CString prompt, int split);
    int GetPoint_Around(AcGePoint3dArray& points, CString prompt);
    int GetPoint_Select(AcGePoint3dArray& points, CString prompt);
    // The crossings of every selected axis line with the others, appended.
    int GetPoint_All(AcGePoint3dArray& points, CString prompt);
    // The axis lines crossing the polygon, each as a new line or arc from its
    // first crossing to its last in curve order, the newest first in result.
    int GetLineByPolygen(const AcGePoint3dArray& polygon, AcDbObjectIdArray& result);
    // The axis lines crossing the polygon, appended to result.
    int GetAxisByPolygen(const AcGePoint3dArray& polygon, AcDbObjectIdArray& result);

    // Draws the grid of the definition into the working drawing, placed at
    // the insertion point without a drag. 1 when the whole grid was drawn;
    // 0 with nothing drawn (no definition, or a part that could not be made).
    int CreateAxis(CAxisXML* definition, AcGePoint3d insertion);
    // Makes the three axis layers in the database and answers a new grid
    // identity for AppendAxisObj; "" with nothing made for a null database.
    CString CreateAxis(AcDbDatabase* db);
    // Draws all axis lines beneath the other entities; 1.
    int PushAxisBack();
    // Appends the entity to the database as part of the grid and tags it
    // (see CQVAxis::AppendGridEntity), the axis layers of the database (the
    // working one when null) unlocked meanwhile; an axis line (kind bit 0x1)
    // whose number holds no "QVA" gets its floating symbol. 1 on success; on
    // failure nothing is left in the database and the id is null.
    int AppendAxisObj(AcDbEntity* entity, CString grid, int kind, CString number, CString text, int dimension,
                      AcDbDatabase* db);
    int AppendAxisObj(AcDbEntity* entity, AcDbObjectId& id, const CString& grid, int kind, const CString& number,
                      const CString& text, int dimension, AcDbDatabase* db);
    // The precision of the axis dimensions of the database.
    void UpdateDimdecToZero(AcDbDatabase* db, int decimals);

    // Hands the pole services to the suite's kernel, and takes them back.
    static int Register();
    static int UnRegister();
    // The crossings of the axis lines within the window of the two corners,
    // each with the angle from +y to its line's direction; always 0.
    static int AxisJdBz(const AcGePoint3d& first, const AcGePoint3d& second, AcArray<double>& angles,
                        AcGePoint3dArray& points);
    // The angle from +x of the first axis line through the point (within
    // 1.0); 1 when there is one, else 0 with the angle untouched.
    static int AxisDjbz(const AcGePoint3d& point, double& angle);
    // The rotation of the grid at the axis line(s); 0 when it cannot be had.
    static int GetAxisRotateAngle(AcDbObjectId first, AcDbObjectId second, double& angle);
    static int GetAxisRotateAngle(AcDbObjectId line, double& angle);
    // Rebuilds the floating symbols of all axis lines of the working drawing.
    static void ReBuildAM();

    // Locks the fixed-name axis layers of the database in the axis colour;
    // locks (1) or unlocks (0) the project's axis layers of the working
    // drawing, or of the database.
    static void LockAxis(AcDbDatabase* db);
    static void LockAxis(int lock);
    static void LockAxis(AcDbDatabase* db, int lock);
    // Brings the floating symbols into the state: hidden (nonzero) or shown.
    static void HideAM(int hide);

private:
    int GetLine_Select(AcDbObjectId line, AcGePoint3d pick, AcDbObjectId& piece);
    int GetLine_Axis(AcDbObjectIdArray lines, AcDbObjectIdArray& result, int split);
    int OneSel_Axis(AcDbObjectIdArray& ids, AcGePoint3d& pick, int& window, CString prompt);
    void GetObjsOnLayer(const AcDbObjectIdArray& ids, CString layer, AcDbObjectIdArray& result);
    int AskSelectObjsOnLayer(CString prompt, CString layers, AcDbObjectIdArray& result);
    // The prompt printed, then the user's selection of axis lines with it.
    int AskAxisLines(CString prompt, AcDbObjectIdArray& lines);
};
