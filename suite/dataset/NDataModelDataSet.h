#pragma once
// Rows of text cells over the declared columns, numbered from 1, read and
// written as an XML document text. Each row knows whether it was inserted
// since the dataset was read (loaded, reset or accepted), and the rows read
// that were deleted since are kept, so that a store can write only the
// changes.

#include "dataset/NDataModelBaseDataSet.h"

#include "mfc/String.h"

#include <vector>

class NDataModelDataSet : public NDataModelBaseDataSet {
public:
    enum RowState { kRowRead = 0, kRowInserted = 1 };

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

    // kRowInserted for a row inserted since the dataset was read; throws like
    // GetAsString for a row outside 1..count.
    RowState GetRowState(int row) const;
    // The rows read that were deleted since, oldest deletion first, with
    // their cells as they were; index from 0.
    int GetDeletedRowCount() const;
    CString GetDeletedAsString(const CString& field, int index) const;
    // Every row counts as read; the deleted rows are forgotten.
    void AcceptChanges();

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
    std::vector<RowState> m_states;               // one per row
    std::vector<std::vector<CString>> m_deleted;  // rows read, then deleted
};
