#include "stakes/stake_text.h"

#include <charconv>

#include "core/draw_routines.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "settings/config_edit.h"

namespace quintela {

namespace {

// The words between "," and ";", blanks around them trimmed; an empty text is one empty word.
std::vector<std::string> StakeWords(std::string_view text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find_first_of(",;", start);
        words.push_back(Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) return words;
        start = end + 1;
    }
}

std::optional<int> WholeInt(const std::string& word) {
    int value = 0;
    const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || rest != word.data() + word.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<TNumberSet> ParseStakeNumbers(std::string_view text) {
    const std::vector<std::string> words = StakeWords(text);
    if (words.size() != NumsInDraw) return std::nullopt;
    TNumberSet set;
    set.Count = 0;
    for (const std::string& word : words) {
        const std::optional<int> value = WholeInt(word);
        if (!value || *value < 1 || *value > MaxNumber) return std::nullopt;
        for (int i = 0; i < set.Count; ++i)
            if (set.Nums[i] == *value) return std::nullopt;
        set.Nums[set.Count++] = static_cast<uint8_t>(*value);
    }
    SortNumberSet(set);
    return set;
}

int64_t StakeNumbersSum(std::string_view text) {
    int64_t sum = 0;
    for (const std::string& word : StakeWords(text)) sum += WholeInt(word).value_or(0);
    return sum;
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
