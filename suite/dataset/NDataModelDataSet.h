#pragma once
// Rows of text cells over the declared columns, numbered from 1, read and
// written as an XML document text.

#include "dataset/NDataModelBaseDataSet.h"

#include "mfc/String.h"

#include <vector>

class NDataModelDataSet : public NDataModelBaseDataSet {
public:
    NDataModelDataSet();
    ~NDataModelDataSet() override;

    int GetRowCount() const;
    // 0 appends an empty row; 1..count inserts one before that row. Answers
    // the new row's number, or -1 for any other position.
    int InsertRow(int before);
    // Answers 1 when the row existed and was removed, else 0.
    int DeleteRow(int row);

    // The cell's text. A row outside 1..count or an unknown column throws
    // CInvalidArgException* (thrown by pointer, delete it when caught).
    CString GetAsString(const CString& field, int row, int buffer = 0, int reserved = 0) const;
    CString GetAsString(int field, int row, int buffer = 0, int reserved = 0) const;
    // The cell holds the text; throws like GetAsString. Answers 1.
    int SetAsString(const CString& field, int row, const CString& text);
    int SetAsString(int field, int row, const CString& text);

    // Removes every row; the columns stay.
    virtual void Reset();

    // The rows as document text, replacing what the string held. Answers 1.
    int SaveDataSetXMLBuf(CString& text) const;
    // Replaces the rows by those of a document text. All or nothing: an empty,
    // malformed or foreign text leaves no rows and answers 0. Cells are matched
    // to columns by name without regard to case; unknown names are dropped.
    virtual int LoadDataSetXMLBuf(const CString& text, int flags = 0);

protected:
    void OnFieldAdded() override;

private:
    std::size_t CheckedRow(int row) const;
    std::size_t CheckedField(int field) const;

    std::vector<std::vector<CString>> m_rows;
};
