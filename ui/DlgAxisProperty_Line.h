#pragma once
// The straight-grid page of the design frame: a child dialog on template 206
// that keeps one straight definition in step with its controls. The four
// sides (lower bays, left depths, upper bays, right depths, as the
// definition's pages 0 to 3) each keep their rows as a dataset text; only
// the side on show is bound to the table.

#include "ui/AxisView.h"
#include "ui/GridCtrlForAxis.h"

#include "grid/AxisXML_Line.h"
#include "grid/DataSet_Axis.h"

#include "arx/ui/AcUiDialog.h"
#include "mfc/Button.h"
#include "mfc/StringArray.h"
#include "mfc/TabCtrl.h"
#include "vectorview/VectorViewParm.h"

#include <memory>

class CDlgAxisProperty_Line : public CAcUiDialog {
    DECLARE_DYNAMIC(CDlgAxisProperty_Line)
public:
    static constexpr int kSideCount = 4;
    // A row's "num" outside this range is refused and skipped by the numbering.
    static constexpr int kMaxSpanCount = 1000;

    explicit CDlgAxisProperty_Line(CWnd* parent = nullptr);
    ~CDlgAxisProperty_Line() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

    // Fills the controls and the four sides from a straight definition text.
    void LoadLineRecord(const CString& text);
    CAxisXML_Line* GetLineRecord() { return &m_axisXml; }
    void BuildLineRecord(CAxisXML_Line& definition);
    // Numbers, validates, hints the frame and redraws the preview.
    void RefreshPreview();
    void RenumberAxisIds();
    int ValidateLinePage(CString& message);
    CString GetAxisNumAtDistance(int side, double distance);
    int GetDistanceOfAxisNum(const CString& number, int side, double& distance);

    int CheckRowsComplete(CString& message);
    int CheckSidesPresent(CString& message);
    int CheckNumberConflicts(CString& message);
    int CheckSideNumbers(int side, CString& message);
    int CheckSidePair(int side, CString& message);
    void CollectSideNumbers(CStringArray& numbers, int side);

    int GetCurrentSide() const { return m_nCurrentSide; }
    int GetOriginAt() const { return m_nOriginAt; }
    const CString& GetSideText(int side) const { return m_sideTexts[side]; }
    CGridCtrlForAxis& Table() { return m_table; }

    // "num" read as a span count: the integer when it lies in 1..kMaxSpanCount, else 0.
    static int SpanCount(const CString& text);

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnTabRightClick(NMHDR* header, LRESULT* result);
    void OnTableRightClick(NMHDR* header, LRESULT* result);
    void OnTabChanged(NMHDR* header, LRESULT* result);
    void OnBeforeSetText(NMHDR* header, LRESULT* result);
    void OnAfterSetText(NMHDR* header, LRESULT* result);
    LRESULT OnRowChanged(WPARAM change, LPARAM row);
    LRESULT OnRenumber(WPARAM wParam, LPARAM lParam);
    void OnNumberingChanged();
    void OnChangeOrigin();
    void OnCopyOppositeSide();
    void OnClear();
    void OnMeasure();
    void OnSaveFile();
    void OnImportFile();
    void OnSelectStored();
    void OnApplyFloors();
    void OnNothing() {}

private:
    static int Opposite(int side) { return (side + 2) % kSideCount; }
    static bool IsBaySide(int side) { return side == 0 || side == 2; }

    void SetUpTable();
    void StoreShownSide();
    // The rows of the side's text bound to the table, row 0 current.
    void BindSide(int side);
    void NumberRows();
    void DrawPreview();
    // Reads the controls, numbers, renumbers and rebuilds the definition.
    void RebuildFromControls();
    void LoadSide(int side, CDataSet_Axis& rows) const;
    // Positions of every span end of the rows, merged into the ascending list.
    static void CollectSpanPositions(CDataSet_Axis& rows, CArray<double>& positions);
    static void AssignRowNumbers(CDataSet_Axis& rows, const CArray<double>& positions, const CStringArray& numbers);
    int CheckSpanCounts(CString& message);
    // True for a last row that Enter appended as a copy of the row above.
    bool IsCopyOfRowAbove(int row) const;
    int IsAscending() const;

    CButton m_ascendingRadio;
    CButton m_descendingRadio;
    CTabCtrl m_tabs;
    CString m_strAxisAngle = L"90";
    CString m_strRotateAngle = L"0";
    int m_bSKJShow = 1;
    int m_bXKJShow = 1;
    int m_bYJSShow = 1;
    int m_bZJSShow = 1;
    int m_bAutoNumber = 1;
    int m_bAscending = 1;
    CGridCtrlForAxis m_table;
    CVectorViewParm m_preview;
    std::unique_ptr<CAxisView> m_pView;
    CAxisXML_Line m_axisXml;
    CString m_sideTexts[kSideCount];
    std::unique_ptr<CDataSet_Axis> m_pRows;
    int m_nCurrentSide = 0;
    int m_nOriginAt = 0;
};
