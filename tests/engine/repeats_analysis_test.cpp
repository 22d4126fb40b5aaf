#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combs_fixture.h"
#include "support/busy_counter.h"
#include "views/repeats_analysis.h"

namespace quintela {
namespace {

// 1 2 3 4 5 / 1 2 3 9 10 / 1 20 21 22 23 / 1 2 3 4 30, numbered 1 … 4.
TDrawsArray FourDraws() {
    return {test::Draw(1, 1, 2, 3, 4, 5), test::Draw(2, 1, 2, 3, 9, 10), test::Draw(3, 1, 20, 21, 22, 23),
            test::Draw(4, 1, 2, 3, 4, 30)};
}

struct TRepeatsCase {
    TDrawsArray Draws;
    TRepeatsParams Params;
    std::vector<TRepeatsRow> Rows;
    int MaxMatches;
};

class RepeatsRowsTest : public ::testing::TestWithParam<TRepeatsCase> {};

TEST_P(RepeatsRowsTest, OneRowPerDrawAndMatchCountNewestFirst) {
    const TRepeatsCase& c = GetParam();
    const TRepeatsResult result = AnalyzeRepeats(c.Draws, c.Params, SilentUserPort());
    EXPECT_EQ(result.Rows, c.Rows);
    EXPECT_EQ(result.MaxMatches, c.MaxMatches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatsRowsTest,
    ::testing::Values(
        // depth 1, look-back 1: the newest draw against its predecessor alone
        TRepeatsCase{FourDraws(), {1, 1}, {{4, 1, {3}}}, 1},
        TRepeatsCase{{test::Draw(7, 1, 2, 3, 4, 5), test::Draw(8, 6, 7, 8, 9, 10)}, {1, 1}, {}, 0},
        // two earlier draws sharing two numbers: one row, both draws newer first
        TRepeatsCase{{test::Draw(1, 1, 2, 20, 21, 22), test::Draw(2, 1, 2, 30, 31, 32),
                      test::Draw(3, 40, 2, 41, 1, 42)},
                     {1, 100},
                     {{3, 2, {2, 1}}},
                     2},
        TRepeatsCase{FourDraws(), {2, 3}, {{4, 1, {3}}, {4, 3, {2}}, {4, 4, {1}}, {3, 1, {2, 1}}}, 4},
        TRepeatsCase{FourDraws(), {2, 1}, {{4, 1, {3}}, {3, 1, {2}}}, 1},
        // beyond the archive: the oldest draw has nothing to compare with
        TRepeatsCase{FourDraws(),
                     {10, 10},
                     {{4, 1, {3}}, {4, 3, {2}}, {4, 4, {1}}, {3, 1, {2, 1}}, {2, 3, {1}}},
                     4},
        TRepeatsCase{{}, {100, 100}, {}, 0}));

TEST(RepeatsRows, CellsInColumnOrder) {
    EXPECT_EQ(RepeatsRowCells({3, 2, {1002, 998, 1}}), (std::vector<std::string>{"3", "2", "3", "1002 998 1"}));
    EXPECT_EQ(RepeatsRowCells({5, 1, {4}}), (std::vector<std::string>{"5", "1", "1", "4"}));
}

// Records the progress window's steps.
struct TProgressPort : IUserPort {
    std::vector<std::string> Log;
    void ProgressOpen(const std::string& text, int steps, bool cancellable) override {
        Log.push_back("open " + text + " " + std::to_string(steps) + (cancellable ? " cancel" : ""));
    }
    void ProgressStep(int steps) override { Log.push_back("step " + std::to_string(steps)); }
    void ProgressClose() override { Log.push_back("close"); }
};

TEST(RepeatsAnalysis, ChartSeriesPerMatchCountOldestFirstWithProgressAndBusyCounter) {
    TProgressPort port;
    IUserPort* portPointer = &port;
    TBusyCounter busy(portPointer);
    uint8_t next = 0;
    const auto colours = [&next] {
        ++next;
        return TRgb{next, 0, 0};
    };
    const TRepeatsReport report = RunRepeatsAnalysis(FourDraws(), {2, 3}, busy, port, colours);
    EXPECT_EQ(busy.Value(), 0);
    EXPECT_EQ(port.Log, (std::vector<std::string>{"open Идет сбор статистики.... 2", "step 1", "step 1", "close",
                                                  "open Создание графиков... 4", "step 1", "step 1", "step 1",
                                                  "step 1", "close"}));
    const TGraphModel& graph = report.Graph;
    ASSERT_EQ(graph.Count(), 4);
    const std::vector<std::vector<TGraphPoint>> points{
        {{3, 2, "3"}, {4, 1, "4"}}, {}, {{4, 1, "4"}}, {{4, 1, "4"}}};
    for (int s = 0; s < graph.Count(); ++s) {
        SCOPED_TRACE(s);
        const TGraphSeries& series = graph.Series(s);
        EXPECT_EQ(series.Title, "Совпадений: " + std::to_string(s + 1));
        EXPECT_EQ(series.Style.Colour, (TRgb{uint8_t(2 * s + 1), 0, 0}));
        EXPECT_EQ(series.Style.PointOutline, (TRgb{uint8_t(2 * s + 2), 0, 0}));
        EXPECT_EQ(series.Style.PointSize, 2);
        EXPECT_TRUE(series.Style.PointsShown);
        EXPECT_FALSE(series.Style.MarksShown);
        ASSERT_EQ(series.Points.size(), points[s].size());
        for (size_t i = 0; i < points[s].size(); ++i) {
            EXPECT_EQ(series.Points[i].X, points[s][i].X);
            EXPECT_EQ(series.Points[i].Y, points[s][i].Y);
            EXPECT_EQ(series.Points[i].Label, points[s][i].Label);
        }
    }
}

}  // namespace
}  // namespace quintela
