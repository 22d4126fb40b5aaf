// One row of the statistics view read out (TStatsView::RowValues), as the scenario filters test it.
#pragma once

#include <cstdint>
#include <string>

namespace quintela {

// Every field except ValueKey is the text the view shows in the column of that
// name; the row test reads them as numbers when it needs to.
struct TStatValues {
    std::string Value;          // "Значение": the row's key text
    std::int32_t ValueKey = 0;  // the method's text-to-value conversion of Value
    std::string Count;          // "Количество"
    std::string CountPct;       // "Кол-во в %"
    std::string Deviation;      // "Отклонение"
    std::string DeviationPct;   // "Откл-ие в %"
    std::string Level;          // "Глубина"
    std::string LevelPct;       // "Глубина в %"
    std::string Weight;         // "Вес"
    std::string PeriodMin;      // "Период min"
    std::string Period;         // "Период"
    std::string PeriodMax;      // "Период max"
};

}  // namespace quintela
