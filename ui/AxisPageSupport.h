#pragma once
// What the two design pages share: the window classes of their custom
// controls, the row rules of their tables and saving a definition to a
// ".axis" file the user chooses.

#include "mfc/String.h"
#include "win/WinTypes.h"

class CAxisXML;
class CDataSet_Axis;
class CWnd;

// Registers "CGridCtrl" and then "CVectorView" for the module when it has no
// class of that name yet; a failed registration throws the class library's
// resource exception.
void RegisterAxisPageClasses();

// The save dialog "保存轴网" in the project's file folder; on a chosen path
// (".axis" appended when its file name has no "."), the definition's text
// written as UTF-8.
void SaveAxisDefinitionAs(CAxisXML& definition, CWnd* owner);

// 1 when a table cell's text may be entered: empty, or a count, spacing or
// span count (columns 0-2) of its form, or an axis number of a known kind.
int IsAxisCellValueValid(int column, const CString& text);

// The spacing ("axisjj") and radial depth ("radiusjs") columns take no
// length larger in size than kMaxAxisLength: 1 when the text of the column
// with this caption may be entered (an empty text, or any other column),
// else 0 after showing kAxisLengthRefusal.
int CheckAxisLengthCell(const CString& caption, const CString& text, UINT flags);

constexpr double kMaxAxisLength = 10000000.0;
constexpr const wchar_t* kAxisLengthRefusal = L"\r\n 轴距或进深必须是绝对值不超过10000000的数值";

// A row appended after another starts at the number the one above ended on
// and ends that many spans further on.
void StepRowForward(CDataSet_Axis& rows, int row);

// A first ("qsaxis") or last ("zzaxis") number typed into a row, also as the
// last number of the row above or the first of the row below; 0 for any
// other column.
int LinkRowNumber(CDataSet_Axis& rows, int row, const CString& column, const CString& text);
