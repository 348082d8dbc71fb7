#include "arx/db/DxfProxyGroups.h"

Acad::ErrorStatus DxfProxyGroups::keepAll(AcDbDxfFiler* filer, CString& className,
                                          const std::function<void(const ResItem&)>& seen)
{
    ResItem item;
    while (filer->readItem(item) == Acad::eOk) {
        if (item.code == AcDb::kDxfSubclass)
            className = item.text;
        if (seen)
            seen(item);
        if (!filer->keepLastItem(L"")) {
            filer->setError(Acad::eNotApplicable, L"\nError: a proxy is read only from a DXF file");
            break;
        }
    }
    const Acad::ErrorStatus status = filer->filerStatus();
    return status == Acad::eEndOfFile ? Acad::eOk : status;
}
