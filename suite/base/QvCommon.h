#pragma once
// The suite's small number and text utilities.

#include "mfc/String.h"
#include "mfc/StringArray.h"

namespace qvcommon {

// Tolerance of CompareDbl, in drawing units: wide enough for the
// single-precision error of sides up to hundreds of metres.
constexpr double kCompareTolerance = 0.05;

// Negative when a < b, 0 when the two lie within kCompareTolerance, positive
// when a > b. A NaN on either side compares greater.
int CompareDbl(double a, double b);

// The index of the first element equal to the text (exact, case-sensitive;
// "" matches ""), -1 when there is none.
int LookUpStringArray(const CStringArray& array, const CString& text);

// An optional sign, then digits with at most one decimal point (at least one
// digit); no blanks.
bool IsNumeric(const CString& text);

// The integer in plain decimal.
CString CStr(int value);

// The value rounded to a whole number, half away from zero; values beyond
// the int range saturate and a NaN gives 0.
int GetNear(double value);
// The value rounded to the given number of decimals (0 to 9).
double GetNear(double value, int decimals);

// The value with the given decimals (0 to 9), then trailing zeros removed,
// and the point too when nothing follows it: 3000 for 3000.0, 2.5, 0.
CString SimpleStr(double value, int decimals);

// Appends to parts the pieces of the text between the separators, in
// order, empty pieces included; an empty text gives none.
void Split(const CString& text, const CString& separator, CStringArray& parts);

// The absolute value.
inline double GetAbs(double value) { return value < 0.0 ? -value : value; }

} // namespace qvcommon
