#pragma once
// The DXF filer objects file themselves through (dxfOutFields,
// dxfInFields): typed groups out, groups in one at a time with one step of
// push-back. A concrete filer supplies readGroup and writeGroup; the file
// writer and reader of the DXF format are such filers, AcDbMemoryDxfFiler
// keeps the groups in memory.
//
// Reading: readItem fills a caller's resbuf (a string value points into the
// filer and stays valid until the next read); at the end it answers
// eEndOfFile. pushBackItem makes the next readItem answer the same item.
// setError records a status and a message (printf-style, wide) that the
// caller of dxfInFields reports; filerStatus answers the status.

#include "arx/db/AcDb.h"
#include "arx/db/detail/DxfVerbatim.h"
#include "arx/db/detail/ResItem.h"
#include "arx/ge/AcGePoint2d.h"

class AcDbDatabase;

class AcDbDxfFiler {
public:
    // The default precision of reals (the format's 16 significant digits).
    static constexpr int kDfltPrec = -1;

    virtual ~AcDbDxfFiler() = default;

    virtual AcDb::FilerType filerType() const { return AcDb::kFileFiler; }
    virtual AcDbDatabase* database() const { return nullptr; }
    Acad::ErrorStatus filerStatus() const { return m_status; }
    void resetFilerStatus();
    void setError(Acad::ErrorStatus status, const wchar_t* format, ...);
    void setError(const wchar_t* format, ...);
    const CString& errorMessage() const { return m_errorMessage; }
    int precision() const { return m_precision; }
    void setPrecision(int precision) { m_precision = precision; }
    virtual bool includesDefaultValues() const { return false; }

    Acad::ErrorStatus readItem(resbuf* item);
    Acad::ErrorStatus readResBuf(resbuf* item) { return readItem(item); }
    // The next group as a value (eEndOfFile at the end).
    Acad::ErrorStatus readItem(ResItem& item);
    Acad::ErrorStatus pushBackItem();
    bool atEOF();
    // Whether the next group is the subclass marker (100) with the name; it
    // is then taken, otherwise left for the next read.
    bool atSubclassData(const wchar_t* className);
    // Whether the next group starts extended data (1001).
    bool atExtendedData();

    // The stand-in's DXF files keep what a class does not read: the group
    // last read is kept for the object, as the file gave it, when the filer
    // keeps such groups (false otherwise: the caller stops at the group).
    virtual bool keepLastItem(const wchar_t* subclass);
    // Writes a kept group back as it was read (a filer of another kind
    // writes nothing).
    virtual void writeVerbatim(const DxfVerbatimGroup& group);

    Acad::ErrorStatus writeItem(const resbuf& item);
    Acad::ErrorStatus writeItem(const ResItem& item);
    Acad::ErrorStatus writeResBuf(const resbuf& item) { return writeItem(item); }
    Acad::ErrorStatus writeItem(int code, const wchar_t* text) { return writeString(code, text); }
    Acad::ErrorStatus writeItem(int code, double value, int precision = kDfltPrec)
    {
        return writeDouble(code, value, precision);
    }
    Acad::ErrorStatus writeItem(int code, const AcGePoint3d& point, int precision = kDfltPrec)
    {
        return writePoint3d(code, point, precision);
    }
    Acad::ErrorStatus writeItem(int code, const AcDbObjectId& id) { return writeObjectId(code, id); }
    Acad::ErrorStatus writeString(int code, const wchar_t* text);
    Acad::ErrorStatus writeString(int code, const CString& text) { return writeString(code, text.GetString()); }
    Acad::ErrorStatus writeBool(int code, bool value);
    Acad::ErrorStatus writeBoolean(int code, Adesk::Boolean value) { return writeBool(code, value); }
    Acad::ErrorStatus writeInt8(int code, Adesk::Int8 value);
    Acad::ErrorStatus writeUInt8(int code, Adesk::UInt8 value);
    Acad::ErrorStatus writeInt16(int code, Adesk::Int16 value);
    Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 value);
    Acad::ErrorStatus writeInt32(int code, Adesk::Int32 value);
    Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 value);
    Acad::ErrorStatus writeInt64(int code, Adesk::Int64 value);
    Acad::ErrorStatus writeDouble(int code, double value, int precision = kDfltPrec);
    Acad::ErrorStatus writeAngle(int code, double radians, int precision = kDfltPrec);
    Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& point, int precision = kDfltPrec);
    Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& point, int precision = kDfltPrec);
    Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& vector, int precision = kDfltPrec);
    Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id);
    Acad::ErrorStatus writeHandle(int code, const AcDbHandle& handle);
    Acad::ErrorStatus writeBinaryChunk(int code, const void* data, Adesk::UInt32 length);

protected:
    // The next group of the input into item; eEndOfFile at its end, item
    // then left as it was.
    virtual Acad::ErrorStatus readGroup(ResItem& item) = 0;
    // Writes one group; a real's precision is the filer's when kDfltPrec.
    virtual Acad::ErrorStatus writeGroup(const ResItem& item, int precision) = 0;

private:
    Acad::ErrorStatus fail(Acad::ErrorStatus status);

    Acad::ErrorStatus m_status = Acad::eOk;
    CString m_errorMessage;
    int m_precision = kDfltPrec;
    ResItem m_last;
    ResItem m_probe; // what the at...() tests read
    bool m_hasLast = false;
    bool m_pushedBack = false;
    CString m_readText; // backs a string handed out by readItem(resbuf*)
};
