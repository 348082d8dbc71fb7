#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbDictionaryIterator.h"
#include "arx/db/AcDbEntity.h"
#include "arx/db/AcDbXrecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class DictProbe : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(DictProbe)
};

} // namespace

ACRX_DXF_DEFINE_MEMBERS(DictProbe, AcDbEntity, 0, 0, 0, DICTPROBE, QvTest)

namespace {

using Chain = std::unique_ptr<resbuf, int (*)(resbuf*)>;
Chain chain(resbuf* rb) { return Chain(rb, acutRelRb); }

class DbDictionary : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* probe = new DictProbe();
        ASSERT_EQ(space->appendAcDbEntity(entityId, probe), Acad::eOk);
        probe->close();
        space->close();
    }

    // Adds an xrecord with one 90 group under the key of the dictionary.
    void putRecord(AcDbObjectId dictId, const wchar_t* key, int value, AcDbObjectId* recordId = nullptr)
    {
        AcDbDictionary* dict = nullptr;
        ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbXrecord();
        AcDbObjectId id;
        ASSERT_EQ(dict->setAt(key, record, id), Acad::eOk);
        dict->close();
        Chain data = chain(acutBuildList(90, value, 0));
        ASSERT_EQ(record->setFromRbChain(*data), Acad::eOk);
        record->close();
        if (recordId != nullptr)
            *recordId = id;
    }

    int readRecord(AcDbObjectId dictId, const wchar_t* key)
    {
        AcDbDictionary* dict = nullptr;
        if (acdbOpenObject(dict, dictId, AcDb::kForRead) != Acad::eOk)
            return -1;
        AcDbXrecord* record = nullptr;
        const Acad::ErrorStatus status = dict->getAt(key, record, AcDb::kForRead);
        dict->close();
        if (status != Acad::eOk)
            return -1;
        resbuf* rb = nullptr;
        record->rbChain(&rb);
        record->close();
        Chain data = chain(rb);
        return data != nullptr && data->restype == 90 ? data->resval.rlong : -1;
    }

    AcDbObjectId extensionDictionaryOf(AcDbObjectId id)
    {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
        object->createExtensionDictionary();
        const AcDbObjectId dictId = object->extensionDictionary();
        object->close();
        return dictId;
    }

    AcDbDatabase db;
    AcDbObjectId entityId;
};

TEST_F(DbDictionary, SetAtReplacesAnEntryAndErasesTheOldObject)
{
    const AcDbObjectId dictId = extensionDictionaryOf(entityId);
    AcDbObjectId first, second;
    putRecord(dictId, L"VERSION", 1, &first);
    putRecord(dictId, L"version", 2, &second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.isErased());
    EXPECT_EQ(readRecord(dictId, L"VERSION"), 2);

    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(dict->numEntries(), 1);
    CString key;
    EXPECT_EQ(dict->nameAt(second, key), Acad::eOk);
    EXPECT_EQ(key, CString(L"version"));
    AcDbObjectId missing;
    EXPECT_EQ(dict->getAt(L"AXISNUM", missing), Acad::eKeyNotFound);
    dict->close();
}

TEST_F(DbDictionary, RemoveKeepsTheObjectWithoutOwner)
{
    const AcDbObjectId dictId = extensionDictionaryOf(entityId);
    AcDbObjectId recordId;
    putRecord(dictId, L"AXISNUM", 7, &recordId);
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId removed;
    EXPECT_EQ(dict->remove(L"axisnum", removed), Acad::eOk);
    EXPECT_EQ(removed, recordId);
    EXPECT_EQ(dict->remove(L"axisnum"), Acad::eKeyNotFound);
    dict->close();
    EXPECT_TRUE(recordId.isValid());
    EXPECT_FALSE(recordId.isErased());
}

TEST_F(DbDictionary, IteratorsWalkSortedOrInInsertionOrder)
{
    const AcDbObjectId dictId = extensionDictionaryOf(entityId);
    for (const wchar_t* key : {L"b", L"C", L"a"})
        putRecord(dictId, key, 1);
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
    const std::pair<AcRx::DictIterType, std::vector<CString>> cases[] = {
        {AcRx::kDictSorted, {L"a", L"b", L"C"}},
        {AcRx::kDictCollated, {L"b", L"C", L"a"}},
    };
    for (const auto& [type, expected] : cases) {
        std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator(type));
        std::vector<CString> keys;
        for (; !it->done(); it->next())
            keys.push_back(it->name());
        EXPECT_EQ(keys, expected);
    }
    dict->close();
}

