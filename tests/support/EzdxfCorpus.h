#pragma once
// Drawings of another program's flavour, written by the independent reader
// (python3-ezdxf) through tests/tools/ezdxf_corpus.py: see the script.

#include "mfc/String.h"

#include <string>
#include <tuple>
#include <vector>

class EzdxfCorpus {
public:
    using Entry = std::tuple<std::string, std::string, std::string>; // type, layer, handle

    struct Drawing {
        std::string file;                // name in the directory
        std::vector<Entry> entities;     // model space, as the other program wrote it
        std::vector<std::string> tagged; // handles of the entities with the test's axis tag
    };

    // Writes the corpus into the directory; empty when the script failed.
    static std::vector<Drawing> Write(const std::string& directory);
    // Opens a drawing and saves it unchanged; false when that failed.
    static bool Resave(const CString& from, const CString& to);
};
