#pragma once
// The straight-grid page of the design frame: a child dialog on template 206
// that keeps one straight definition in step with its controls.

#include "grid/AxisXML_Line.h"

#include "arx/ui/AcUiDialog.h"

class CDlgAxisProperty_Line : public CAcUiDialog {
    DECLARE_DYNAMIC(CDlgAxisProperty_Line)
public:
    explicit CDlgAxisProperty_Line(CWnd* parent = nullptr);
    ~CDlgAxisProperty_Line() override;

    // Fills the controls and the four sides from a straight definition text.
    void LoadLineRecord(const CString& text);
    CAxisXML_Line* GetLineRecord() { return &m_axisXml; }
    // Validates, hints the frame and redraws the preview.
    void RefreshPreview();

    DECLARE_MESSAGE_MAP()

protected:
    CAxisXML_Line m_axisXml;
};
