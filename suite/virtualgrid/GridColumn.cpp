#include "virtualgrid/GridColumn.h"

CGridColumn::CGridColumn(const CString& caption, int width, int alignment)
    : m_caption(caption),
      m_width(width < 0 ? 0 : width),
      m_alignment(alignment)
{
}
