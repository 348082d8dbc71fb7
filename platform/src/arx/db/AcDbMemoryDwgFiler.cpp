#include "arx/db/AcDbMemoryDwgFiler.h"

#include <cstring>
#include <utility>

namespace {

enum Tag : unsigned char {
    kBool = 1,
    kInt8,
    kUInt8,
    kInt16,
    kUInt16,
    kInt32,
    kUInt32,
    kInt64,
    kUInt64,
    kDouble,
    kPoint2d,
    kPoint3d,
    kVector3d,
    kString,
    kBytes,
    kHandle,
    kSoftPointer,
    kHardPointer,
    kSoftOwnership,
    kHardOwnership,
};

} // namespace

AcDbMemoryDwgFiler::AcDbMemoryDwgFiler(AcDb::FilerType type, AcDbDatabase* database)
    : m_type(type),
      m_database(database)
{
}

void AcDbMemoryDwgFiler::setBuffer(std::vector<unsigned char> bytes)
{
    m_bytes = std::move(bytes);
    rewind();
}

void AcDbMemoryDwgFiler::rewind()
{
    m_readPos = 0;
    m_status = Acad::eOk;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::put(unsigned char tag, const void* data, std::size_t length)
{
    if (m_status != Acad::eOk)
        return m_status;
    m_bytes.push_back(tag);
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + length);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::get(unsigned char tag, void* data, std::size_t length)
{
    if (m_status == Acad::eOk) {
        if (m_readPos + 1 + length > m_bytes.size())
            m_status = Acad::eEndOfFile;
        else if (m_bytes[m_readPos] != tag)
            m_status = Acad::eFilerError;
    }
    if (m_status != Acad::eOk) {
        std::memset(data, 0, length);
        return m_status;
    }
    std::memcpy(data, m_bytes.data() + m_readPos + 1, length);
    m_readPos += 1 + length;
    return Acad::eOk;
}

#define QV_FILER_SCALAR(NAME, TYPE, TAG)                          \
    Acad::ErrorStatus AcDbMemoryDwgFiler::read##NAME(TYPE* value) \
    {                                                             \
        TYPE v{};                                                 \
        const Acad::ErrorStatus status = get(TAG, &v, sizeof v);  \
        if (value != nullptr)                                     \
            *value = v;                                           \
        return status;                                            \
    }                                                             \
    Acad::ErrorStatus AcDbMemoryDwgFiler::write##NAME(TYPE value) { return put(TAG, &value, sizeof value); }

QV_FILER_SCALAR(Bool, bool, kBool)
QV_FILER_SCALAR(Int8, Adesk::Int8, kInt8)
QV_FILER_SCALAR(UInt8, Adesk::UInt8, kUInt8)
QV_FILER_SCALAR(Int16, Adesk::Int16, kInt16)
QV_FILER_SCALAR(UInt16, Adesk::UInt16, kUInt16)
QV_FILER_SCALAR(Int32, Adesk::Int32, kInt32)
QV_FILER_SCALAR(UInt32, Adesk::UInt32, kUInt32)
QV_FILER_SCALAR(Int64, Adesk::Int64, kInt64)
QV_FILER_SCALAR(UInt64, Adesk::UInt64, kUInt64)
QV_FILER_SCALAR(Double, double, kDouble)
#undef QV_FILER_SCALAR

Acad::ErrorStatus AcDbMemoryDwgFiler::readPoint2d(AcGePoint2d* value)
{
    double xy[2] = {0.0, 0.0};
    const Acad::ErrorStatus status = get(kPoint2d, xy, sizeof xy);
    if (value != nullptr)
        *value = AcGePoint2d(xy[0], xy[1]);
    return status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writePoint2d(const AcGePoint2d& value)
{
    const double xy[2] = {value.x, value.y};
    return put(kPoint2d, xy, sizeof xy);
}

namespace {

template <class Triple>
void setTriple(Triple* value, const double (&xyz)[3])
{
    if (value != nullptr)
        value->set(xyz[0], xyz[1], xyz[2]);
}

} // namespace

Acad::ErrorStatus AcDbMemoryDwgFiler::readTriple(unsigned char tag, double (&xyz)[3])
{
    xyz[0] = xyz[1] = xyz[2] = 0.0;
    return get(tag, xyz, sizeof xyz);
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readPoint3d(AcGePoint3d* value)
{
    double xyz[3];
    const Acad::ErrorStatus status = readTriple(kPoint3d, xyz);
    setTriple(value, xyz);
    return status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writePoint3d(const AcGePoint3d& value)
{
    const double xyz[3] = {value.x, value.y, value.z};
    return put(kPoint3d, xyz, sizeof xyz);
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readVector3d(AcGeVector3d* value)
{
    double xyz[3];
    const Acad::ErrorStatus status = readTriple(kVector3d, xyz);
    setTriple(value, xyz);
    return status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeVector3d(const AcGeVector3d& value)
{
    const double xyz[3] = {value.x, value.y, value.z};
    return put(kVector3d, xyz, sizeof xyz);
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readString(CString& value)
{
    Adesk::UInt32 length = 0;
    if (get(kString, &length, sizeof length) != Acad::eOk) {
        value.Empty();
        return m_status;
    }
    const std::size_t bytes = static_cast<std::size_t>(length) * sizeof(wchar_t);
    if (m_readPos + bytes > m_bytes.size()) {
        m_status = Acad::eEndOfFile;
        value.Empty();
        return m_status;
    }
    std::wstring text(length, L'\0');
    std::memcpy(text.data(), m_bytes.data() + m_readPos, bytes);
    m_readPos += bytes;
    value = CString(std::move(text));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeString(const wchar_t* value)
{
    const std::wstring text = value != nullptr ? value : L"";
    const auto length = static_cast<Adesk::UInt32>(text.size());
    if (put(kString, &length, sizeof length) != Acad::eOk)
        return m_status;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    m_bytes.insert(m_bytes.end(), bytes, bytes + text.size() * sizeof(wchar_t));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readBytes(void* buffer, Adesk::UInt32 length)
{
    Adesk::UInt32 stored = 0;
    if (get(kBytes, &stored, sizeof stored) == Acad::eOk && stored != length)
        m_status = Acad::eFilerError;
    if (m_status == Acad::eOk && m_readPos + length > m_bytes.size())
        m_status = Acad::eEndOfFile;
    if (m_status != Acad::eOk) {
        if (buffer != nullptr && length > 0)
            std::memset(buffer, 0, length);
        return m_status;
    }
    if (length > 0)
        std::memcpy(buffer, m_bytes.data() + m_readPos, length);
    m_readPos += length;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeBytes(const void* buffer, Adesk::UInt32 length)
{
    if (put(kBytes, &length, sizeof length) != Acad::eOk)
        return m_status;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    if (bytes != nullptr)
        m_bytes.insert(m_bytes.end(), bytes, bytes + length);
    else
        m_bytes.insert(m_bytes.end(), length, 0);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readHandle(AcDbHandle* value)
{
    Adesk::UInt64 v = 0;
    const Acad::ErrorStatus status = get(kHandle, &v, sizeof v);
    if (value != nullptr)
        *value = AcDbHandle(v);
    return status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeHandle(const AcDbHandle& value)
{
    const Adesk::UInt64 v = value.value();
    return put(kHandle, &v, sizeof v);
}

Acad::ErrorStatus AcDbMemoryDwgFiler::putId(unsigned char tag, const AcDbObjectId& id)
{
    const Adesk::Int64 v = static_cast<Adesk::Int64>(id.asOldId());
    return put(tag, &v, sizeof v);
}

Acad::ErrorStatus AcDbMemoryDwgFiler::getId(unsigned char tag, AcDbObjectId* id)
{
    Adesk::Int64 v = 0;
    const Acad::ErrorStatus status = get(tag, &v, sizeof v);
    if (id != nullptr)
        id->setFromOldId(static_cast<Adesk::IntPtr>(v));
    return status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readSoftPointerId(AcDbObjectId* id) { return getId(kSoftPointer, id); }
Acad::ErrorStatus AcDbMemoryDwgFiler::writeSoftPointerId(const AcDbObjectId& id) { return putId(kSoftPointer, id); }
Acad::ErrorStatus AcDbMemoryDwgFiler::readHardPointerId(AcDbObjectId* id) { return getId(kHardPointer, id); }
Acad::ErrorStatus AcDbMemoryDwgFiler::writeHardPointerId(const AcDbObjectId& id) { return putId(kHardPointer, id); }
Acad::ErrorStatus AcDbMemoryDwgFiler::readSoftOwnershipId(AcDbObjectId* id) { return getId(kSoftOwnership, id); }
Acad::ErrorStatus AcDbMemoryDwgFiler::writeSoftOwnershipId(const AcDbObjectId& id) { return putId(kSoftOwnership, id); }
Acad::ErrorStatus AcDbMemoryDwgFiler::readHardOwnershipId(AcDbObjectId* id) { return getId(kHardOwnership, id); }
Acad::ErrorStatus AcDbMemoryDwgFiler::writeHardOwnershipId(const AcDbObjectId& id) { return putId(kHardOwnership, id); }
