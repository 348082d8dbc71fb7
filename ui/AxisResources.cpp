#include "ui/AxisResources.h"
// Tables and macro lists laid out by hand.
// clang-format off

#include "win/ResourceTable.h"

namespace {

enum Kind { kPush, kCheck, kRadio, kGroupBox, kLabel, kEdit, kTab, kList, kGrid, kView };

struct Row {
    int id;
    Kind kind;
    const wchar_t* text;
    int x, y, width, height;
    DWORD extra; // WS_GROUP starts a control group
    bool hidden;
};

DialogItemTemplate makeItem(const Row& row)
{
    static const struct {
        const wchar_t* className;
        DWORD style;
    } kinds[] = {
        {L"Button", BS_PUSHBUTTON | WS_TABSTOP},
        {L"Button", BS_AUTOCHECKBOX | WS_TABSTOP},
        {L"Button", BS_AUTORADIOBUTTON | WS_TABSTOP},
        {L"Button", BS_GROUPBOX},
        {L"Static", 0},
        {L"Edit", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
        {L"SysTabControl32", 0},
        {L"ListBox", LBS_NOTIFY | WS_BORDER | WS_TABSTOP},
        {L"CGridCtrl", WS_TABSTOP},
        {L"CVectorView", WS_TABSTOP},
    };
    DialogItemTemplate item;
    item.id = row.id;
    item.className = kinds[row.kind].className;
    item.style = kinds[row.kind].style | row.extra;
    item.text = row.text;
    item.x = row.x;
    item.y = row.y;
    item.width = row.width;
    item.height = row.height;
    item.hidden = row.hidden;
    return item;
}

DialogTemplate makeDialog(const wchar_t* caption, DWORD style, int width, int height, int fontSize,
                          std::initializer_list<Row> rows)
{
    DialogTemplate dialog;
    dialog.caption = caption;
    dialog.style = style;
    dialog.width = width;
    dialog.height = height;
    dialog.fontSize = fontSize;
    dialog.fontName = L"宋体";
    for (const Row& row : rows)
        dialog.items.push_back(makeItem(row));
    return dialog;
}

constexpr DWORD kPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kGroup = WS_GROUP;

void registerLinePage()
{
    RegisterDialogResource(IDD_AXIS_LINE_PAGE, makeDialog(L"", WS_CHILD, 482, 336, 9, {
        {226, kGrid, L"Custom2", 269, 20, 201, 185, 0, false},
        {2, kPush, L"取消", 415, 315, 48, 14, 0, false},
        {264, kPush, L"确定", 357, 315, 48, 14, 0, false},
        {228, kView, L"Custom1", 7, 6, 256, 202, 0, false},
        {212, kPush, L"清除", 267, 214, 38, 15, 0, false},
        {230, kTab, L"Tab1", 266, 6, 211, 202, 0, false},
        {231, kCheck, L"自动排轴号", 408, 6, 69, 12, 0, false},
        {242, kPush, L"改变插入点", 187, 215, 47, 15, 0, false},
        {-1, kLabel, L"纵横轴夹角", 7, 218, 46, 11, kGroup, false},
        {232, kEdit, L"", 55, 217, 36, 12, 0, false},
        {-1, kLabel, L"轴网旋转角度", 96, 218, 52, 11, kGroup, false},
        {237, kEdit, L"", 151, 217, 32, 12, 0, false},
        {-1, kGroupBox, L"轴号标注", 22, 242, 152, 61, 0, false},
        {233, kCheck, L"标注下开间", 27, 255, 63, 13, 0, false},
        {234, kCheck, L"标注上开间", 103, 254, 64, 14, 0, false},
        {235, kCheck, L"标注左进深", 28, 273, 53, 14, 0, false},
        {236, kCheck, L"标注右进深", 103, 273, 58, 13, 0, false},
        {-1, kGroupBox, L"轴号排序", 191, 242, 115, 61, 0, false},
        {240, kRadio, L"轴号正向排序", 201, 253, 93, 12, 0, false},
        {241, kRadio, L"轴号反向排序", 201, 273, 97, 13, 0, false},
        {253, kPush, L"调用同向轴线参数", 355, 211, 106, 15, 0, false},
        {214, kPush, L"图中量取", 355, 234, 107, 15, 0, false},
        {258, kPush, L"调用已有轴网  >>", 355, 253, 107, 13, 0, false},
        {238, kPush, L"保存成文件", 356, 289, 107, 14, 0, false},
        {239, kPush, L"从文件中导入", 356, 271, 107, 14, 0, false},
        {262, kPush, L"预览", 238, 216, 24, 14, 0, true},
        {215, kPush, L"应用到楼层", 291, 315, 56, 14, 0, false},
    }));
}

void registerFrame()
{
    RegisterDialogResource(IDD_AXIS_FRAME, makeDialog(L"轴网", kPopup, 482, 384, 9, {
        {250, kRadio, L"直线轴网", 14, 16, 50, 8, kGroup, false},
        {-1, kGroupBox, L"", 7, 7, 118, 23, 0, false},
        {251, kRadio, L"弧形轴网", 68, 15, 47, 9, 0, false},
        {252, kLabel, L"显示对话框", 7, 36, 468, 341, 0, false},
        {265, kLabel, L"", 266, 13, 209, 20, 0, false},
        {-1, kLabel, L"提示:", 233, 13, 21, 9, 0, true},
    }));
}

void registerArcPage()
{
    RegisterDialogResource(IDD_AXIS_ARC_PAGE, makeDialog(L"", WS_CHILD, 489, 340, 9, {
        {226, kGrid, L"Custom2", 272, 21, 200, 184, 0, false},
        {264, kPush, L"确定", 359, 320, 54, 13, 0, false},
        {2, kPush, L"取消", 415, 320, 51, 13, 0, false},
        {228, kView, L"Custom1", 7, 7, 257, 202, 0, false},
        {231, kCheck, L"自动排轴号", 418, 8, 59, 11, 0, false},
        {242, kPush, L"改变插入点", 189, 215, 47, 14, 0, false},
        {-1, kLabel, L"起始半径", 9, 219, 34, 10, kGroup, false},
        {249, kEdit, L"", 48, 215, 31, 14, 0, false},
        {237, kEdit, L"", 193, 249, 27, 12, 0, false},
        {-1, kGroupBox, L"轴号标注", 15, 239, 100, 67, 0, false},
        {243, kCheck, L"标注圆心角", 24, 253, 54, 12, 0, false},
        {244, kCheck, L"标注进深", 24, 265, 46, 13, 0, false},
        {-1, kGroupBox, L"轴号排序", 243, 239, 104, 45, 0, false},
        {240, kRadio, L"轴号正向排序", 250, 250, 63, 11, kGroup, false},
        {241, kRadio, L"轴号反向排序", 250, 265, 62, 12, 0, false},
        {246, kRadio, L"标注在起始边", 34, 279, 66, 8, kGroup, false},
        {247, kRadio, L"标注在终止边", 34, 289, 65, 11, 0, false},
        {-1, kGroupBox, L"轴网对齐", 123, 239, 101, 67, 0, false},
        {248, kRadio, L"终止轴线以X轴对齐", 127, 266, 92, 12, kGroup, false},
        {245, kRadio, L"终止轴线以Y轴对齐", 127, 282, 84, 11, 0, false},
        {230, kTab, L"Tab1", 268, 7, 207, 202, 0, false},
        {262, kPush, L"预览", 239, 215, 25, 14, 0, true},
        {260, kRadio, L"轴网旋转角度", 127, 251, 64, 10, 0, false},
        {212, kPush, L"清除", 271, 215, 36, 14, 0, false},
        {214, kPush, L"图中量取", 358, 234, 107, 14, 0, false},
        {258, kPush, L"调用已有轴网  >>", 358, 254, 107, 14, 0, false},
        {238, kPush, L"保存成文件", 358, 290, 107, 14, 0, false},
        {239, kPush, L"从文件中导入", 358, 272, 107, 14, 0, false},
        {215, kPush, L"应用到楼层", 293, 319, 56, 14, 0, false},
    }));
}

void registerSelect()
{
    RegisterDialogResource(IDD_AXIS_SELECT, makeDialog(L"调用已有轴网", kPopup, 243, 225, 10, {
        {1, kPush, L"确定", 153, 204, 38, 14, 0, false},
        {2, kPush, L"取消", 197, 204, 39, 14, 0, false},
        {-1, kLabel, L"轴网列表", 7, 7, 32, 8, 0, false},
        {259, kList, L"", 7, 18, 68, 163, 0, false},
        {257, kPush, L"删除", 16, 186, 47, 15, 0, false},
        {228, kView, L"Custom1", 79, 7, 157, 174, 0, false},
    }));
}

void registerTableMenu()
{
    MenuItemTemplate popup;
    popup.text = L"表格操作";
    popup.children = {{ID_AXIS_ROW_ADD, L"添加", {}}, {ID_AXIS_ROW_DELETE, L"删除", {}}, {ID_AXIS_ROW_INSERT, L"插入", {}}};
    RegisterMenuResource(IDR_AXIS_TABLE_MENU, {popup});
}

} // namespace

void RegisterAxisResources()
{
    static const bool registered = [] {
        registerLinePage();
        registerTableMenu();
        registerFrame();
        registerArcPage();
        registerSelect();
        return true;
    }();
    (void)registered;
}
// clang-format on
