#pragma once
// Writes groups as ASCII DXF text: the code right-aligned in three columns
// on one line, the value on the next. Reals are written in their shortest
// form that reads back to the same double. A value that cannot be written
// (a real that is not finite) marks the writer as failed. With a sink the
// text goes on to it in large pieces instead of growing in memory.

#include "arx/ge/AcGePoint3d.h"
#include "mfc/String.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class DxfGroupWriter {
public:
    void writeString(int code, const CString& text);
    void writeUtf8(int code, std::string_view utf8); // written as is
    void writeInt(int code, std::int64_t value);
    void writeReal(int code, double value);
    void writeHandle(int code, std::uint64_t handle);
    void writePoint(int code, double x, double y, double z);
    void writePoint(int code, double x, double y);
    void writePoint(int code, const AcGePoint3d& p) { writePoint(code, p.x, p.y, p.z); }

    // What takes the text in pieces; false when it could not.
    using Sink = std::function<bool(std::string_view)>;
    // Hands the text on to the sink from here on (an empty one keeps it all).
    void streamTo(Sink sink) { m_sink = std::move(sink); }
    // Hands on what the sink has not had yet; false once the sink failed.
    bool flush();

    const std::string& text() const { return m_text; }
    std::string takeText() { return std::move(m_text); }
    bool failed() const { return m_failedCode != 0; }
    // The code of the first value that could not be written, 0 when none.
    int failedCode() const { return m_failedCode; }

    static std::string formatReal(double value);
    static std::string formatHandle(std::uint64_t handle);

private:
    void writeCode(int code);

    std::string m_text;
    Sink m_sink;
    bool m_sinkFailed = false;
    int m_failedCode = 0;
};
