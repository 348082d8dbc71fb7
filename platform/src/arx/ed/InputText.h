#pragma once
// How the host reads typed numbers and points. Nothing but the value may be
// typed (surrounding blanks aside); "nan", "inf" and hexadecimal are no numbers.

#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

class InputText {
public:
    static bool ReadReal(const CString& typed, double& value);
    static bool ReadInt(const CString& typed, long long& value);
    // "x,y" and "x,y,z"; "d<angle" in degrees in the XY plane; each of them
    // after "@" relative to last; "@" alone is last itself.
    static bool ReadPoint(const CString& typed, const AcGePoint3d& last, AcGePoint3d& point);
    static CString Show(const AcGePoint3d& point);
};
