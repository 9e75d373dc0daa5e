#pragma once
// The whole content of a file as bytes ("" when it cannot be read), for tests that compare a file before and
// after a command.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Testing {

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace Testing
