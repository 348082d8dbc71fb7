#pragma once
// An object opened for read for the length of a scope (as class T; get()
// is null when the open failed or the object is of another class).

#include "arx/db/AcDbObject.h"

template <class T = AcDbObject>
class DxfOpenForRead {
public:
    explicit DxfOpenForRead(AcDbObjectId id) : m_status(acdbOpenObject(m_object, id, AcDb::kForRead)) {}
    ~DxfOpenForRead()
    {
        if (m_status == Acad::eOk)
            m_object->close();
    }
    DxfOpenForRead(const DxfOpenForRead&) = delete;
    DxfOpenForRead& operator=(const DxfOpenForRead&) = delete;

    T* get() const { return m_status == Acad::eOk ? m_object : nullptr; }
    T* operator->() const { return get(); }
    Acad::ErrorStatus status() const { return m_status; }

private:
    T* m_object = nullptr;
    Acad::ErrorStatus m_status;
};
