#include "arx/db/AcDbBlockTableRecord.h"
#include "arx/db/AcDbCurve.h"
#include "arx/db/AcDbDictionary.h"
#include "arx/db/AcDbLayerTableRecord.h"
#include "arx/db/AcDbXrecord.h"
#include "arx/rx/AcRxDictionary.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RxProbe : public AcDbEntity {
public:
    static AcRxClass* desc() { return AcRxClass::cast(acrxClassDictionary->at(L"RxProbe")); }
    AcRxClass* isA() const override { return desc(); }
    static AcRxObject* make() { return new RxProbe(); }
};

class RxProbeChild : public RxProbe {
public:
    static AcRxClass* desc() { return AcRxClass::cast(acrxClassDictionary->at(L"RxProbeChild")); }
    AcRxClass* isA() const override { return desc(); }
};

TEST(DbRxClass, BuiltInClassesKnowTheirLineage)
{
    struct Case {
        AcRxClass* cls;
        AcRxClass* ancestor;
        bool derived;
    };
    const Case cases[] = {
        {AcDbLayerTableRecord::desc(), AcDbSymbolTableRecord::desc(), true},
        {AcDbLayerTableRecord::desc(), AcDbObject::desc(), true},
        {AcDbLayerTableRecord::desc(), AcRxObject::desc(), true},
        {AcDbCurve::desc(), AcDbEntity::desc(), true},
        {AcDbEntity::desc(), AcDbCurve::desc(), false},
        {AcDbXrecord::desc(), AcDbDictionary::desc(), false},
        {AcDbDictionary::desc(), AcDbDictionary::desc(), true},
        {AcDbDictionary::desc(), nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cls->isDerivedFrom(c.ancestor), c.derived) << c.cls->name();
}

TEST(DbRxClass, CastAnswersNullForAnotherClass)
{
    std::unique_ptr<AcDbObject> record(new AcDbLayerTableRecord());
    EXPECT_EQ(record->isA(), AcDbLayerTableRecord::desc());
    EXPECT_TRUE(record->isKindOf(AcDbSymbolTableRecord::desc()));
    EXPECT_NE(AcDbSymbolTableRecord::cast(record.get()), nullptr);
    EXPECT_EQ(AcDbEntity::cast(record.get()), nullptr);
    EXPECT_EQ(AcDbEntity::cast(nullptr), nullptr);
}

TEST(DbRxClass, ClassesAreFoundByNameAndDxfName)
{
    EXPECT_EQ(AcRxClass::cast(acrxClassDictionary->at(L"AcDbDictionary")), AcDbDictionary::desc());
    EXPECT_EQ(acrxClassDictionary->at(L"NoSuchClass"), nullptr);
    EXPECT_EQ(acrxFindClassByDxfName(L"NoSuchDxfName"), nullptr);
    EXPECT_EQ(acrxFindClassByDxfName(nullptr), nullptr);
}

TEST(DbRxClass, CustomClassRegistersWithPseudoConstructorAndUnregisters)
{
    AcRxClass* cls = newAcRxClass(L"RxProbe", L"AcDbEntity", 29, 63, 1, &RxProbe::make, L"RXPROBE", L"Kestrum");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(RxProbe::desc(), cls);
    EXPECT_EQ(cls->myParent(), AcDbEntity::desc());
    EXPECT_EQ(cls->dwgVersion(), 29);
    EXPECT_EQ(cls->maintenanceVersion(), 63);
    EXPECT_EQ(cls->proxyFlags(), 1);
    EXPECT_STREQ(cls->dxfName(), L"RXPROBE");
    EXPECT_STREQ(cls->appName(), L"Kestrum");
    EXPECT_EQ(acrxFindClassByDxfName(L"rxprobe"), cls);

    // A second registration of the name answers the class kept.
    EXPECT_EQ(newAcRxClass(L"RxProbe", L"AcDbEntity"), cls);

    std::unique_ptr<AcRxObject> made(cls->create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), cls);
    EXPECT_TRUE(made->isKindOf(AcDbEntity::desc()));

    AcRxClass* child = newAcRxClass(L"RxProbeChild", L"RxProbe");
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isDerivedFrom(cls));
    EXPECT_EQ(child->create(), nullptr); // no pseudo-constructor

    deleteAcRxClass(child);
    deleteAcRxClass(cls);
    EXPECT_EQ(acrxClassDictionary->at(L"RxProbe"), nullptr);
    EXPECT_EQ(acrxFindClassByDxfName(L"RXPROBE"), nullptr);
}

TEST(DbRxClassDeathTest, UnknownParentEndsTheHost)
{
    EXPECT_DEATH(newAcRxClass(L"RxOrphan", L"NoSuchParent"), "not registered");
}

TEST(DbRxClass, CloneCopiesThroughTheFiler)
{
    AcDbLayerTableRecord layer;
    layer.setName(L"墙");
    layer.setIsLocked(true);
    std::unique_ptr<AcDbLayerTableRecord> copy(AcDbLayerTableRecord::cast(layer.clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), CString(L"墙"));
    EXPECT_TRUE(copy->isLocked());
    EXPECT_TRUE(copy->isWriteEnabled());
}

} // namespace
