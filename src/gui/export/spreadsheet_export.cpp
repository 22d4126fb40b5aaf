#include "export/spreadsheet_export.h"

#include <QAbstractItemView>
#include <QDesktopServices>
#include <QUrl>

#include "app/engine.h"
#include "app/page_host.h"
#include "core/errors.h"
#include "export/export_dialog.h"
#include "export/view_export_table.h"
#include "export/xlsx_export.h"
#include "support/action_registry.h"
#include "support/dialog_script.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

QString WorkbookFilter() { return Ui("Книга Excel (*.xlsx);;Все файлы (*.*)"); }

// The saved parameters of the list, when the caller keeps them; errors are shown and the
// dialog then starts from the defaults.
void LoadSavedParams(QWidget* parent, const std::filesystem::path& iniPath, const std::string& section,
                     TExportParams& params) {
    try {
        TExportParams loaded = params;
        const TSectionReadResult result = LoadExportParams(iniPath, section, loaded);
        for (const std::string& error : result.FieldErrors) ShowErrorBox(parent, MessageText(error));
        params = loaded;
    } catch (const EQuintelaError& e) {
        ShowErrorBox(parent, MessageText(e.what()));
    }
}

// The desktop's application for the file; the file stays where it is when none opens it.
void OpenWithDesktop(QWidget* parent, const QString& file) {
    // Tests drive the export with a script: nothing is started outside the program then.
    if (TDialogScript::Active()) return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        ShowInfoBox(parent, Ui("Файл \"%1\" сохранен, но открыть его не удалось.").arg(file));
}

}  // namespace

bool ExportToSpreadsheet(const TSpreadsheetTarget& target, const TExportTable& table, const QString& title,
                         const std::string& ownerName, const std::string& listName) {
    const std::string section = ExportSectionName(ownerName, listName);
    const std::filesystem::path iniPath = ExportIniPath(target.ProgramDir);
    TExportParams params = PrepareExportParams(table, ListExportRequest(FromQ(title)));
    if (params.CanRemember) LoadSavedParams(target.Parent, iniPath, section, params);

    TExportDialog dialog(target.Parent, params, ExportRowCounts(table), section);
    if (ExecModal(dialog) != QDialog::Accepted) return false;
    params = dialog.Params();
    if (params.CanRemember) {
        try {
            SaveExportParams(iniPath, section, params);
        } catch (const EQuintelaError& e) {
            ShowErrorBox(target.Parent, MessageText(e.what()));
        }
    }

    const QString defaultName = ToQ(SpreadsheetSheetName(params.SheetName)) + QStringLiteral(".xlsx");
    const QString file = AskSaveFileName(target.Parent, Ui("Сохранить как"), WorkbookFilter(),
                                         QStringLiteral("xlsx"), defaultName);
    if (file.isEmpty()) return false;
    try {
        ExportToXlsxFile(FromQ(file), table, params, SystemClock().Now(),
                         target.Port ? *target.Port : SilentUserPort());
    } catch (const EQuintelaError& e) {
        ShowErrorBox(target.Parent, MessageText(e.what()));
        return false;
    }
    OpenWithDesktop(target.Parent, file);
    return true;
}

bool ExportToSpreadsheet(TPageHost& host, const TExportTable& table, const QString& title,
                         const std::string& listName) {
    const TSpreadsheetTarget target{host.Window(), host.Engine().ProgramDir(), &host.UserPort()};
    return ExportToSpreadsheet(target, table, title, MainWindowName, listName);
}

bool ExportToSpreadsheet(TPageHost& host, QAbstractItemView& view, const QString& title) {
    const TViewExportTable table(view);
    return ExportToSpreadsheet(host, table, title, FromQ(view.objectName()));
}

QAction* AddSpreadsheetExportAction(TPageHost& host, const char* name, const QString& caption,
                                    QAbstractItemView& view, QString title, std::function<bool()> enabled) {
    return host.Actions().Add(TActionSpec(name, caption, [&host, &view, title] {
                                  ExportToSpreadsheet(host, view, title);
                              }).EnabledWhen(std::move(enabled)));
}

}  // namespace quintela::gui
