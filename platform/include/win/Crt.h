#pragma once
// The wide-string number conversions of the platform's C runtime.

// Leading white space, an optional sign and decimal digits; saturates at
// INT_MAX / INT_MIN like the platform's runtime; no digits read as 0.
int _wtoi(const wchar_t* text);

// The decimal prefix only ("1.5e3"); "nan", "inf" and hexadecimal read as 0.
// Always in the C locale.
double _wtof(const wchar_t* text);
