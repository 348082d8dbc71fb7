#include "grid/DataSet_Axis.h"

#include <algorithm>

namespace {

const wchar_t* const kColumns[] = {L"xh", L"axisjj", L"num", L"qsaxis", L"zzaxis", L"angle", L"radiusjs"};

} // namespace

CDataSet_Axis::CDataSet_Axis() = default;

CDataSet_Axis::~CDataSet_Axis() = default;

int CDataSet_Axis::InitFieldStr()
{
    for (const wchar_t* column : kColumns)
        AddField(column, ftString, 0);
    return GetFieldCount();
}

void CDataSet_Axis::operator=(const CDataSet_Axis& source)
{
    if (&source == this)
        return;
    Reset();
    // Only columns both sides declared can be copied.
    const int columns = std::min(source.GetFieldCount(), GetFieldCount());
    for (int row = 1; row <= source.GetRowCount(); ++row) {
        const int target = InsertRow(0);
        for (int column = 0; column < columns; ++column)
            SetAsString(column, target, source.GetAsString(column, row, 0, 0));
    }
}
