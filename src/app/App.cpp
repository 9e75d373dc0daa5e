/*
 * Builds the command line parser, lets the commands register on it, parses and turns the outcome
 * into the process exit status. The callbacks write to one local exitCode while parsing, so it is
 * read only afterwards.
 */
#include "app/App.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AnalyticsCommand.h"
#include "app/BalanceCommand.h"
#include "app/PlayCommand.h"
#include "app/ReplayCommand.h"
#include "app/SaveCommand.h"
#include "app/ScreenshotCommand.h"
#include "app/ScriptCommand.h"
#include "app/SimCommand.h"
#include "app/ValidateContentCommand.h"

namespace Zuzuvidi::App {

int Run(int argc, char** argv) {
    CLI::App app{"Zuzuvidi food-truck cooking game"};
    // Naming no command is allowed, which leads to the play fallback below.
    app.require_subcommand(0, 1);
    int exitCode = 0;
    // Each subcommand registers itself and sets exitCode from its callback.
    AddPlayCommand(app, exitCode);
    AddValidateContentCommand(app, exitCode);
    AddScreenshotCommand(app, exitCode);
    AddSaveCommand(app, exitCode);
    AddSimCommand(app, exitCode);
    AddScriptCommand(app, exitCode);
    AddAnalyticsCommand(app, exitCode);
    AddReplayCommand(app, exitCode);
    AddBalanceCommand(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as an exception; its status 0 stays a success.
        const int status = app.exit(error);
        return status == 0 ? 0 : 2;  // bad arguments: exit status 2
    }
    if (app.get_subcommands().empty()) {
        return RunPlay(PlayOptions{});
    }
    return exitCode;
}

}  // namespace Zuzuvidi::App
