#pragma once
// One record of type T per open document, made on first use and dropped
// when the host reports the document is about to be destroyed. One static
// object per record type attaches itself to the document manager for the
// life of the module.

#include "arx/doc/AcApDocManager.h"

#include <map>

template <class T>
class AsdkDataManager : public AcApDocManagerReactor {
public:
    AsdkDataManager() { acDocManager->addReactor(this); }
    ~AsdkDataManager() override { acDocManager->removeReactor(this); }
    AsdkDataManager(const AsdkDataManager&) = delete;
    AsdkDataManager& operator=(const AsdkDataManager&) = delete;

    void documentToBeDestroyed(AcApDocument* doc) override { m_dataMap.erase(doc); }

    // The document's record; a fresh one on first use.
    T& docData(AcApDocument* doc) { return m_dataMap[doc]; }
    T& docData() { return docData(acDocManager->curDocument()); }
    bool hasData(AcApDocument* doc) const { return m_dataMap.count(doc) != 0; }
    int dataCount() const { return static_cast<int>(m_dataMap.size()); }

private:
    std::map<AcApDocument*, T> m_dataMap;
};
