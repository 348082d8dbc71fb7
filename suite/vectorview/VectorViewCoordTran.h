#pragma once
// The vector view's mapping of control coordinates to its window: a point
// (x, y) shows at (x * scale - origin X, origin Y - y * scale).

class CVectorViewCoordTran {
public:
    double GetOriginX() const { return m_originX; }
    double GetOriginY() const { return m_originY; }
    void SetOriginX(double x) { m_originX = x; }
    void SetOriginY(double y) { m_originY = y; }
    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }

    double ToWindowX(double x) const { return x * m_scale - m_originX; }
    double ToWindowY(double y) const { return m_originY - y * m_scale; }

private:
    double m_originX = 0.0;
    double m_originY = 0.0;
    double m_scale = 1.0;
};
