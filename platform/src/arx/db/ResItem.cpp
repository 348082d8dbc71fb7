#include "arx/db/detail/ResItem.h"

#include <cstdlib>
#include <cstring>

ResItem ResItem::ofString(int code, const CString& text)
{
    ResItem item;
    item.code = code;
    item.text = text;
    return item;
}

ResItem ResItem::ofReal(int code, double value)
{
    ResItem item;
    item.code = code;
    item.real = value;
    return item;
}

ResItem ResItem::ofPoint(int code, const AcGePoint3d& point)
{
    ResItem item;
    item.code = code;
    item.point = point;
    return item;
}

ResItem ResItem::ofInt(int code, std::int64_t value)
{
    ResItem item;
    item.code = code;
    item.integer = value;
    return item;
}

ResItem ResItem::ofId(int code, AcDbObjectId id)
{
    ResItem item;
    item.code = code;
    item.id = id;
    return item;
}

resbuf* ResItem::toResbuf() const
{
    resbuf* rb = acutNewRb(code);
    if (rb == nullptr)
        return nullptr;
    switch (kind()) {
    case ResKind::kString:
        rb->resval.rstring = acutNewString(text.GetString());
        break;
    case ResKind::kReal:
        rb->resval.rreal = real;
        break;
    case ResKind::kPoint:
        rb->resval.rpoint[0] = point.x;
        rb->resval.rpoint[1] = point.y;
        rb->resval.rpoint[2] = point.z;
        break;
    case ResKind::kInt16:
        rb->resval.rint = static_cast<short>(integer);
        break;
    case ResKind::kInt32:
        rb->resval.rlong = static_cast<std::int32_t>(integer);
        break;
    case ResKind::kInt64:
        rb->resval.mnInt64 = integer;
        break;
    case ResKind::kName:
        rb->resval.rlname[0] = static_cast<std::int64_t>(id.asOldId());
        rb->resval.rlname[1] = 0;
        break;
    case ResKind::kBinary: {
        const std::size_t size = bytes.size() > 32767 ? 32767 : bytes.size();
        rb->resval.rbinary.clen = static_cast<short>(size);
        rb->resval.rbinary.buf = static_cast<char*>(std::malloc(size > 0 ? size : 1));
        if (size > 0 && rb->resval.rbinary.buf != nullptr)
            std::memcpy(rb->resval.rbinary.buf, bytes.data(), size);
        break;
    }
    case ResKind::kHandle:
    case ResKind::kNone:
        break;
    }
    return rb;
}

ResItem ResItem::fromResbuf(const resbuf& buffer)
{
    ResItem item;
    item.code = buffer.restype;
    const ads_u_val& v = buffer.resval;
    switch (item.kind()) {
    case ResKind::kString:
        item.text = CString(v.rstring);
        break;
    case ResKind::kReal:
        item.real = v.rreal;
        break;
    case ResKind::kPoint:
        item.point.set(v.rpoint[0], v.rpoint[1], v.rpoint[2]);
        break;
    case ResKind::kInt16:
        item.integer = v.rint;
        break;
    case ResKind::kInt32:
        item.integer = v.rlong;
        break;
    case ResKind::kInt64:
        item.integer = v.mnInt64;
        break;
    case ResKind::kName:
        item.id.setFromOldId(static_cast<Adesk::IntPtr>(v.rlname[0]));
        break;
    case ResKind::kBinary:
        if (v.rbinary.buf != nullptr && v.rbinary.clen > 0)
            item.bytes.assign(v.rbinary.buf, v.rbinary.buf + v.rbinary.clen);
        break;
    case ResKind::kHandle:
    case ResKind::kNone:
        break;
    }
    return item;
}

bool ResItem::operator==(const ResItem& other) const
{
    if (code != other.code)
        return false;
    switch (kind()) {
    case ResKind::kString:
        return text == other.text;
    case ResKind::kReal:
        return real == other.real;
    case ResKind::kPoint:
        return point.x == other.point.x && point.y == other.point.y && point.z == other.point.z;
    case ResKind::kInt16:
    case ResKind::kInt32:
    case ResKind::kInt64:
        return integer == other.integer;
    case ResKind::kName:
        return id == other.id;
    case ResKind::kBinary:
        return bytes == other.bytes;
    case ResKind::kHandle:
    case ResKind::kNone:
        return true;
    }
    return true;
}

void ResItemList::assign(const resbuf* chain)
{
    m_items.clear();
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext)
        m_items.push_back(ResItem::fromResbuf(*rb));
}

resbuf* ResItemList::toChain() const
{
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const ResItem& item : m_items) {
        resbuf* rb = item.toResbuf();
        if (rb == nullptr)
            continue;
        (tail != nullptr ? tail->rbnext : head) = rb;
        tail = rb;
    }
    return head;
}
