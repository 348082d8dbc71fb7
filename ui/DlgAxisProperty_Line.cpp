#include "ui/DlgAxisProperty_Line.h"

#include "ui/AxisResources.h"

IMPLEMENT_DYNAMIC(CDlgAxisProperty_Line, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgAxisProperty_Line, CAcUiDialog)
END_MESSAGE_MAP()

CDlgAxisProperty_Line::CDlgAxisProperty_Line(CWnd* parent) : CAcUiDialog(IDD_AXIS_LINE_PAGE, parent) {}

CDlgAxisProperty_Line::~CDlgAxisProperty_Line() = default;

void CDlgAxisProperty_Line::LoadLineRecord(const CString& text) { m_axisXml.LoadFromXML(text); }

void CDlgAxisProperty_Line::RefreshPreview() {}
