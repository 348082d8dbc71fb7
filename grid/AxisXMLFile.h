#pragma once
// ".axis" files: a grid definition text stored as UTF-8 without a byte-order
// mark and without newline translation. Readers also accept UTF-16 with a
// byte-order mark (and UTF-8 with one).

#include "base/QvFile.h"
#include "mfc/String.h"

#include <memory>
#include <string_view>

class CAxisXML;

class CAxisXMLFile {
public:
    // Answers 1 with the file's text, or 0 (text emptied, the reason in
    // error) when it is no regular file, cannot be read or is larger than
    // any definition (kMaxBytes). Reads to the end of the file whatever
    // size the file system reports.
    static int Read(const CString& path, CString& text, CString* error = nullptr);
    // The file's definition loaded as the kind its text names (an arc grid,
    // else a straight grid), or null (the reason in error) as Read fails.
    static std::unique_ptr<CAxisXML> ReadDefinition(const CString& path, CString* error = nullptr);
    // A definition text loaded as the kind it names, as ReadDefinition does.
    static std::unique_ptr<CAxisXML> LoadDefinition(const CString& text);
    // Answers 1 when the whole text was written.
    static int Write(const CString& path, const CString& text);
    // The path with ".axis" appended when its file-name part holds no "."
    // (a dot in a folder name does not count).
    static CString EnsureExtension(const CString& path);
    // The text of a file's bytes, by its byte-order mark.
    static CString Decode(std::string_view bytes);

    static constexpr long kMaxBytes = qvcommon::kMaxFileBytes;
};
