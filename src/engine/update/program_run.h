// Running a program of an update: a program with its arguments, never through a shell, in a
// given folder, waited for up to a time limit.
#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace quintela {

// Splits a command line into the program and its arguments at blanks; double quotes group
// words with blanks ("a b" is one word, "" inside quotes is a quote). Nothing else is special.
std::vector<std::string> SplitCommandLine(const std::string& line);

// Runs argv[0] (looked up in PATH when it has no "/", else relative to folder) with the rest
// as arguments, in folder. Throws EQuintelaError when it cannot start, when it runs longer
// than limit (it is killed) or when it ends with a non-zero status.
void RunProgramAndWait(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                       std::chrono::milliseconds limit);

}  // namespace quintela
