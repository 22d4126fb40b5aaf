#include "stakes/stake_grid_cells.h"

#include <bit>
#include <algorithm>

#include "core/draw_routines.h"
#include "core/text_forms.h"
#include "settings/config_edit.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr int TextMargin = 2;

bool IsChecked(const TStakeRecord& record) { return IsStakeRow(record) && record.Checked != 0; }

bool IsMatched(const TStakeRecord& record, uint8_t number) {
    const int count = NumberSetCount(record.Matched);
    return std::find(record.Matched.Nums, record.Matched.Nums + count, number) != record.Matched.Nums + count;
}

}  // namespace

const std::array<TStakeGridColumn, StakeGridColumnCount> StakeGridColumns = {{
    {TX_NOOP("№ тиража"), 60, TCellAlign::Centre},
    {TX_NOOP("Вид ставки"), 60, TCellAlign::Centre},
    {TX_NOOP("Моя ставка"), 120, TCellAlign::Centre},
    {TX_NOOP("Выборка"), 60, TCellAlign::Centre},
    {TX_NOOP("Результаты тиража"), 120, TCellAlign::Centre},
    {TX_NOOP("Совпадений"), 60, TCellAlign::Centre},
    {TX_NOOP("Совпадения"), 60, TCellAlign::Centre},
    {TX_NOOP("Профит"), 60, TCellAlign::Right},
    {TX_NOOP("Комментарий"), 1000, TCellAlign::Left},
}};

std::string StakeGridCellText(const TStakeRecord& record, int column) {
    if (!IsStakeRow(record)) return {};
    const bool checked = IsChecked(record);
    switch (column) {
        case 0:
            return std::to_string(record.Draw);
        case 1:
            return StakeKindCaption(record.Kind);
        case 2:
            return NumberSetToText(record.Numbers, ";");
        case 3:
            return std::to_string(record.Selection);
        case 4:
            return checked ? CombToText(std::bit_cast<TCombRec>(record.DrawNums)) : std::string();
        case 5:
            return checked ? std::to_string(record.Matched.Count) : std::string();
        case 6:
            return checked ? NumberSetToText(record.Matched, " ") : std::string();
        case 7:
            return MoneyText(record.Profit);
        case 8:
            return StakeComment(record);
        default:
            return {};
    }
}

std::vector<TGridNumber> StakeGridNumbers(const TStakeRecord& record, int column) {
    std::vector<TGridNumber> numbers;
    if (!IsStakeRow(record)) return numbers;
    if (column == StakeGridNumbersColumn) {
        for (int i = 0; i < NumberSetCount(record.Numbers); ++i)
            numbers.push_back(
                {std::to_string(record.Numbers.Nums[i]), IsMatched(record, record.Numbers.Nums[i])});
    } else if (column == StakeGridDrawColumn && IsChecked(record)) {
        for (uint8_t number : record.DrawNums)
            numbers.push_back({std::to_string(number), IsMatched(record, number)});
    }
    return numbers;
}

std::optional<TRgb> StakeRowColour(uint8_t kind) {
    switch (kind) {
        case StakeKindManual:
            return TRgb{234, 255, 234};
        case StakeKindRegular:
            return TRgb{255, 234, 234};
        case StakeKindScenario:
            return TRgb{234, 255, 255};
        case StakeKindSystem:
            return TRgb{252, 253, 217};
        default:
            return std::nullopt;
    }
}

TStakeCellTone StakeCellTone(const TStakeRecord& record, int column) {
    if (column < 5 || column > 7 || !IsChecked(record)) return TStakeCellTone::Plain;
    return record.Profit > 0 ? TStakeCellTone::Gain : TStakeCellTone::Loss;
}

TRgb StakeToneColour(TStakeCellTone tone) {
    switch (tone) {
        case TStakeCellTone::Gain:
            return TRgb{0, 128, 0};
        case TStakeCellTone::Loss:
            return TRgb{255, 0, 0};
        default:
            return TRgb{0, 0, 0};
    }
}

int CellTextLeft(TCellAlign align, int cellLeft, int cellWidth, int textWidth) {
    int left = cellLeft + TextMargin;
    switch (align) {
        case TCellAlign::Centre:
            left = cellLeft + (cellWidth - textWidth) / 2;
            break;
        case TCellAlign::Right:
            left = cellLeft + cellWidth - TextMargin - textWidth;
            break;
        case TCellAlign::Left:
            break;
    }
    return left < cellLeft ? cellLeft + TextMargin : left;
}

std::string StakesCountText(int64_t records) { return Tx("Ставок: ") + std::to_string(records); }

}  // namespace quintela
