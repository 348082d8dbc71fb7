#pragma once
// The changes to the axis lines that floating symbols read from: one watch
// per database, made on first use, counts the notified changes of each
// watched line, so that a symbol can keep what it read from its line until
// the line changes. A change to an object the line owns (its extension
// dictionary and the records in it) counts as the line's. A watch ends
// with its database or with DetachAll (the module's unload).

#include "arx/db/AcDbDatabaseReactor.h"
#include "arx/db/AcDbObjectId.h"

#include <cstdint>
#include <unordered_map>

class CAmLineChanges : public AcDbDatabaseReactor {
public:
    // What a symbol keeps beside what it read: the watch, the line's count
    // in it and the count then.
    struct Stamp {
        std::uint64_t watch = 0; // 0: none
        const std::uint32_t* changes = nullptr;
        std::uint32_t seen = 0;
    };

    // The watch of the database, attached when there is none yet.
    static CAmLineChanges& Of(AcDbDatabase* database);
    static void DetachAll();

    // The line's stamp now; the line is watched from here on.
    Stamp Watch(AcDbObjectId line);
    // Whether the line of a stamp of this watch is unchanged since.
    bool IsCurrent(const Stamp& stamp) const { return stamp.watch == m_watch && *stamp.changes == stamp.seen; }

    void objectAppended(const AcDbDatabase* database, const AcDbObject* object) override;
    void objectModified(const AcDbDatabase* database, const AcDbObject* object) override;
    void objectErased(const AcDbDatabase* database, const AcDbObject* object, bool erased) override;
    void goodbye(const AcDbDatabase* database) override;

    ~CAmLineChanges() override;
    CAmLineChanges(const CAmLineChanges&) = delete;
    CAmLineChanges& operator=(const CAmLineChanges&) = delete;

private:
    explicit CAmLineChanges(AcDbDatabase* database);
    // Counts a change of the object for it, its owner and its owner's owner.
    void Count(const AcDbObject* object);
    void CountFor(const AcDbObjectId& id);

    AcDbDatabase* m_database;
    std::uint64_t m_watch;
    std::unordered_map<const AcDbStub*, std::uint32_t> m_changes;
};
