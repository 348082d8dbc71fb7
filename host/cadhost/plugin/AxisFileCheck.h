#pragma once
// What AXISFILE refuses before it draws: a text that is no grid definition,
// and a definition with a spacing, depth or angle that is no finite number
// or a span count the design pages would not take.

#include "grid/AxisXML.h"

#include "mfc/String.h"

class AxisFileCheck {
public:
    // Empty when the text loads as a definition; else why it does not.
    static CString LoadFailure(const CString& text);
    // Empty when every value of the definition (of the text) may be drawn;
    // else the first that may not, with its page and row.
    static CString ValueFailure(const CString& text, CAxisXML& definition);

    // The span counts the design pages take.
    static constexpr int kMaxSpanCount = 1000;

private:
    static CString PageFailure(CAxisXML& definition, CAxisXML::PAGE page, const wchar_t* column);
};
