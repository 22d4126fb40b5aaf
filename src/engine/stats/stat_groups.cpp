/*
 * Codes and names of the thirteen statistic groups, looked up by group number. Names are marked
 * with TX_NOOP and translated through Tx only when they are asked for, while codes are returned as
 * they stand.
 */
#include "stats/stat_groups.h"
#include "core/ui_texts.h"

#include <array>

namespace quintela {

namespace {

struct TGroupText {
    const char* Code;
    const char* Name;
};

constexpr std::array<TGroupText, StatGroupCount> Groups = {{
    {"num", TX_NOOP("Числа тиража")},
    {"sum", TX_NOOP("Сумма чисел тиража")},
    {"dif", TX_NOOP("Разности между числами тиража")},
    {"grp", TX_NOOP("Каналы (группы чисел)")},
    {"mtx", TX_NOOP("Матрица тиража")},
    {"sgm", TX_NOOP("Сегменты матрицы тиража")},
    {"seq", TX_NOOP("Последовательности чисел в одном тираже")},
    {"rep", TX_NOOP("Повторяющиеся числа в нескольких тиражах")},
    {"ser", TX_NOOP("Серии (цепочки) значений")},
    {"per", TX_NOOP("Периоды повторения значений")},
    {"mov", TX_NOOP("Переходы (изменения) значений между тиражами")},
    {"vrn", TX_NOOP("Характеристическое число Варнела")},
    {"shr", TX_NOOP("Методы шинковки")},
}};

// Every lookup checks the range first, so a bad group number never indexes past the table.
bool ValidGroup(int group) { return group >= 0 && group < StatGroupCount; }

}  // namespace

std::string GroupCode(int group) { return ValidGroup(group) ? Groups[group].Code : ""; }

std::string GroupName(int group) { return ValidGroup(group) ? Tx(Groups[group].Name) : ""; }

std::string GroupCaption(int group) {
    // An out-of-range group gives the visible "#ERROR#", where code and name give empty text;
    // group 0 gives "{ num } " followed by the translated name.
    if (!ValidGroup(group)) return "#ERROR#";
    return std::string("{ ") + Groups[group].Code + " } " + Tx(Groups[group].Name);
}

}  // namespace quintela
