#pragma once
// The arc-grid page of the design frame: a child dialog on template 210 that
// keeps one arc definition in step with its controls.

#include "grid/AxisXML_Arc.h"

#include "arx/ui/AcUiDialog.h"

class CDlgAxisProperty_Arc : public CAcUiDialog {
    DECLARE_DYNAMIC(CDlgAxisProperty_Arc)
public:
    explicit CDlgAxisProperty_Arc(CWnd* parent = nullptr);
    ~CDlgAxisProperty_Arc() override;

    // Fills the page from an arc definition text.
    void LoadArcRecord(const CString& text);
    CAxisXML_Arc* GetArcRecord() { return &m_axisXml; }
    // Validates, hints the frame and redraws the preview.
    void RefreshPreviewArc();

    DECLARE_MESSAGE_MAP()

protected:
    CAxisXML_Arc m_axisXml;
};
