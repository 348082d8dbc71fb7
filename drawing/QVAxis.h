#pragma once
// The grid drawer: turns one grid definition into the tagged entities of one
// grid in the working database and places it. It also knows the names of the
// three axis layers, from the project's layer-info table, and serves the rest
// of the module with them: the lock test, the layer filter, the collection of
// axis entities and the appending of an entity to a grid.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

class AcDbDatabase;
class AcDbEntity;
class CAxisXML;
class CAxisXML_Arc;
class CGeAxis;
class CGeAxis_Arc;
class CQVEntBase;
struct resbuf;

class CQVAxis {
public:
    CQVAxis();
    // The definition is not owned; the caller keeps it alive while the drawer is used.
    explicit CQVAxis(CAxisXML* definition);
    virtual ~CQVAxis();

    // Draws the grid into the working database under a new grid identity,
    // rotates it, then moves it to the insertion point when one was set, or
    // else lets the user drag it unless noDrag is nonzero. Appends the ids of
    // all its entities to drawn. 1 when the whole grid was drawn; 0 with
    // nothing left of it (no definition, a kind other than straight or arc,
    // a layer or an entity that could not be made).
    virtual int DrawGrid(AcDbObjectIdArray& drawn, int noDrag);

    CString GetAxisLayer() const;
    CString GetDimLayer() const;
    CString GetAidLayer() const;

    // The dimension, axis and auxiliary layers in the database; 1 when all three exist.
    int CreateGridLayers(AcDbDatabase* db);
    // One layer in the working database; RTNORM when it exists afterwards, else RTERROR.
    int CreateLayer(CString name, int colour, int flag);
    // A new GUID text (36 lower-case characters, no braces) as the grid identity.
    CString NewGridId();
    int SetInsertPoint(const AcGePoint3d& point);

    // The aligned dimensions and number bubbles of one side (kind bit) of an
    // analysed generator. RTNORM, or RTERROR at the first entity not made.
    int BuildLineDimensions(CGeAxis& generator, int kind);
    // The angular dimensions of an arc grid; the int is not used.
    int BuildArcDimensions(CGeAxis& generator, int unused);

    // 1 when the axis or the dimension layer of the working database is locked.
    int IsGridLayerLocked();
    // Fills the caller's resbuf as a one-item filter: layer (group 8) = the
    // axis layer, escaped so that it matches only itself, in a new string that
    // the resbuf functions release (a string the resbuf held before is not).
    void GetLayerFilter(resbuf& filter);
    // Appends the entities of the working database on the axis layer whose
    // axis tag reads, whatever grid they belong to, in creation order.
    // RTNORM when anything lies on the axis layer, else RTERROR.
    int CollectGridEntities(AcDbObjectIdArray& ids);

    // Appends a new entity to the database (the working one when null) as
    // part of a grid and tags it: on the dimension layer (with the line
    // dimension style for a dimension) when dimension is nonzero, on the
    // auxiliary layer for a number or text beginning with "QVA", else on the
    // axis layer; a layer the database lacks is made. 1 on success; an entity
    // that could not be appended is deleted.
    int AppendGridEntity(AcDbEntity* entity, AcDbObjectId& id, const CString& gridId, int kind, const CString& number,
                         const CString& text, int dimension, AcDbDatabase* db);
    int AppendGridEntity(AcDbEntity* entity, CString gridId, int kind, CString number, CString text, int dimension,
                         AcDbDatabase* db);

private:
    CQVAxis(const CQVAxis&) = delete;
    CQVAxis& operator=(const CQVAxis&) = delete;

    void InitLayerNames();
    int MakeLayer(AcDbDatabase* db, const CString& name, int colour, int flag);
    AcDbObjectId FindLinetype(AcDbDatabase* db) const;
    int CreateAxisLayers();

    // The entities of one kind of grid; 0 at the first one not made.
    int DrawStraight(AcGePoint3d& insertPoint, double& degrees);
    int DrawArc(AcGePoint3d& insertPoint, double& degrees);
    // Runs the generator on the axis layer; answers the grid point to be placed.
    AcGePoint3d Analyse(CGeAxis& generator);
    static double ArcRotation(const CAxisXML_Arc& definition, CGeAxis_Arc& generator);
    int DrawStraightAxes(CGeAxis& generator);
    int DrawRadialLines(CGeAxis& generator);
    int DrawArcAxes(CGeAxis& generator);
    // Tags the builder for this grid and creates its entity; 1 on success.
    int CreateTagged(CQVEntBase& builder, const CString& layer, int kind, const CString& number, const CString& text);
    // The entities of the working database tagged with this grid's identity.
    void CollectOwnEntities(AcDbObjectIdArray& ids);
    void Place(const AcDbObjectIdArray& ids, const AcGePoint3d& rotatedInsert, int noDrag);

    int PutOnGridLayer(AcDbEntity* entity, const CString& number, const CString& text, int dimension, AcDbDatabase* db);
    static int IsAidNumber(const CString& number);
    void UseLineDimStyle(AcDbEntity* entity, AcDbDatabase* db);

    CAxisXML* m_pDefinition = nullptr;
    int m_nInsertPointSet = 0;
    AcGePoint3d m_ptInsert;
    CString m_strGridId;
    CString m_strTagText;
    CString m_strAxisLayer;
    CString m_strDimLayer;
    CString m_strAidLayer;
    CString m_strLinetype;
    int m_nColour = 0;
};
