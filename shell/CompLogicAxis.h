#pragma once
// The editing logic of the grid commands: one instance per module. The grid
// drawer and the per-grid maps use its collectors and id filters.

#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"

struct resbuf;

class CCompLogicAxis {
public:
    // The single instance, made on the first call; the module deletes it at unload.
    static CCompLogicAxis* Instance();
    // Deletes the single instance; the next Instance() makes a new one.
    static void DeleteInstance();

    virtual ~CCompLogicAxis();

    // Appends the ids of every entity of the current document that carries
    // extended data of the grid's application. The status of the selection
    // ("X" over the whole drawing) when it found nothing; then ids is unchanged.
    int CollectGridEntities(CString gridId, AcDbObjectIdArray& ids);
    // The same, restricted to the entities on the layer.
    int CollectGridEntitiesOnLayer(CString gridId, CString layer, AcDbObjectIdArray& ids);
    // Removes every id whose axis tag does not read; the others keep their order.
    void KeepAxisEntities(AcDbObjectIdArray& ids);
    // Appends to out, in input order, the ids whose kind word k passes the test
    // against code: "=" k == code, "!=" k != code, "&" a common bit, "^" no
    // common bit; any other operator passes nothing. An untagged id has kind 0.
    // Always RTNORM.
    int FilterByFlags(AcDbObjectIdArray ids, CString op, int code, AcDbObjectIdArray& out);

protected:
    CCompLogicAxis() = default;

private:
    CCompLogicAxis(const CCompLogicAxis&) = delete;
    CCompLogicAxis& operator=(const CCompLogicAxis&) = delete;

    // Selects "X" with the filter and appends the selection's ids.
    int SelectAllInto(resbuf* filter, AcDbObjectIdArray& ids);
    static int KindOf(const AcDbObjectId& id);
    static bool Passes(int kind, const CString& op, int code);

    static CCompLogicAxis* s_instance;
};
