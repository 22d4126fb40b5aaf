// The rating's comparison with random play: the three cells after "E5" for each line, and the
// whole rating's total row and summary line.
#include <gtest/gtest.h>

#include "ratings_fixture.h"
#include "stakes/rating_cells.h"

namespace quintela {
namespace {

using test::RatingLine;

std::string Commas(std::string text) {
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

TEST(RatingChanceCells, EachLineShowsItsReportWithTheListsSeparator) {
    const struct {
        std::vector<uint32_t> Histogram;
        const char* Verdict;
    } cases[] = {{{500, 450, 50}, "Лучше случайной игры"},
                 {{650, 300, 50}, "Хуже случайной игры"},
                 {{60, 40}, "Не отличается от случайной игры (95%)"}};
    const TRatingCellFormat format{TRatingEffMode::Absolute, ','};
    for (const auto& c : cases) {
        const TRatingRecord line = RatingLine("line", c.Histogram);
        const TChanceReport report = ChanceReport(RatingHistogram(line));
        EXPECT_EQ(report.Stakes, static_cast<int64_t>(line.Stakes));
        EXPECT_EQ(RatingCellText(line, RatingFirstChanceColumn, format), "0,500");
        EXPECT_EQ(RatingCellText(line, RatingFirstChanceColumn + 1, format),
                  Commas(ChanceDifferenceText(report)));
        EXPECT_EQ(RatingCellText(line, RatingFirstChanceColumn + 2, format), c.Verdict);
    }
    // The interval's "; " keeps a comma separator readable.
    EXPECT_EQ(RatingCellText(RatingLine("line", {60, 40}), RatingFirstChanceColumn + 1, format).substr(0, 8),
              "-0,100 [");
}

TEST(RatingChanceCells, TheWholeRatingSumsTheConsistentLines) {
    TRatingRecord damaged = RatingLine("damaged", {7, 7, 7});
    damaged.Stakes = 1;
    const TRatingsArray lines = {RatingLine("a", {300, 200, 50}), RatingLine("b", {200, 250}), damaged,
                                 RatingLine("none", {})};
    const TMatchHistogram total = RatingTotalHistogram(lines);
    EXPECT_EQ(total, (TMatchHistogram{500, 450, 50, 0, 0, 0}));

    const TRatingCellFormat format;
    const struct {
        int Column;
        std::string Text;
    } cells[] = {{0, ""},
                 {1, "1000"},
                 {2, "550"},
                 {3, "0.550"},
                 {4, ""},
                 {6, "500"},
                 {7, "450"},
                 {8, "50"},
                 {11, "0"},
                 {12, ""},
                 {18, "0.500"},
                 {19, ChanceDifferenceText(ChanceReport(total))},
                 {20, "Лучше случайной игры"}};
    for (const auto& c : cells) EXPECT_EQ(RatingTotalCellText(total, c.Column, format), c.Text) << c.Column;

    EXPECT_EQ(RatingTotalSummaryText(total, format),
              "Весь рейтинг — " + ChanceSummaryText(ChanceReport(total)) + " — Лучше случайной игры");
    EXPECT_EQ(RatingTotalSummaryText(RatingTotalHistogram({}), format), "Весь рейтинг — Ставок: 0");
    EXPECT_EQ(RatingTotalCellText({}, 3, format), "");
    EXPECT_EQ(RatingTotalCellText({}, 19, format), "");
}

}  // namespace
}  // namespace quintela
