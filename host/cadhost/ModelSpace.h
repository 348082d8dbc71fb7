#pragma once
// The entities of a drawing's model space, for the host's commands.

#include <functional>

class AcDbDatabase;
class AcDbEntity;

class ModelSpace {
public:
    // Each entity that opens for read, in drawing order, closed afterwards.
    static void ForEachEntity(AcDbDatabase* db, const std::function<void(AcDbEntity&)>& visit);
};
