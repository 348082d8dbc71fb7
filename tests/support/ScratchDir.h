#pragma once
// A fresh directory for the files of one test, removed with its contents at
// the end of the scope (kept when QV_KEEP_TEST_FILES is set in the environment).

#include "mfc/String.h"

#include <string>

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return m_path; }
    // The full path of a file in the directory.
    CString file(const CString& name) const;

private:
    std::string m_path;
};
