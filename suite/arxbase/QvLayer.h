#pragma once
// The suite's layer helpers. Without a database they work on the working
// database.

#include "arx/db/AcCmColor.h"
#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"
#include "mfc/StringArray.h"

class AcDbDatabase;

namespace QvLayer {

// Puts the entity on the layer of its own database; 1 on success, 0 when
// the entity cannot be opened for write or its database has no such layer.
int SetLayer(AcDbObjectId entityId, const CString& layerName);
// The same, and the entity takes the colour.
int SetLayer(AcDbObjectId entityId, const CString& layerName, const AcCmColor& color);
// The name of the entity's layer; empty when it cannot be opened.
CString GetEntLayer(AcDbObjectId entityId);
// The layer's id, null when the database (or the name) has none.
AcDbObjectId GetLayerId(AcDbDatabase* db, const CString& layerName);
// Makes the layer exist with the colour and linetype (a null linetype id
// keeps "Continuous"); an existing layer is left as it is unless
// updateExisting is nonzero, then it gets the colour and linetype. 1 with
// id set when the layer exists afterwards; 0 for a null database, a name
// the host refuses or a colour no layer takes (by layer, by block).
int CreateNewLayer(AcDbDatabase* db, const CString& layerName, const AcCmColor& color, AcDbObjectId linetypeId,
                   AcDbObjectId& id, int updateExisting);
// Exactly 1 when the layer of the working database is locked, else 0 (also
// for a missing layer).
int IsLayerLocked(const CString& layerName);
int IsLayerLocked(AcDbDatabase* db, const CString& layerName);

// Locks (state 1), unlocks (0) or flips (-1) each named layer; 1 when every
// layer exists and was set, else 0 (the others are still set).
int LockLayer(const CString& layerName, int state);
int LockLayer(AcDbDatabase* db, const CStringArray& layerNames, int state);
// Gives the layer the colour; 1 when it exists and took it.
int SetLayerColor(const CString& layerName, const AcCmColor& color);
int SetLayerColor(AcDbDatabase* db, const CString& layerName, const AcCmColor& color);
// Makes the layer current; 1 when the database has it.
int SetCurLayer(const CString& layerName);
int SetCurLayer(AcDbDatabase* db, const CString& layerName);
// Appends the ids of model space entities on the layers (names compared
// without regard to case), in drawing order.
int GetObjectsOnLayer(const CString& layerName, AcDbObjectIdArray& ids);
int GetObjectsOnLayer(const CStringArray& layerNames, AcDbDatabase* db, AcDbObjectIdArray& ids);

} // namespace QvLayer
