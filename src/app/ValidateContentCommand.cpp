/*
 * Checks a content folder from the command line: the subcommand's callback passes the chosen
 * folder to RunValidateContent and stores its result in the caller's exit code.
 */
#include "app/ValidateContentCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "engine/content/ContentLoader.h"
#include "scenes/GameContent.h"

namespace Zuzuvidi::App {

int RunValidateContent(const std::filesystem::path& contentRoot, std::ostream& out) {
    const Engine::ContentErrors errors = ValidateContent(contentRoot);
    for (const auto& error : errors.All()) {
        out << error.ToString() << '\n';
    }
    return errors.Empty() ? 0 : 1;
}

void AddValidateContentCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("validate-content", "Check every content file; print each error");
    // Parsing fills this string after the function has returned, so the callback shares its
    // ownership; exitCode is only referenced and must outlive the parse.
    auto root = std::make_shared<std::string>(Engine::ContentLoader::DefaultContentRoot().string());
    command->add_option("--content", *root, "Content folder to check")->check(CLI::ExistingDirectory);
    command->callback([root, &exitCode] { exitCode = RunValidateContent(*root, std::cout); });
}

}  // namespace Zuzuvidi::App
