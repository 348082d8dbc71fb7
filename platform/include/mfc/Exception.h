#pragma once
// MFC's exception classes, thrown by pointer as MFC does.

class CException {
public:
    virtual ~CException() = default;
    void Delete() { delete this; }
};

class CInvalidArgException : public CException {};
class CMemoryException : public CException {};
// Thrown by a failed data exchange after the user has been told why.
class CUserException : public CException {};
class CResourceException : public CException {};

[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowResourceException();
