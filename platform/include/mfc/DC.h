#pragma once
// MFC's device context over the platform's headless one.

#include "mfc/Size.h"
#include "mfc/String.h"
#include "win/WinGdi.h"

class CDC {
public:
    CDC() = default;
    explicit CDC(HDC dc) : m_hDC(dc) {}
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A wrapper of the handle, kept until the handle is released.
    static CDC* FromHandle(HDC dc);
    static void DeleteTempMap(HDC dc);

    HDC GetSafeHdc() const { return m_hDC; }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    CSize GetTextExtent(const CString& text) const;

    HDC m_hDC = nullptr;
};

constexpr UINT CTLCOLOR_STATIC = 6;
