/*
 * Runs two read-only commands for the user: find the archive draws equal to a combination, and
 * count the distinct numbers in the working list. Each does its work inside a busy scope, then
 * reports through the store's user port and returns what it reported.
 */
#include "combs/comb_lookups.h"

#include "core/draw_routines.h"
#include "core/game.h"
#include "core/text_forms.h"
#include "core/ui_texts.h"

namespace quintela {

std::vector<std::string> FindCombInDraws(const TDrawsArray& draws, const TCombRec& comb, size_t maxLines) {
    std::vector<std::string> lines;
    // Walks from the last draw back to the first. The post-decrement test stops cleanly on an
    // empty archive, and the scan ends as soon as maxLines lines are collected.
    for (size_t i = draws.size(); i-- > 0 && lines.size() < maxLines;)
        if (CountMatches(draws[i], comb) == NumsInDraw) lines.push_back(DrawToText(draws[i]));
    return lines;
}

std::string CombsFindInDraws(TCombStore& store, const TDrawsArray& draws, const TCombRec& comb) {
    std::string message;
    {
        // The inner block ends the busy scope before the message box opens.
        TBusyScope busy(store.Busy(), store.Port(), Tx("Поиск по архиву тиражей..."));
        const std::vector<std::string> lines = FindCombInDraws(draws, comb);
        if (lines.empty()) {
            message = Tx("Выделенная комбинация не найдена архиве тиражей!");
        } else {
            message = Tx("Выделенная комбинация найдена в следующих тиражах:\r");
            for (const std::string& line : lines) message += "\r" + line;
        }
    }
    store.Port().ShowMessage(TMessageKind::Information, message);
    return message;
}

int CombsCheckNums(TCombStore& store) {
    int count = 0;
    {
        TBusyScope busy(store.Busy(), store.Port(), Tx("Подождите пожалуйста..."));
        count = UniqueNumbersCount(store.Combs().Entries());
    }
    store.Port().ShowMessage(TMessageKind::Information, Tx("В текущем списке комбинаций содержится ") +
                                                            std::to_string(count) + Tx(" уникальных номеров"));
    return count;
}

}  // namespace quintela
