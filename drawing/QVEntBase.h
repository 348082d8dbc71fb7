#pragma once
// The axis tag of every entity of a drawn grid, and the base of the entity
// builders that write it.
//
// Extended data under the grid's application (its identity):
//   1001 application, 1070 1, 1000 "APPTYPE_AXIS", 1000 text, 1003 layer
// (an older form without the 1070 group is still read, never written), and
// in the entity's extension dictionary the xrecords
//   "VERSION"  90: 1
//   "AXISNUM"  90: kind word, 1000: axis number, 1000: display text.
//
// A builder is constructed, given its tag (SetXDataInfo, SetAxisInfo) and
// Created; a reader is a plain CQVEntBase filled by ReadAll.

#include "arx/AdsTypes.h"
#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"

class AcDbEntity;
class AcDbObject;
struct resbuf;

class CQVEntBase {
public:
    CQVEntBase();

    virtual ~CQVEntBase();
    // Draws the entity into the working database: 0 on success, else the
    // builder's failure status (1001: the entity is not in the drawing).
    virtual int Create();
    virtual int WriteXData(AcDbObjectId id);
    virtual int ReadXData(ads_name ent);
    virtual int ReadXData(AcDbObject* object);
    virtual int ReadXData(AcDbObjectId id);
    virtual int WriteAxisNum(AcDbObjectId id);
    virtual int ReadAll(AcDbObject* object);
    virtual int ReadAll(AcDbObjectId id);
    // The second half of ReadAll alone: kind, number and text from "AXISNUM"
    // (left as they were when it is missing or damaged); 0 when the object
    // has no extension dictionary to read.
    int ReadAxisNum(AcDbObject* object);
    virtual int ReleaseExtData(AcDbObjectId id);
    virtual int RewriteExtData(AcDbObjectId id);

    int WriteAxisNum(AcDbObjectId id, int kind);

    void SetXDataInfo(const CString& application, const CString& layer, const CString& text);
    void SetAxisNumAndText(const CString& number, const CString& text);
    void SetAxisNum(const CString& number);
    void SetAxisText(const CString& text);
    void SetAxisInfo(int kind, const CString& number, const CString& text);

    CString GetAppName() const { return appName; }
    CString GetAxisNum() const { return axisNum; }
    CString GetAxisText() const { return axisText; }
    CString GetLayer() const { return xdataLayer; }
    bool IsArcAxisLine() const;

    // The 1001 group of the first application whose data holds the 1000 group
    // "APPTYPE_AXIS" (exact case), or null.
    static const resbuf* FindTagChain(const resbuf* chain);
    // Whether the tag chain starting at its 1001 group has the older form
    // (fewer than five groups up to the next application).
    static bool IsOlderTag(const resbuf* tag);
    // A new chain (caller releases it) of the object's data under the
    // application, or null.
    static resbuf* GetXDataOf(const AcDbObject* object, const CString& application);
    // The string of the first group with the code, or an empty string.
    static CString FindGroupText(const resbuf* chain, int code);

    int xdataOn;
    CString appName;
    CString xdataText;
    CString xdataLayer;
    int kindFlags;
    CString axisNum;
    CString axisText;

protected:
    // Appends a new entity to the working database and closes it; when that
    // fails the entity is deleted and the answer is 1001.
    static int AppendNew(AcDbEntity* entity, AcDbObjectId& id);
    // Puts a freshly appended entity on the layer and tags it (the kind form
    // writes the given kind into "AXISNUM"). An entity whose tag cannot be
    // written is erased again: 1001.
    int PlaceAndTag(AcDbObjectId id, const CString& layer);
    int PlaceAndTag(AcDbObjectId id, const CString& layer, int kind);

private:
    int ReadTagChain(const resbuf* tag);
    int ReadAxisNumRecord(AcDbObjectId dictionaryId);
    int AddXrecord(AcDbObjectId dictionaryId, const wchar_t* key, resbuf* contents);
    int RemoveTagRecords(AcDbObjectId dictionaryId, bool& dictionaryEmpty);
    int DiscardUntagged(AcDbObjectId id);
};
