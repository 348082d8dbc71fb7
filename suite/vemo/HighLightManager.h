#pragma once
// Highlights entities for as long as it lives.

#include "arx/db/AcDbObjectId.h"

class CHighLightManager {
public:
    CHighLightManager() = default;
    explicit CHighLightManager(AcDbObjectId id);
    explicit CHighLightManager(const AcDbObjectIdArray& ids);
    // Removes the highlight of every entity it was given.
    ~CHighLightManager();
    CHighLightManager(const CHighLightManager&) = delete;
    CHighLightManager& operator=(const CHighLightManager&) = delete;

    void Append(AcDbObjectId id);
    void Append(const AcDbObjectIdArray& ids);

private:
    AcDbObjectIdArray m_ids;
};
