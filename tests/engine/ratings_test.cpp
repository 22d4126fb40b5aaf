#include "stakes/ratings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "core/errors.h"
#include "core/text_encoding.h"
#include "failing_writes.h"
#include "ratings_fixture.h"
#include "settings/stakes_file_handle.h"
#include "stakes/rating_sort.h"
#include "stakes/ratings_csv.h"
#include "stakes/stakes_file.h"

namespace quintela {
namespace {

using test::CheckedStake;
using test::RatingBytes;
using test::RatingLine;
using test::RatingsTest;

// ---- adding stakes ------------------------------------------------------------------------

TEST_F(RatingsTest, StakesWhoseCommentsDifferInCaseShareTheLineNamedByTheFirst) {
    Ratings.AddStake(CheckedStake("Сценарий Abc", 2, 15000));
    Ratings.AddStake(CheckedStake("сЦЕНАРИЙ aBC", 5, -25000));
    Ratings.AddStake(CheckedStake("другой", 0));
    Ratings.AddStake(CheckedStake("СЦЕНАРИЙ ABC", -1, 99990000));  // unchecked: not rated
    ASSERT_EQ(Ratings.Count(), 2);
    const TRatingRecord& line = Ratings.Line(0);
    EXPECT_EQ(RatingComment(line), "Сценарий Abc");
    EXPECT_EQ(line.Stakes, 2u);
    EXPECT_EQ(line.Matched, 7u);
    EXPECT_EQ(line.Profit, -10000);
    EXPECT_EQ(std::vector<uint32_t>(line.Histogram, line.Histogram + 6),
              (std::vector<uint32_t>{0, 0, 1, 0, 0, 1}));
    // Match 5 is the sixth histogram cell, column "5".
    EXPECT_EQ(Ratings.CellText(0, 11), "1");
    EXPECT_EQ(Ratings.CellText(0, 10), "0");
    EXPECT_EQ(Ratings.Find("СЦЕНАРИЙ abc"), 0);
    EXPECT_EQ(Ratings.Find("Другой"), 1);
    EXPECT_EQ(Ratings.Find("третий"), -1);
}

TEST(RatingKey, FoldsLatinAndCyrillicIncludingYo) {
    const auto key = [](const std::string& utf8) { return RatingKey(Utf8ToCp1251(utf8)); };
    EXPECT_EQ(key("ЁЛКА Zz"), key("ёлка zZ"));
    EXPECT_EQ(key("ЇЄІЎ"), key("їєіў"));
    EXPECT_NE(key("е"), key("ё"));
    EXPECT_NE(key("a"), key("b"));
    // Bytes without a character of their own do not fold into "?".
    EXPECT_NE(RatingKey("\x98"), RatingKey("?"));
}

TEST_F(RatingsTest, TheIndexFollowsSortsSoStakesKeepFindingTheirLines) {
    for (int i = 0; i < 50; ++i) Ratings.AddStake(CheckedStake("line " + std::to_string(i), i % 6));
    ASSERT_TRUE(Ratings.Sort(2, true));
    for (int i = 0; i < 50; ++i) {
        const std::string comment = "LINE " + std::to_string(i);
        const int row = Ratings.Find(comment);
        ASSERT_GE(row, 0) << comment;
        EXPECT_EQ(RatingComment(Ratings.Line(row)), "line " + std::to_string(i));
        Ratings.AddStake(CheckedStake(comment, 1));
        EXPECT_EQ(Ratings.Line(row).Stakes, 2u) << comment;
    }
    EXPECT_EQ(Ratings.Count(), 50);
}

// ---- cells --------------------------------------------------------------------------------

TEST(RatingCells, ExpectedMatchTable) {
    const uint32_t counts[] = {1221759, 744975, 141900, 9900, 225, 1};
    uint64_t total = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ExpectedMatchCount(i), counts[i]);
        EXPECT_DOUBLE_EQ(ExpectedMatchShare(i), counts[i] / 2118760.0);
        total += ExpectedMatchCount(i);
    }
    EXPECT_EQ(total, FullCombsCount);
}

