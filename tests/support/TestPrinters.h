#pragma once
// How failed assertions show the platform's values: a status by its name, a
// string as quoted UTF-8. The build force-includes this header into every
// test source, so gtest prints these types alike everywhere.

#include "arx/rx/AcadErrorStatus.h"
#include "mfc/String.h"

#include <iosfwd>

namespace Acad {

// The status's name; where two names share a value, the first declared. A
// value without a name prints as ErrorStatus(n).
std::ostream& operator<<(std::ostream& os, ErrorStatus status);
void PrintTo(ErrorStatus status, std::ostream* os);

} // namespace Acad

std::ostream& operator<<(std::ostream& os, const CString& text);
void PrintTo(const CString& text, std::ostream* os);
