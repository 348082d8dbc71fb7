#pragma once
// The suite's whole-file text reading and writing: UTF-8 without a
// byte-order mark written, no newline translation; UTF-16 with a mark and
// UTF-8 with or without one read.

#include "mfc/String.h"

#include <string_view>

namespace qvcommon {

constexpr long kMaxFileBytes = 64L * 1024 * 1024;

// Answers 1 with the file's text, or 0 (text emptied, the reason in error)
// when it is no regular file, cannot be read or is larger than
// kMaxFileBytes. Reads to the end of the file whatever size the file system
// reports.
int GetFileContent(const CString& path, CString& text, CString* error = nullptr);
// Answers 1 when the whole text replaced the file's content (through a
// temporary file, see CFileReplacement); 0 with the old file as it was and
// the file and the system's reason in error, or, when no error is asked
// for, on the command line.
int SaveFileContent(const CString& path, const CString& text, CString* error = nullptr);
// The text of a file's bytes, by its byte-order mark.
CString DecodeFileText(std::string_view bytes);

} // namespace qvcommon
