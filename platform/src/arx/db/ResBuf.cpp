#include "arx/db/ResBuf.h"

#include <array>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

ResKind kindOfGroupCode(int code)
{
    if (code >= 0 && code <= 9)
        return ResKind::kString;
    if ((code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210 || (code >= 1010 && code <= 1013))
        return ResKind::kPoint;
    if ((code >= 19 && code <= 59) || (code >= 113 && code <= 149) || (code >= 211 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1014 && code <= 1059))
        return ResKind::kReal;
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 299) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070))
        return ResKind::kInt16;
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) || code == 1071)
        return ResKind::kInt32;
    if (code >= 160 && code <= 169)
        return ResKind::kInt64;
    if ((code >= 100 && code <= 105) || (code >= 300 && code <= 309) || (code >= 320 && code <= 329) ||
        (code >= 410 && code <= 419) || (code >= 430 && code <= 439) || (code >= 470 && code <= 479) || code == 999 ||
        (code >= 1000 && code <= 1003) || (code >= 1005 && code <= 1009))
        return ResKind::kString;
    if ((code >= 310 && code <= 319) || code == 1004)
        return ResKind::kBinary;
    if ((code >= 330 && code <= 369) || (code >= 390 && code <= 399) || (code >= 480 && code <= 481))
        return ResKind::kName;
    return ResKind::kNone;
}

bool isValueless(int restype)
{
    switch (restype) {
    case RTNONE:
    case RTVOID:
    case RTLB:
    case RTLE:
    case RTDOTE:
    case RTNIL:
    case RTT:
    case -3:
        return true;
    default:
        return false;
    }
}

ResKind kindOfType(int restype)
{
    switch (restype) {
    case RTREAL:
    case RTANG:
    case RTORINT:
        return ResKind::kReal;
    case RTPOINT:
    case RT3DPOINT:
        return ResKind::kPoint;
    case RTSHORT:
        return ResKind::kInt16;
    case RTLONG:
        return ResKind::kInt32;
    case RTSTR:
    case RTDXF0:
        return ResKind::kString;
    case RTENAME:
    case RTPICKS:
    case -1:
    case -2:
        return ResKind::kName;
    case -4:
        return ResKind::kString;
    default:
        break;
    }
    return isValueless(restype) ? ResKind::kNone : kindOfGroupCode(restype);
}

// The group codes of entities, objects and extended data, from -5 to 1071.
constexpr int kFirstTabled = -5;
constexpr int kLastTabled = 1071;

} // namespace

// Asked for every result buffer made, copied and released, so the group
// codes are answered from a table of the same rules.
ResKind acutResKind(int restype)
{
    static const auto table = [] {
        std::array<ResKind, kLastTabled - kFirstTabled + 1> kinds{};
        for (int code = kFirstTabled; code <= kLastTabled; ++code)
            kinds[static_cast<std::size_t>(code - kFirstTabled)] = kindOfType(code);
        return kinds;
    }();
    if (restype >= kFirstTabled && restype <= kLastTabled)
        return table[static_cast<std::size_t>(restype - kFirstTabled)];
    return kindOfType(restype);
}

