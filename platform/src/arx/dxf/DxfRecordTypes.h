#pragma once
// The DXF record types of the database's classes: the name an object is
// written under, the object a record of the file makes, and whether a type
// is the format's own (no CLASS entry) or a class an application added.

#include "arx/db/AcDbObjectId.h"
#include "arx/db/detail/ProxyClassEntry.h"
#include "mfc/String.h"

#include <vector>

class AcDbDatabase;
class AcDbObject;
class AcRxClass;

class DxfRecordTypes {
public:
    // The record type of an object; empty for a class the format cannot name.
    static CString NameOf(const AcDbObject* object);
    static CString NameOf(const AcRxClass* objectClass);
    // For a proxy: the record type and the CLASSES entry of the file it was
    // read from; false for any other object.
    static bool ProxyClass(const AcDbObject* object, ProxyClassEntry& entry);
    // A new, empty object for a record of the type (DIMENSION: by its
    // dimension type); null for a type no registered class reads.
    static AcDbObject* Create(const CString& type, int dimensionType);
    // The class of a record type other than DIMENSION (null when none), and
    // a new object of a class (null for none or one that is no AcDbObject).
    static const AcRxClass* ClassOf(const CString& type);
    static AcDbObject* CreateOf(const AcRxClass* objectClass);
    // Whether the format defines the type itself.
    static bool IsBuiltIn(const CString& type);

    struct Table {
        const char* name;                         // the TABLE's group 2, also its records' type
        AcDbObjectId (AcDbDatabase::*id)() const; // the database's table
    };
    // The nine symbol tables in the order of the TABLES section.
    static const std::vector<Table>& Tables();
};
