#pragma once
// The command line: every option checked in full before the program starts.
#include <string>
#include <string_view>
#include <vector>

#include "app/run_options.h"

struct CommandLine {
  RunOptions options;
  std::string error;  // non-empty: a one-line message; the caller exits with status 2
};

CommandLine parseCommandLine(const std::vector<std::string>& args);  // args without argv[0]
std::string usageText();
// What --version prints: the version and the licence, one line each.
std::string versionText(std::string_view version);
