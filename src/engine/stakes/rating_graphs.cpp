#include "stakes/rating_graphs.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "core/errors.h"
#include "settings/config_data.h"
#include "stakes/rating_cells.h"
#include "stakes/stakes_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

std::string CommentKey(std::string_view utf8) {
    TStakeRecord probe;
    SetStakeComment(probe, utf8);
    return RatingKey(std::string_view(probe.Comment, probe.CommentLen));
}

// A number cell of the list as the graph reads it; a cell that does not read counts 0.
double CellNumber(const TRatingRecord& line, int column) {
    const std::string text = RatingCellText(line, column, TRatingCellFormat{});
    uint32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : 0;
}

}  // namespace

TGraphModel StakesGraph(TStakesFile& stakes, const std::vector<std::string>& comments,
                        TStakesGraphValue value, TBusyCounter& busy, IUserPort& port) {
    if (comments.empty()) throw EQuintelaError(Tx(GraphsNeedDrawsMessage));
    TBusyScope scope(busy, port, Tx("Создание графиков..."));
    std::unordered_set<std::string> wanted;
    for (const std::string& comment : comments) wanted.insert(CommentKey(comment));
    const TRecentDraws recent = stakes.CountRecentDraws(StakesGraphDraws);
    if (recent.Count < 2) throw EQuintelaError(Tx(GraphsNeedDrawsMessage));

    TGraphModel model;
    stakes.ForEachRecord([&](int64_t index, const TStakeRecord& record) {
        if (index < recent.FirstIndex) return;
        if (record.Checked == 0 || record.Draw <= 0 || record.Matched.Count < 0) return;
        if (!wanted.contains(RatingKey(std::string_view(record.Comment, record.CommentLen)))) return;
        const double y = value == TStakesGraphValue::Matches
                             ? static_cast<double>(record.Matched.Count)
                             : static_cast<double>(record.Profit) / static_cast<double>(MoneyScale);
        model.AddPoint(record.Draw, StakeComment(record), y, true, true);
    });
    return model;
}

TGraphModel RatingsMatchesGraph(const std::vector<TRatingRecord>& lines, TBusyCounter& busy,
                                IUserPort& port) {
    TBusyScope scope(busy, port, Tx("Создание графиков..."));
    // The rows as the list shows them: a line that shows "# bad data #" has no numbers.
    double most = 0;
    for (const TRatingRecord& line : lines) most = std::max(most, CellNumber(line, 1));
    TGraphModel model;
    TGraphSeriesStyle grey;
    grey.Colour = RandomPlaySeriesColour;
    const int random = model.AddSeries(Tx(RandomPlaySeriesTitle), grey, false);
    for (int i = 0; i < RatingHistogramCells; ++i) {
        const double expected = static_cast<double>(ExpectedMatchCount(i)) * most / FullCombsCount;
        model.AddPoint(random, TGraphPoint{i, expected, std::to_string(i)});
    }
    for (const TRatingRecord& line : lines) {
        const std::string title = RatingCellText(line, 0, TRatingCellFormat{});
        for (int i = 0; i < RatingHistogramCells; ++i)
            model.AddPoint(i, title, CellNumber(line, RatingFirstHistogramColumn + i), true, false);
    }
    return model;
}

}  // namespace quintela
