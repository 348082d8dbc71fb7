#pragma once
// The binary filer objects file themselves through (dwgOutFields,
// dwgInFields). Reads answer the filer's status: past the end eEndOfFile,
// a value of another type than was written eFilerError; after a failure
// every read gives a zero value and the status stays.

#include "arx/db/AcDb.h"
#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint2d.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

class AcDbDatabase;

class AcDbDwgFiler {
public:
    virtual ~AcDbDwgFiler() = default;

    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual AcDb::FilerType filerType() const = 0;
    virtual void setFilerStatus(Acad::ErrorStatus status) = 0;
    virtual void resetFilerStatus() = 0;
    virtual AcDbDatabase* database() const { return nullptr; }

    virtual Acad::ErrorStatus readBool(bool* value) = 0;
    virtual Acad::ErrorStatus writeBool(bool value) = 0;
    Acad::ErrorStatus readBoolean(Adesk::Boolean* value) { return readBool(value); }
    Acad::ErrorStatus writeBoolean(Adesk::Boolean value) { return writeBool(value); }
    virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
    virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
    virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
    virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;
    virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
    virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
    virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
    virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
    virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
    virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
    virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
    virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
    virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
    virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
    virtual Acad::ErrorStatus readUInt64(Adesk::UInt64* value) = 0;
    virtual Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) = 0;
    virtual Acad::ErrorStatus readDouble(double* value) = 0;
    virtual Acad::ErrorStatus writeDouble(double value) = 0;
    virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
    virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
    virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
    virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
    virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
    virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
    virtual Acad::ErrorStatus readString(CString& value) = 0;
    // A new string the caller frees with acutDelString.
    Acad::ErrorStatus readString(wchar_t** value);
    virtual Acad::ErrorStatus writeString(const wchar_t* value) = 0;
    virtual Acad::ErrorStatus readBytes(void* buffer, Adesk::UInt32 length) = 0;
    virtual Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UInt32 length) = 0;
    virtual Acad::ErrorStatus readHandle(AcDbHandle* value) = 0;
    virtual Acad::ErrorStatus writeHandle(const AcDbHandle& value) = 0;

    // Object references by kind. A copy filer's hard-owned objects are
    // copied along with their owner.
    virtual Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus readHardPointerId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) = 0;
};
