#pragma once
// A DXF input the reader refuses: the message names the file and the line,
// the kind tells what is wrong with it.

#include "mfc/String.h"

#include <exception>

class DxfError : public std::exception {
public:
    enum class Kind {
        kStructure, // sections, records and groups out of their place
        kVersion,   // a format or version the reader does not read
        kEncoding,  // text that is not valid in the file's encoding
        kValue,     // a value of the wrong kind or out of its range
        kReference, // a handle naming no record, or a record that is not what it should be
    };

    explicit DxfError(const CString& message, Kind kind = Kind::kStructure)
        : m_message(message),
          m_utf8(message.ToUtf8()),
          m_kind(kind)
    {
    }
    const CString& message() const { return m_message; }
    Kind kind() const { return m_kind; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    CString m_message;
    std::string m_utf8;
    Kind m_kind;
};
