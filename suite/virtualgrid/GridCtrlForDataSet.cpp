#include "virtualgrid/GridCtrlForDataSet.h"

IMPLEMENT_DYNCREATE(CGridCtrlForDataSet, CVirtualGridCtrl)

CGridCtrlForDataSet::CGridCtrlForDataSet() = default;
CGridCtrlForDataSet::~CGridCtrlForDataSet() = default;

void CGridCtrlForDataSet::SetDataSet(NDataModelDataSet* dataSet)
{
    m_pDataSet = dataSet;
    SetCol(0);
    SetRow(0);
    HideEdit();
    SetRowCount(dataSet != nullptr ? dataSet->GetRowCount() + 1 : 1);
}

void CGridCtrlForDataSet::SetDataSet(NDataModelDataSet* dataSet, const CStringArray& names,
                                     const CStringArray& captions, const CArray<int>& widths)
{
    for (int i = 0; i < names.GetSize() && i < widths.GetSize(); ++i)
        AddColumn(names[i], widths[i], 0);
    for (int i = 0; i < names.GetSize() && i < captions.GetSize(); ++i)
        GetHeader()->GetSections()->GetSection(i)->SetCaption(captions[i]);
    GetHeader()->SynchronizeSections(*GetColumns());
    SetDataSet(dataSet);
}

void CGridCtrlForDataSet::SetListValue(const CString&) {}

CString CGridCtrlForDataSet::GetListValue(const CString& text) { return text; }

CString CGridCtrlForDataSet::DataSetText(CGridCell cell) const
{
    if (m_pDataSet == nullptr || cell.y < 0 || cell.y >= m_pDataSet->GetRowCount())
        return CString();
    const CGridColumn* column = const_cast<CGridCtrlForDataSet*>(this)->GetColumn(cell.x);
    if (column == nullptr)
        return CString();
    const int field = m_pDataSet->GetColNum(column->GetCaption());
    return field < 0 ? CString() : m_pDataSet->GetAsString(field, cell.y + 1);
}

CString CGridCtrlForDataSet::GetCellText(CGridCell cell) { return DataSetText(cell); }

void CGridCtrlForDataSet::SetEditText(CGridCell cell, CString& text)
{
    const CGridColumn* column = GetColumn(cell.x);
    if (m_pDataSet == nullptr || column == nullptr || cell.y < 0)
        return;
    const int field = m_pDataSet->GetColNum(column->GetCaption());
    if (field < 0)
        return;
    if (cell.y >= m_pDataSet->GetRowCount()) {
        m_pDataSet->InsertRow(0);
        SetRowCount(m_pDataSet->GetRowCount() + 1);
    }
    m_pDataSet->SetAsString(field, cell.y + 1, text);
}
