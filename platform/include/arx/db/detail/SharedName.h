#pragma once
// A record name as entities remember it (their layer's, their linetype's):
// one copy of each distinct name for the whole program, so that entities
// on the same layer do not each keep their own.

#include "mfc/String.h"

class SharedName {
public:
    SharedName() = default;
    SharedName(const CString& name) { *this = name; }
    SharedName& operator=(const CString& name);

    const CString& str() const;
    operator const CString&() const { return str(); }
    bool IsEmpty() const { return m_name == nullptr; }

private:
    const CString* m_name = nullptr; // null for the empty name
};
