#include "arx/db/AcDbDxfFiler.h"

#include <cmath>
#include <cstdarg>
#include <utility>

void AcDbDxfFiler::resetFilerStatus()
{
    m_status = Acad::eOk;
    m_errorMessage.Empty();
}

void AcDbDxfFiler::setError(Acad::ErrorStatus status, const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    m_errorMessage.FormatV(format != nullptr ? format : L"", args);
    va_end(args);
    m_status = status;
}

void AcDbDxfFiler::setError(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    m_errorMessage.FormatV(format != nullptr ? format : L"", args);
    va_end(args);
    if (m_status == Acad::eOk)
        m_status = Acad::eFilerError;
}

Acad::ErrorStatus AcDbDxfFiler::fail(Acad::ErrorStatus status)
{
    if (status != Acad::eOk && m_status == Acad::eOk)
        m_status = status;
    return status;
}

Acad::ErrorStatus AcDbDxfFiler::readItem(ResItem& item)
{
    if (m_pushedBack) {
        m_pushedBack = false;
        item = m_last;
        return Acad::eOk;
    }
    // Read over the last item, keeping its buffers (at the end a filer
    // leaves it as it was).
    const Acad::ErrorStatus status = readGroup(m_last);
    if (status == Acad::eEndOfFile)
        return status;
    m_hasLast = status == Acad::eOk;
    if (status != Acad::eOk)
        return fail(status);
    item = m_last;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::readItem(resbuf* item)
{
    if (item == nullptr)
        return Acad::eInvalidInput;
    ResItem value;
    const Acad::ErrorStatus status = readItem(value);
    if (status != Acad::eOk)
        return status;
    item->rbnext = nullptr;
    item->restype = static_cast<short>(value.code);
    item->resval = ads_u_val{};
    switch (value.kind()) {
    case ResKind::kString:
        m_readText = value.text;
        item->resval.rstring = const_cast<wchar_t*>(m_readText.GetString());
        break;
    case ResKind::kReal:
        item->resval.rreal = value.real;
        break;
    case ResKind::kPoint:
        item->resval.rpoint[0] = value.point.x;
        item->resval.rpoint[1] = value.point.y;
        item->resval.rpoint[2] = value.point.z;
        break;
    case ResKind::kInt16:
        item->resval.rint = static_cast<short>(value.integer);
        break;
    case ResKind::kInt32:
        item->resval.rlong = static_cast<std::int32_t>(value.integer);
        break;
    case ResKind::kInt64:
        item->resval.mnInt64 = value.integer;
        break;
    case ResKind::kName:
        item->resval.rlname[0] = static_cast<std::int64_t>(value.id.asOldId());
        break;
    case ResKind::kBinary:
        item->resval.rbinary.clen = static_cast<short>(m_last.bytes.size());
        item->resval.rbinary.buf = reinterpret_cast<char*>(m_last.bytes.data());
        break;
    case ResKind::kHandle:
    case ResKind::kNone:
        break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::pushBackItem()
{
    if (!m_hasLast || m_pushedBack)
        return Acad::eInvalidInput;
    m_pushedBack = true;
    return Acad::eOk;
}

bool AcDbDxfFiler::atEOF()
{
    if (readItem(m_probe) != Acad::eOk)
        return true;
    pushBackItem();
    return false;
}

bool AcDbDxfFiler::atSubclassData(const wchar_t* className)
{
    if (readItem(m_probe) != Acad::eOk)
        return false;
    if (m_probe.code == AcDb::kDxfSubclass && m_probe.text == className)
        return true;
    pushBackItem();
    return false;
}

bool AcDbDxfFiler::atExtendedData()
{
    if (readItem(m_probe) != Acad::eOk)
        return false;
    pushBackItem();
    return m_probe.code == AcDb::kDxfRegAppName;
}

Acad::ErrorStatus AcDbDxfFiler::writeItem(const ResItem& item)
{
    if (item.kind() == ResKind::kNone)
        return fail(Acad::eInvalidDxfCode);
    if (item.kind() == ResKind::kReal && !std::isfinite(item.real))
        return fail(Acad::eInvalidInput);
    return fail(writeGroup(item, m_precision));
}

Acad::ErrorStatus AcDbDxfFiler::writeItem(const resbuf& item) { return writeItem(ResItem::fromResbuf(item)); }

Acad::ErrorStatus AcDbDxfFiler::writeString(int code, const wchar_t* text)
{
    return writeItem(ResItem::ofString(code, CString(text)));
}

Acad::ErrorStatus AcDbDxfFiler::writeBool(int code, bool value)
{
    return writeItem(ResItem::ofInt(code, value ? 1 : 0));
}
Acad::ErrorStatus AcDbDxfFiler::writeInt8(int code, Adesk::Int8 value)
{
    return writeItem(ResItem::ofInt(code, value));
}
Acad::ErrorStatus AcDbDxfFiler::writeUInt8(int code, Adesk::UInt8 value)
{
    return writeItem(ResItem::ofInt(code, value));
}
Acad::ErrorStatus AcDbDxfFiler::writeInt16(int code, Adesk::Int16 value)
{
    return writeItem(ResItem::ofInt(code, value));
}
Acad::ErrorStatus AcDbDxfFiler::writeUInt16(int code, Adesk::UInt16 value)
{
    return writeItem(ResItem::ofInt(code, value));
}
Acad::ErrorStatus AcDbDxfFiler::writeInt32(int code, Adesk::Int32 value)
{
    return writeItem(ResItem::ofInt(code, value));
}
Acad::ErrorStatus AcDbDxfFiler::writeUInt32(int code, Adesk::UInt32 value)
{
    return writeItem(ResItem::ofInt(code, value));
}
Acad::ErrorStatus AcDbDxfFiler::writeInt64(int code, Adesk::Int64 value)
{
    return writeItem(ResItem::ofInt(code, value));
}

Acad::ErrorStatus AcDbDxfFiler::writeDouble(int code, double value, int precision)
{
    const ResItem item = ResItem::ofReal(code, value);
    if (item.kind() != ResKind::kReal)
        return fail(Acad::eInvalidDxfCode);
    if (!std::isfinite(value))
        return fail(Acad::eInvalidInput);
    return fail(writeGroup(item, precision == kDfltPrec ? m_precision : precision));
}

Acad::ErrorStatus AcDbDxfFiler::writeAngle(int code, double radians, int precision)
{
    return writeDouble(code, radians * 180.0 / 3.14159265358979323846, precision);
}

Acad::ErrorStatus AcDbDxfFiler::writePoint2d(int code, const AcGePoint2d& point, int precision)
{
    return writePoint3d(code, AcGePoint3d(point.x, point.y, 0.0), precision);
}

Acad::ErrorStatus AcDbDxfFiler::writePoint3d(int code, const AcGePoint3d& point, int precision)
{
    const ResItem item = ResItem::ofPoint(code, point);
    if (item.kind() != ResKind::kPoint)
        return fail(Acad::eInvalidDxfCode);
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return fail(Acad::eInvalidInput);
    return fail(writeGroup(item, precision == kDfltPrec ? m_precision : precision));
}

Acad::ErrorStatus AcDbDxfFiler::writeVector3d(int code, const AcGeVector3d& vector, int precision)
{
    return writePoint3d(code, AcGePoint3d(vector.x, vector.y, vector.z), precision);
}

Acad::ErrorStatus AcDbDxfFiler::writeObjectId(int code, const AcDbObjectId& id)
{
    return writeItem(ResItem::ofId(code, id));
}

Acad::ErrorStatus AcDbDxfFiler::writeHandle(int code, const AcDbHandle& handle)
{
    return writeItem(ResItem::ofString(code, handle.asText()));
}

Acad::ErrorStatus AcDbDxfFiler::writeBinaryChunk(int code, const void* data, Adesk::UInt32 length)
{
    return writeItem(ResItem::ofBytes(code, data, length));
}

bool AcDbDxfFiler::keepLastItem(const wchar_t* subclass)
{
    (void)subclass;
    return false;
}

void AcDbDxfFiler::writeVerbatim(const DxfVerbatimGroup& group) { (void)group; }
