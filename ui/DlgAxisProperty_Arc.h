#pragma once
// The arc-grid page of the design frame: a child dialog on template 210 that
// keeps one arc definition in step with its controls. Two tables behind one
// tab control, central angles and radial depths, each kept as dataset XML
// text; only the table on show is bound to the table control.

#include "ui/AxisView.h"
#include "ui/GridCtrlForAxis.h"

#include "grid/AxisXML_Arc.h"
#include "grid/DataSet_Axis.h"

#include "arx/ui/AcUiDialog.h"
#include "mfc/Button.h"
#include "mfc/StringArray.h"
#include "mfc/TabCtrl.h"
#include "vectorview/VectorViewParm.h"

#include <memory>

class CDlgAxisProperty_Arc : public CAcUiDialog {
    DECLARE_DYNAMIC(CDlgAxisProperty_Arc)
public:
    enum Table { kAngleTable = 0, kDepthTable = 1 };

    explicit CDlgAxisProperty_Arc(CWnd* parent = nullptr);
    ~CDlgAxisProperty_Arc() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

    // Fills the controls and both tables from an arc definition text; the
    // table on show stays on show.
    void LoadArcRecord(const CString& text);
    CAxisXML_Arc* GetArcRecord() { return &m_axisXml; }
    // The controls (as last read) and both tables into the definition.
    void BuildArcRecord(CAxisXML_Arc& definition);
    // Validates, hints the frame and, when the rows pass, rebuilds the
    // definition and redraws the preview.
    void RefreshPreviewArc();
    // Numbers the table on show from its first row's first number while
    // automatic numbering is on.
    void RenumberAxisIdsArc();
    // 1 when both tables pass; else 0 with the messages in text.
    int ValidateArcPage(CString& text);

    // The central angles of the rows on show, as typed, within 360 degrees.
    int IsAngleSumWithin360();
    int CheckRowsComplete(CString& text);
    int CheckSpanCounts(CString& text);
    int CheckAngleTotal(CString& text);
    int CheckStartRadius(CString& text);
    int CheckNumberConflicts(CString& text);
    int CheckPageNumbers(int table, CString& text);
    // The first number of every row, then the last number of the last row.
    void CollectPageNumbers(int table, CStringArray& numbers);

    int GetCurrentTable() const { return m_nCurrentTable; }
    int GetInsertCorner() const { return m_nOriginAt; }
    const CString& GetTableBuffer(int table) const { return m_strTableXml[table]; }
    CGridCtrlForAxis& GetTable() { return m_table; }
    CDataSet_Axis* GetBoundRows() { return m_pBoundRows.get(); }

    DECLARE_MESSAGE_MAP()

    static constexpr double kFullCircle = 360.0;
    // By table: the tab's text, the field of column 1, its default, and the
    // first number of a table's first row.
    static constexpr const wchar_t* kTabTexts[2] = {L"圆心角", L"进深"};
    static constexpr const wchar_t* kValueFields[2] = {L"angle", L"radiusjs"};
    static constexpr const wchar_t* kDefaultValues[2] = {L"30", L"3000"};
    static constexpr const wchar_t* kFirstNumbers[2] = {L"A", L"1"};
    static constexpr const wchar_t* kFirst = L"qsaxis";
    static constexpr const wchar_t* kLast = L"zzaxis";
    static constexpr const wchar_t* kNum = L"num";

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnTabChanged(NMHDR* header, LRESULT* result);
    void OnBeforeSetText(NMHDR* header, LRESULT* result);
    void OnAfterSetText(NMHDR* header, LRESULT* result);
    LRESULT OnRowChanged(WPARAM change, LPARAM row);
    LRESULT OnRenumber(WPARAM, LPARAM);
    void OnNumberingChanged();
    void OnChangeInsertCorner();
    void OnClear();
    void OnMeasure();
    void OnSaveToFile();
    void OnImportFile();
    void OnSelectStoredAxis();
    void OnApplyFloors();

private:
    // Face, fixed row and editing of the table for one of the two tables.
    void LoadTableFace(int table);
    void SetPickLists(int table);
    // The bound rows from the buffer of the table on show, bound to the table.
    void BindShownRows();
    void StoreShownTable();
    void NumberRows();
    // The rows of one table as stored in its buffer.
    static void LoadRows(const CString& text, CDataSet_Axis& rows);
    void DrawPreview();
    LRESULT SendToFrame(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The field of column 1 of the table on show.
    const wchar_t* ValueField() const;

    CButton m_ascendingRadio;
    CButton m_descendingRadio;
    CTabCtrl m_tabs;
    CString m_strStartRadius = L"5000";
    CString m_strRotateAngle = L"0";
    int m_nAutoNumber = 1;
    int m_nDepthShown = 1;
    int m_nAngleShown = 1;
    int m_nEndOnX = 0;
    int m_nEndOnY = 0;
    int m_nRotateByAngle = 1;
    int m_nLabelsAtStart = 1;
    int m_nLabelsAtEnd = 0;
    int m_nAscending = 1;
    CGridCtrlForAxis m_table;
    CVectorViewParm m_preview;
    std::unique_ptr<CAxisView> m_pView;
    CAxisXML_Arc m_axisXml;
    CString m_strTableXml[2];
    std::unique_ptr<CDataSet_Axis> m_pBoundRows;
    int m_nCurrentTable = kAngleTable;
    int m_nOriginAt = 0;
    int m_nAngleRefused = 0;
    // Bound rows at the last store: an Enter that leaves more appended one.
    int m_nStoredRows = 0;
};
