#include "dataservice/ConnectManager.h"

#include "project/ProjectDatabase.h"

#include <filesystem>

CConnectManager* CConnectManager::Instance()
{
    static CConnectManager manager;
    return &manager;
}

CString CConnectManager::GetFileDir(int kind) const
{
    (void)kind;
    namespace fs = std::filesystem;
    const CString project = CProjectDatabase::Current().Path();
    std::error_code error;
    const fs::path folder =
        project.IsEmpty() ? fs::current_path(error) : fs::absolute(fs::path(project.ToUtf8()), error).parent_path();
    return CString::FromUtf8(folder.string());
}
