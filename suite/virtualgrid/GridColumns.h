#pragma once
// The columns of the virtual table, in order; the list owns them.

#include "virtualgrid/GridColumn.h"

#include <memory>
#include <vector>

class CGridColumns {
public:
    int GetSize() const { return static_cast<int>(m_columns.size()); }
    // Null outside 0..size-1.
    CGridColumn* GetAt(int index) const;
    CGridColumn* Add(const CString& caption, int width, int alignment);
    // Does nothing outside 0..size-1.
    void RemoveAt(int index);

private:
    std::vector<std::unique_ptr<CGridColumn>> m_columns;
};
