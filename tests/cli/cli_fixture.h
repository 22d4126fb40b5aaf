// The command-line tool run in a fresh data folder, as the tests of each command use it.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "test_support.h"

namespace quintela::cli::cli_test {

struct TRun {
    int Code;
    std::string Out;
    std::string Err;
};

class TCliTest : public ::testing::Test {
  protected:
    quintela::test::TTempDir Dir;

    // quintela-cli --dir <Dir> args...
    TRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--dir", Dir.Path().string()});
        std::ostringstream out, err;
        const int code = RunCli(args, out, err);
        return {code, out.str(), err.str()};
    }
};

inline std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == '\t')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

}  // namespace quintela::cli::cli_test
