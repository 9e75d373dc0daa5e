#pragma once
// A copy of the shipped content in a temporary folder, to break on purpose.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Zuzuvidi::Testing {

class ContentCopy {
public:
    // The process id keeps test processes apart and the counter keeps copies within one process
    // apart. A folder left over under the same name is removed first, because the copy throws on
    // files that already exist.
    ContentCopy()
        : _root(std::filesystem::temp_directory_path() /
                ("zz-content-" + std::to_string(::getpid()) + "-" + std::to_string(_counter++))) {
        std::filesystem::remove_all(_root);
        std::filesystem::copy(std::filesystem::path(ZZ_SOURCE_DIR) / "content", _root,
                              std::filesystem::copy_options::recursive);
    }
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program.
    ~ContentCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // Two objects sharing one folder would each delete it, the first while the other still needs
    // it.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const std::filesystem::path& Root() const { return _root; }
    // Changes the first match only. When the text is absent the assertion leaves this method with
    // the file untouched, and the calling test carries on.
    void Replace(const std::string& address, const std::string& from, const std::string& to) {
        std::ifstream in(_root / address);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        const auto at = content.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << address;
        content.replace(at, from.size(), to);
        std::ofstream(_root / address) << content;
    }

private:
    static inline int _counter = 0;
    std::filesystem::path _root;
};

}  // namespace Zuzuvidi::Testing
