// The list of operations applied to the working list since it was last built
// ("Примененные фильтры"): name, parameter text and the list size afterwards.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "core/ui_texts.h"

namespace quintela {

// The icon of a history row.
enum class THistoryIcon : uint8_t {
    Removed,  // the operation removed the chosen combinations
    Kept,     // the operation kept only the chosen combinations
    Undo,     // an undo made by the scenario executor
};

struct THistoryRow {
    std::string Name;    // "Примененные фильтры"
    std::string Values;  // "Значения"
    uint32_t Count = 0;  // "Комбинаций"
    THistoryIcon Icon = THistoryIcon::Removed;
    bool operator==(const THistoryRow&) const = default;
};

// Column captions of the history list.
inline constexpr const char* HistoryNameCaption = TX_NOOP("Примененные фильтры");
inline constexpr const char* HistoryValuesCaption = TX_NOOP("Значения");
inline constexpr const char* HistoryCountCaption = TX_NOOP("Комбинаций");
// The row the scenario executor adds when it takes back a step.
inline constexpr const char* UndoHistoryName = TX_NOOP("Отмена последней операции");

using TCombHistory = std::vector<THistoryRow>;

}  // namespace quintela
