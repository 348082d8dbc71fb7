#pragma once
// The command object: one method per command of the module's command
// table. One object exists, made on first use and deleted at unload.

#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"

#include <functional>

class AcDbDatabase;
class CDlgAxisProperty;

class CCmdsAxisCommands {
public:
    static CCmdsAxisCommands* Instance();
    // Deletes the object when it exists; the next Instance makes a new one.
    static void Release();
    // The object when it exists, without making it.
    static CCmdsAxisCommands* Existing() { return s_instance; }

    virtual ~CCmdsAxisCommands();

    int GetDlgShown() const { return m_dlgShown; }
    int SetDlgShown(int shown);
    // 1 when the project's axis layer or else its dimension layer is locked
    // in the working drawing.
    int IsAxisLocked();

    // The frame of the editing commands: the suite's object snaps hidden and
    // the axis layers unlocked for its duration (relocked in the axis colour
    // on every path, before the snaps return); a grid still locked is refused
    // with a message. ask gets the picks; only when it answers 5100 does work
    // run, followed by the current layer "0" (unless keepLayer) and fresh
    // axis snap points. Answers ask's status, or 0 for a locked grid.
    int RunEdit(const std::function<int()>& ask, const std::function<void()>& work, bool keepLayer = false);

    void ShowAxis();
    // Draws the design dialog's active definition into the current drawing
    // and copies it into the chosen floors' drawings; called by the dialog.
    void InsertDesignedGrid();
    // The design dialog of the last SHOWAXIS; null before the first.
    CDlgAxisProperty* GetDesignDialog() const { return m_pDlg; }
    // Destroys a design dialog window still open (before unloading).
    void CloseDesignDialog();
    void MoveAxis();
    void DelAxis();
    void AlignAxis();
    void AddAxisLine();
    void DelAxisLine();
    void FlexAxisLine();
    void MoveAxisLine();
    void RotateAxisLine();
    void ChangeAxisLineNum();
    void LockAxis();
    void BoundaryAxis();
    void SelectLineAxis();
    void SelectLinesAxis();
    void AxisGenAid();
    void TestGJPos();
    void AmShow();
    void AmHide();
    void AmRebuild();
    void AmErase();
    // Checks the suite's regular expressions on a number; no caller.
    void RegexSelfTest();

private:
    CCmdsAxisCommands() = default;
    CCmdsAxisCommands(const CCmdsAxisCommands&) = delete;
    CCmdsAxisCommands& operator=(const CCmdsAxisCommands&) = delete;

    // The command's work is not part of this build yet.
    static void NotAvailable(const wchar_t* command);
    // The suite's snap points on the axis lines of the working drawing, anew.
    static void RefreshAxisSnaps();
    // The outline of the component through the operation that suits it, as
    // text, after appending it to the drawing as a closed polyline; "" when
    // no operation suits or it gives no outline.
    static CString BoundaryText(AcDbObjectId component);

    CDlgAxisProperty* m_pDlg = nullptr;
    int m_dlgShown = 0;

    // Copies the grid into the floor's drawing and locks its axis layers
    // there; a drawing read for this is saved (the old file kept as ".bak").
    // 0 when the floor has no drawing or its save failed.
    static int CopyGridToFloor(const AcDbObjectIdArray& ids, int floorId);
    static int SaveWithBackup(AcDbDatabase& db, const CString& path);
    static void ReportFloorNotUpdated(int floorId);

    static CCmdsAxisCommands* s_instance;
};
