#pragma once
// The table's in-place cell editor: a single-line edit over the focused
// cell. Enter, Tab and the up and down keys end the edit and store the text
// before the table sees the key; Escape drops the edit. When the focus goes
// to another control (a button it clicks included), the edit is stored
// first.

#include "mfc/Edit.h"

class CVirtualGridCtrl;

class CGridInplaceEdit : public CEdit {
public:
    explicit CGridInplaceEdit(CVirtualGridCtrl& grid) : m_grid(grid) {}
    BOOL PreTranslateMessage(MSG* msg) override;

    DECLARE_MESSAGE_MAP()

protected:
    LRESULT OnKillFocusMessage(WPARAM next, LPARAM);

private:
    CVirtualGridCtrl& m_grid;
};
