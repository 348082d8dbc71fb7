#pragma once
// The table control of the grid design pages: the rows of a page dataset,
// edited in place, each entry asked of the parent (GRIDN_BEFORESETTEXT)
// before it is stored and reported after (GRIDN_AFTERSETTEXT). Columns and
// header come from a grid-style XML face.

#include "ui/ArxVirtualGrid.h"

#include "mfc/StringArray.h"

namespace pugi {
class xml_node;
}

class CAxisGridCtrlForDataSet : public CArxVirtualGrid {
    DECLARE_DYNCREATE(CAxisGridCtrlForDataSet)
public:
    CAxisGridCtrlForDataSet();
    ~CAxisGridCtrlForDataSet() override;

    // 0 when no XML document can be made, else 1 (a malformed face leaves a
    // table without columns).
    int LoadGridStyleXml(const CString& face);

    BOOL PreTranslateMessage(MSG* msg) override;
    CString GetEditText(CGridCell cell) override;
    int GetEditStyle(CGridCell cell) override;
    void SetEditText(CGridCell cell, CString& text) override;
    void GetEditList(CGridCell cell, CStringArray& items) override;
    CString GetCellText(CGridCell cell) override;
    void GetCellColors(CGridCell cell, CDC* dc) override;
    void CellClick(CGridCell cell, UINT shift, int x, int y) override;
    void FreeGridList() override;
    void SetListValue(const CString& pairs) override;
    CString GetListValue(const CString& text) override;
    void SetDataSet(NDataModelDataSet* dataSet) override;
    void SetDataSet(NDataModelDataSet* dataSet, const CStringArray& names, const CStringArray& captions,
                    const CArray<int>& widths) override;
    void MoveToNextCell() override;
    void MoveToNextRow() override;
    int GridKeyDown(UINT key) override;

    // Splits at the separator with the table library's rules: the next
    // separator is looked for two characters past the last, and a separator
    // at position 0 ends the splitting. Answers the number of parts.
    virtual int SplitString(const CString& text, CStringArray& parts, wchar_t separator);
    virtual NDataModelDataSet* GetBoundDataSet();

    void SetHiddenColumns(const CStringArray& names);
    int CheckCellValue(const CString& value, const CString& pattern);

    DECLARE_MESSAGE_MAP()

protected:
    void OnSize(UINT type, int cx, int cy);

private:
    struct SectionSettings;

    void BuildHeader(const pugi::xml_node& face);
    void ApplyStyle(const pugi::xml_node& style);
    // Appends the column's name, colour and edit flag and adds it to the table.
    void AddFaceColumn(const pugi::xml_node& node);
    void ApplySectionSettings(CGridHeaderSection* section, const SectionSettings& settings, int column);
    bool IsHidden(const CString& columnName) const;
    // The dataset's text of a cell; checkField refuses a column whose name is no field.
    CString DataSetText(CGridCell cell, bool checkField) const;
    // Sends the record to the parent; answers its answer.
    LRESULT NotifyParent();

    CStringArray m_listValues;
    CStringArray m_listTexts;
    NDataModelDataSet* m_pBoundDataSet = nullptr;
    CStringArray m_columnNames;
    CStringArray m_hiddenColumnNames;
    CStringArray m_columnColors;
    CStringArray m_columnEditFlags;
};
