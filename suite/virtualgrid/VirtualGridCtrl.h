#pragma once
// The suite's virtual table window: columns with a header of sections, a
// fixed part, rows counted by number only, a focused cell and an in-place
// editor. Cell texts, colours and edit behaviour come from virtual
// operations that a derived class overrides.
//
// Headless input: a left click focuses the cell under the point (header on
// top, rows of the row height, columns of their widths); a character typed
// on the table starts an edit of the focused cell; the arrow keys move the
// focus. The window text is the table as text: the column headers, then one
// line per row, cells separated by tabs.

#include "mfc/Wnd.h"
#include "virtualgrid/GridCell.h"
#include "virtualgrid/GridFixed.h"
#include "virtualgrid/GridHeader.h"
#include "virtualgrid/GridInplaceEdit.h"

// The record a table sends with WM_NOTIFY.
struct GRIDNOTIFY {
    NMHDR hdr;
    int reserved1 = 0;
    int column = 0;
    int row = 0;
    CString text;
    int reserved2 = 0;
    int editable = 0;
};

class CVirtualGridCtrl : public CWnd {
    DECLARE_DYNCREATE(CVirtualGridCtrl)
public:
    CVirtualGridCtrl();
    ~CVirtualGridCtrl() override;

    CGridHeader* GetHeader() { return &m_header; }
    CGridColumns* GetColumns() { return &m_columns; }
    // Null outside 0..count-1.
    CGridColumn* GetColumn(int index) { return m_columns.GetAt(index); }
    CGridFixed* GetFixed() { return &m_fixed; }
    void SetFixedCount(int count) { m_fixed.SetCount(count); }
    CGridColumn* AddColumn(const CString& caption, int width, int alignment);

    int GetRowCount() const { return m_rowCount; }
    // Drops an edit of a row that goes away; the focus stays on a row.
    void SetRowCount(int count);
    int GetRowHeight() const { return m_rowHeight; }
    void SetRowHeight(int height) { m_rowHeight = height; }

    // Moving the focus first stores a pending edit.
    int GetCol() const { return m_focused.x; }
    void SetCol(int column);
    int GetRow() const { return m_focused.y; }
    void SetRow(int row);
    CGridCell GetCellFocused() const { return m_focused; }
    void SetCellFocused(const CGridCell& cell);
    BOOL IsCellFocused(const CGridCell& cell) const { return cell == m_focused ? TRUE : FALSE; }
    BOOL IsCellValid(const CGridCell& cell, BOOL checkPosition = TRUE, BOOL checkVisible = TRUE) const;
    // Whether an edit may start on the cell: editing allowed, the cell valid,
    // outside the fixed part and on a tab-stop column.
    BOOL IsCellEditable(const CGridCell& cell) const;

    void SetAllowEdit(int allow) { m_allowEdit = allow != 0 ? 1 : 0; }
    int GetAllowEdit() const { return m_allowEdit; }
    void SetAlwaysSelected(int always) { m_alwaysSelected = always != 0 ? 1 : 0; }
    int GetAlwaysSelected() const { return m_alwaysSelected; }

    // Edit start and end. UpdateEdit(1) starts an edit of the focused cell,
    // UpdateEdit(0) refreshes a running edit's text; HideEdit drops the edit;
    // ApplyEdit stores it through SetEditText and ends it.
    void UpdateEdit(int activate);
    void HideEdit();
    void ApplyEdit();
    BOOL IsEditing() const { return m_editing ? TRUE : FALSE; }
    // Editing on starts an edit of the focused cell; off ends it without storing.
    void SetEditing(int on);
    int GetEditing() const { return m_editing ? 1 : 0; }
    // Drops an edit in progress.
    void CancelEdit() { HideEdit(); }
    CString GetEditorText() const;

    void HeaderChange();
    // The cell under a point of the window; (-1, -1) when none.
    CGridCell CellFromPoint(int x, int y);
    // The window point in the middle of a cell, where a click lands on it.
    CPoint GetCellCentre(const CGridCell& cell);
    CString RenderAsText();

    // What derived tables override.
    virtual CString GetCellText(CGridCell cell);
    virtual CString GetEditText(CGridCell cell);
    virtual void SetEditText(CGridCell cell, CString& text);
    virtual int GetEditStyle(CGridCell cell);
    virtual void GetEditList(CGridCell cell, CStringArray& items);
    virtual void GetCellColors(CGridCell cell, CDC* dc);
    virtual void CellClick(CGridCell cell, UINT shift, int x, int y);
    virtual int GridKeyDown(UINT key);
    virtual void MoveToNextCell();
    virtual void MoveToNextRow();
    virtual void FreeGridList();
    BOOL PreTranslateMessage(MSG* msg) override;

    DECLARE_MESSAGE_MAP()

protected:
    void OnSize(UINT type, int cx, int cy);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    LRESULT OnKeyDownMessage(WPARAM key, LPARAM);
    LRESULT OnCharMessage(WPARAM ch, LPARAM);
    LRESULT OnGetText(WPARAM size, LPARAM buffer);
    LRESULT OnGetTextLength(WPARAM, LPARAM);

    GRIDNOTIFY m_notify;

private:
    void MoveFocus(const CGridCell& cell);
    void ShowEditor(const CString& text);

    CGridHeader m_header;
    CGridColumns m_columns;
    CGridFixed m_fixed;
    int m_rowCount = 0;
    int m_rowHeight = 17;
    CGridCell m_focused{0, 0};
    int m_allowEdit = 0;
    int m_alwaysSelected = 0;
    CGridInplaceEdit m_editor;
    bool m_editing = false;
    CGridCell m_editCell;
};
