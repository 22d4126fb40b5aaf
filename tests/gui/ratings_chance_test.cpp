// The "Рейтинг" page against random play: the three columns appended after "E5", the summary
// of the whole rating beside the refresh button, a layout stored before those columns existed,
// and a picture of the page for a look by eye.
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTabWidget>

#include "app/engine.h"
#include "ratings/ratings_page.h"
#include "ratings_fixture.h"
#include "shot_folder.h"
#include "stakes/ratings.h"
#include "support/qt_text.h"

namespace quintela::gui::test {
namespace {

using RatingsChance = TRatingsWindowTest;

// The three appended columns come right after "E5" (column 17), so with 21 columns they are 18, 19
// and 20. They are derived from RatingFirstChanceColumn so the test follows it.
constexpr int Expected = RatingFirstChanceColumn;
constexpr int Difference = RatingFirstChanceColumn + 1;
constexpr int Verdict = RatingFirstChanceColumn + 2;

// Replaces every dot with the system decimal point, so expectations written with '.' match cells
// formatted for the current locale.
QString Shown(const std::string& text) {
    return ToQ(text).replace(QChar('.'), QLocale::system().decimalPoint());
}

// Copies the counts per match number into a value-initialised, zeroed histogram. The report is
// then computed by the same ChanceReport the page uses, so expected differences are derived rather
// than typed in.
TChanceReport ReportOf(const std::vector<int>& histogram) {
    TMatchHistogram cells{};
    for (size_t i = 0; i < histogram.size(); ++i) cells[i] = histogram[i];
    return ChanceReport(cells);
}

TEST_F(RatingsChance, EachLineEndsWithRandomPlayTheDifferenceAndTheVerdict) {
    OpenRatings();
    const TVirtualListView& list = RatingsList();
    ASSERT_EQ(list.model()->columnCount(), 21);
    EXPECT_EQ(list.model()->headerData(17, Qt::Horizontal), "E5");
    EXPECT_EQ(list.model()->headerData(Expected, Qt::Horizontal), "Случайно");
    EXPECT_EQ(list.model()->headerData(Difference, Qt::Horizontal), "Разница");
    EXPECT_EQ(list.model()->headerData(Verdict, Qt::Horizontal), "Вывод");

    // Traced averages: {500,450,50} gives (450+100)/1000 = 0.550, {58,35,7} gives (35+14)/100 =
    // 0.490, {650,300,50} gives (300+100)/1000 = 0.400. The expected verdicts call the two
    // 1000-stake lines better and worse, while 0.490 over only 100 stakes is not told apart from
    // random play.
    const struct {
        std::string Comment;
        std::vector<int> Histogram;
        const char* Verdict;
    } lines[] = {{"лучше", {500, 450, 50}, "Лучше случайной игры"},
                 {"как все", {58, 35, 7}, "Не отличается от случайной игры (95%)"},
                 {"хуже", {650, 300, 50}, "Хуже случайной игры"}};
    for (const auto& line : lines) AddRatingLine(line.Comment, line.Histogram);
    ASSERT_EQ(list.model()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const auto& line = lines[row];  // averages 0.550, 0.490, 0.400: already in this order
        ASSERT_EQ(FromQ(RatingCell(row, 0)), line.Comment);
        // Random play's expected average is shown as 0.500 on every line, whatever its histogram.
        EXPECT_EQ(RatingCell(row, Expected), Shown("0.500")) << line.Comment;
        EXPECT_EQ(RatingCell(row, Difference), Shown(ChanceDifferenceText(ReportOf(line.Histogram))))
            << line.Comment;
        EXPECT_EQ(RatingCell(row, Verdict), line.Verdict) << line.Comment;
        // At the designed widths nothing is cut.
        EXPECT_EQ(list.CutText(list.model()->index(row, Difference)), "") << line.Comment;
        EXPECT_EQ(list.CutText(list.model()->index(row, Verdict)), "") << line.Comment;
    }
}

TEST_F(RatingsChance, TheSummaryFollowsTheWholeRating) {
    OpenRatings();
    const QLabel* summary = RatingsPage().ChanceSummary();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->objectName(), "lblRatingsChance");
    EXPECT_EQ(summary->text(), "Весь рейтинг — Ставок: 0");
    EXPECT_TRUE(summary->wordWrap()) << "a long summary must not widen the window";

    AddRatingLine("первая", {300, 200, 50});
    AddRatingLine("вторая", {200, 250});
    // The whole rating sums the two lines match by match: 300+200, 200+250 and 50+0 give
    // {500,450,50}. The summary must therefore equal the report of that combined histogram,
    // followed by its verdict.
    const TChanceReport whole = ReportOf({500, 450, 50});
    EXPECT_EQ(summary->text(),
              Shown("Весь рейтинг — " + ChanceSummaryText(whole)) + " — Лучше случайной игры");

    // A refresh from the empty stakes file empties the rating and the summary with it.
    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("RatingsRefresh"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    EXPECT_EQ(summary->text(), "Весь рейтинг — Ставок: 0");
}

TEST_F(RatingsChance, ALayoutStoredWithEighteenColumnsKeepsItsWidthsAndAddsTheNewOnes) {
    OpenRatings();
    const std::vector<int> designed = RatingsList().ColumnWidths();
    std::vector<int> widths = designed;
    // Changing one leading column and the last old column (17) lets the check below tell stored
    // widths from designed ones.
    widths[0] = 301;
    widths[17] = 88;
    RatingsList().SetColumnWidths(widths);
    Close();
    // The layout file as the program wrote it before the three columns were appended.
    const std::filesystem::path layout = DataFile(".frm");
    std::string text = quintela::test::ReadFileBytes(layout);
    // Removes each key for columns 18 to 20, from the key through its newline. This leaves the
    // file as an eighteen-column layout written before the appended columns existed.
    for (int column = RatingFirstChanceColumn; column < RatingListColumnCount; ++column) {
        const std::string key = "lvRatings.Column" + std::to_string(column) + "=";
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        text.erase(at, text.find('\n', at) + 1 - at);
    }
    quintela::test::WriteFileBytes(layout, text);

    Open();
    const std::vector<int> restored = RatingsList().ColumnWidths();
    ASSERT_EQ(restored.size(), 21u);
    for (size_t c = 0; c < restored.size(); ++c)
        EXPECT_EQ(restored[c], c < 18 ? widths[c] : designed[c]) << c;
}

TEST_F(RatingsChance, Screenshot) {
    // Without the screenshot folder the test is skipped, so ordinary runs write no images.
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    OpenRatings();
    AddRatingLine("01.1: Лучшие @ EXCL:5#FIRST + B0#NUMS:12#LMV:3#SF:1", {500, 450, 50});
    AddRatingLine("01.2: Как все @ B0#NUMS:7", {580, 350, 65, 5});
    AddRatingLine("01.3: Хуже @ B0#SUMS:120", {650, 300, 50});
    // {0,0,0,1} is a single stake with three matches.
    AddRatingLine("Ставка вручную", {0, 0, 0, 1});
    Window->resize(1400, 820);
    Window->ShowRestored();
    RatingsList().SelectRow(0);
    // Scrolls the list to its right end so the picture shows the appended columns.
    RatingsList().horizontalScrollBar()->setValue(RatingsList().horizontalScrollBar()->maximum());
    SaveShot(*Window, "ratings-chance");
}

}  // namespace
}  // namespace quintela::gui::test
