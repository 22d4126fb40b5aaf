/*
 * Turns catalog entries into list rows. Each list has a function-local static vector of captions
 * and a cell function that returns one string per caption, in the same order, plus a chooser of
 * the row's image number. Numbers become text here: ratings with three decimals, counts as plain
 * integers, times through CatalogTimeText. Placeholder system entries, with Id up to 0, show no
 * numbers.
 */
#include "catalog/catalog_cells.h"

#include <cstdio>
#include <utility>

#include "catalog/catalog_reply.h"
#include "catalog/catalog_text.h"
#include "core/ui_texts.h"
#include "settings/interface_languages.h"

namespace quintela {

namespace {

// Formats one double into a 64-byte buffer; snprintf cuts longer output instead of overrunning.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Precision 2 on %d pads with zeros: 5 gives "05", while 123 stays "123".
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", value);
    return text;
}

}  // namespace

const std::vector<std::string>& ScriptCatalogColumns() {
    static const std::vector<std::string> columns = {
        TX_NOOP("Тип"),        TX_NOOP("Название"),    TX_NOOP("Автор"),    TX_NOOP("Программа"),
        TX_NOOP("Версия"),     TX_NOOP("Язык"),        TX_NOOP("Создан"),   TX_NOOP("Рейтинг"),
        TX_NOOP("Оценок"),     TX_NOOP("Ваша оценка"), TX_NOOP("Загрузок"), TX_NOOP("Последняя"),
        TX_NOOP("Комментарии")};
    return columns;
}

std::vector<std::string> ScriptCatalogCells(const TScriptInfo& info) {
    // A negative own rating shows the hidden text, a positive one shows its number, and 0 leaves
    // the cell empty.
    std::string yours;
    if (info.YourRating < 0)
        yours = Tx("Скрытый");
    else if (info.YourRating > 0)
        yours = std::to_string(info.YourRating);
    // Thirteen cells, matching the thirteen captions of ScriptCatalogColumns one for one;
    // universal entries show the universal text in place of the program name.
    return {info.Mine ? Tx("Мой") : Tx("Общий"),
            info.Title,
            info.AuthorName,
            info.Universal ? Tx("Универсальный") : info.AppName,
            info.AppVersion,
            LanguageAbbreviation(info.Language),
            CatalogTimeText(info.Created),
            Format("%.3f", info.RatingAverage),
            std::to_string(info.RatingCount),
            yours,
            std::to_string(info.Downloads),
            CatalogTimeText(info.LastDownload),
            info.Description};
}

int ScriptCatalogImage(const TScriptInfo& info) { return info.Public ? 22 : 39; }

const std::vector<std::string>& ScriptRatingColumns() {
    static const std::vector<std::string> columns = {TX_NOOP("Имя"),    TX_NOOP("Оценка"),
                                                     TX_NOOP("Дата"),   TX_NOOP("Программа"),
                                                     TX_NOOP("Версия"), TX_NOOP("Комментарии")};
    return columns;
}

std::vector<std::string> ScriptRatingCells(const TScriptRating& rating) {
    // Six cells, in the order of ScriptRatingColumns; the rate is shown as a plain integer.
    return {rating.Name,    std::to_string(rating.Rate), CatalogTimeText(rating.Created),
            rating.AppName, rating.AppVersion,           rating.Notes};
}

const std::vector<std::string>& SystemCatalogColumns() {
    static const std::vector<std::string> columns = {
        TX_NOOP("Название"),   TX_NOOP("Автор"),         TX_NOOP("Числа"),  TX_NOOP("Блок"),
        TX_NOOP("Комбинаций"), TX_NOOP("Дата создания"), TX_NOOP("Статус"), TX_NOOP("Загрузок"),
        TX_NOOP("Последняя"),  TX_NOOP("Комментарии"),   TX_NOOP("Ссылка")};
    return columns;
}

std::vector<std::string> SystemCatalogCells(const TSystemInfo& info, bool loaded) {
    // An Id of 0 or less marks a placeholder row: its numeric cells stay empty, while titles,
    // times and texts still show.
    const bool placeholder = info.Id <= 0;
    return {info.Title,
            info.Author,
            placeholder ? "" : TwoDigits(info.Numbers),
            placeholder ? "" : std::to_string(info.Block),
            placeholder ? "" : std::to_string(info.Combinations),
            CatalogTimeText(info.Created),
            loaded ? Tx("Загружена") : "",
            placeholder ? "" : std::to_string(info.Downloads),
            CatalogTimeText(info.LastDownload),
            info.Description,
            info.Link};
}

// Placeholders get no image. Entries without an author mail choose by loaded alone; the rest also
// check whether the author mail equals the user's, compared without regard to case.
int SystemCatalogImage(const TSystemInfo& info, bool loaded, const std::string& userMail) {
    if (info.Id <= 0) return -1;
    if (info.AuthorMail.empty()) return loaded ? 2 : 22;
    const bool own = SameTextNoCase(info.AuthorMail, userMail);
    if (loaded) return own ? 47 : 46;
    return own ? 39 : 45;
}

}  // namespace quintela
