// CAxisExport: creating grids and adding entities to them.

#include "query/AxisExport.h"

#include "drawing/QVAxis.h"

int CAxisExport::CreateAxis(CAxisXML* definition, AcGePoint3d insertion)
{
    if (definition == nullptr)
        return 0;
    CQVAxis drawer(definition);
    drawer.SetInsertPoint(insertion);
    AcDbObjectIdArray drawn;
    return drawer.DrawGrid(drawn, 0);
}

CString CAxisExport::CreateAxis(AcDbDatabase* db)
{
    if (db == nullptr)
        return CString();
    CQVAxis drawer;
    drawer.CreateGridLayers(db);
    return drawer.NewGridId();
}