TEST(RatingCells, CaptionsOfTheListColumns) {
    std::vector<std::string> captions;
    for (int c = 0; c < RatingListColumnCount; ++c) captions.push_back(RatingColumnCaption(c));
    EXPECT_EQ(captions,
              (std::vector<std::string>{
                  "Комментарий", "Ставок", "Угадано", "Среднее", "Профит",   "Ср. профит", "0",
                  "1",           "2",      "3",       "4",       "5",        "E0",         "E1",
                  "E2",          "E3",     "E4",      "E5",      "Случайно", "Разница",    "Вывод"}));
    EXPECT_EQ(RatingColumnCount, 18) << "the rating proper, which the CSV writes, comes first";
    EXPECT_EQ(RatingColumnCaption(RatingListColumnCount), "");
    EXPECT_EQ(RatingColumnCaption(-1), "");
}

struct TCellCase {
    TRatingRecord Line;
    int Column;
    TRatingEffMode Mode;
    char Separator;
    std::string Text;
};

TEST(RatingCells, CellsByModeAndSeparator) {
    // 100 stakes, 40 of them with one match: p[1] = 0.351609...
    const TRatingRecord forty = RatingLine("forty", {60, 40});
    // 4 stakes, 3 matched: average 0.750; profit 1.005 per stake.
    const TRatingRecord four = RatingLine("four", {1, 3}, 40200);
    const TRatingRecord loss = RatingLine("loss", {3}, -75000);
    const std::vector<TCellCase> cases = {
        {four, 3, TRatingEffMode::Absolute, '.', "0.750"},
        {four, 3, TRatingEffMode::Absolute, ',', "0,750"},
        {four, 4, TRatingEffMode::Absolute, ',', "4,02"},
        {four, 5, TRatingEffMode::Absolute, '.', "1.01"},
        {loss, 4, TRatingEffMode::Absolute, '.', "-7.50"},
        {loss, 5, TRatingEffMode::Absolute, '.', "-2.50"},
        {forty, 1, TRatingEffMode::Absolute, ',', "100"},
        {forty, 2, TRatingEffMode::Absolute, ',', "40"},
        {forty, 13, TRatingEffMode::Absolute, '.', "4.839%"},
        {forty, 13, TRatingEffMode::Relative, '.', "113.763%"},
        {forty, 13, TRatingEffMode::Relative, ',', "113,763%"},
        {forty, 13, TRatingEffMode::Expected, '.', "35"},
        {forty, 12, TRatingEffMode::Expected, '.', "58"},
        {forty, 17, TRatingEffMode::Expected, '.', "0"},
        {forty, 17, TRatingEffMode::Relative, '.', "0.000%"},
        {forty, 12, TRatingEffMode::Absolute, '.', "2.336%"},
    };
    for (const TCellCase& c : cases)
        EXPECT_EQ(RatingCellText(c.Line, c.Column, {c.Mode, c.Separator}), c.Text)
            << RatingComment(c.Line) << " column " << c.Column << " mode " << static_cast<int>(c.Mode);
}

TEST(RatingCells, LinesWithoutStakesAndDamagedLines) {
    const TRatingRecord empty = RatingLine("empty", {});
    for (int column : {3, 5, 12, 15, 17, 18, 19, 20})
        EXPECT_EQ(RatingCellText(empty, column, {}), "") << column;
    EXPECT_EQ(RatingCellText(empty, 1, {}), "0");
    EXPECT_EQ(RatingCellText(empty, 4, {}), "0.00");

    TRatingRecord damaged = RatingLine("damaged", {1, 2});
    damaged.Stakes = 7;
    EXPECT_EQ(RatingCellText(damaged, 0, {}), RatingBadData);
    for (int column = 1; column < RatingListColumnCount; ++column)
        EXPECT_EQ(RatingCellText(damaged, column, {}), "");
    damaged = RatingLine("damaged", {1, 2});
    damaged.Matched = 1;
    EXPECT_EQ(RatingCellText(damaged, 0, {}), RatingBadData);
}

