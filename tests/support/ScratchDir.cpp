#include "ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

ScratchDir::ScratchDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qvtest-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch directory");
    m_path = pattern;
}

ScratchDir::~ScratchDir()
{
    if (std::getenv("QV_KEEP_TEST_FILES") == nullptr) {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}

CString ScratchDir::file(const CString& name) const { return CString::FromUtf8(m_path) + L"/" + name; }
