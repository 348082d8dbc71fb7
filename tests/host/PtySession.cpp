#include "PtySession.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

PtySession::PtySession(const std::string& folder)
{
    m_child = forkpty(&m_master, nullptr, nullptr, nullptr);
    if (m_child == 0) {
        if (chdir(folder.c_str()) == 0)
            execl(QV_HOST_DIR "/cadhost", "cadhost", static_cast<char*>(nullptr));
        _exit(127);
    }
}

PtySession::~PtySession()
{
    if (m_child > 0 && waitpid(m_child, nullptr, WNOHANG) == 0) {
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }
    if (m_master >= 0)
        close(m_master);
}

bool PtySession::ReadSome(int seconds)
{
    pollfd watch{m_master, POLLIN, 0};
    if (poll(&watch, 1, seconds * 1000) <= 0)
        return false;
    char buffer[4096];
    const ssize_t count = read(m_master, buffer, sizeof buffer);
    if (count <= 0)
        return false;
    for (ssize_t i = 0; i < count; ++i)
        if (buffer[i] != '\r')
            m_output += buffer[i];
    return true;
}

bool PtySession::WaitFor(const std::string& text, int seconds)
{
    while (m_output.find(text) == std::string::npos)
        if (m_master < 0 || !ReadSome(seconds))
            return false;
    return true;
}

void PtySession::Type(const std::string& line)
{
    const std::string typed = line + "\n";
    if (write(m_master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
        return;
}

int PtySession::Finish()
{
    const char endOfInput = 4; // Ctrl-D at the start of a line
    if (write(m_master, &endOfInput, 1) != 1)
        return -1;
    while (ReadSome(20)) {
    }
    int status = 0;
    if (waitpid(m_child, &status, 0) != m_child)
        return -1;
    m_child = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
