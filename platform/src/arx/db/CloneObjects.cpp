#include "arx/db/CloneObjects.h"

#include "arx/db/AcDbIdMapping.h"
#include "arx/db/AcDbObject.h"
#include "arx/db/CloneReferences.h"

#include <vector>

CloneObjects::CloneObjects(AcDbDatabase* source, AcDbIdMapping& mapping, bool intoOtherDatabase)
    : m_source(source),
      m_mapping(mapping),
      m_intoOther(intoOtherDatabase)
{
}

Acad::ErrorStatus CloneObjects::check(const AcDbObjectIdArray& objectIds, AcDbObjectId ownerId) const
{
    if (!ownerId.isValid())
        return Acad::eNullObjectId;
    if ((ownerId.database() != m_source) == !m_intoOther)
        return Acad::eWrongDatabase;
    for (int i = 0; i < objectIds.length(); ++i) {
        if (!objectIds[i].isValid())
            return Acad::eNullObjectId;
        if (objectIds[i].database() != m_source)
            return Acad::eWrongDatabase;
    }
    return Acad::eOk;
}

Acad::ErrorStatus CloneObjects::run(const AcDbObjectIdArray& objectIds, AcDbObjectId ownerId)
{
    Acad::ErrorStatus status = check(objectIds, ownerId);
    if (status != Acad::eOk)
        return status;
    m_mapping.setOrigDb(m_source);
    m_mapping.setDestDb(ownerId.database());
    m_mapping.setDeepCloneContext(m_intoOther ? AcDb::kDcWblkObjects : AcDb::kDcObjects);
    if (!m_intoOther)
        m_mapping.setDuplicateRecordCloning(AcDb::kDrcNotApplicable);
    AcDbObject* owner = nullptr;
    status = acdbOpenObject(owner, ownerId, AcDb::kForWrite);
    if (status != Acad::eOk)
        return status;
    std::vector<AcDbObject*> clones;
    for (int i = 0; i < objectIds.length(); ++i) {
        AcDbObject* source = nullptr;
        Acad::ErrorStatus one = acdbOpenObject(source, objectIds[i], AcDb::kForRead);
        AcDbObject* clone = nullptr;
        if (one == Acad::eOk) {
            one =
                m_intoOther ? source->wblockClone(owner, clone, m_mapping) : source->deepClone(owner, clone, m_mapping);
            source->close();
        }
        if (clone != nullptr)
            clones.push_back(clone);
        if (one != Acad::eOk && status == Acad::eOk)
            status = one;
    }
    for (AcDbObject* clone : clones)
        CloneReferences::translate(clone, m_mapping, m_intoOther);
    for (AcDbObject* clone : clones)
        clone->close();
    owner->close();
    return status;
}
