#include "stats/stat_groups.h"

#include <array>

namespace quintela {

namespace {

struct TGroupText {
    const char* Code;
    const char* Name;
};

constexpr std::array<TGroupText, StatGroupCount> Groups = {{
    {"num", "Числа тиража"},
    {"sum", "Сумма чисел тиража"},
    {"dif", "Разности между числами тиража"},
    {"grp", "Каналы (группы чисел)"},
    {"mtx", "Матрица тиража"},
    {"sgm", "Сегменты матрицы тиража"},
    {"seq", "Последовательности чисел в одном тираже"},
    {"rep", "Повторяющиеся числа в нескольких тиражах"},
    {"ser", "Серии (цепочки) значений"},
    {"per", "Периоды повторения значений"},
    {"mov", "Переходы (изменения) значений между тиражами"},
    {"vrn", "Характеристическое число Варнела"},
    {"shr", "Методы шинковки"},
}};

bool ValidGroup(int group) { return group >= 0 && group < StatGroupCount; }

}  // namespace

std::string GroupCode(int group) { return ValidGroup(group) ? Groups[group].Code : ""; }

std::string GroupName(int group) { return ValidGroup(group) ? Groups[group].Name : ""; }

std::string GroupCaption(int group) {
    if (!ValidGroup(group)) return "#ERROR#";
    return std::string("{ ") + Groups[group].Code + " } " + Groups[group].Name;
}

}  // namespace quintela
