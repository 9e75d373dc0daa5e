#pragma once

#include <filesystem>
#include <iosfwd>

namespace CLI {
class App;
}

namespace Zuzuvidi::App {

// `zuzuvidi validate-content [--content DIR]`: prints every content error (file and field) and exits 1, or
// prints nothing and exits 0.
void AddValidateContentCommand(CLI::App& app, int& exitCode);
int RunValidateContent(const std::filesystem::path& contentRoot, std::ostream& out);

}  // namespace Zuzuvidi::App
