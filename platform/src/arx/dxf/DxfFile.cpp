/*
 * Moves a drawing between a database and DXF text, on disk or in memory, and turns a refusal into
 * an error status with a message. Opening from disk loads the whole file and then takes the same
 * path as opening from memory, which ends in a swap with a scratch database. Saving to disk
 * streams pieces into a replacement file that is committed last. The two database methods at the
 * end reject an empty path, pass the work on and tell the user about a failure.
 */
#include "arx/dxf/DxfFile.h"

#include "arx/AcUt.h"
#include "arx/db/AcDbDatabase.h"
#include "arx/dxf/DxfDatabaseAccess.h"
#include "arx/dxf/DxfError.h"
#include "arx/dxf/DxfFileReader.h"
#include "arx/dxf/DxfFileWriter.h"
#include "hooks/CommandLine.h"
#include "mfc/Exception.h"
#include "win/FileReplacement.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>

namespace {

// Lets an exit set message and status in one expression. A null message pointer means the caller
// wants the status alone.
Acad::ErrorStatus answer(Acad::ErrorStatus status, const CString& text, CString* message)
{
    if (message != nullptr)
        *message = text;
    return status;
}

// false with the system's reason.
bool loadFile(const std::string& path, std::string& text, CString& reason)
{
    // Cleared because a failing stream need not set errno: a stale value would name the wrong
    // reason. A zero left after the failure is told as EIO.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    // For an empty file the insertion sets the fail bit of the output stream, not of the input, so
    // the file passes the test below and loads as empty text.
    if (in)
        all << in.rdbuf();
    if (!in || in.bad()) {
        reason = CString::FromUtf8(std::strerror(errno != 0 ? errno : EIO));
        return false;
    }
    text = all.str();
    return true;
}

} // namespace

Acad::ErrorStatus DxfFile::WriteText(AcDbDatabase* database, std::string& text, CString* message)
{
    DxfFileWriter writer(database);
    if (!writer.write(text))
        return answer(Acad::eFilerError, writer.error(), message);
    return answer(Acad::eOk, CString(), message);
}

// The drawing goes to the temporary file as it is written, so that its text
// is never held whole. A fault of the drawing is told before one of the file:
// when the file fails, the rest of the drawing is still written, to nowhere.
Acad::ErrorStatus DxfFile::Write(AcDbDatabase* database, const CString& path, CString* message)
{
    CFileReplacement file(path);
    bool fileFailed = !file.Begin();
    DxfFileWriter writer(database);
    // The callback always tells the writer to go on. Once fileFailed is set the short circuit
    // skips Append, so the file object is not called again before its error is read.
    const bool written = writer.write([&](std::string_view piece) {
        fileFailed = fileFailed || !file.Append(piece);
        return true;
    });
    if (!written)
        return answer(Acad::eFilerError, path + L": " + writer.error(), message);
    // Commit is reached only when every Append and then Finish succeeded.
    if (fileFailed || !file.Finish() || !file.Commit())
        return answer(Acad::eFilerError, file.Error(), message);
    return Acad::eOk;
}

Acad::ErrorStatus DxfFile::ReadText(AcDbDatabase* database, std::string text, const CString& name, CString* message,
                                    ReadReport* report)
{
    if (database == nullptr)
        return answer(Acad::eNullObjectPointer, name + L": no database to read into", message);
    try {
        // Bad input throws while the scratch database is being filled. The swap comes after read
        // has returned, so a refused file does not touch the caller's drawing.
        AcDbDatabase scratch(false, true);
        DxfFileReader reader(std::move(text), name);
        reader.read(&scratch);
        DxfDatabaseAccess::swapContents(*database, scratch);
        if (report != nullptr)
            report->warnings = reader.warnings();
        // With a report the list here is empty and the loop does nothing, so a warning is told in
        // one place and not in both.
        for (const CString& warning : report == nullptr ? reader.warnings() : std::vector<CString>())
            CommandLine::WriteError(warning);
    } catch (const DxfError& e) {
        if (report != nullptr)
            report->kind = e.kind();
        return answer(Acad::eBadDxfSequence, e.message(), message);
    } catch (const std::bad_alloc&) {
        return answer(Acad::eOutOfMemory, name + L": out of memory", message);
    } catch (CException* e) {
        // MFC throws these by pointer, and the catcher has to release the object through Delete.
        e->Delete();
        return answer(Acad::eInvalidInput, name + L": the drawing's data is not valid", message);
    }
    return answer(Acad::eOk, CString(), message);
}

Acad::ErrorStatus DxfFile::Read(AcDbDatabase* database, const CString& path, CString* message, ReadReport* report)
{
    std::string text;
    CString reason;
    if (!loadFile(path.ToUtf8(), text, reason))
        return answer(Acad::eFilerError, path + L": the file cannot be read: " + reason, message);
    return ReadText(database, std::move(text), path, message, report);
}

namespace {

// A refused open goes to the log file when one is given, else as one line
// to standard error; a failed save to the command line.
void report(const CString& message, const wchar_t* logFilename, bool opening)
{
    if (logFilename != nullptr && *logFilename != 0) {
        // Opened for appending, so the messages of earlier opens stay in the log.
        std::ofstream log(CString(logFilename).ToUtf8(), std::ios::app);
        log << message.ToUtf8() << '\n';
        return;
    }
    if (opening)
        CommandLine::WriteError(message);
    else
        acutPrintf(L"\n%s", message.GetString());
}

} // namespace

Acad::ErrorStatus AcDbDatabase::dxfOut(const wchar_t* fileName, int precision)
{
    (void)precision; // reals are always written exactly
    if (fileName == nullptr || *fileName == 0)
        return Acad::eInvalidInput;
    CString message;
    const Acad::ErrorStatus status = DxfFile::Write(this, fileName, &message);
    if (status != Acad::eOk)
        report(message, nullptr, false);
    return status;
}

Acad::ErrorStatus AcDbDatabase::dxfIn(const wchar_t* dxfFilename, const wchar_t* logFilename)
{
    if (dxfFilename == nullptr || *dxfFilename == 0)
        return Acad::eInvalidInput;
    CString message;
    const Acad::ErrorStatus status = DxfFile::Read(this, dxfFilename, &message);
    if (status != Acad::eOk)
        report(message, logFilename, true);
    return status;
}
