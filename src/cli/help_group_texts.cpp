#include "help_group_texts.h"

#include <array>

#include "stats/stat_groups.h"

namespace quintela::cli {

namespace {

struct TGroupWords {
    const char* EnglishName;
    const char* Russian;
    const char* English;
};

constexpr std::array<TGroupWords, StatGroupCount> GroupWords = {{
    {"Numbers of the draw",
     "Методы смотрят на сами числа тиража: какие числа выпали, сколько среди них чётных, малых, простых и т. п.",
     "The methods look at the drawn numbers themselves: which numbers came out and how many of them are even, "
     "small, prime and so on."},
    {"Sum of the draw",
     "Методы считают сумму чисел тиража или её части и сравнивают её с ожидаемыми значениями.",
     "The methods add up the numbers of a draw, or a part of them, and compare the sum with the expected values."},
    {"Differences between the numbers",
     "Методы считают разности между числами одного тиража: между соседними, крайними и любыми парами.",
     "The methods take the differences between the numbers of one draw: neighbours, the outermost ones and any "
     "pairs."},
    {"Channels (groups of numbers)",
     "Числа делятся на каналы — группы подряд идущих чисел; методы считают, сколько чисел тиража попало в каналы.",
     "The numbers are split into channels, groups of consecutive numbers; the methods count how many numbers of "
     "the draw fall into the channels."},
    {"Matrix of the draw",
     "Числа раскладываются в матрицу (строки и столбцы); методы считают занятые строки, столбцы и их сочетания.",
     "The numbers are laid out in a matrix of rows and columns; the methods count the occupied rows and columns "
     "and their patterns."},
    {"Segments of the matrix",
     "Матрица делится на сегменты; методы считают числа тиража, попавшие в каждый сегмент.",
     "The matrix is divided into segments; the methods count the numbers of the draw in each segment."},
    {"Sequences within one draw",
     "Методы ищут в одном тираже цепочки подряд идущих чисел и числа с одинаковым шагом.",
     "The methods look in one draw for runs of consecutive numbers and numbers with an equal step."},
    {"Numbers repeated over several draws",
     "Методы считают числа, повторившиеся в нескольких тиражах подряд или через заданное число тиражей.",
     "The methods count the numbers repeated in several draws in a row or a given number of draws apart."},
    {"Series (chains) of values",
     "Методы следят за сериями: сколько тиражей подряд повторяются числа, каналы или сегменты и через сколько тиражей повторение возвращается.",
     "The methods follow series: for how many draws in a row numbers, channels or segments repeat, and after how "
     "many draws a repetition comes back."},
    {"Periods of repetition",
     "Методы считают, через сколько тиражей значение повторяется; периоды сравниваются с ожидаемыми.",
     "The methods count after how many draws a value repeats; the periods are compared with the expected ones."},
    {"Transitions between draws",
     "Методы смотрят, в какие числа переходят числа предыдущего тиража: с учётом позиции или без него.",
     "The methods look at which numbers the numbers of the previous draw pass into, with or without their "
     "position."},
    {"Varnel's characteristic number",
     "Методы строят по числам тиража характеристическое число (по разностям, а в некоторых вариантах и суммам соседних чисел) и следят за его значениями.",
     "The methods build a characteristic number from the numbers of the draw (from the differences, in some "
     "variants also the sums, of neighbouring numbers) and follow its values."},
    {"Shredding methods",
     "Методы шинковки считают отношение сумм чисел тиража (n1…n5), например (n1+n2+n3)/(n4+n5); их названия можно изменить.",
     "The shredding methods take the ratio of sums of the draw's numbers (n1…n5), for instance "
     "(n1+n2+n3)/(n4+n5); their names can be changed."},
}};

constexpr THelpLabels Russian = {
    "ru", "Содержание", "Группы методов", "Группа", "Код", "Особенности", "нет", "Методы группы",
    {"S — значение зависит от порядка чисел в тираже", "N — можно сравнить с полным набором комбинаций",
     "D — значение тиража зависит от последнего тиража окна", "P — статистика периодов", "G — строит график"}};

constexpr THelpLabels English = {
    "en", "Contents", "Method groups", "Group", "Code", "Features", "none", "Methods of the group",
    {"S — the value depends on the order of the numbers in the draw",
     "N — can be compared with the full set of combinations",
     "D — the value of a draw depends on the last draw of the window", "P — statistics of periods",
     "G — draws a graph"}};

}  // namespace

const THelpLabels& HelpLabels(THelpLanguage language) {
    return language == THelpLanguage::Russian ? Russian : English;
}

std::string HelpGroupName(int group, THelpLanguage language) {
    if (group < 0 || group >= StatGroupCount) return {};
    return language == THelpLanguage::Russian ? GroupName(group) : GroupWords[group].EnglishName;
}

std::string HelpGroupText(int group, THelpLanguage language) {
    if (group < 0 || group >= StatGroupCount) return {};
    return language == THelpLanguage::Russian ? GroupWords[group].Russian : GroupWords[group].English;
}

}  // namespace quintela::cli
