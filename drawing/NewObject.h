#pragma once
// A newly made database object held for the scope: when the scope ends (or
// at Finish) it is closed once a database took it, and deleted when none
// did, so that no way out leaks it or leaves it open.

#include "arx/db/AcDbObject.h"

template <class T>
class TNewObject {
public:
    explicit TNewObject(T* object) : m_object(object) {}
    ~TNewObject() { Finish(); }
    TNewObject(const TNewObject&) = delete;
    TNewObject& operator=(const TNewObject&) = delete;

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }

    // Closes or deletes the object now; nothing is held after.
    void Finish()
    {
        T* object = m_object;
        m_object = nullptr;
        if (object == nullptr)
            return;
        if (object->isDatabaseResident())
            object->close();
        else
            delete object;
    }

private:
    T* m_object;
};
