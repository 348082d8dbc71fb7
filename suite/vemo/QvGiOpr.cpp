#include "vemo/QvGiOpr.h"

#include "arx/gi/AcGiWorldDraw.h"

const wchar_t* const CQvGiOpr::kFontName = L"宋体";

int CQvGiOpr::DrawEntText(AcGiWorldDraw* context, const CString& text, const TextStyle& style,
                          const AcGePoint3dArray& points)
{
    (void)points;
    if (context == nullptr)
        return 0;
    context->subEntityTraits().setColor(static_cast<Adesk::UInt16>(style.color));
    context->geometry().text(style.position, style.normal, style.direction, style.height, 1.0, 0.0, text.GetString());
    return 1;
}
