#include "catalog/catalog_cells.h"

#include <cstdio>
#include <utility>

#include "catalog/catalog_reply.h"
#include "catalog/catalog_text.h"

namespace quintela {

namespace {

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", value);
    return text;
}

}  // namespace

std::string LanguageAbbreviation(int32_t lcid) {
    static const std::pair<int32_t, const char*> known[] = {
        {1049, "RUS"}, {1033, "ENU"}, {2057, "ENG"}, {1058, "UKR"}, {1059, "BEL"}, {1031, "DEU"},
        {1036, "FRA"}, {1034, "ESP"}, {3082, "ESN"}, {1040, "ITA"}, {1045, "PLK"}, {1029, "CSY"},
        {1087, "KKZ"}, {1061, "ETI"}, {1062, "LVI"}, {1063, "LTH"}, {2070, "PTG"}, {1046, "PTB"}};
    for (const auto& [id, name] : known)
        if (id == lcid) return name;
    return "";
}

const std::vector<std::string>& ScriptCatalogColumns() {
    static const std::vector<std::string> columns = {
        "Тип",     "Название", "Автор",       "Программа", "Версия",    "Язык",       "Создан",
        "Рейтинг", "Оценок",   "Ваша оценка", "Загрузок",  "Последняя", "Комментарии"};
    return columns;
}

std::vector<std::string> ScriptCatalogCells(const TScriptInfo& info) {
    std::string yours;
    if (info.YourRating < 0)
        yours = "Скрытый";
    else if (info.YourRating > 0)
        yours = std::to_string(info.YourRating);
    return {info.Mine ? "Мой" : "Общий",
            info.Title,
            info.AuthorName,
            info.Universal ? "Универсальный" : info.AppName,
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
    static const std::vector<std::string> columns = {"Имя",       "Оценка", "Дата",
                                                     "Программа", "Версия", "Комментарии"};
    return columns;
}

std::vector<std::string> ScriptRatingCells(const TScriptRating& rating) {
    return {rating.Name,    std::to_string(rating.Rate), CatalogTimeText(rating.Created),
            rating.AppName, rating.AppVersion,           rating.Notes};
}

const std::vector<std::string>& SystemCatalogColumns() {
    static const std::vector<std::string> columns = {"Название",   "Автор",         "Числа",  "Блок",
                                                     "Комбинаций", "Дата создания", "Статус", "Загрузок",
                                                     "Последняя",  "Комментарии",   "Ссылка"};
    return columns;
}

std::vector<std::string> SystemCatalogCells(const TSystemInfo& info, bool loaded) {
    const bool placeholder = info.Id <= 0;
    return {info.Title,
            info.Author,
            placeholder ? "" : TwoDigits(info.Numbers),
            placeholder ? "" : std::to_string(info.Block),
            placeholder ? "" : std::to_string(info.Combinations),
            CatalogTimeText(info.Created),
            loaded ? "Загружена" : "",
            placeholder ? "" : std::to_string(info.Downloads),
            CatalogTimeText(info.LastDownload),
            info.Description,
            info.Link};
}

int SystemCatalogImage(const TSystemInfo& info, bool loaded, const std::string& userMail) {
    if (info.Id <= 0) return -1;
    if (info.AuthorMail.empty()) return loaded ? 2 : 22;
    const bool own = SameTextNoCase(info.AuthorMail, userMail);
    if (loaded) return own ? 47 : 46;
    return own ? 39 : 45;
}

}  // namespace quintela
