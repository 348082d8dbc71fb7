#include "EzdxfReport.h"

#include "Shell.h"

#include <memory>
#include <stdexcept>

EzdxfReport EzdxfReport::run(const CString& dxfPath, const char* mode)
{
    const std::string script = std::string(QV_SOURCE_DIR) + "/tests/tools/ezdxf_report.py";
    const std::string command =
        "/usr/bin/python3 " + ShellQuoted(script) + " " + mode + " " + ShellQuoted(dxfPath.ToUtf8()) + " 2>&1";
    const std::string output = RunCommand(command);
    EzdxfReport report;
    const std::string marker = "@@ezdxf-report ";
    const std::size_t at = output.rfind(marker);
    try {
        if (at == std::string::npos)
            throw std::runtime_error("no report");
        report.m_json = JsonValue::Parse(output.substr(at + marker.size()));
    } catch (const std::exception&) {
        report.m_json = JsonValue();
        report.m_rawOutput = output;
    }
    return report;
}

EzdxfReport EzdxfReport::Read(const CString& dxfPath) { return run(dxfPath, ""); }

EzdxfReport EzdxfReport::ReadSummary(const CString& dxfPath) { return run(dxfPath, "--summary"); }

std::string EzdxfReport::error() const
{
    if (!m_rawOutput.empty())
        return "the reader printed no report: " + m_rawOutput;
    return m_json["error"].utf8();
}

std::vector<std::string> EzdxfReport::lines(const JsonValue& items)
{
    std::vector<std::string> out;
    for (int i = 0; i < items.size(); ++i) {
        const JsonValue& item = items[i];
        out.push_back(std::to_string(item["code"].integer()) + " " + item["message"].utf8() + " " +
                      item["entity"].utf8());
    }
    return out;
}

int EzdxfReport::count(const std::string& type, const CString& layer) const
{
    const JsonValue& byLayer = m_json["counts"][type];
    if (!layer.IsEmpty())
        return byLayer[layer.ToUtf8()].integer();
    int total = 0;
    for (const std::string& key : byLayer.keys())
        total += byLayer[key].integer();
    return total;
}

const JsonValue& EzdxfReport::entity(const std::string& handle) const
{
    const JsonValue& all = modelSpace();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i]["handle"].utf8() == handle)
            return all[i];
    }
    return all[-1];
}

const JsonValue& EzdxfReport::xdata(const JsonValue& entity, const CString& app) const
{
    return entity["xdata"][app.ToUtf8()];
}

const JsonValue& EzdxfReport::block(const CString& name) const { return m_json["blocks"][name.ToUtf8()]; }

bool EzdxfReport::hasTableRecord(const std::string& table, const CString& name) const
{
    const JsonValue& rows = m_json[table];
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i]["name"].text().CompareNoCase(name) == 0)
            return true;
    }
    return false;
}
