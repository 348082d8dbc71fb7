#include "mfc/DC.h"

#include <map>
#include <memory>

namespace {

std::map<HDC, std::unique_ptr<CDC>>& tempMap()
{
    static std::map<HDC, std::unique_ptr<CDC>> map;
    return map;
}

} // namespace

CDC* CDC::FromHandle(HDC dc)
{
    if (dc == nullptr)
        return nullptr;
    auto& slot = tempMap()[dc];
    if (!slot)
        slot = std::make_unique<CDC>(dc);
    return slot.get();
}

void CDC::DeleteTempMap(HDC dc) { tempMap().erase(dc); }

CSize CDC::GetTextExtent(const CString& text) const
{
    SIZE size;
    if (!GetTextExtentPoint32W(m_hDC, text.GetString(), text.GetLength(), &size))
        return CSize(0, 0);
    return CSize(size.cx, size.cy);
}
