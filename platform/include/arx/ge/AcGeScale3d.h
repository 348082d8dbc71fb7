#pragma once

// Scale factors along the three axes.
class AcGeScale3d {
public:
    AcGeScale3d() = default;
    explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

    static const AcGeScale3d kIdentity;

    bool isEqualTo(const AcGeScale3d& other, double tol = 1.0e-12) const;
    bool operator==(const AcGeScale3d& other) const { return isEqualTo(other); }
    double operator[](int i) const { return i == 0 ? sx : i == 1 ? sy : sz; }

    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
};