TEST(RatingCells, ModesFromStoredNumbers) {
    EXPECT_EQ(RatingEffModeFromInt(0), TRatingEffMode::Expected);
    EXPECT_EQ(RatingEffModeFromInt(2), TRatingEffMode::Relative);
    for (int wrong : {-1, 3, 100}) EXPECT_EQ(RatingEffModeFromInt(wrong), TRatingEffMode::Absolute) << wrong;
}

// ---- sorting ------------------------------------------------------------------------------

// Lines with the averages 0.500, 0.504, 0.600, 0.300 (1000 stakes each) and one without stakes.
TRatingsArray AverageLines() {
    return {RatingLine("A", {500, 500}), RatingLine("B", {496, 504}), RatingLine("Z", {}),
            RatingLine("C", {400, 600}), RatingLine("D", {700, 300})};
}

std::string Order(const TRatingsArray& lines) {
    std::string order;
    for (const TRatingRecord& line : lines) order += RatingComment(line);
    return order;
}

TEST(RatingSort, AveragesWithinHalfAHundredthAreEqualAndKeepTheirOrder) {
    TRatingsArray lines = AverageLines();
    SortRatingLines(lines, 3, true);
    EXPECT_EQ(Order(lines), "CAZBD");
    SortRatingLines(lines, 3, false);
    EXPECT_EQ(Order(lines), "DAZBC");
    // Equal lines keep their order whichever it is.
    std::swap(lines[1], lines[3]);
    SortRatingLines(lines, 3, true);
    EXPECT_EQ(Order(lines), "CBZAD");
}

TEST(RatingSort, ComparisonOfEachColumn) {
    const TRatingRecord a = RatingLine("abc", {2, 1, 1}, 10000);
    const TRatingRecord b = RatingLine("ABD", {0, 3}, 10049);
    const TRatingRecord c = RatingLine("Abc", {4}, 10051);
    const TRatingRecord none = RatingLine("", {});
    EXPECT_LT(CompareRatingLines(a, b, 0), 0);
    EXPECT_LT(CompareRatingLines(a, c, 0), 0);  // lower case first among equal letters
    EXPECT_GT(CompareRatingLines(a, b, 1), 0);
    EXPECT_EQ(CompareRatingLines(a, b, 2), 0);
    EXPECT_LT(CompareRatingLines(a, b, 3), 0);  // 0.750 against 1.000
    EXPECT_GT(CompareRatingLines(a, c, 3), 0);  // against 0.000
    EXPECT_EQ(CompareRatingLines(a, b, 4), 0);  // 1.0000 against 1.0049
    EXPECT_LT(CompareRatingLines(a, c, 4), 0);  // 1.0000 against 1.0051
    EXPECT_GT(CompareRatingLines(a, b, 6), 0);
    EXPECT_LT(CompareRatingLines(a, b, 7), 0);
    EXPECT_EQ(CompareRatingLines(a, b, 12), 0);
    for (int column = 0; column < RatingColumnCount; ++column) {
        EXPECT_EQ(CompareRatingLines(none, a, column), 0) << column;
        EXPECT_EQ(CompareRatingLines(b, none, column), 0) << column;
    }
}

TEST(RatingSort, ATieAtHalfAHundredthRoundsToEven) {
    // Profits 0.005 apart: round(0.5) = 0, equal; 0.015 apart: round(1.5) = 2, not equal.
    EXPECT_EQ(CompareRatingLines(RatingLine("a", {1}, 0), RatingLine("b", {1}, 50), 4), 0);
    EXPECT_LT(CompareRatingLines(RatingLine("a", {1}, 0), RatingLine("b", {1}, 150), 4), 0);
}

TEST(RatingSort, ProfitsFarApartCompareWithoutOverflow) {
    const TRatingRecord rich = RatingLine("rich", {1}, INT64_MAX - 5);
    const TRatingRecord poor = RatingLine("poor", {1}, INT64_MIN + 5);
    EXPECT_GT(CompareRatingLines(rich, poor, 4), 0);
    EXPECT_LT(CompareRatingLines(poor, rich, 4), 0);
    EXPECT_GT(CompareRatingLines(rich, poor, 5), 0);
}

