#pragma once
// The declared columns of a dataset: named, typed, numbered from 0.

#include "dataset/NDataModelBase.h"

#include "mfc/String.h"

#include <vector>

class NDataModelBaseDataSet : public NDataModelBase {
public:
    NDataModelBaseDataSet();
    ~NDataModelBaseDataSet() override;

    // Appends a column and answers its number. A name that is empty, not an
    // XML name, or already declared (in any case) is refused with -1.
    int AddField(const CString& name, FieldType type, int size);
    int GetFieldCount() const;
    // The column's name; empty outside 0..count-1.
    CString GetFieldName(int field) const;
    FieldType GetFieldType(int field) const;
    // The number of the column named so, compared without regard to case; -1 when none.
    int FindField(const CString& name) const;

protected:
    // Called after a column was appended, so that rows grow with it.
    virtual void OnFieldAdded();

private:
    struct Field {
        CString name;
        FieldType type;
        int size;
    };
    std::vector<Field> m_fields;
};
