#pragma once
// MFC's root class: a virtual destructor and the diagnostic members that
// derived classes may override.

class CObject {
public:
    virtual ~CObject() = default;
    virtual void Serialize() {}
    virtual void AssertValid() const {}
    virtual void Dump() const {}

protected:
    CObject() = default;
};
