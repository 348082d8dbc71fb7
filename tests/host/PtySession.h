#pragma once
// cadhost as a child on a pseudo-terminal, as a person at a terminal runs
// it: what it writes (standard output and error alike) is read back, and
// lines are typed to it.

#include <string>
#include <sys/types.h>

class PtySession {
public:
    // Starts cadhost in the folder with no script.
    explicit PtySession(const std::string& folder);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Reads until the output so far holds the text (true) or the host ends
    // or stays silent for seconds (false).
    bool WaitFor(const std::string& text, int seconds = 20);
    void Type(const std::string& line);
    // Everything read so far, the terminal's "\r\n" as "\n".
    const std::string& Output() const { return m_output; }
    // Closes the terminal's input and answers the host's exit status.
    int Finish();

private:
    bool ReadSome(int seconds);

    int m_master = -1;
    pid_t m_child = -1;
    std::string m_output;
};
