#pragma once
// The Windows GUID functions on libuuid.

#include "win/WinTypes.h"

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
using UUID = GUID;

using RPC_STATUS = LONG;
using RPC_WSTR = wchar_t*;

constexpr RPC_STATUS RPC_S_OK = 0;
constexpr RPC_STATUS RPC_S_INVALID_ARG = 87;
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);

// A new random GUID (version 4).
HRESULT CoCreateGuid(GUID* guid);
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower-case, no braces, in a new
// string that RpcStringFreeW releases.
RPC_STATUS UuidToStringW(const UUID* uuid, RPC_WSTR* text);
// Releases the string and sets the pointer to null; a null string is fine.
RPC_STATUS RpcStringFreeW(RPC_WSTR* text);
