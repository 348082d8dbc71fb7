#include "DrawnOverlay.h"

#include "ModelSpace.h"

#include "arx/db/AcDbEntity.h"
#include "hooks/WorldDrawRecorder.h"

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

std::string DrawnOverlay::Text(AcDbDatabase* db)
{
    WorldDrawRecorder drawn;
    ModelSpace::ForEachEntity(db, [&](AcDbEntity& entity) {
        if (!IsHostClass(&entity))
            entity.worldDraw(&drawn);
    });
    return drawn.text();
}
