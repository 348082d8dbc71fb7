#pragma once
// Draws one tagged line into the working database.

#include "drawing/QVEntBase.h"

#include "arx/ge/AcGePoint3d.h"

class CQVLine : public virtual CQVEntBase {
public:
    CQVLine();
    CQVLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layer);
    // Geometry and layer only; the tag is not copied.
    CQVLine(const CQVLine& other);
    CQVLine& operator=(const CQVLine& other);
    ~CQVLine() override;

    int Create() override;
    // Appends the line, puts it on the layer and tags it: 0, or 1001 when no
    // line is left in the drawing.
    virtual int CreateLineEntity(AcDbObjectId& id);

    const AcGePoint3d& GetStartPoint() const { return m_ptStart; }
    const AcGePoint3d& GetEndPoint() const { return m_ptEnd; }
    const CString& GetLineLayer() const { return m_strLayer; }

protected:
    AcGePoint3d m_ptStart;
    AcGePoint3d m_ptEnd;
    CString m_strLayer;
};
