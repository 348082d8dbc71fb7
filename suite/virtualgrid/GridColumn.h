#pragma once
// One column of the virtual table. Its caption is the name it was added
// with; the header text lives in its header section.

#include "mfc/String.h"
#include "mfc/StringArray.h"

class CGridColumn {
public:
    // Cell edit styles.
    enum { kEditPlain = 0, kEditEllipsis = 1, kEditPickList = 2 };

    explicit CGridColumn(const CString& caption, int width = 64, int alignment = 0);

    CString GetCaption() const { return m_caption; }
    void SetCaption(const CString& caption) { m_caption = caption; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width < 0 ? 0 : width; }
    int GetAlignment() const { return m_alignment; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    int GetWordWrap() const { return m_wordWrap; }
    void SetWordWrap(int wrap) { m_wordWrap = wrap != 0 ? 1 : 0; }
    int GetEditStyle() const { return m_editStyle; }
    void SetEditStyle(int style) { m_editStyle = style; }
    int GetTabStop() const { return m_tabStop; }
    void SetTabStop(int tabStop) { m_tabStop = tabStop != 0 ? 1 : 0; }
    void SetPickList(const CStringArray& items) { m_pickList.Copy(items); }
    CStringArray& GetPickList() { return m_pickList; }
    const CStringArray& GetPickList() const { return m_pickList; }

private:
    CString m_caption;
    int m_width;
    int m_alignment;
    int m_wordWrap = 0;
    int m_editStyle = kEditPlain;
    int m_tabStop = 1;
    CStringArray m_pickList;
};
