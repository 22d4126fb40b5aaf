// catalog systems | system-get ID: the systems of the online catalog and their download into
// the program's "Systems" folder under the local naming.
#include <algorithm>
#include <ostream>

#include "catalog/catalog_cells.h"
#include "catalog/system_catalog.h"
#include "cli_catalog.h"
#include "systems/system_folder.h"

namespace quintela::cli {

int CatalogSystems(TCliContext& ctx) {
    // Lists every catalog system and marks whether it is already loaded, by checking it against
    // the local Systems folder.
    const TCliCatalog catalog = MakeCliCatalog(ctx);
    ctx.ExpectNoMoreArgs();
    const std::filesystem::path folder = SystemsFolder(catalog.ProgramDir);
    // The list is fetched inside RunCatalogAction, which gets the message template and its %s
    // placeholder for the error text.
    return RunCatalogAction(ctx, "Ошибка загрузки списка систем!\r\r%s", [&] {
        const std::vector<TSystemInfo> list = TSystemCatalog(catalog.Client).List();
        PrintCells(ctx.Out, WithIdColumn(SystemCatalogColumns()));
        for (const TSystemInfo& info : list)
            PrintCells(ctx.Out, WithIdCell(info.Id, SystemCatalogCells(info, SystemIsLoaded(info, folder))));
        return 0;
    });
}

int CatalogSystemGet(TCliContext& ctx) {
    const TCliCatalog catalog = MakeCliCatalog(ctx);
    if (ctx.Args.size() != 1) throw TUsageError("expected the system's ID");
    const int32_t id = ParseIntArg(ctx.Args.front(), "ID");
    return RunCatalogAction(ctx, "Ошибка загрузки системы #" + std::to_string(id) + "!\r\r%s", [&] {
        const TSystemCatalog systems(catalog.Client);
        // The whole list is fetched and searched for the ID, because the download needs the full
        // TSystemInfo record.
        const std::vector<TSystemInfo> list = systems.List();
        const auto it =
            std::find_if(list.begin(), list.end(), [id](const TSystemInfo& i) { return i.Id == id; });
        // An ID missing from the catalog raises ECatalogError, which RunCatalogAction reports
        // under the same template.
        if (it == list.end())
            throw ECatalogError("Система #" + std::to_string(id) + " не найдена в каталоге");
        const std::filesystem::path path = DownloadSystem(systems, *it, SystemsFolder(catalog.ProgramDir));
        // Prints the saved file's name and the system's combination count, tab-separated.
        ctx.Out << path.filename().string() << "\t" << it->Combinations << "\n";
        return 0;
    });
}

}  // namespace quintela::cli
