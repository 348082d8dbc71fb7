#include "ui/AxisPageSupport.h"

#include "grid/AxisXML.h"
#include "grid/AxisXMLFile.h"

#include "dataservice/ConnectManager.h"
#include "mfc/Exception.h"
#include "mfc/FileDialog.h"
#include "mfc/Resource.h"

namespace {

void registerPageClass(const wchar_t* name)
{
    WNDCLASSW wndClass;
    if (GetClassInfoW(AfxGetInstanceHandle(), name, &wndClass))
        return;
    wndClass = WNDCLASSW();
    wndClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wndClass.lpfnWndProc = DefWindowProcW;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour as its index plus one.
    wndClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(5));
    wndClass.lpszClassName = name;
    if (RegisterClassW(&wndClass) == 0)
        AfxThrowResourceException();
}

} // namespace

void RegisterAxisPageClasses()
{
    registerPageClass(L"CGridCtrl");
    registerPageClass(L"CVectorView");
}

void SaveAxisDefinitionAs(CAxisXML& definition, CWnd* owner)
{
    CFileDialog dialog(FALSE, L".axis", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                       L"轴网文件(*.axis)|*.axis||", owner);
    const CString folder = CConnectManager::Instance()->GetFileDir(0);
    dialog.m_ofn.lpstrTitle = L"保存轴网";
    dialog.m_ofn.lpstrInitialDir = folder.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (path.IsEmpty())
        return;
    CString text;
    definition.SaveToXML(text);
    CAxisXMLFile::Write(CAxisXMLFile::EnsureExtension(path), text);
}