TEST_F(DbDictionary, CreateExtensionDictionaryKeepsAnExistingOne)
{
    const AcDbObjectId dictId = extensionDictionaryOf(entityId);
    putRecord(dictId, L"VERSION", 1);
    EXPECT_EQ(extensionDictionaryOf(entityId), dictId);
    EXPECT_EQ(readRecord(dictId, L"VERSION"), 1);

    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, entityId, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(object->createExtensionDictionary(), Acad::eAlreadyInDb);
    EXPECT_EQ(object->releaseExtensionDictionary(), Acad::eContainerNotEmpty);
    EXPECT_EQ(object->extensionDictionary(), dictId);
    object->close();

    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    dict->remove(L"VERSION");
    dict->close();
    ASSERT_EQ(acdbOpenObject(object, entityId, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(object->releaseExtensionDictionary(), Acad::eOk);
    EXPECT_TRUE(object->extensionDictionary().isNull());
    object->close();
    EXPECT_TRUE(dictId.isErased());
}

TEST_F(DbDictionary, ReleaseNeedsAWriteOpen)
{
    extensionDictionaryOf(entityId);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, entityId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(object->createExtensionDictionary(), Acad::eNotOpenForWrite);
    EXPECT_EQ(object->releaseExtensionDictionary(), Acad::eNotOpenForWrite);
    object->close();
}

TEST_F(DbDictionary, CloneGetsItsOwnDeepCopyOfTheExtensionDictionary)
{
    const AcDbObjectId dictId = extensionDictionaryOf(entityId);
    putRecord(dictId, L"AXISNUM", 1537);

    AcDbEntity* source = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(source, entityId, AcDb::kForRead), Acad::eOk);
    auto* copy = AcDbEntity::cast(source->clone());
    source->close();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->extensionDictionary().isNull()); // held until the copy is added

    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId copyId;
    ASSERT_EQ(space->appendAcDbEntity(copyId, copy), Acad::eOk);
    space->close();
    const AcDbObjectId copyDict = copy->extensionDictionary();
    copy->close();
    ASSERT_TRUE(copyDict.isValid());
    EXPECT_NE(copyDict, dictId);
    EXPECT_EQ(readRecord(copyDict, L"AXISNUM"), 1537);

    putRecord(copyDict, L"AXISNUM", 6145);
    EXPECT_EQ(readRecord(copyDict, L"AXISNUM"), 6145);
    EXPECT_EQ(readRecord(dictId, L"AXISNUM"), 1537);

    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, copyDict, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(dict->ownerId(), copyId);
    dict->close();
}

TEST_F(DbDictionary, CopyIntoAnotherDatabaseTakesTheDictionaryAlong)
{
    const AcDbObjectId dictId = extensionDictionaryOf(entityId);
    putRecord(dictId, L"VERSION", 1);
    AcDbEntity* source = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(source, entityId, AcDb::kForRead), Acad::eOk);
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(source->clone()));
    source->close();

    AcDbDatabase other;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, other.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(copy.get()), Acad::eOk);
    space->close();
    AcDbEntity* added = copy.release();
    EXPECT_EQ(added->database(), &other);
    EXPECT_EQ(added->layerId(), other.clayer());
    const AcDbObjectId otherDict = added->extensionDictionary();
    added->close();
    EXPECT_EQ(otherDict.database(), &other);
    EXPECT_EQ(readRecord(otherDict, L"VERSION"), 1);
}

TEST_F(DbDictionary, XrecordKeepsItsChain)
{
    auto record = std::make_unique<AcDbXrecord>();
    const ads_point at = {1.0, 2.0, 3.0};
    Chain data = chain(acutBuildList(90, 1, 1000, L"A-1", 1000, L"轴号", 10, at, 40, 2.5, 0));
    ASSERT_EQ(record->setFromRbChain(*data), Acad::eOk);
    resbuf* rb = nullptr;
    ASSERT_EQ(record->rbChain(&rb), Acad::eOk);
    Chain back = chain(rb);
    EXPECT_EQ(ResItemList(back.get()), ResItemList(data.get()));

    Chain bad = chain(acutBuildList(90, 1, 1001, L"APP", 0));
    EXPECT_EQ(record->setFromRbChain(*bad), Acad::eInvalidResBuf);
    EXPECT_EQ(record->items(), ResItemList(data.get()));
}

} // namespace
