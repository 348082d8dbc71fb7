#pragma once
// Replacing a user's file whole or not at all. The new content goes to a
// temporary file beside the target ("NAME.PID.part", PID this process),
// which is flushed, synced and closed before Commit renames it over the
// target; until then, and after any failure, the target is untouched and
// the temporary file is gone. A link is followed and the file it names is
// replaced, keeping its permissions. A target without write permission is
// refused. A temporary file of a process that no longer runs is removed by
// the next replacement of its target.

#include "mfc/String.h"

#include <string_view>

class CFileReplacement {
public:
    explicit CFileReplacement(const CString& target);
    ~CFileReplacement();
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    // Writes the whole content to the temporary file; false with Error().
    bool Write(std::string_view content);
    // The same in pieces: Begin makes the temporary file, Append adds a
    // piece, Finish syncs and closes it; each false with Error().
    bool Begin();
    bool Append(std::string_view piece);
    bool Finish();
    // Renames the written file over the target; false with Error().
    bool Commit();
    // The target and the system's reason: "a/b.dxf: the file is
    // read-only", "a/b.dxf: the file cannot be written: No space left on
    // device".
    const CString& Error() const { return m_error; }

    // Write and Commit in one; the reason in error.
    static bool Save(const CString& target, std::string_view content, CString* error = nullptr);
    // The replacements of this process that failed so far.
    static int FailureCount();

private:
    bool Fail(const CString& why);
    void RemoveTemporary();

    CString m_target;   // as given, for messages
    std::string m_file; // the file replaced, links followed
    std::string m_temporary;
    int m_fd = -1; // the temporary file while it is written
    bool m_written = false;
    CString m_error;
};
