#include "logicdata/QvConfig.h"

const wchar_t* const QvConfig::KN_Axis = L"Axis";
const wchar_t* const QvConfig::VN_bShowZhowFu = L"bShowZhowFu";

QvConfig* QvConfig::Instance()
{
    static QvConfig config;
    return &config;
}
