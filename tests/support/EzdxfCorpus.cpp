#include "EzdxfCorpus.h"

#include "JsonValue.h"
#include "Shell.h"

#include <sstream>
#include <stdexcept>

namespace {

std::vector<EzdxfCorpus::Drawing> run(const std::string& arguments)
{
    const std::string command = "/usr/bin/python3 " +
                                ShellQuoted(std::string(QV_SOURCE_DIR) + "/tests/tools/ezdxf_corpus.py") + " " +
                                arguments;
    const std::string output = RunCommand(command);
    std::vector<EzdxfCorpus::Drawing> drawings;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        try {
            const JsonValue json = JsonValue::Parse(line);
            EzdxfCorpus::Drawing d;
            d.file = json["file"].utf8();
            for (int i = 0; i < json["entities"].size(); ++i) {
                const JsonValue& e = json["entities"][i];
                d.entities.emplace_back(e[0].utf8(), e[1].utf8(), e[2].utf8());
                if (e[3].boolean())
                    d.tagged.push_back(e[2].utf8());
            }
            drawings.push_back(d);
        } catch (const std::exception&) {
            return {};
        }
    }
    return drawings;
}

} // namespace

std::vector<EzdxfCorpus::Drawing> EzdxfCorpus::Write(const std::string& directory)
{
    return run(ShellQuoted(directory));
}

bool EzdxfCorpus::Resave(const CString& from, const CString& to)
{
    return run("--resave " + ShellQuoted(from.ToUtf8()) + " " + ShellQuoted(to.ToUtf8())).size() == 1;
}
