#include "app/App.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace Zuzuvidi::App {

int Run(int argc, char** argv) {
    CLI::App app{"Zuzuvidi food-truck cooking game"};
    app.require_subcommand(0, 1);
    auto* play = app.add_subcommand("play", "Start the game in a window (the default)");
    (void)play;
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    std::cout << "Zuzuvidi: the engine core is built; the playable game is not assembled yet.\n"
                 "Run `make test` to build and run the test suites.\n";
    return 0;
}

}  // namespace Zuzuvidi::App
