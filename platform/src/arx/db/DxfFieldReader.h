#pragma once
// Reads the groups of one subclass of an object's DXF record. The caller
// takes the groups it knows and stops at the first other one, which stays
// for whoever reads on (the next subclass, extended data, or the file
// reader, which refuses a group that nobody took).

#include "arx/db/AcDbDxfFiler.h"

class DxfFieldReader {
public:
    explicit DxfFieldReader(AcDbDxfFiler* filer) : m_filer(filer) {}

    // Takes the subclass marker (100); without it the filer's error is set.
    bool enter(const wchar_t* subclass);
    // Takes the marker when it comes next; false, and nothing read, if not.
    bool enterIfPresent(const wchar_t* subclass);
    // The next group of the subclass; false at a subclass marker, extended
    // data, the end of the record or after stop().
    bool next(ResItem& item);
    // Leaves the group just read for the next reader and ends the subclass.
    void stop();
    // A group of the subclass that its class does not read: kept on the
    // object when the filer keeps such groups, else as stop().
    void keep();
    // Takes a normal (group 210); a zero vector fails the read.
    void readNormal(const ResItem& item, AcGeVector3d& normal);
    // For readers of their own loop: keeps the group just read when it is
    // one the subclass does not know (not a marker, extended data or the
    // end) and the filer keeps such groups; false when the caller stops.
    static bool KeepUnknown(AcDbDxfFiler* filer, const ResItem& item, const wchar_t* subclass);
    // Records an unusable value of the group just read.
    void fail(const ResItem& item, const wchar_t* what);
    // The database being read into; null for a filer without one.
    AcDbDatabase* database() const { return m_filer->database(); }
    // eOk unless reading failed.
    Acad::ErrorStatus status() const;

    // Angles are written in degrees. radians() of a group written with
    // degrees() gives back the very value, and degrees() of what radians()
    // read gives back the group, so a file read and written again keeps its
    // angles.
    static double degrees(double radians);
    static double radians(const ResItem& item);

    // Records are referred to by name in DXF: the name of a record, empty
    // for a null or unusable id; the record of a name in the table with
    // the id (null when there is none).
    static CString recordName(AcDbObjectId recordId);
    // Whether a record name read from a file is taken: other programs write
    // names with characters the platform refuses in new names (only an
    // empty name, one with a control character or one too long is not).
    static bool IsReadableName(const CString& name);
    static AcDbObjectId recordId(AcDbObjectId tableId, const CString& name);

private:
    AcDbDxfFiler* m_filer;
    const wchar_t* m_subclass = L"";
    bool m_stopped = false;
};