TEST(RatingSort, ChainsOfNearlyEqualValuesStillGiveEveryLineOnce) {
    // Each neighbour is equal, the ends are not: no strict weak order, yet a whole permutation.
    TRatingsArray lines;
    for (int i = 0; i < 40; ++i) lines.push_back(RatingLine(std::to_string(i), {1}, (i * 37 % 40) * 40));
    SortRatingLines(lines, 4, true);
    std::vector<std::string> names;
    for (const TRatingRecord& line : lines) names.push_back(RatingComment(line));
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) expected.push_back(std::to_string(i));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // Values 0.04 apart and more are in order.
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) EXPECT_GE(lines[i].Profit + 400, lines[j].Profit);
}

TEST(RatingSort, NegativeColumnAndEfficiencyColumnsLeaveTheOrder) {
    for (int column : {-1, 12, 17}) {
        TRatingsArray lines = AverageLines();
        SortRatingLines(lines, column, true);
        EXPECT_EQ(Order(lines), "ABZCD") << column;
    }
}

TEST_F(RatingsTest, HeaderClicksReverseTheCurrentColumnAndSortOthersAscending) {
    EXPECT_EQ(Ratings.SortColumn(), 3);
    EXPECT_TRUE(Ratings.SortDescending());
    Ratings.SortByHeader(3);
    EXPECT_FALSE(Ratings.SortDescending());
    Ratings.SortByHeader(3);
    EXPECT_TRUE(Ratings.SortDescending());
    Ratings.SortByHeader(1);
    EXPECT_EQ(Ratings.SortColumn(), 1);
    EXPECT_FALSE(Ratings.SortDescending());
}

// ---- file ---------------------------------------------------------------------------------

