#pragma once
// A header section: a caption over one column, or a group over its
// subsections.

#include "mfc/String.h"

class CGridHeaderSections;

class CGridHeaderSection {
public:
    CGridHeaderSection();
    ~CGridHeaderSection();
    CGridHeaderSection(const CGridHeaderSection&) = delete;
    CGridHeaderSection& operator=(const CGridHeaderSection&) = delete;

    // A new subsection at the end.
    CGridHeaderSection* Add();
    CGridHeaderSections* GetSections() const { return m_sections; }
    bool IsGroup() const;

    CString GetCaption() const { return m_caption; }
    void SetCaption(const CString& caption) { m_caption = caption; }
    int GetAlignment() const { return m_alignment; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    int GetWordWrap() const { return m_wordWrap; }
    void SetWordWrap(int wrap) { m_wordWrap = wrap != 0 ? 1 : 0; }
    // The column under a leaf section after SynchronizeSections; -1 before.
    int GetColumnIndex() const { return m_column; }
    void SetColumnIndex(int column) { m_column = column; }

private:
    CGridHeaderSections* m_sections;
    CString m_caption;
    int m_alignment = 2;
    int m_wordWrap = 0;
    int m_column = -1;
};
