#pragma once
// A malformed DXF input: the message names the file and the line.

#include "mfc/String.h"

#include <exception>

class DxfError : public std::exception {
public:
    explicit DxfError(const CString& message) : m_message(message), m_utf8(message.ToUtf8()) {}
    const CString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    CString m_message;
    std::string m_utf8;
};
