#pragma once
// MFC's CStringArray.

#include "mfc/Array.h"
#include "mfc/String.h"

class CStringArray : public CArray<CString, const wchar_t*> {
public:
    int Add(const wchar_t* text) { return CArray::Add(text); }
    int Add(const CString& text) { return CArray::Add(text.GetString()); }
};
