#include "DrawnOverlay.h"

#include "arx/db/AcDbBlockTableRecordIterator.h"
#include "arx/db/AcDbEntity.h"
#include "arxbase/GUtilDb.h"
#include "hooks/WorldDrawRecorder.h"

#include <memory>

namespace {

// The application name of the classes this host draws and files itself.
constexpr const wchar_t* kHostApplication = L"AutoCAD";

} // namespace

CString DrawnOverlay::PathFor(const CString& drawing)
{
    const int dot = drawing.ReverseFind(L'.');
    const int slash = drawing.ReverseFind(L'/');
    return (dot > slash + 1 ? drawing.Left(dot) : drawing) + L".marks";
}

bool DrawnOverlay::IsHostClass(const AcDbEntity* entity)
{
    return CString(entity->isA()->appName()) == kHostApplication;
}

bool DrawnOverlay::Write(AcDbDatabase* db, const CString& path)
{
    WorldDrawRecorder drawn;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    for (; it && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
            continue;
        if (!IsHostClass(entity))
            entity->worldDraw(&drawn);
        entity->close();
    }
    return drawn.writeTo(path);
}
