// catalog: the online catalog of scenarios (list, get, publish, rate, ratings, delete) and of
// systems (cmd_catalog_systems.cpp).
#include <algorithm>
#include <ostream>

#include "catalog/catalog_cells.h"
#include "catalog/script_catalog.h"
#include "cli_catalog.h"
#include "cli_commands.h"
#include "cli_session.h"
#include "core/text_encoding.h"
#include "support/text_file.h"

namespace quintela::cli {

namespace {

std::string TakeAction(TCliContext& ctx) {
    if (ctx.Args.empty()) throw TUsageError("missing the catalog action");
    std::string action = ctx.Args.front();
    ctx.Args.erase(ctx.Args.begin());
    return action;
}

// The single positional argument left after the options.
std::string TakeLastArg(TCliContext& ctx, const std::string& what) {
    if (ctx.Args.size() != 1) throw TUsageError("expected " + what);
    return ctx.Args.front();
}

int32_t TakeId(TCliContext& ctx) { return ParseIntArg(TakeLastArg(ctx, "ID"), "ID"); }

int Scenarios(TCliContext& ctx) {
    const TCliCatalog catalog = MakeCliCatalog(ctx);
    const int filter = ctx.TakeIntOption("--filter").value_or(DefaultScriptCatalogFilter);
    ctx.ExpectNoMoreArgs();
    if (filter < 0 || filter >= static_cast<int>(ScriptCatalogFilterNames().size()))
        throw TUsageError("--filter must be from 0 to " +
                          std::to_string(ScriptCatalogFilterNames().size() - 1));
    return RunCatalogAction(ctx, "Ошибка загрузки каталога online-сценариев!\r\r%s", [&] {
        const std::vector<TScriptInfo> list = TScriptCatalog(catalog.Client).List(filter);
        PrintCells(ctx.Out, WithIdColumn(ScriptCatalogColumns()));
        for (const TScriptInfo& info : list)
            PrintCells(ctx.Out, WithIdCell(info.Id, ScriptCatalogCells(info)));
        return 0;
    });
}

int Get(TCliContext& ctx) {
    const TCliCatalog catalog = MakeCliCatalog(ctx);
    const std::optional<std::string> into = ctx.TakeOption("--into");
    const int32_t id = TakeId(ctx);
    return RunCatalogAction(ctx, "Ошибка загрузки online-сценария!\r\r%s", [&] {
        const std::string text = TScriptCatalog(catalog.Client).GetText(id);
        if (text.empty()) throw ECatalogError("Сценарий #" + std::to_string(id) + " пуст");
        const std::vector<std::string> lines = SplitLines(text);
        if (into) {
            WriteTextFileLines(*into, lines);
            ctx.Out << "Строк: " << lines.size() << "\n";
        } else {
            for (const std::string& line : lines) ctx.Out << line << "\n";
        }
        return 0;
    });
}

int Publish(TCliContext& ctx) {
    const TCliCatalog catalog = MakeCliCatalog(ctx);
    TScriptData data = NewScriptData(catalog.Client.Identity());
    data.Title = ctx.TakeOption("--title").value_or("");
    data.Description = ctx.TakeOption("--descr").value_or("");
    data.Universal = ctx.TakeFlag("--universal");
    data.Public = !ctx.TakeFlag("--private");
    const std::string file = TakeLastArg(ctx, "one scenario FILE");
    const TScriptCatalog scripts(catalog.Client);
    // The checks of the properties dialog, in its order.
    if (Trim(data.Title).empty()) {
        ctx.Err << "Название сценария должно быть указано обязательно!\n";
        return 1;
    }
    bool free = false;
    const int checked = RunCatalogAction(ctx, "Ошибка проверки уникальности online-сценария!\r\r%s", [&] {
        free = scripts.TitleIsFree(data.Id, data.Title);
        return 0;
    });
    if (checked != 0) return checked;
    if (!free) {
        ctx.Err << ConsoleText("Сценарий с таким названием уже существует!\rВыберите другое название.")
                << "\n";
        return 1;
    }
    if (Trim(data.AuthorName).empty()) {
        ctx.Err << "Имя автора должно быть указано обязательно!\n";
        return 1;
    }
    return RunCatalogAction(ctx, "Ошибка публикации online-сценария!\r\r%s", [&] {
        std::string text;
        for (const std::string& line : ReadTextFileLines(file)) text += (text.empty() ? "" : "\n") + line;
        if (text.empty()) throw ECatalogError("Файл \"" + file + "\" пуст");
        ctx.Out << scripts.Publish(data, text) << "\n";
        return 0;
    });
}

int Rate(TCliContext& ctx) {
    const TCliCatalog catalog = MakeCliCatalog(ctx);
    const std::string comment = ctx.TakeOption("--comment").value_or("");
    if (ctx.Args.size() != 2) throw TUsageError("expected ID and a rating 1..5, 0 or -1");
    const int32_t id = ParseIntArg(ctx.Args[0], "ID");
    const int value = ParseIntArg(ctx.Args[1], "rating");
    if (value < -1 || value > 5) throw TUsageError("the rating must be from -1 to 5");
    return RunCatalogAction(ctx, "Ошибка сохранения оценки online-сценария!\r\r%s", [&] {
        TScriptCatalog(catalog.Client).Rate(id, value, value > 0 ? comment : "");
        return 0;
    });
}

int Ratings(TCliContext& ctx) {
    const TCliCatalog catalog = MakeCliCatalog(ctx);
    const int32_t id = TakeId(ctx);
    return RunCatalogAction(ctx, "Ошибка просмотра оценок online-сценария!\r\r%s", [&] {
        const std::vector<TScriptRating> ratings = TScriptCatalog(catalog.Client).Ratings(id);
        PrintCells(ctx.Out, ScriptRatingColumns());
        for (const TScriptRating& rating : ratings) PrintCells(ctx.Out, ScriptRatingCells(rating));
        return 0;
    });
}

int Delete(TCliContext& ctx) {
    const TCliCatalog catalog = MakeCliCatalog(ctx);
    const int32_t id = TakeId(ctx);
    return RunCatalogAction(ctx, "Ошибка удаления online-сценария из базы данных!\r\r%s", [&] {
        const TScriptCatalog scripts(catalog.Client);
        constexpr int AllWithHidden = 1;
        const std::vector<TScriptInfo> list = scripts.List(AllWithHidden);
        const auto it =
            std::find_if(list.begin(), list.end(), [id](const TScriptInfo& i) { return i.Id == id; });
        if (it == list.end())
            throw ECatalogError("Сценарий #" + std::to_string(id) + " не найден в каталоге");
        if (!scripts.Delete(*it)) throw ECatalogError("Сервер не подтвердил удаление");
        return 0;
    });
}

}  // namespace

int CmdCatalog(TCliContext& ctx) {
    const std::string action = TakeAction(ctx);
    if (action == "scenarios") return Scenarios(ctx);
    if (action == "get") return Get(ctx);
    if (action == "publish") return Publish(ctx);
    if (action == "rate") return Rate(ctx);
    if (action == "ratings") return Ratings(ctx);
    if (action == "delete") return Delete(ctx);
    if (action == "systems") return CatalogSystems(ctx);
    if (action == "system-get") return CatalogSystemGet(ctx);
    throw TUsageError("unknown catalog action: " + action);
}

}  // namespace quintela::cli
