#pragma once
// The project's settings: its 3D display style, whether 3D components are
// drawn in colour, and the drawing units per screen pixel that the view
// reports; and the guard that keeps the suite's own database reactors quiet
// for a scope (it has nothing to quiet here).

class CProjectVar {
public:
    class CDbReactorHide {
    public:
        CDbReactorHide() {}
        ~CDbReactorHide() {}
        CDbReactorHide(const CDbReactorHide&) = delete;
        CDbReactorHide& operator=(const CDbReactorHide&) = delete;
    };

    static CProjectVar* Instance();

    // 0 plan display (the default), other values the suite's 3D styles.
    int Get3DShow() const { return m_3dShow; }
    void Set3DShow(int style) { m_3dShow = style; }
    // Nonzero when 3D components are drawn in colour (0 by default).
    int IsDeal3DVariegated() const { return m_variegated; }
    void SetDeal3DVariegated(int variegated) { m_variegated = variegated; }
    // Drawing units per pixel in x and y; values that are not positive are
    // ignored.
    void SetPixelArea(double x, double y);
    double GetPixelAreaX() const { return m_pixelX; }
    double GetPixelAreaY() const { return m_pixelY; }

private:
    CProjectVar() = default;

    int m_3dShow = 0;
    int m_variegated = 0;
    double m_pixelX = 1.0;
    double m_pixelY = 1.0;
};
