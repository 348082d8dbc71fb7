#pragma once
// A result-buffer chain released with acutRelRb when the scope ends, on every
// way out; a null chain is allowed.

#include "arx/db/ResBuf.h"

class CResbufHolder {
public:
    explicit CResbufHolder(resbuf* chain) : m_chain(chain) {}
    ~CResbufHolder() { acutRelRb(m_chain); }
    CResbufHolder(const CResbufHolder&) = delete;
    CResbufHolder& operator=(const CResbufHolder&) = delete;

    resbuf* get() const { return m_chain; }

private:
    resbuf* m_chain;
};
