#pragma once

// Subcommands of gorvane-cli. Each registers itself on the application; its
// callback prints the result and returns the process exit code.

#include <CLI/CLI.hpp>

#include <functional>

namespace gorvane::cli {

using Command = std::function<int()>;

// Exit codes shared by every command.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 2;

// Prints "gorvane-cli: <message>" to standard error and returns kExitBadInput.
int fail(const std::string& message);

void add_rules_commands(CLI::App& app, Command& run);

}  // namespace gorvane::cli
