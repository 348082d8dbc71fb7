#pragma once
// A DWG filer over a memory buffer: what clone() and copies use, and what
// tests use to file an object out and back in. Each value is tagged with
// its type, so reading fields in another order than they were written
// fails with eFilerError instead of giving wrong values.

#include "arx/db/AcDbDwgFiler.h"

#include <vector>

class AcDbMemoryDwgFiler : public AcDbDwgFiler {
public:
    explicit AcDbMemoryDwgFiler(AcDb::FilerType type = AcDb::kCopyFiler, AcDbDatabase* database = nullptr);

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return m_type; }
    void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
    void resetFilerStatus() override { m_status = Acad::eOk; }
    AcDbDatabase* database() const override { return m_database; }

    // Starts reading from the beginning (the status is reset).
    void rewind();
    std::size_t size() const { return m_bytes.size(); }
    bool atEnd() const { return m_readPos >= m_bytes.size(); }
    // The stream written so far, to keep elsewhere (a DXF record's binary
    // chunks), and a stream kept so to be read from its beginning.
    const std::vector<unsigned char>& buffer() const { return m_bytes; }
    void setBuffer(std::vector<unsigned char> bytes);

    Acad::ErrorStatus readBool(bool* value) override;
    Acad::ErrorStatus writeBool(bool value) override;
    Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
    Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
    Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
    Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
    Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
    Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override;
    Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override;
    Acad::ErrorStatus readDouble(double* value) override;
    Acad::ErrorStatus writeDouble(double value) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
    using AcDbDwgFiler::readString;
    Acad::ErrorStatus readString(CString& value) override;
    Acad::ErrorStatus writeString(const wchar_t* value) override;
    Acad::ErrorStatus readBytes(void* buffer, Adesk::UInt32 length) override;
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UInt32 length) override;
    Acad::ErrorStatus readHandle(AcDbHandle* value) override;
    Acad::ErrorStatus writeHandle(const AcDbHandle& value) override;
    Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) override;
    Acad::ErrorStatus readHardPointerId(AcDbObjectId* id) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) override;
    Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) override;
    Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) override;

private:
    Acad::ErrorStatus put(unsigned char tag, const void* data, std::size_t length);
    Acad::ErrorStatus get(unsigned char tag, void* data, std::size_t length);
    Acad::ErrorStatus readTriple(unsigned char tag, double (&xyz)[3]);
    Acad::ErrorStatus putId(unsigned char tag, const AcDbObjectId& id);
    Acad::ErrorStatus getId(unsigned char tag, AcDbObjectId* id);

    AcDb::FilerType m_type;
    AcDbDatabase* m_database;
    Acad::ErrorStatus m_status = Acad::eOk;
    std::vector<unsigned char> m_bytes;
    std::size_t m_readPos = 0;
};
