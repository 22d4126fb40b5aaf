// The "Сценарий" page: the working scenario's list (lvScript), its status bar (sbScript) and
// the editing, file and log commands of the scenario.
#pragma once
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/main_part.h"
#include "scenario/scenario_view.h"

class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;

namespace quintela {
class TScenarioStore;
class TStatListMethods;
struct TScriptPage;
struct TScriptSelection;
}  // namespace quintela

namespace quintela::gui {

class TButtonBar;
class TScriptListModel;
class TVirtualListView;

class TScenarioPage : public TMainPage {
  public:
    explicit TScenarioPage(TPageHost& host);
    ~TScenarioPage() override;

    void CreateActions() override;
    void RestoreLayout() override;
    void SaveLayout() override;
    void Repaint() override;

    // The executor's panels (cycle, line, stakes, text); the line count stays the list's.
    void SetScriptStatus(const TScriptStatus& status);
    QString StatusPanelText(int panel) const;
    // The line being run is selected (-1 clears the selection).
    void SelectLine(int row);
    // The figures of the last run under the list; an empty text hides them.
    void ShowRunSummary(const QString& text);
    QLabel* RunSummary() const { return FRunSummary; }

    TVirtualListView* List() const { return FList; }
    // The list and the panels below it (the online catalog) share this splitter.
    QSplitter* Splitter() const { return FSplitter; }
    TButtonBar* ToolBar() const { return FToolBar; }
    QMenu* ContextMenu() const { return FContextMenu; }

  private:
    TScenarioStore& Store() const;
    quintela::TScriptPage EnginePage() const;
    TScriptSelection Selection() const;
    void LinesChanged();
    void ShowStatus();

    void OpenFile(bool merge);
    void SaveFile();
    void AddLine(bool fromSelected);
    void EditLine();
    void AddSeparator();
    void DeleteLines();
    void ClearLines();
    void MoveLine(bool up);
    void ToggleLog();
    void DeleteLogs();

    // The line dialog on a line text ("" for a new line); the new text on OK.
    std::optional<std::string> RunLineDialog(const QString& caption, const std::string& line);
    std::optional<std::string> RunFilterDialog(const std::string& filterText);
    // Appends a line (a change that fails is shown) and selects it.
    void AppendAndSelect(const std::string& text);
    void ShowError(const std::exception& e);

    std::unique_ptr<TStatListMethods> FMethods;
    TScriptListModel* FModel;
    TVirtualListView* FList;
    QSplitter* FSplitter;
    TButtonBar* FToolBar;
    QStatusBar* FStatusBar;
    QLabel* FRunSummary;
    std::array<QLabel*, 5> FPanels{};
    QMenu* FContextMenu;
    TScriptStatus FStatus;
};

}  // namespace quintela::gui
