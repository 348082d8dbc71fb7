#pragma once
// One floating axis symbol: the number of an axis line in a circle at the
// border of the view. Symbols are heap objects owned by the drawing's
// symbol manager, which draws, files and refits them; they never live in
// the database themselves.

#include "arx/db/AcDbHandle.h"
#include "marks/AmLineChanges.h"
#include "marks/FixedAmEntity.h"
#include "mfc/String.h"

class CQvActivityMarkData;
class CQvDbAmManager;

class CQvDbActivityMark : public CFixedAmEntity {
    ACRX_DECLARE_MEMBERS(CQvDbActivityMark)

public:
    static constexpr Adesk::UInt16 kVersion = 1;

    CQvDbActivityMark() = default;
    // The symbol of the axis line's number; kind 1 for a line or arc of an
    // arc grid, 0 for a line of a straight grid.
    CQvDbActivityMark(const CString& number, AcDbObjectId axisLine, int kind);
    ~CQvDbActivityMark() override;

    // The axis number (the stored text without its leading "$").
    CString GetMarkText() const;
    void SetMarkText(const CString& number);
    CString GetStoredText() const { return m_strText; }
    AcDbHandle GetOwnerHandle() const { return m_hOwner; }
    int GetKind() const { return m_nKind; }
    double GetRadius() const { return m_dRadius; }
    AcGePoint3d GetPosition() const { return m_ptPosition; }
    int IsVisible() const { return m_bVisible; }
    int GetVersion() const { return m_nVersion; }
    int GetEraseAllowed() const { return m_bEraseAllowed; }
    void SetEraseAllowed(int allowed) { m_bEraseAllowed = allowed; }
    // A manager of another database makes the symbol resolve its line anew.
    void SetManager(CQvDbAmManager* manager);

    void CopyFromRecord(const CQvActivityMarkData& record);
    void CopyToRecord(CQvActivityMarkData& record) const;
    // A new symbol (the caller owns it) with the record's values.
    static CQvDbActivityMark* CreateFromRecord(const CQvActivityMarkData& record);

    // Placement on the view border (AmPlacement.h).
    // The owner resolved in the manager's database (once, then kept); null
    // without a manager.
    void GetOwnerId(AcDbObjectId& id) const;
    int IsOwnerCurve() const;
    // The text from the owner's axis tag: 1, or 0 when the tag does not read.
    // The number read is kept until the line changes.
    int RefreshLetter();
    // Refits to the view: radius, text, position and visibility. 0, hidden,
    // when the owner's tag does not read.
    int UpdateMarkForView(const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight, double size);
    // The same for the current document's view, unless suppressed.
    void UpdateMarkForCurrentView();
    void SetSuppressed(int suppressed);
    int PlaceOnLine(double x0, double x1, double y0, double y1);
    int PlaceOnArcGrid(double x0, double x1, double y0, double y1);
    int PlaceSegment(const AcGePoint3d& a, const AcGePoint3d& b, double x0, double x1, double y0, double y1);
    int PlaceOnArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle,
                   const AcGePoint3d& start, double x0, double x1, double y0, double y1);
    static int SectorOf(const AcGeVector3d& direction);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    void DrawMark(AcGiWorldDraw* mode) const;
    // Forgets the resolved line and the number read from it.
    void ForgetOwner();
    int PlaceBy(double x0, double x1, double y0, double y1);

    double m_dRadius = 0.0;
    CString m_strText;
    AcGePoint3d m_ptPosition;
    AcDbHandle m_hOwner;
    int m_nKind = 0;
    int m_bVisible = 0;
    int m_bSuppressed = 0;
    Adesk::UInt16 m_nVersion = 1;
    int m_bEraseAllowed = 0;
    CQvDbAmManager* m_pManager = nullptr;
    mutable AcDbObjectId m_ownerId; // m_hOwner resolved, kept while it names the same handle
    CString m_ownerText;            // the stored text of the number read at m_numberStamp
    CAmLineChanges::Stamp m_numberStamp;
    bool m_hasOwnerNumber = false;
};
