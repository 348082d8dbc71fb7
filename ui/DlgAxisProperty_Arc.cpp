#include "ui/DlgAxisProperty_Arc.h"

#include "ui/AxisResources.h"

IMPLEMENT_DYNAMIC(CDlgAxisProperty_Arc, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgAxisProperty_Arc, CAcUiDialog)
END_MESSAGE_MAP()

CDlgAxisProperty_Arc::CDlgAxisProperty_Arc(CWnd* parent) : CAcUiDialog(IDD_AXIS_ARC_PAGE, parent) {}

CDlgAxisProperty_Arc::~CDlgAxisProperty_Arc() = default;

void CDlgAxisProperty_Arc::LoadArcRecord(const CString& text) { m_axisXml.LoadFromXML(text); }

void CDlgAxisProperty_Arc::RefreshPreviewArc() {}
