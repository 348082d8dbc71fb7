#pragma once
// The project's settings that the module reads and reports: the guard that
// keeps the suite's own database reactors quiet for a scope (it has nothing
// to quiet here), the size of a screen pixel in drawing units, and how 3D
// components are shown.

class CProjectVar {
public:
    class CDbReactorHide {
    public:
        CDbReactorHide() = default;
        ~CDbReactorHide() = default;
        CDbReactorHide(const CDbReactorHide&) = delete;
        CDbReactorHide& operator=(const CDbReactorHide&) = delete;
    };

    // Drawing units per pixel along x and y.
    static void SetPixelArea(double x, double y);
    static double GetPixelAreaX();
    static double GetPixelAreaY();
    // Whether 3D components are drawn in their colours.
    static int IsDeal3DVariegated();
    static void SetDeal3DVariegated(int variegated);
    // 0: no 3D view; 1 and 2: the two 3D views.
    static int Get3DShow();
    static void Set3DShow(int show);
};
