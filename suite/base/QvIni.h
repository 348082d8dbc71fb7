#pragma once
// The suite's ini settings, by section and key. Nothing is read from disk:
// a value that was never set answers its default.

#include "mfc/String.h"

class CQvIni {
public:
    static int GetInt(const CString& section, const CString& key, int defaultValue);
    static void SetInt(const CString& section, const CString& key, int value);
    // Forgets every value set.
    static void Reset();
};
