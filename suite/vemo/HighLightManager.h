#pragma once
// The suite's scoped highlighting: the entities handed to it stay
// highlighted until it ends or lets them go.

#include "arx/db/AcDbObjectId.h"

class CHighLightManager {
public:
    CHighLightManager() = default;
    explicit CHighLightManager(const AcDbObjectIdArray& ids);
    ~CHighLightManager();
    CHighLightManager(const CHighLightManager&) = delete;
    CHighLightManager& operator=(const CHighLightManager&) = delete;

    // Highlights the entities not held yet.
    void Add(const AcDbObjectIdArray& ids);
    // Removes the highlight of every entity held.
    void Clear();
    const AcDbObjectIdArray& Held() const { return m_ids; }

private:
    AcDbObjectIdArray m_ids;
};
