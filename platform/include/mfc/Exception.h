#pragma once
// MFC's exception classes, thrown by pointer as MFC does.

class CException {
public:
    virtual ~CException() = default;
    void Delete() { delete this; }
};

class CInvalidArgException : public CException {};
class CMemoryException : public CException {};

[[noreturn]] void AfxThrowInvalidArgException();
