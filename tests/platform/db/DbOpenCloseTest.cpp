#include "arx/db/AcDbBlockTable.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDatabaseReactor.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbLayerTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An entity that can refuse to be erased.
class OpenProbe : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(OpenProbe)

public:
    bool refuseErase = false;

protected:
    Acad::ErrorStatus subErase(bool erasing) override
    {
        return refuseErase ? Acad::eCannotBeErasedByCaller : AcDbEntity::subErase(erasing);
    }
};

} // namespace

ACRX_DXF_DEFINE_MEMBERS(OpenProbe, AcDbEntity, 0, 0, 0, OPENPROBE, QvTest)

namespace {

class DbOpenClose : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* probe = new OpenProbe();
        ASSERT_EQ(space->appendAcDbEntity(id, probe), Acad::eOk);
        probe->close();
        space->close();
    }

    AcDbObjectId addLayer(const wchar_t* name, bool locked)
    {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(name);
        layer->setIsLocked(locked);
        AcDbObjectId layerId;
        EXPECT_EQ(table->add(layerId, layer), Acad::eOk);
        layer->close();
        table->close();
        return layerId;
    }

    AcDbDatabase db;
    AcDbObjectId id;
};

TEST_F(DbOpenClose, OpenModesFollowTheHostRules)
{
    struct Case {
        const char* what;
        AcDb::OpenMode first;
        AcDb::OpenMode second;
        Acad::ErrorStatus expected;
    };
    const Case cases[] = {
        {"two readers", AcDb::kForRead, AcDb::kForRead, Acad::eOk},
        {"write while written", AcDb::kForWrite, AcDb::kForWrite, Acad::eWasOpenForWrite},
        {"read while written", AcDb::kForWrite, AcDb::kForRead, Acad::eWasOpenForWrite},
        {"write while read", AcDb::kForRead, AcDb::kForWrite, Acad::eWasOpenForRead},
    };
    for (const Case& c : cases) {
        AcDbObject* first = nullptr;
        AcDbObject* second = nullptr;
        ASSERT_EQ(acdbOpenObject(first, id, c.first), Acad::eOk) << c.what;
        EXPECT_EQ(acdbOpenObject(second, id, c.second), c.expected) << c.what;
        if (second != nullptr)
            second->close();
        first->close();
        // Everything closed: a write open succeeds again.
        AcDbObject* again = nullptr;
        ASSERT_EQ(acdbOpenObject(again, id, AcDb::kForWrite), Acad::eOk) << c.what;
        again->close();
    }
}

TEST_F(DbOpenClose, IdsThatNameNothingDoNotOpen)
{
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
    AcDbObjectId stale;
    {
        AcDbDatabase other;
        stale = other.modelSpaceId();
        EXPECT_TRUE(stale.isValid());
    }
    EXPECT_FALSE(stale.isValid());
    EXPECT_EQ(stale.database(), nullptr);
    EXPECT_EQ(acdbOpenObject(object, stale, AcDb::kForRead), Acad::ePermanentlyErased);
    EXPECT_EQ(object, nullptr);
}

TEST_F(DbOpenClose, ErasedObjectsOpenOnlyWithTheFlag)
{
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(entity->erase(), Acad::eOk);
    EXPECT_EQ(entity->erase(), Acad::eWasErased);
    entity->close();
    EXPECT_TRUE(id.isErased());
    EXPECT_TRUE(id.isValid());

    entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eWasErased);
    EXPECT_EQ(entity, nullptr);
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(entity->erase(false), Acad::eOk);
    entity->close();
    EXPECT_FALSE(id.isErased());
}

TEST_F(DbOpenClose, SubEraseCanRefuse)
{
    OpenProbe* probe = nullptr;
    ASSERT_EQ(acdbOpenObject(probe, id, AcDb::kForWrite), Acad::eOk);
    probe->refuseErase = true;
    EXPECT_EQ(probe->erase(), Acad::eCannotBeErasedByCaller);
    EXPECT_FALSE(probe->isErased());
    probe->close();

    AcDbObject* reader = nullptr;
    ASSERT_EQ(acdbOpenObject(reader, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(reader->erase(), Acad::eNotOpenForWrite);
    reader->close();
}

TEST_F(DbOpenClose, EntityOnLockedLayerRefusesWriteOpen)
{
    const AcDbObjectId locked = addLayer(L"QV_轴网", true);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->setLayer(locked), Acad::eOk);
    entity->close();

    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOnLockedLayer);
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->upgradeOpen(), Acad::eOnLockedLayer);
    EXPECT_EQ(entity->layer(), CString(L"QV_轴网"));
    entity->close();

    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, locked, AcDb::kForWrite), Acad::eOk);
    layer->setIsLocked(false);
    layer->close();
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->close();
}

TEST_F(DbOpenClose, UpgradeNeedsTheOnlyReader)
{
    AcDbObject* a = nullptr;
    AcDbObject* b = nullptr;
    ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(a->upgradeOpen(), Acad::eHadMultipleReaders);
    b->close();
    EXPECT_EQ(a->upgradeOpen(), Acad::eOk);
    EXPECT_TRUE(a->isWriteEnabled());
    EXPECT_EQ(a->upgradeOpen(), Acad::eWasOpenForWrite);
    EXPECT_EQ(a->downgradeOpen(), Acad::eOk);
    EXPECT_FALSE(a->isWriteEnabled());
    a->close();
    EXPECT_EQ(a->close(), Acad::eInvalidOpenState);
}

