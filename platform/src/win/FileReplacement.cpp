#include "win/FileReplacement.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

int g_failures = 0;

CString systemReason(int error) { return CString::FromUtf8(std::strerror(error)); }

// The file a path names once its links are followed; the path itself when
// it is no link or its links go round.
std::string followLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return path;
        path = (target.is_absolute() ? target : fs::path(path).parent_path() / target).string();
    }
    return path;
}

// "NAME.PID.part" beside the file, as a folder and name prefix.
std::string temporaryName(const std::string& file, pid_t pid) { return file + "." + std::to_string(pid) + ".part"; }

// Removes the target's temporary files whose process no longer runs.
void removeStale(const std::string& file)
{
    const fs::path target(file);
    const std::string prefix = target.filename().string() + ".";
    std::error_code error;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + 5 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 5, 5, ".part") != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 5);
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid != getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
            ::unlink(it->path().c_str());
    }
}

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t wrote = ::write(fd, content.data(), content.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = EIO;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

} // namespace

CFileReplacement::CFileReplacement(const CString& target)
    : m_target(target),
      m_file(followLinks(target.ToUtf8())),
      m_temporary(temporaryName(m_file, getpid()))
{
}

CFileReplacement::~CFileReplacement()
{
    if (m_fd >= 0)
        ::close(m_fd);
    RemoveTemporary();
}

bool CFileReplacement::Fail(const CString& why)
{
    RemoveTemporary();
    m_error = m_target + L": " + why;
    ++g_failures;
    return false;
}

void CFileReplacement::RemoveTemporary()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (m_written)
        ::unlink(m_temporary.c_str());
    m_written = false;
}

bool CFileReplacement::Write(std::string_view content) { return Begin() && Append(content) && Finish(); }

bool CFileReplacement::Begin()
{
    RemoveTemporary();
    mode_t mode = 0666;
    struct stat info {};
    if (::stat(m_file.c_str(), &info) == 0) {
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(m_file.c_str(), W_OK) != 0)
            return Fail(L"the file is read-only");
        mode = info.st_mode & 07777;
    }
    removeStale(m_file);
    ::unlink(m_temporary.c_str()); // left by an earlier process of this id
    const int fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return Fail(L"the file cannot be written: " + systemReason(errno));
    m_written = true;
    m_fd = fd;
    // The permissions of the file replaced, whatever the umask.
    return info.st_mode == 0 || ::fchmod(fd, mode) == 0 || Fail(L"the file cannot be written: " + systemReason(errno));
}

bool CFileReplacement::Append(std::string_view piece)
{
    if (m_fd < 0)
        return m_error.IsEmpty() ? Fail(L"nothing was written") : false;
    return writeAll(m_fd, piece) || Fail(L"the file cannot be written: " + systemReason(errno));
}

bool CFileReplacement::Finish()
{
    if (m_fd < 0)
        return m_error.IsEmpty() ? Fail(L"nothing was written") : false;
    bool ok = ::fsync(m_fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(m_fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    m_fd = -1;
    return ok || Fail(L"the file cannot be written: " + systemReason(error));
}

bool CFileReplacement::Commit()
{
    if (!m_written)
        return m_error.IsEmpty() ? Fail(L"nothing was written") : false;
    if (::rename(m_temporary.c_str(), m_file.c_str()) != 0)
        return Fail(L"the file cannot be replaced: " + systemReason(errno));
    m_written = false;
    // The rename itself reaches the disk with the folder; the file is in
    // place whatever this answers.
    const std::string folder = fs::path(m_file).has_parent_path() ? fs::path(m_file).parent_path().string() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
    return true;
}

bool CFileReplacement::Save(const CString& target, std::string_view content, CString* error)
{
    CFileReplacement file(target);
    const bool saved = file.Write(content) && file.Commit();
    if (!saved && error != nullptr)
        *error = file.Error();
    return saved;
}

int CFileReplacement::FailureCount() { return g_failures; }
