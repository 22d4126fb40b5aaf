#include "stakes/stake_text.h"

#include <charconv>

#include "core/draw_routines.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "settings/config_edit.h"

namespace quintela {

std::optional<TNumberSet> ParseStakeNumbers(std::string_view text) {
    TNumberSet set;
    set.Count = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find_first_of(",;", start);
        const std::string word = Trim(text.substr(start, end == std::string_view::npos ? end : end - start));
        int value = 0;
        const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (word.empty() || error != std::errc() || rest != word.data() + word.size()) return std::nullopt;
        if (value < 1 || value > MaxNumber || set.Count == NumsInDraw) return std::nullopt;
        for (int i = 0; i < set.Count; ++i)
            if (set.Nums[i] == value) return std::nullopt;
        set.Nums[set.Count++] = static_cast<uint8_t>(value);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (set.Count != NumsInDraw) return std::nullopt;
    SortNumberSet(set);
    return set;
}

const std::vector<std::string> StakeListCaptions = {"№",          "№ тиража", "Моя ставка", "Вид ставки",
                                                    "Совпадений", "Профит",   "Комментарий"};

std::vector<std::string> StakeListCells(int64_t index, const TStakeRecord& record) {
    std::vector<std::string> cells(StakeListCaptions.size());
    cells[0] = std::to_string(index + 1);
    if (!IsStakeRow(record)) return cells;
    cells[1] = std::to_string(record.Draw);
    cells[2] = NumberSetToText(record.Numbers, " ");
    cells[3] = StakeKindText(record.Kind);
    cells[4] = record.Checked != 0 && record.Matched.Count >= 0 ? std::to_string(record.Matched.Count) : "-";
    cells[5] = MoneyText(record.Profit);
    cells[6] = StakeComment(record);
    return cells;
}

}  // namespace quintela