TEST_F(RatingsTest, SortSavesTheFileInTheNewOrderWithStatusAndBusyCounter) {
    int changes = 0;
    Ratings.SetOnChanged([&] { ++changes; });
    for (const TRatingRecord& line : AverageLines()) {
        for (int m = 0; m < RatingHistogramCells; ++m)
            for (uint32_t n = 0; n < line.Histogram[m]; ++n)
                Ratings.AddStake(CheckedStake(RatingComment(line), m));
    }
    ASSERT_TRUE(Ratings.SortByCurrent());
    EXPECT_EQ(Comments(), (std::vector<std::string>{"C", "A", "B", "D"}));
    EXPECT_EQ(test::ReadFileBytes(Path), RatingBytes(Ratings.Lines()));
    EXPECT_EQ(test::ReadFileBytes(Path).size(), 4 * 296u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Ratings.PanelText(), "Рейтинг: 4");
    EXPECT_EQ(Recorder.Statuses,
              (std::vector<std::string>{"Сортировка рейтинга...", "", "Сохранение файла рейтинга...", ""}));
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(RatingsTest, LoadReadsEveryLineThenSortsAndSaves) {
    const TRatingsArray lines = AverageLines();
    test::WriteFileBytes(Path, RatingBytes(lines));
    ASSERT_TRUE(Ratings.Load());
    EXPECT_EQ(Comments(), (std::vector<std::string>{"C", "A", "Z", "B", "D"}));
    EXPECT_EQ(test::ReadFileBytes(Path), RatingBytes(Ratings.Lines()));
    EXPECT_EQ(Ratings.Find("a"), 1);
    EXPECT_TRUE(Recorder.Errors.empty());
    EXPECT_EQ(Recorder.Statuses.front(), "Загрузка файла рейтинга...");
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(RatingsTest, NoFileLoadsNothingAndWritesNothing) {
    EXPECT_TRUE(Ratings.Load());
    EXPECT_TRUE(Ratings.Empty());
    EXPECT_FALSE(std::filesystem::exists(Path));
}

TEST_F(RatingsTest, APartRecordIsCopiedAsideBeforeTheShorterArrayIsSaved) {
    const std::string original =
        RatingBytes({RatingLine("x", {1}), RatingLine("y", {0, 2})}) + std::string(100, 'z');
    test::WriteFileBytes(Path, original);
    EXPECT_FALSE(Ratings.Load());
    ASSERT_EQ(Recorder.Errors.size(), 1u);
    const std::string& error = Recorder.Errors[0];
    EXPECT_EQ(error.rfind("Ошибка чтения файла рейтинга!\r\r", 0), 0u) << error;
    EXPECT_NE(error.find("692 байт"), std::string::npos) << error;
    const auto copy = Dir / "Quintela_5r50-old.lrt";
    EXPECT_NE(error.find(copy.string()), std::string::npos) << error;
    EXPECT_EQ(test::ReadFileBytes(copy), original);
    // The lines read before the failure stay and are saved.
    EXPECT_EQ(Comments(), (std::vector<std::string>{"y", "x"}));
    EXPECT_EQ(test::ReadFileBytes(Path), RatingBytes(Ratings.Lines()));
    EXPECT_FALSE(Ratings.SavesBlocked());
}

TEST_F(RatingsTest, WithoutACopyAPartReadFileIsNeverSavedOver) {
    const std::string original = RatingBytes({RatingLine("x", {1})}) + "tail";
    test::WriteFileBytes(Path, original);
    {
        test::TFailingWrites failing;
        EXPECT_FALSE(Ratings.Load());
    }
    ASSERT_GE(Recorder.Errors.size(), 1u);
    EXPECT_NE(Recorder.Errors[0].find("не будет перезаписан"), std::string::npos) << Recorder.Errors[0];
    EXPECT_TRUE(Ratings.SavesBlocked());
    Ratings.AddStake(CheckedStake("new", 1));
    EXPECT_FALSE(Ratings.SortByCurrent());
    EXPECT_EQ(Recorder.Errors.back().rfind("Ошибка записи в файл рейтинга!\r\r", 0), 0u);
    EXPECT_EQ(test::ReadFileBytes(Path), original);
    EXPECT_EQ(Ratings.Count(), 2);
}

TEST_F(RatingsTest, AnUnreadableFileIsLeftAlone) {
    std::filesystem::create_directory(Path);
    EXPECT_FALSE(Ratings.Load());
    ASSERT_GE(Recorder.Errors.size(), 1u);
    EXPECT_EQ(Recorder.Errors[0].rfind("Ошибка чтения файла рейтинга!", 0), 0u);
    EXPECT_TRUE(Ratings.SavesBlocked());
    EXPECT_TRUE(std::filesystem::is_directory(Path));
    EXPECT_FALSE(std::filesystem::exists(Dir / "Quintela_5r50-old.lrt"));
}

TEST_F(RatingsTest, AFailedSaveKeepsTheOldFileAndTheLines) {
    test::WriteFileBytes(Path, RatingBytes({RatingLine("old", {1})}));
    ASSERT_TRUE(Ratings.Load());
    const std::string before = test::ReadFileBytes(Path);
    for (int i = 0; i < 20; ++i) Ratings.AddStake(CheckedStake("new " + std::to_string(i), 1));
    {
        test::TFailingWrites failing(400);
        EXPECT_FALSE(Ratings.Save());
    }
    EXPECT_EQ(Recorder.Errors.back().rfind("Ошибка записи в файл рейтинга!\r\r", 0), 0u);
    EXPECT_EQ(test::ReadFileBytes(Path), before);
    EXPECT_EQ(Ratings.Count(), 21);
}

// ---- refresh ------------------------------------------------------------------------------

struct RatingsRefreshTest : RatingsTest {
    std::filesystem::path StakesPath = Dir / "Quintela_5r50.lsk";
    TStakesFileHandle Handle;
    TStakesFile Stakes{Handle, Busy, Port};

    void OpenStakes(const std::vector<TStakeRecord>& records) {
        std::string bytes;
        for (const TStakeRecord& r : records) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
        test::WriteFileBytes(StakesPath, bytes);
        Stakes.Open(StakesPath);
        ASSERT_TRUE(Stakes.LoadAtStartup());
        Recorder.Statuses.clear();
    }
};

TEST_F(RatingsRefreshTest, RecomputesFromTheCheckedStakesAlone) {
    Ratings.AddStake(CheckedStake("deleted stakes", 3));
    OpenStakes({CheckedStake("a", 1, 10000, 5), MakeSeparatorRecord(), CheckedStake("A", 3, -5000, 6),
                CheckedStake("b", -1, 0, 7), CheckedStake("b", 0, -20000, 8)});
    ASSERT_TRUE(Ratings.Refresh(Stakes));
    EXPECT_EQ(Comments(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Ratings.Line(0).Stakes, 2u);
    EXPECT_EQ(Ratings.Line(0).Profit, 5000);
    EXPECT_EQ(Ratings.Line(1).Stakes, 1u);
    EXPECT_EQ(test::ReadFileBytes(Path), RatingBytes(Ratings.Lines()));
    EXPECT_EQ(Recorder.Statuses.front(), "Обновление рейтинга...");
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(RatingsRefreshTest, AFailedRefreshKeepsTheLines) {
    Ratings.AddStake(CheckedStake("kept", 3));
    EXPECT_FALSE(Ratings.Refresh(Stakes));  // never opened
    ASSERT_EQ(Recorder.Errors.size(), 1u);
    EXPECT_EQ(Recorder.Errors[0], "Ошибка обновления рейтинга!\r\rФайл ставок не открыт!");
    EXPECT_EQ(Comments(), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(Ratings.Find("KEPT"), 0);
    EXPECT_FALSE(std::filesystem::exists(Path));
}

// ---- CSV ----------------------------------------------------------------------------------

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

TEST_F(RatingsTest, CsvHasEighteenCaptionsAndTwelveFieldsPerLine) {
    Ratings.AddStake(CheckedStake("план \"А\"; второй", 2, -25000));
    Ratings.AddStake(CheckedStake("план \"а\"; второй", 3, 40000));
    Ratings.AddStake(CheckedStake("=HYPERLINK(\"x\")", 0, -25000));
    const auto file = Dir / "out.csv";
    Ratings.ExportCsv(file);
    const std::string bytes = test::ReadFileBytes(file);
    const std::vector<std::string> lines = SplitLines(Cp1251ToUtf8(bytes));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_NE(bytes.find(Utf8ToCp1251("план")), std::string::npos);  // code page 1251 on disk
    EXPECT_EQ(
        lines[0],
        "\"Комментарий\";\"Ставок\";\"Угадано\";\"Среднее\";\"Профит\";\"Ср. профит\";\"0\";\"1\";\"2\";"
        "\"3\";\"4\";\"5\";\"E0\";\"E1\";\"E2\";\"E3\";\"E4\";\"E5\"");
    EXPECT_EQ(Fields(lines[0]).size(), 18u);
    EXPECT_EQ(lines[1], "\"план \"\"А\"\"; второй\";2;5;2.500;1.50;0.75;0;0;1;1;0;0");
    EXPECT_EQ(lines[2], "\"'=HYPERLINK(\"\"x\"\")\";1;0;0.000;-2.50;-2.50;1;0;0;0;0;0");
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(Fields(lines[i]).size(), 12u) << lines[i];
    EXPECT_EQ(Recorder.Statuses.back(), "");
    EXPECT_NE(std::find(Recorder.Statuses.begin(), Recorder.Statuses.end(), "Экспорт в CSV-файл..."),
              Recorder.Statuses.end());
}

TEST(RatingsCsv, TextsThatLookLikeFormulasGetAnApostrophe) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"=1+2", "\"'=1+2\""},
        {"+1", "\"'+1\""},
        {"-1", "\"'-1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tx", "\"'\tx\""},
        {"a=1", "\"a=1\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"01.003: @ x", "\"01.003: @ x\""},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(CsvTextField(text), field) << text;
}

TEST_F(RatingsTest, AFailedExportThrowsAndLeavesNoFile) {
    Ratings.AddStake(CheckedStake("x", 1));
    EXPECT_THROW(Ratings.ExportCsv(Dir / "no-such-folder" / "out.csv"), EQuintelaError);
    EXPECT_EQ(Busy.Value(), 0);
    EXPECT_EQ(Recorder.Statuses.back(), "");
}

}  // namespace
}  // namespace quintela
