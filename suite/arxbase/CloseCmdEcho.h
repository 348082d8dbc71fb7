#pragma once
// Command echo off for a scope, as it was again at the end. Nested guards
// count; the echo is on again when the last one ends.

namespace QvCls::cad {

class CCloseCmdEcho {
public:
    CCloseCmdEcho();
    ~CCloseCmdEcho();
    CCloseCmdEcho(const CCloseCmdEcho&) = delete;
    CCloseCmdEcho& operator=(const CCloseCmdEcho&) = delete;

    static bool IsEchoOn();
};

} // namespace QvCls::cad
