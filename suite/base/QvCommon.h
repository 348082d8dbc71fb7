#pragma once
// The suite's small number and text utilities.

#include "arx/ge/AcGeVector3d.h"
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

// Appends the pieces of the text between the separators, in order (a
// separator at either end gives an empty piece there). An empty text gives
// no piece; an empty separator gives the whole text.
void Split(const CString& text, const CString& separator, CStringArray& pieces);

// The value with the decimals (0 to 9; "%.3f" for 3), less trailing zeros and a
// trailing point: 1570.796, 1000, 0.5. A non-finite value gives "".
CString SimpleStr(double value, int decimals);

// The value rounded to a whole number, half away from zero; values beyond
// the int range saturate and a NaN gives 0.
int GetNear(double value);
// The value rounded to the given number of decimals (0 to 9).
double GetNear(double value, int decimals);

// The absolute value.
inline double GetAbs(double value) { return value < 0.0 ? -value : value; }

// Appends the text to the file (created when missing); 0 when it cannot be
// written.
int AppendFileContent(const CString& path, const CString& text);

// Writes the entries to the suite's trace, one command line of them, when
// tracing is on; off at start. Changes nothing else.
void TraceStringArray(const CStringArray& array);
void SetTraceOn(bool on);

// The vector or its opposite, whichever points the suite's positive way:
// x > tol, or y > tol when |x| <= tol. A vector shorter than that in both x
// and y is answered unchanged.
AcGeVector3d GetPositiveVector(const AcGeVector3d& vector, double tol);

} // namespace qvcommon