TEST_F(DbOpenClose, TypedOpenOfAnotherClassIsRefusedAndClosed)
{
    AcDbLayerTableRecord* layer = nullptr;
    EXPECT_EQ(acdbOpenObject(layer, id, AcDb::kForWrite), Acad::eNotThatKindOfClass);
    EXPECT_EQ(layer, nullptr);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->close();
}

TEST_F(DbOpenClose, EntityNamesConvertToIdsAndBack)
{
    ads_name name = {0, 0};
    ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
    AcDbObjectId back;
    ASSERT_EQ(acdbGetObjectId(back, name), Acad::eOk);
    EXPECT_EQ(back, id);

    const ads_name unknown = {123456789, 0};
    EXPECT_EQ(acdbGetObjectId(back, unknown), Acad::eInvalidAdsName);
    const ads_name none = {0, 0};
    EXPECT_EQ(acdbGetObjectId(back, none), Acad::eInvalidAdsName);
    // A name whose second half is set is no entity name (selection sets are).
    const ads_name notAnEntity = {name[0], 1};
    EXPECT_EQ(acdbGetObjectId(back, notAnEntity), Acad::eInvalidAdsName);
    EXPECT_EQ(acdbGetAdsName(name, AcDbObjectId()), Acad::eNullObjectId);
}

TEST_F(DbOpenClose, HandlesAreUniqueAndBelowTheSeed)
{
    std::vector<Adesk::UInt64> handles;
    db.forEachObject([&](AcDbObjectId each) { handles.push_back(each.handle().value()); });
    ASSERT_FALSE(handles.empty());
    for (std::size_t i = 1; i < handles.size(); ++i)
        EXPECT_LT(handles[i - 1], handles[i]);
    EXPECT_GT(db.handseed().value(), handles.back());

    AcDbObjectId found;
    ASSERT_EQ(db.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
    EXPECT_EQ(found, id);
    EXPECT_EQ(db.getAcDbObjectId(found, false, db.handseed()), Acad::eUnknownHandle);
}

// Handles far apart: a huge one as a file may hold, one above the flat
// range that the range later grows over, and many below it.
TEST_F(DbOpenClose, HandlesFarApartAreFoundAndWalkedInOrder)
{
    const Adesk::UInt64 huge = 0x7FFFFFFFFFFFFF00ULL;
    std::vector<Adesk::UInt64> given = {huge, 5000};
    for (Adesk::UInt64 h = 1000; h < 4000; ++h)
        given.push_back(h);
    std::vector<AcDbObjectId> ids;
    for (const Adesk::UInt64 h : given) {
        AcDbObjectId added;
        auto* probe = new OpenProbe();
        ASSERT_EQ(db.addAcDbObjectWithHandle(added, probe, AcDbHandle(h)), Acad::eOk) << h;
        probe->close();
        ids.push_back(added);
    }
    AcDbObjectId taken;
    auto* again = new OpenProbe();
    EXPECT_EQ(db.addAcDbObjectWithHandle(taken, again, AcDbHandle(5000)), Acad::eHandleInUse);
    delete again;
    for (std::size_t i = 0; i < given.size(); ++i) {
        AcDbObjectId found;
        ASSERT_EQ(db.getAcDbObjectId(found, false, AcDbHandle(given[i])), Acad::eOk) << given[i];
        EXPECT_EQ(found, ids[i]);
    }
    AcDbObjectId none;
    EXPECT_EQ(db.getAcDbObjectId(none, false, AcDbHandle(huge - 1)), Acad::eUnknownHandle);
    EXPECT_EQ(db.getAcDbObjectId(none, false, AcDbHandle(4500)), Acad::eUnknownHandle);

    AcDbObjectId next;
    auto* last = new OpenProbe();
    ASSERT_EQ(db.addAcDbObject(next, last), Acad::eOk);
    last->close();
    EXPECT_EQ(next.handle().value(), huge + 1);

    std::vector<Adesk::UInt64> walked;
    db.forEachObject([&](AcDbObjectId each) { walked.push_back(each.handle().value()); });
    for (std::size_t i = 1; i < walked.size(); ++i)
        EXPECT_LT(walked[i - 1], walked[i]);
    EXPECT_EQ(walked.back(), huge + 1);
    EXPECT_EQ(db.handseed().value(), huge + 2);
}

class Recorder : public AcDbDatabaseReactor {
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override
    {
        events.push_back({'A', object->objectId()});
    }
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override
    {
        events.push_back({'M', object->objectId()});
    }
    void objectErased(const AcDbDatabase*, const AcDbObject* object, bool erased) override
    {
        events.push_back({erased ? 'E' : 'U', object->objectId()});
    }
    std::vector<std::pair<char, AcDbObjectId>> events;
};

TEST_F(DbOpenClose, ReactorsHearOfChangesWhenTheObjectCloses)
{
    Recorder recorder;
    db.addReactor(&recorder);

    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* probe = new OpenProbe();
    AcDbObjectId added;
    ASSERT_EQ(space->appendAcDbEntity(added, probe), Acad::eOk);
    space->close();
    probe->setColorIndex(1);
    EXPECT_TRUE(recorder.events.empty() || recorder.events.back().second != added);
    probe->close();
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.back(), std::make_pair('A', added));

    recorder.events.clear();
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, added, AcDb::kForWrite), Acad::eOk);
    entity->close(); // unchanged: nothing to tell
    EXPECT_TRUE(recorder.events.empty());
    ASSERT_EQ(acdbOpenAcDbEntity(entity, added, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    EXPECT_TRUE(recorder.events.empty());
    entity->close();
    const std::vector<std::pair<char, AcDbObjectId>> expected = {{'M', added}, {'E', added}};
    EXPECT_EQ(recorder.events, expected);
    db.removeReactor(&recorder);
}

} // namespace
