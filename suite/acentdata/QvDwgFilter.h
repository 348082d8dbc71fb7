#pragma once
// The suite's wrapper of a DWG filer for value records: each value type
// goes through the host filer's call of the same type, so a record written
// through it reads back through it on any filer.

#include "arx/db/AcDbDwgFiler.h"
#include "arx/db/AcDbHandle.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

class CQvDwgFilter {
public:
    explicit CQvDwgFilter(AcDbDwgFiler* filer) : m_filer(filer) {}

    void Write(Adesk::Int16 value) { m_filer->writeInt16(value); }
    void Write(Adesk::Int32 value) { m_filer->writeInt32(value); }
    void Write(double value) { m_filer->writeDouble(value); }
    void Write(const CString& value) { m_filer->writeString(value.GetString()); }
    void Write(const AcGePoint3d& value) { m_filer->writePoint3d(value); }
    void Write(const AcDbHandle& value) { m_filer->writeHandle(value); }

    void Read(Adesk::Int16& value) { m_filer->readInt16(&value); }
    void Read(Adesk::Int32& value) { m_filer->readInt32(&value); }
    void Read(double& value) { m_filer->readDouble(&value); }
    void Read(CString& value) { m_filer->readString(value); }
    void Read(AcGePoint3d& value) { m_filer->readPoint3d(&value); }
    void Read(AcDbHandle& value) { m_filer->readHandle(&value); }

    Acad::ErrorStatus Status() const { return m_filer->filerStatus(); }

private:
    AcDbDwgFiler* m_filer;
};
