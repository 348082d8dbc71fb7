#include "win/Guid.h"

#include <uuid/uuid.h>

#include <cwchar>

HRESULT CoCreateGuid(GUID* guid)
{
    if (guid == nullptr)
        return E_POINTER;
    uuid_t bytes;
    uuid_generate_random(bytes);
    // The text form reads the first three fields as big-endian numbers.
    guid->Data1 = (DWORD{bytes[0]} << 24) | (DWORD{bytes[1]} << 16) | (DWORD{bytes[2]} << 8) | DWORD{bytes[3]};
    guid->Data2 = static_cast<WORD>((bytes[4] << 8) | bytes[5]);
    guid->Data3 = static_cast<WORD>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i)
        guid->Data4[i] = bytes[8 + i];
    return S_OK;
}

RPC_STATUS UuidToStringW(const UUID* uuid, RPC_WSTR* text)
{
    if (uuid == nullptr || text == nullptr)
        return RPC_S_INVALID_ARG;
    constexpr std::size_t kLength = 36;
    auto* out = new wchar_t[kLength + 1];
    const BYTE* d = uuid->Data4;
    std::swprintf(out, kLength + 1, L"%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", uuid->Data1,
                  unsigned{uuid->Data2}, unsigned{uuid->Data3}, unsigned{d[0]}, unsigned{d[1]}, unsigned{d[2]},
                  unsigned{d[3]}, unsigned{d[4]}, unsigned{d[5]}, unsigned{d[6]}, unsigned{d[7]});
    *text = out;
    return RPC_S_OK;
}

RPC_STATUS RpcStringFreeW(RPC_WSTR* text)
{
    if (text == nullptr)
        return RPC_S_INVALID_ARG;
    delete[] * text;
    *text = nullptr;
    return RPC_S_OK;
}
