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

    // Three draws: even counts 0, 4, 2; first numbers ascending 1, 2, 2 (drawn: 1, 2, 13).
    void ImportThreeDraws() {
        quintela::test::WriteFileBytes(Dir / "in.csv",
                                       "1;\"01/01/2020\";1;3;5;7;9;1;2\r\n"
                                       "2;\"08/01/2020\";2;4;6;8;11;1;2\r\n"
                                       "3;\"15/01/2020\";13;2;4;15;17;1;2\r\n");
        ASSERT_EQ(Run({"import-csv", (Dir / "in.csv").string()}).Code, 0);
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
