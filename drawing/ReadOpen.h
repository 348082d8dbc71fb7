#pragma once
// An object open for read as T for the scope; get() is null when it does not
// open or is of another class. Unlike TQvAcDbOpenAcTion it records no caller
// for diagnostics, which keeps the reads of many objects in a row cheap.

#include "arx/db/AcDbObject.h"

template <class T>
class TReadOpen {
public:
    explicit TReadOpen(AcDbObjectId id)
    {
        if (acdbOpenObject(m_object, id, AcDb::kForRead) != Acad::eOk)
            m_object = nullptr;
    }
    ~TReadOpen()
    {
        if (m_object != nullptr)
            m_object->close();
    }
    TReadOpen(const TReadOpen&) = delete;
    TReadOpen& operator=(const TReadOpen&) = delete;

    T* get() const { return m_object; }

private:
    T* m_object = nullptr;
};
