#pragma once
// The modeless grid design frame: the straight and the arc page as child
// dialogs, one on show at a time. Everything that reaches outside a page
// goes through it: storing and inserting a finished grid, importing a
// ".axis" file, picking a stored grid, measuring in the drawing, the red
// hint line and the floors the grid is also copied into.

#include "ui/DlgAxisProperty_Arc.h"
#include "ui/DlgAxisProperty_Line.h"

#include "arx/ui/AcUiDialog.h"
#include "mfc/Array.h"
#include "mfc/Button.h"
#include "mfc/Static.h"

class CAxisXML;

class CDlgAxisProperty : public CAcUiDialog {
    DECLARE_DYNAMIC(CDlgAxisProperty)
public:
    explicit CDlgAxisProperty(CWnd* parent = nullptr);
    ~CDlgAxisProperty() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

    // The arc page's definition while the arc page is active, else the straight page's.
    CAxisXML* GetActiveAxisXML();
    // Appends the chosen floors, in their order, to floors.
    CArray<int>& CopyChosenFloors(CArray<int>& floors) const;
    // Appends each id the chosen floors do not hold yet; answers their count.
    int AddFloorIdUnique(const CArray<int>& ids);
    void StoreAxisInProject();
    // Loads the text into the page of its kind and shows that page; a text
    // that is no grid definition is refused with a message.
    void LoadAxisText(const CString& text);
    int MeasureDistanceOfPoints(double* value);
    int MeasureAngleOfLines(double* value);
    void ShowLinePage();
    void ShowArcPage();
    CRect GetPageRect() const;

    CDlgAxisProperty_Line& LinePage() { return m_linePage; }
    CDlgAxisProperty_Arc& ArcPage() { return m_arcPage; }
    const CString& HintText() const { return m_bLine ? m_strLineHint : m_strArcHint; }

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnLineRadio() { ShowLinePage(); }
    void OnArcRadio() { ShowArcPage(); }
    LRESULT OnAxisPageOk(WPARAM wParam, LPARAM lParam);
    LRESULT OnAxisPageCancel(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportAxisFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectStoredAxis(WPARAM wParam, LPARAM lParam);
    LRESULT OnMeasure(WPARAM wParam, LPARAM lParam);
    LRESULT OnHint(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyFloors(WPARAM wParam, LPARAM lParam);
    LRESULT OnInitCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnKeepFocus(WPARAM wParam, LPARAM lParam);
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

private:
    // Puts one page on show in the page area and hides the other.
    void ShowPage(CDialog& shown, CDialog& hidden, const CString& hint);
    // True when the text holds an "AxisType" row: a grid definition of some kind.
    static bool HasAxisTypeRow(const CString& text);

    CStatic m_hintLine;
    CStatic m_pageArea;
    CButton m_lineRadio;
    CDlgAxisProperty_Line m_linePage;
    CDlgAxisProperty_Arc m_arcPage;
    CArray<int> m_chosenFloors;
    int m_bLine = 1;
    int m_bArc = 0;
    CString m_strLineHint;
    CString m_strArcHint;
};
