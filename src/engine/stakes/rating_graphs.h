// The data of the three graphs of the rating page, built for the graph window: the matches
// and the profits of the stakes of the selected comments over the last 100 checked draws,
// and the match histogram of selected rating lines against random play. Each raises the
// busy counter with the status "Создание графиков..." while it works.
#pragma once
#include <string>
#include <vector>

#include "graphs/graph_model.h"
#include "stakes/rating_record.h"
#include "support/busy_counter.h"
#include "support/user_port.h"
#include "core/ui_texts.h"

namespace quintela {

class TStakesFile;

// The graph windows' captions (the actions' hints).
inline constexpr const char* StakesMatchesGraphCaption =
    TX_NOOP("График количества совпадений для всех ставок по тиражам");
inline constexpr const char* StakesProfitsGraphCaption = TX_NOOP("График профита для всех ставок по тиражам");
inline constexpr const char* RatingsMatchesGraphCaption =
    TX_NOOP("График количества совпадений для выделенных строк рейтинга");
// The failure when there is nothing to draw.
inline constexpr const char* GraphsNeedDrawsMessage =
    TX_NOOP("Для построения графиков необходимо, чтобы в выделенном диапазоне данных было более одного тиража!");
inline constexpr const char* RandomPlaySeriesTitle = TX_NOOP("Нормальные значения");
inline constexpr TRgb RandomPlaySeriesColour{128, 128, 128};
// How many of the most recent checked draws the stakes graphs cover.
inline constexpr int StakesGraphDraws = 100;

enum class TStakesGraphValue { Matches, Profit };

// One series per comment (letter case ignored, titled as the first stake shows it): a point
// per checked stake with a draw and a match count, x = the draw, y = the match count or the
// profit in money units, points and value marks shown. Throws EQuintelaError with
// GraphsNeedDrawsMessage when no comment is given or the stakes file has fewer than two
// checked draws, and with the read error of the stakes file.
TGraphModel StakesGraph(TStakesFile& stakes, const std::vector<std::string>& comments,
                        TStakesGraphValue value, TBusyCounter& busy, IUserPort& port);

// The grey series "Нормальные значения": (i, count[i] x a / C(50,5)) for i = 0 ... 5, where a
// is the largest stake count of the lines; then a series per line titled with its comment:
// (i, histogram[i]). Points shown, marks hidden. The numbers are those the list shows, so a
// line shown as "# bad data #" draws zeros under that title.
TGraphModel RatingsMatchesGraph(const std::vector<TRatingRecord>& lines, TBusyCounter& busy, IUserPort& port);

}  // namespace quintela
