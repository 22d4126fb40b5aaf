// What the catalog lists show of an entry: the column captions, the cells of one row in the
// same order, and the row's image.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/script_catalog.h"
#include "catalog/system_catalog.h"

namespace quintela {

// "Тип", "Название", … "Комментарии".
const std::vector<std::string>& ScriptCatalogColumns();
std::vector<std::string> ScriptCatalogCells(const TScriptInfo& info);
// 22 for a public entry, 39 for a private one.
int ScriptCatalogImage(const TScriptInfo& info);
// The ratings window: "Имя", "Оценка", "Дата", "Программа", "Версия", "Комментарии".
const std::vector<std::string>& ScriptRatingColumns();
std::vector<std::string> ScriptRatingCells(const TScriptRating& rating);

// The caption (title) first, then "Автор" … "Ссылка".
const std::vector<std::string>& SystemCatalogColumns();
std::vector<std::string> SystemCatalogCells(const TSystemInfo& info, bool loaded);
// -1 (none) for a placeholder; own, others' and mail-less entries by whether they are loaded.
int SystemCatalogImage(const TSystemInfo& info, bool loaded, const std::string& userMail);

}  // namespace quintela
