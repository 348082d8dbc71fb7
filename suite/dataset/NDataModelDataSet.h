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
    // 0 and count + 1 append an empty row; 1..count inserts one before that
    // row. Answers the new row's number, or -1 for any other position.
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

    // The number of the column named so, without regard to case; -1 when none.
    int GetColNum(const CString& field) const { return FindField(field); }
    // The cell's text read as a decimal integer (0 when it holds none); throws like GetAsString.
    int GetAsInteger(const CString& field, int row) const;
    int SetAsInteger(const CString& field, int row, int value);

    // Sorting: the fields given, in order, with flag 1 ascending (else
    // descending); cells that both read as numbers compare as numbers. Sort
    // is stable and empties the sort fields.
    void AddSortField(const CString& field, int ascending);
    virtual void Sort();

    // Filtering on one field: "field=value". DoFilter keeps the rows whose
    // cell equals the value and sets the others aside; ResetFilter brings
    // them back in their former places. A filter without "=" or with an
    // unknown field keeps every row.
    void SetFilter(const CString& filter);
    void DoFilter();
    void ResetFilter();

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
    std::vector<std::pair<int, bool>> m_sortFields;
    CString m_filter;
    struct FilteredRow {
        std::size_t at;
        std::vector<CString> cells;
        RowState state;
    };
    std::vector<FilteredRow> m_filteredOut;
    std::vector<RowState> m_states;              // one per row
    std::vector<std::vector<CString>> m_deleted; // rows read, then deleted
};
