#pragma once
// Walks the open documents in the order they were opened.

#include <vector>

class AcApDocument;

class AcApDocumentIterator {
public:
    explicit AcApDocumentIterator(std::vector<AcApDocument*> documents) : m_documents(std::move(documents)) {}

    bool done() const { return m_index >= m_documents.size(); }
    void step() { ++m_index; }
    AcApDocument* document() const { return done() ? nullptr : m_documents[m_index]; }

private:
    std::vector<AcApDocument*> m_documents;
    std::size_t m_index = 0;
};