namespace {

bool isKnownType(int restype) { return isValueless(restype) || acutResKind(restype) != ResKind::kNone; }

wchar_t* copyString(const wchar_t* text)
{
    const std::size_t length = text != nullptr ? std::wcslen(text) : 0;
    auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
    if (copy == nullptr)
        return nullptr;
    if (length > 0)
        std::wmemcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

void freeValue(resbuf* rb)
{
    const ResKind kind = acutResKind(rb->restype);
    if (kind == ResKind::kString) {
        std::free(rb->resval.rstring);
        rb->resval.rstring = nullptr;
    } else if (kind == ResKind::kBinary) {
        std::free(rb->resval.rbinary.buf);
        rb->resval.rbinary.buf = nullptr;
    }
}

void readValue(resbuf* rb, va_list& args)
{
    switch (acutResKind(rb->restype)) {
    case ResKind::kString:
        rb->resval.rstring = copyString(va_arg(args, const wchar_t*));
        break;
    case ResKind::kReal:
        rb->resval.rreal = va_arg(args, double);
        break;
    case ResKind::kPoint: {
        const double* p = va_arg(args, const double*);
        for (int i = 0; i < 3; ++i)
            rb->resval.rpoint[i] = p != nullptr ? p[i] : 0.0;
        break;
    }
    case ResKind::kInt16:
        rb->resval.rint = static_cast<short>(va_arg(args, int));
        break;
    case ResKind::kInt32:
        rb->resval.rlong = static_cast<std::int32_t>(va_arg(args, int));
        break;
    case ResKind::kInt64:
        rb->resval.mnInt64 = va_arg(args, std::int64_t);
        break;
    case ResKind::kName: {
        const std::int64_t* name = va_arg(args, const std::int64_t*);
        rb->resval.rlname[0] = name != nullptr ? name[0] : 0;
        rb->resval.rlname[1] = name != nullptr ? name[1] : 0;
        break;
    }
    case ResKind::kBinary: {
        const int length = va_arg(args, int);
        const char* bytes = va_arg(args, const char*);
        const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
        rb->resval.rbinary.clen = static_cast<short>(size);
        rb->resval.rbinary.buf = static_cast<char*>(std::malloc(size > 0 ? size : 1));
        if (size > 0 && bytes != nullptr && rb->resval.rbinary.buf != nullptr)
            std::memcpy(rb->resval.rbinary.buf, bytes, size);
        break;
    }
    case ResKind::kHandle:
    case ResKind::kNone:
        break;
    }
}

} // namespace

resbuf* acutNewRb(int restype)
{
    if (!isKnownType(restype))
        return nullptr;
    // Not calloc (nor a malloc cleared whole, which compilers turn into
    // calloc): glibc serves malloc from its thread cache, and buffers are
    // made and released by the thousand.
    auto* rb = static_cast<resbuf*>(std::malloc(sizeof(resbuf)));
    if (rb == nullptr)
        return nullptr;
    rb->rbnext = nullptr;
    rb->restype = static_cast<short>(restype);
    std::memset(&rb->resval, 0, sizeof(rb->resval));
    return rb;
}

int acutRelRb(resbuf* chain)
{
    while (chain != nullptr) {
        resbuf* next = chain->rbnext;
        freeValue(chain);
        std::free(chain);
        chain = next;
    }
    return RTNORM;
}

resbuf* acutBuildList(int restype, ...)
{
    va_list args;
    va_start(args, restype);
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (int type = restype; type != 0; type = va_arg(args, int)) {
        resbuf* rb = acutNewRb(type);
        if (rb == nullptr) {
            acutRelRb(head);
            head = nullptr;
            break;
        }
        readValue(rb, args);
        (tail != nullptr ? tail->rbnext : head) = rb;
        tail = rb;
    }
    va_end(args);
    return head;
}

resbuf* acutRbDup(const resbuf* chain)
{
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        auto* copy = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
        if (copy == nullptr)
            break;
        copy->restype = rb->restype;
        copy->resval = rb->resval;
        const ResKind kind = acutResKind(rb->restype);
        if (kind == ResKind::kString) {
            copy->resval.rstring = copyString(rb->resval.rstring);
        } else if (kind == ResKind::kBinary) {
            const std::size_t size =
                rb->resval.rbinary.clen > 0 ? static_cast<std::size_t>(rb->resval.rbinary.clen) : 0;
            copy->resval.rbinary.buf = static_cast<char*>(std::malloc(size > 0 ? size : 1));
            if (size > 0 && copy->resval.rbinary.buf != nullptr && rb->resval.rbinary.buf != nullptr)
                std::memcpy(copy->resval.rbinary.buf, rb->resval.rbinary.buf, size);
        }
        (tail != nullptr ? tail->rbnext : head) = copy;
        tail = copy;
    }
    return head;
}

int acutNewString(const wchar_t* text, wchar_t*& out)
{
    out = copyString(text);
    return out != nullptr ? RTNORM : RTERROR;
}

wchar_t* acutNewString(const wchar_t* text) { return copyString(text); }

void acutDelString(wchar_t*& text)
{
    std::free(text);
    text = nullptr;
}
