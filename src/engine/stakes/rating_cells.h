// What the rating list lvRatings shows: its 21 columns, the cells of a line, and the
// expected-match table of random play that the efficiency columns compare with.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "stakes/chance_report.h"
#include "stakes/rating_record.h"

namespace quintela {

// The columns of the rating proper, which the CSV export writes; the list appends the
// comparison with random play after them (appended, so stored column widths keep their places).
inline constexpr int RatingColumnCount = 18;
inline constexpr int RatingFirstHistogramColumn = 6;    // "0" ... "5"
inline constexpr int RatingFirstEfficiencyColumn = 12;  // "E0" ... "E5"
inline constexpr int RatingFirstChanceColumn = 18;      // "Случайно", "Разница", "Вывод"
inline constexpr int RatingListColumnCount = 21;
inline constexpr int RatingDefaultSortColumn = 3;  // "Среднее"
inline constexpr const char* RatingBadData = "# bad data #";

// "Комментарий", "Ставок", "Угадано", "Среднее", "Профит", "Ср. профит", "0" ... "5",
// "E0" ... "E5", "Случайно", "Разница", "Вывод"; empty outside 0 ... 20.
// The caption as the list shows it; the file caption is the untranslated one the CSV export writes.
std::string RatingColumnCaption(int column);
std::string RatingColumnFileCaption(int column);

// What the columns "E0" ... "E5" show (layout key RatingsEffMode, default 1).
enum class TRatingEffMode : int {
    Expected = 0,  // stakes x p[i], the counts random play would give
    Absolute = 1,  // observed share minus p[i], in percentage points
    Relative = 2,  // observed count as a percentage of the expected one
};
inline constexpr int RatingEffModeDefault = 1;
// The menu captions of the modes ("Ожидаемые значения совпадений", ...).
std::string RatingEffModeCaption(TRatingEffMode mode);
// A stored number as a mode; anything outside 0 ... 2 is the default.
TRatingEffMode RatingEffModeFromInt(int value);

// Of the C(50,5) combinations, how many share exactly i numbers with one drawn combination
// (MatchVariants(50, 5, i): 1221759, 744975, 141900, 9900, 225, 1), and that count's share p[i].
uint32_t ExpectedMatchCount(int matches);
double ExpectedMatchShare(int matches);

struct TRatingCellFormat {
    TRatingEffMode EffMode = TRatingEffMode::Absolute;
    // The list follows the system's decimal separator ("0,750"); the command-line tool and the
    // CSV export use ".".
    char DecimalSeparator = '.';
};

// The text of one cell of the list (0 ... 20). A line that is not consistent
// (IsRatingLineConsistent) shows RatingBadData as its comment and nothing else. Averages,
// efficiencies and the comparison with random play are empty for a line without stakes.
std::string RatingCellText(const TRatingRecord& record, int column, const TRatingCellFormat& format);

// The stakes with 0 ... 5 matches of a line, and their sum over the consistent lines (a
// damaged line's counts do not add up, so it is left out).
TMatchHistogram RatingHistogram(const TRatingRecord& record);
TMatchHistogram RatingTotalHistogram(const TRatingsArray& lines);
// The cells of the whole rating that follow from its histogram: "Ставок", "Угадано",
// "Среднее", "0" ... "5" and the comparison with random play; the others are empty.
std::string RatingTotalCellText(const TMatchHistogram& histogram, int column,
                                const TRatingCellFormat& format);
// The summary line of the whole rating: "Весь рейтинг — Ставок: ..., ... — <verdict>".
std::string RatingTotalSummaryText(const TMatchHistogram& histogram, const TRatingCellFormat& format);

// The cells the list and the CSV share, with "." as separator: matched / stakes with three
// decimals, and profit / stakes rounded to 1/10000 with two; empty without stakes.
std::string RatingAverageText(const TRatingRecord& record);
std::string RatingAverageProfitText(const TRatingRecord& record);

}  // namespace quintela
