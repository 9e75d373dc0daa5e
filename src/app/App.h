#pragma once

namespace Zuzuvidi::App {
// Parses the command line and runs the chosen subcommand; returns the process exit status.
int Run(int argc, char** argv);
}  // namespace Zuzuvidi::App
