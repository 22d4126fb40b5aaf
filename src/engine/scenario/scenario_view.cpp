/*
 * Computes what the scenario page shows. Row cells decode each line's comment, options and filter
 * words and re-encode the options and filters, so cells show the normalised form rather than the
 * raw text. It also builds the column captions and the status panel texts.
 */
#include "scenario/scenario_view.h"

#include "scenario/filter_item.h"
#include "scenario/script_line.h"
#include "scenario/script_options.h"
#include "scenario/text_words.h"
#include "core/ui_texts.h"

namespace quintela {

std::string ScriptColumnCaption(int column) {
    if (column == 0) return Tx("Комментарии");
    if (column == 1) return Tx("Опции");
    // Columns 2 to 8 map to filter numbers 1 to 7. Any other column gets an empty caption.
    if (column >= 2 && column < ScriptColumnCount) return Tx("Фильтр ") + std::to_string(column - 1);
    return {};
}

TScriptRowCells ScriptRowCells(const std::string& line, const IStatMethodLookup& methods) {
    TScriptRowCells cells;
    if (IsSeparatorLine(line)) return cells;
    cells[0] = ScriptLineWord(line, CommentWord);
    cells[1] = ScriptOptionsCaption(TextToScriptOptions(ScriptLineWord(line, OptionsWord)));
    // Filter slot n goes to cell n + 1. Empty slots decode to inactive items, which write back as
    // empty text.
    for (int slot = 1; slot <= FiltersPerLine; ++slot)
        cells[static_cast<std::size_t>(slot) + 1] =
            FilterItemToText(TextToFilterItem(ScriptLineWord(line, FilterWord(slot)), methods));
    return cells;
}

std::array<std::string, 5> TScriptStatus::PanelTexts() const {
    return {FormatText(Tx("Строк: %d").c_str(), Lines), FormatText(Tx("Цикл: %d").c_str(), Cycle), FormatText(Tx("Строка: %d").c_str(), Line),
            FormatText(Tx("Ставок: %d").c_str(), Stakes), Text};
}

}  // namespace quintela
