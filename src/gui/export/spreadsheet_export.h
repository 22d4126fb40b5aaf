// The one export service every list and grid command calls: the dialog (with the list's
// saved parameters), the save-file dialog, the .xlsx file with the progress window, then
// the file opened with the desktop's application for it.
#pragma once
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "export/export_table.h"
#include "support/user_port.h"

class QAbstractItemView;
class QAction;
class QWidget;

namespace quintela::gui {

class TPageHost;

// Where the export sends the file and what it says; the window's own values by default.
struct TSpreadsheetTarget {
    QWidget* Parent = nullptr;
    std::filesystem::path ProgramDir;  // the program's INI file is there
    IUserPort* Port = nullptr;          // the progress window
};

// "TFormMain": the main window owns every list that is exported.
inline constexpr const char* MainWindowName = "TFormMain";

// Returns true when the file was written. title is the tab caption (also the sheet name);
// ownerName and listName name the section of saved parameters.
bool ExportToSpreadsheet(const TSpreadsheetTarget& target, const TExportTable& table, const QString& title,
                         const std::string& ownerName, const std::string& listName);
bool ExportToSpreadsheet(TPageHost& host, const TExportTable& table, const QString& title,
                         const std::string& listName);
// The view's model read through TViewExportTable; listName is the view's object name.
bool ExportToSpreadsheet(TPageHost& host, QAbstractItemView& view, const QString& title);

// Registers a list's export command (busy counter zero and enabled() on); the caller puts
// the action into its menus.
QAction* AddSpreadsheetExportAction(TPageHost& host, const char* name, const QString& caption,
                                    QAbstractItemView& view, QString title, std::function<bool()> enabled);

}  // namespace quintela::gui
