#pragma once
// The host's linked result buffers: extended data, xrecord contents,
// selection filters. Chains are built with acutBuildList or acutNewRb and
// released with acutRelRb, which frees strings and binary chunks too
// (allocated with malloc, as acutNewString does).

#include "arx/AdsTypes.h"

#include <cstdint>

struct ads_binary {
    short clen;
    char* buf;
};

union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    wchar_t* rstring;
    std::int64_t rlname[2];
    std::int32_t rlong;
    std::int64_t mnInt64;
    ads_binary rbinary;
    unsigned char ihandle[8];
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// Value kinds of a result type or group code.
enum class ResKind { kNone, kString, kReal, kPoint, kInt16, kInt32, kInt64, kName, kBinary, kHandle };
ResKind acutResKind(int restype);

// A zeroed buffer of the type; null for a type outside the host's range.
resbuf* acutNewRb(int restype);
int acutRelRb(resbuf* chain);
// Builds a chain from (type, value) pairs ended by 0. Values by kind:
// strings const wchar_t*, reals double, points const double* (ads_point),
// 16/32-bit integers int, 64-bit integers std::int64_t, names ads_name,
// binary chunks (int length, const char* bytes). RTLB, RTLE, RTNIL, RTT,
// RTDOTE and RTVOID take no value. Group 0 is written RTDXF0. Answers null
// for an unknown type (nothing leaks).
resbuf* acutBuildList(int restype, ...);
// A deep copy of a chain.
resbuf* acutRbDup(const resbuf* chain);
int acutNewString(const wchar_t* text, wchar_t*& out);
wchar_t* acutNewString(const wchar_t* text);
void acutDelString(wchar_t*& text);
