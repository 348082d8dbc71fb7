#pragma once
// What the command-line host tells a document's input-context reactors when
// a drag of objects begins and ends.

#include <vector>

class AcApDocument;
class AcEdInputContextReactor;

class DragEvents {
public:
    static void Begin(AcApDocument* doc);
    static void End(AcApDocument* doc);
    static int ReactorCount(AcApDocument* doc);

private:
    // A copy: a reactor may remove itself while it is told.
    static std::vector<AcEdInputContextReactor*> ReactorsOf(AcApDocument* doc);
};
