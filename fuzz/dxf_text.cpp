// The DXF text reader: a text either reads, and then writes, reads back and
// writes again the same text, or fails with a message that names the file
// (and a line, where it applies) and leaves the target as it was.

#include "support/DxfMutator.h"
#include "support/FuzzCheck.h"
#include "support/FuzzMutate.h"

#include "arx/db/AcDbDatabase.h"
#include "arx/db/AcDbLine.h"
#include "arx/dxf/DxfFile.h"

namespace {

std::string written(AcDbDatabase& db)
{
    std::string text;
    CString message;
    FuzzCheck(DxfFile::WriteText(&db, text, &message) == Acad::eOk, "a drawing read writes", message);
    return text;
}

// A drawing of one line, read into when a text fails.
struct Target {
    AcDbDatabase db;
    std::string text;
    Target() { text = written(db); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzQuiet();
    static Target target;
    static unsigned failures = 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CString message;
    AcDbDatabase read(false, true);
    if (DxfFile::ReadText(&read, text, L"fuzz.dxf", &message) != Acad::eOk) {
        // A file refused as a whole (binary DXF, DWG) has no line to name.
        FuzzCheck(message.Find(L"fuzz.dxf, line ") == 0 || message.Find(L"fuzz.dxf: ") == 0,
                  "a failed read names the file and the line", message);
        if (++failures % 16 == 0) {
            FuzzCheck(DxfFile::ReadText(&target.db, text, L"fuzz.dxf") != Acad::eOk, "a failed read fails again");
            FuzzCheck(written(target.db) == target.text, "a failed read leaves the target as it was");
        }
        FuzzQuiet();
        return 0;
    }
    const std::string once = written(read);
    AcDbDatabase back(false, true);
    FuzzCheck(DxfFile::ReadText(&back, once, L"once.dxf", &message) == Acad::eOk, "a written drawing reads back",
              message);
    FuzzCheck(written(back) == once, "a drawing read back writes the same text", once);
    FuzzQuiet();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    return FuzzMutateWith<DxfMutator>(data, size, maxSize, seed);
}
