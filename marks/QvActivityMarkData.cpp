#include "marks/QvActivityMarkData.h"

#include "acentdata/QvDwgFilter.h"
#include "cadbase/QvFormat.h"
#include "cadbase/QvGePoint.h"

CQvActivityMarkData::CQvActivityMarkData(const CString& letter, AcDbObjectId owner, int kind)
    : m_strAm(letter),
      m_hOwner(owner.handle()),
      m_nKind(kind)
{
}

int CQvActivityMarkData::CopyFrom(const CQvActivityMarkData& other)
{
    m_dSize = other.m_dSize;
    m_strAm = other.m_strAm;
    m_ptAm = other.m_ptAm;
    m_hOwner = other.m_hOwner;
    m_nKind = other.m_nKind;
    m_bVisible = other.m_bVisible;
    m_bSuppressed = other.m_bSuppressed;
    m_bEraseAllowed = other.m_bEraseAllowed;
    return 1;
}

int CQvActivityMarkData::DwgOut(CQvDwgFilter& filer) const
{
    filer.Write(kVersion);
    filer.Write(m_dSize);
    filer.Write(m_strAm);
    filer.Write(m_ptAm);
    filer.Write(m_hOwner);
    filer.Write(static_cast<Adesk::Int32>(m_nKind));
    filer.Write(static_cast<Adesk::Int32>(m_bVisible));
    filer.Write(static_cast<Adesk::Int32>(m_bSuppressed));
    filer.Write(static_cast<Adesk::Int32>(m_bEraseAllowed));
    return 1;
}

int CQvActivityMarkData::DwgIn(CQvDwgFilter& filer)
{
    Adesk::Int16 version = 0;
    filer.Read(version);
    if (version != kVersion)
        return 0;
    Adesk::Int32 kind = 0, visible = 0, suppressed = 0, eraseAllowed = 0;
    filer.Read(m_dSize);
    filer.Read(m_strAm);
    filer.Read(m_ptAm);
    filer.Read(m_hOwner);
    filer.Read(kind);
    filer.Read(visible);
    filer.Read(suppressed);
    filer.Read(eraseAllowed);
    m_nKind = kind;
    m_bVisible = visible;
    m_bSuppressed = suppressed;
    m_bEraseAllowed = eraseAllowed;
    return 1;
}

int CQvActivityMarkData::IsEqual(const CQvActivityMarkData& other) const
{
    return m_strAm == other.m_strAm && qvcommon::IsSamePt(m_ptAm, other.m_ptAm, 1.0) ? 1 : 0;
}

CString CQvActivityMarkData::Dump() const
{
    return L"\n CQvActivityMarkData:\n\n"
           L"m_strAm（AM显示的字母）:" +
           m_strAm +
           L"\n"
           L"m_ptAm （AM的基点）:" +
           QvFormat::ToCStr(m_ptAm) + L"\n";
}
