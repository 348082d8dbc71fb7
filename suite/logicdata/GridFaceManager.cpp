#include "logicdata/GridFaceManager.h"

namespace {

// The axis tables: row number, spacing, repeat count, then the first and the
// last axis number under one caption.
CString axisFace(const wchar_t* spacingName, const wchar_t* spacingCaption)
{
    CString face = LR"(<?xml version="1.0" encoding="utf-8"?>
<GridFace>
  <!-- the columns in the order the pages address them -->
  <GridStytle>
    <HeaderStytle Height="22"/>
    <Rows Height="20"/>
    <FixedPart count="1" Flat="true" GridColor="true"/>
  </GridStytle>
  <GridHeaderFace>
    <Column ColumnName="xh" Caption="序号" Width="36" Alignment="CENTER" ColumnColor="0xE0E0E0" Enable="0"/>
    <Column ColumnName="%NAME%" Caption="%CAPTION%" Width="60" Alignment="right"/>
    <Column ColumnName="num" Caption="个数" Width="40" Alignment="right"/>
    <Group Caption="轴号">
      <Column ColumnName="qsaxis" Caption="起始" Width="40" Alignment="CENTER"/>
      <Column ColumnName="zzaxis" Caption="终止" Width="40" Alignment="CENTER"/>
    </Group>
  </GridHeaderFace>
</GridFace>
)";
    face.Replace(L"%NAME%", spacingName);
    face.Replace(L"%CAPTION%", spacingCaption);
    return face;
}

} // namespace

CGridFaceManager* CGridFaceManager::Instance()
{
    static CGridFaceManager manager;
    return &manager;
}

CString CGridFaceManager::GetGridFace(const CString& name) const
{
    if (name == L"axis")
        return axisFace(L"axisjj", L"轴距");
    if (name == L"axis_arc_yxj")
        return axisFace(L"angle", L"圆心角");
    if (name == L"axis_arc_radiusjs")
        return axisFace(L"radiusjs", L"进深");
    return CString();
}
