#include "stakes/rating_cells.h"

#include <charconv>
#include <cmath>

#include "core/combinatorics.h"
#include "settings/config_edit.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

const std::array<const char*, 6> FixedCaptions = {TX_NOOP("Комментарий"), TX_NOOP("Ставок"), TX_NOOP("Угадано"),
                                                  TX_NOOP("Среднее"),     TX_NOOP("Профит"), TX_NOOP("Ср. профит")};

// printf's "%.Nf" without the C locale's say in the separator (a GUI may have changed it).
std::string Fixed(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string WithSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

std::string EfficiencyText(const TRatingRecord& record, int matches, TRatingEffMode mode) {
    const double stakes = record.Stakes;
    const double share = ExpectedMatchShare(matches);
    const double observed = record.Histogram[matches];
    switch (mode) {
        case TRatingEffMode::Expected:
            // Ties to even, as the current rounding mode does by default.
            return std::to_string(static_cast<long long>(std::nearbyint(stakes * share)));
        case TRatingEffMode::Absolute:
            return Fixed(100.0 * observed / stakes - 100.0 * share, 3) + "%";
        case TRatingEffMode::Relative:
            return Fixed(100.0 * observed / (stakes * share), 3) + "%";
    }
    return {};
}

const std::array<const char*, 3> ChanceCaptions = {TX_NOOP("Случайно"), TX_NOOP("Разница"), TX_NOOP("Вывод")};

std::string ChanceCellText(const TMatchHistogram& histogram, int column, char separator) {
    const TChanceReport report = ChanceReport(histogram);
    switch (column - RatingFirstChanceColumn) {
        case 0:
            return WithSeparator(ChanceExpectedText(report), separator);
        case 1:
            return WithSeparator(ChanceDifferenceText(report), separator);
        case 2:
            return ChanceVerdictText(report);
        default:
            return {};
    }
}

}  // namespace

std::string RatingColumnFileCaption(int column) {
    if (column < 0 || column >= RatingListColumnCount) return {};
    if (column < RatingFirstHistogramColumn) return FixedCaptions[static_cast<size_t>(column)];
    if (column < RatingFirstEfficiencyColumn) return std::to_string(column - RatingFirstHistogramColumn);
    if (column < RatingFirstChanceColumn) return "E" + std::to_string(column - RatingFirstEfficiencyColumn);
    return ChanceCaptions[static_cast<size_t>(column - RatingFirstChanceColumn)];
}

std::string RatingColumnCaption(int column) {
    const std::string caption = RatingColumnFileCaption(column);
    return caption.empty() ? caption : Tx(caption.c_str());
}

std::string RatingEffModeCaption(TRatingEffMode mode) {
    switch (mode) {
        case TRatingEffMode::Expected:
            return Tx("Ожидаемые значения совпадений");
        case TRatingEffMode::Absolute:
            return Tx("Абсолютные значения эффективности");
        case TRatingEffMode::Relative:
            return Tx("Относительные значения эффективности");
    }
    return {};
}

TRatingEffMode RatingEffModeFromInt(int value) {
    return static_cast<TRatingEffMode>(value >= 0 && value <= 2 ? value : RatingEffModeDefault);
}

uint32_t ExpectedMatchCount(int matches) {
    static const std::array<uint32_t, RatingHistogramCells> counts = [] {
        std::array<uint32_t, RatingHistogramCells> c{};
        for (int i = 0; i < RatingHistogramCells; ++i)
            c[static_cast<size_t>(i)] = MatchVariants(MaxNumber, NumsInDraw, static_cast<uint8_t>(i));
        return c;
    }();
    return counts.at(static_cast<size_t>(matches));
}

double ExpectedMatchShare(int matches) {
    return static_cast<double>(ExpectedMatchCount(matches)) / static_cast<double>(FullCombsCount);
}

std::string RatingAverageText(const TRatingRecord& record) {
    if (record.Stakes == 0) return {};
    return Fixed(static_cast<double>(record.Matched) / record.Stakes, 3);
}

std::string RatingAverageProfitText(const TRatingRecord& record) {
    if (record.Stakes == 0) return {};
    return MoneyText(std::llround(static_cast<double>(record.Profit) / record.Stakes));
}

std::string RatingCellText(const TRatingRecord& record, int column, const TRatingCellFormat& format) {
    if (!IsRatingLineConsistent(record)) return column == 0 ? RatingBadData : std::string();
    const char separator = format.DecimalSeparator;
    switch (column) {
        case 0:
            return RatingComment(record);
        case 1:
            return std::to_string(record.Stakes);
        case 2:
            return std::to_string(record.Matched);
        case 3:
            return WithSeparator(RatingAverageText(record), separator);
        case 4:
            return WithSeparator(MoneyText(record.Profit), separator);
        case 5:
            return WithSeparator(RatingAverageProfitText(record), separator);
        default:
            break;
    }
    if (column >= RatingFirstHistogramColumn && column < RatingFirstEfficiencyColumn)
        return std::to_string(record.Histogram[column - RatingFirstHistogramColumn]);
    if (column >= RatingFirstEfficiencyColumn && column < RatingFirstChanceColumn && record.Stakes > 0)
        return WithSeparator(EfficiencyText(record, column - RatingFirstEfficiencyColumn, format.EffMode),
                             separator);
    if (column >= RatingFirstChanceColumn && column < RatingListColumnCount)
        return ChanceCellText(RatingHistogram(record), column, separator);
    return {};
}

TMatchHistogram RatingHistogram(const TRatingRecord& record) {
    TMatchHistogram histogram{};
    for (int i = 0; i < RatingHistogramCells; ++i) histogram[static_cast<size_t>(i)] = record.Histogram[i];
    return histogram;
}

TMatchHistogram RatingTotalHistogram(const TRatingsArray& lines) {
    TMatchHistogram total{};
    for (const TRatingRecord& line : lines) {
        if (!IsRatingLineConsistent(line)) continue;
        for (int i = 0; i < RatingHistogramCells; ++i) total[static_cast<size_t>(i)] += line.Histogram[i];
    }
    return total;
}

std::string RatingTotalCellText(const TMatchHistogram& histogram, int column,
                                const TRatingCellFormat& format) {
    int64_t stakes = 0, matched = 0;
    for (int i = 0; i < RatingHistogramCells; ++i) {
        stakes += histogram[static_cast<size_t>(i)];
        matched += i * histogram[static_cast<size_t>(i)];
    }
    switch (column) {
        case 1:
            return std::to_string(stakes);
        case 2:
            return std::to_string(matched);
        case 3:
            if (stakes == 0) return {};
            return WithSeparator(Fixed(static_cast<double>(matched) / static_cast<double>(stakes), 3),
                                 format.DecimalSeparator);
        default:
            break;
    }
    if (column >= RatingFirstHistogramColumn && column < RatingFirstEfficiencyColumn)
        return std::to_string(histogram[static_cast<size_t>(column - RatingFirstHistogramColumn)]);
    if (column >= RatingFirstChanceColumn && column < RatingListColumnCount)
        return ChanceCellText(histogram, column, format.DecimalSeparator);
    return {};
}

std::string RatingTotalSummaryText(const TMatchHistogram& histogram, const TRatingCellFormat& format) {
    const TChanceReport report = ChanceReport(histogram);
    std::string text = Tx("Весь рейтинг — ") + WithSeparator(ChanceSummaryText(report), format.DecimalSeparator);
    if (const std::string verdict = ChanceVerdictText(report); !verdict.empty()) text += " — " + verdict;
    return text;
}

}  // namespace quintela
