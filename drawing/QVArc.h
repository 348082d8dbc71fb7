#pragma once
// Draws one tagged arc into the working database. Arcs always lie in the XY
// plane: the normal is kept but not drawn.

#include "drawing/QVEntBase.h"

#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector3d.h"

class CQVArc : public virtual CQVEntBase {
public:
    CQVArc();
    CQVArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle, const CString& layer);
    CQVArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle, const CString& layer,
           const AcGeVector3d& normal);
    // Geometry and layer only; the tag is not copied.
    CQVArc(const CQVArc& other);
    CQVArc& operator=(const CQVArc& other);
    ~CQVArc() override;

    int Create() override;
    // An end angle within 0.01 of 2pi becomes 2pi - 0.01 (kept in the
    // builder). Appends the arc, puts it on the layer and tags it: 0, or 1001
    // when no arc is left in the drawing.
    virtual int CreateArcEntity(AcDbObjectId& id);

    const AcGePoint3d& GetCenter() const { return m_ptCenter; }
    const AcGeVector3d& GetNormal() const { return m_vecNormal; }
    double GetRadius() const { return m_dRadius; }
    double GetStartAngle() const { return m_dStartAngle; }
    double GetEndAngle() const { return m_dEndAngle; }
    const CString& GetArcLayer() const { return m_strLayer; }

protected:
    AcGePoint3d m_ptCenter;
    AcGeVector3d m_vecNormal{0.0, 0.0, 1.0};
    double m_dRadius = 0.0;
    double m_dStartAngle = 0.0;
    double m_dEndAngle = 0.0;
    CString m_strLayer;
};
