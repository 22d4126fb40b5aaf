/*
 * Builds the scenario page: a virtual list over the engine's scenario store, a context menu, a
 * wrapping button bar, a hidden run summary and a status bar of panels. CreateActions then
 * registers the page's commands and places them in the Script menu, the context menu and the bar
 * it created. The store's change callback refreshes the model and the line-count panel, and the
 * destructor removes it. Adding, cloning and editing open the line dialog, which opens the filter
 * dialog through RunFilterDialog. Deleting, clearing, moving and file commands go through the
 * scenario command functions on an EnginePage built per call, and EQuintelaError is shown in a
 * message box.
 */
#include "scenario/scenario_page.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include "app/engine.h"
#include "app/main_menus.h"
#include "core/errors.h"
#include "core/ui_texts.h"
#include "scenario/filter_dialog.h"
#include "scenario/other_page_values.h"
#include "scenario/scenario_commands.h"
#include "scenario/script_line_dialog.h"
#include "scenario/script_line_form.h"
#include "scenario/script_list_model.h"
#include "scenario/script_log.h"
#include "scenario/stat_list_methods.h"
#include "support/action_registry.h"
#include "support/button_bar.h"
#include "support/dialogs.h"
#include "support/file_operations.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

namespace {

// "Description|*.ext|..." as Qt's "Description;;...".
QString QtFileFilter(const char* filter) {
    // Even-indexed parts are descriptions and are kept, while odd parts (the patterns) are
    // dropped. For example, "A|*.a|B|*.b" splits into four parts and gives "A;;B".
    const QStringList parts = ToQ(Tx(filter)).split(QChar('|'));
    QStringList descriptions;
    for (int i = 0; i < parts.size(); i += 2) descriptions << parts[i];
    return descriptions.join(QStringLiteral(";;"));
}

}  // namespace

TScenarioPage::TScenarioPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsScript"), Ui("Сценарий")),
      FMethods(std::make_unique<TStatListMethods>(host.Engine().Stats())) {
    QWidget* page = Widget();
    // The model is given *FMethods, which the page owns through its unique_ptr for as long as the
    // page lives.
    FModel = new TScriptListModel(Store(), *FMethods, page);
    FList = new TVirtualListView(QStringLiteral("lvScript"), FModel, true, page);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    FContextMenu = new QMenu(page);
    FContextMenu->setObjectName(QStringLiteral("pmScript"));
    // The page's commands wrap onto a second row rather than hide when the page is narrow.
    FToolBar = new TButtonBar(page);
    FToolBar->setObjectName(QStringLiteral("tbScript"));

    FStatusBar = new QStatusBar(page);
    FStatusBar->setObjectName(QStringLiteral("sbScript"));
    FStatusBar->setSizeGripEnabled(false);
    // Minimum widths apply only to the panels before the last. The loop reads PanelWidths for i
    // 0..3 only, because FPanels has five entries and the fifth gets stretch 1 to take the
    // remaining width.
    static constexpr int PanelWidths[] = {100, 100, 100, 100};
    for (size_t i = 0; i < FPanels.size(); ++i) {
        auto* label = new QLabel(FStatusBar);
        label->setObjectName(QStringLiteral("pnlScript%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        const bool last = i + 1 == FPanels.size();
        if (!last) label->setMinimumWidth(PanelWidths[i]);
        FStatusBar->addWidget(label, last ? 1 : 0);
        FPanels[i] = label;
    }

    FRunSummary = new QLabel(page);
    FRunSummary->setObjectName(QStringLiteral("lblScriptSummary"));
    FRunSummary->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FRunSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FRunSummary->setContentsMargins(4, 2, 4, 2);
    // The summary stays hidden until ShowRunSummary gets a non-empty text.
    FRunSummary->hide();

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(2);
    layout->addWidget(FToolBar);
    FSplitter = new QSplitter(Qt::Vertical, page);
    FSplitter->setObjectName(QStringLiteral("splScript"));
    FSplitter->setChildrenCollapsible(false);
    FSplitter->addWidget(FList);
    layout->addWidget(FSplitter, 1);
    layout->addWidget(FRunSummary);
    layout->addWidget(FStatusBar);

    // Activating a row goes through the registered ScriptEdit action instead of calling EditLine
    // directly.
    QObject::connect(FList, &TVirtualListView::RowActivated, page,
                     [this](int) { Host().Actions().Trigger(QStringLiteral("ScriptEdit")); });
    QObject::connect(FList, &QWidget::customContextMenuRequested, page, [this](const QPoint& pos) {
        // The action states are refreshed before the menu pops up, so its entries match the
        // current selection and busy state.
        Host().Actions().UpdateAll();
        FContextMenu->popup(FList->viewport()->mapToGlobal(pos));
    });

    // Every store change refreshes the list and the line count. The destructor resets this
    // callback so the store does not call into a destroyed page.
    Store().SetOnChanged([this] { LinesChanged(); });
    Host().Engine().ScriptLog().SetViewer([](const std::filesystem::path& file) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    });
    // A working scenario that cannot be read is reported; the rest of the start-up goes on.
    Host().StartupHooks().LoadScenarioStore = [this] {
        try {
            Store().LoadWorking();
        } catch (const EQuintelaError& e) {
            ShowError(e);
        }
    };
    // Fills the model and panels from the store as it is when the page is built.
    LinesChanged();
}

TScenarioPage::~TScenarioPage() { Store().SetOnChanged(nullptr); }

TScenarioStore& TScenarioPage::Store() const { return Host().Engine().Scenario(); }

// Bundles the store, the busy state and the user port for the command functions. It is rebuilt on
// each call.
quintela::TScriptPage TScenarioPage::EnginePage() const {
    TEngine& engine = Host().Engine();
    return {engine.Scenario(), engine.Busy(), Host().UserPort()};
}

TScriptSelection TScenarioPage::Selection() const { return {FList->SelectedRows(), FList->SelectedRow()}; }

void TScenarioPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    // Each command's rule is its part of the page's enabled states.
    const auto state = [this](bool TScriptCommandStates::*command) {
        return [this, command] {
            return ScriptCommandStates(Store(), Selection(), Host().Engine().Busy().IsBusy()).*command;
        };
    };
    // The editing commands act on this page's list: their keys hold only while the focus is
    // inside the page (Ctrl+Del is also the combinations page's). The file keys hold in the
    // whole window.
    const auto add = [&](const char* name, const QString& caption, std::function<void()> execute,
                         bool TScriptCommandStates::*command, QKeySequence shortcut = {},
                         bool wholeWindow = false) {
        return actions.Add(TActionSpec(QString::fromLatin1(name), caption, std::move(execute))
                               .EnabledWhen(state(command))
                               .WithShortcut(shortcut)
                               .OnPage(wholeWindow ? nullptr : Widget()));
    };
    using S = TScriptCommandStates;
    QAction* open = add(
        "ScriptOpen", Ui("Открыть"), [this] { OpenFile(false); }, &S::Open, Qt::CTRL | Qt::Key_J, true);
    QAction* save = add(
        "ScriptSave", Ui("Сохранить"), [this] { SaveFile(); }, &S::Save, Qt::CTRL | Qt::Key_I, true);
    QAction* load = add(
        "ScriptLoad", Ui("Добавить сценарий"), [this] { OpenFile(true); }, &S::Load, {}, true);
    QAction* addLine = add(
        "ScriptAdd", Ui("Добавить фильтры"), [this] { AddLine(false); }, &S::Add, Qt::CTRL | Qt::Key_Insert);
    QAction* empty = add(
        "ScriptEmpty", Ui("Добавить разделитель"), [this] { AddSeparator(); }, &S::Empty,
        Qt::CTRL | Qt::ALT | Qt::Key_Insert);
    QAction* clone = add(
        "ScriptClone", Ui("Клонировать"), [this] { AddLine(true); }, &S::Clone, Qt::CTRL | Qt::Key_K);
    QAction* edit = add(
        "ScriptEdit", Ui("Изменить"), [this] { EditLine(); }, &S::Edit, Qt::CTRL | Qt::Key_Enter);
    // Both Enter keys; the menu shows the first.
    edit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::CTRL | Qt::Key_Return)});
    QAction* del = add(
        "ScriptDel", Ui("Удалить"), [this] { DeleteLines(); }, &S::Del, Qt::CTRL | Qt::Key_Delete);
    QAction* clear = add(
        "ScriptClr", Ui("Удалить все"), [this] { ClearLines(); }, &S::Clr);
    QAction* up = add(
        "ScriptUp", Ui("Переместить вверх"), [this] { MoveLine(true); }, &S::Up, Qt::CTRL | Qt::Key_Up);
    QAction* down = add(
        "ScriptDown", Ui("Переместить вниз"), [this] { MoveLine(false); }, &S::Down, Qt::CTRL | Qt::Key_Down);

    // The log toggle has no enabled rule; its check mark follows whether the script log is
    // enabled.
    QAction* logToggle =
        actions.Add(TActionSpec(QStringLiteral("LogToggle"), Ui("Журнал выполнения сценария"), [this] {
                        ToggleLog();
                    }).CheckedWhen([this] { return Host().Engine().ScriptLog().Enabled(); }));
    logToggle->setStatusTip(Ui("Создание подробного журнала выполнения сценария для анализа его работы"));
    logToggle->setToolTip(logToggle->statusTip());
    QAction* logsDelete = actions.Add(TActionSpec(
        QStringLiteral("LogsDelete"), Ui("Удалить журналы выполнения сценариев"), [this] { DeleteLogs(); }));
    logsDelete->setStatusTip(Ui("Удалить файлы журналов выполнения сценария"));
    logsDelete->setToolTip(logsDelete->statusTip());

    // The group index decides placement. Separators go between groups in both menus, and the bar
    // gets a separator only before group 2, since only groups 1 and 2 reach the bar. ScriptClr
    // stays off the bar.
    const std::vector<std::vector<QAction*>> groups = {
        {open, save, load}, {addLine, empty, clone, edit, del, clear}, {up, down}, {logToggle, logsDelete}};
    for (size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            menus.AddSeparator(menus::Script);
            FContextMenu->addSeparator();
        }
        if (g == 2) FToolBar->AddSeparator();
        for (QAction* a : groups[g]) {
            menus.Add(menus::Script, a);
            FContextMenu->addAction(a);
            // The page's bar keeps the editing commands; the file and log commands are
            // in the menu and the context menu.
            if (g == 1 || g == 2) {
                if (a != clear) FToolBar->AddAction(a);
            }
        }
    }
}

void TScenarioPage::RestoreLayout() {
    Host().RestoreListLayout(*FList);
    // Besides the list's columns, restoring the layout also reloads the script-log flag from the
    // layout.
    LoadScriptLogFlag(Host().Engine().ScriptLog(), Host().Engine().Layout());
}

void TScenarioPage::SaveLayout() { Host().SaveListLayout(*FList); }

void TScenarioPage::Repaint() { FModel->Repaint(); }

void TScenarioPage::LinesChanged() {
    FModel->Refresh(false);
    // The line count always comes from the store, not from the executor's status.
    FStatus.Lines = Store().Count();
    ShowStatus();
}

void TScenarioPage::SetScriptStatus(const TScriptStatus& status) {
    FStatus = status;
    // The executor's status replaces the whole struct, but Lines is overwritten again so the list
    // keeps its own count.
    FStatus.Lines = Store().Count();
    ShowStatus();
}

void TScenarioPage::ShowStatus() {
    const auto texts = FStatus.PanelTexts();
    // The texts from PanelTexts are indexed once per panel, up to FPanels.size().
    for (size_t i = 0; i < FPanels.size(); ++i) FPanels[i]->setText(ToQ(texts[i]));
}

QString TScenarioPage::StatusPanelText(int panel) const {
    // A panel index outside 0..4 gives an empty string.
    if (panel < 0 || panel >= static_cast<int>(FPanels.size())) return {};
    return FPanels[static_cast<size_t>(panel)]->text();
}

void TScenarioPage::SelectLine(int row) {
    // The selection is cleared first, so -1 or a row beyond the model leaves nothing selected.
    FList->ClearSelection();
    if (row >= 0 && row < FModel->rowCount()) FList->SelectRow(row);
}

void TScenarioPage::ShowRunSummary(const QString& text) {
    FRunSummary->setText(text);
    FRunSummary->setVisible(!text.isEmpty());
}

void TScenarioPage::ShowError(const std::exception& e) {
    ShowErrorBox(Host().Window(), MessageText(e.what()));
}

// ---- files ---------------------------------------------------------------------------------

void TScenarioPage::OpenFile(bool merge) {
    const QString title = merge ? Ui("Добавить сценарий") : Ui("Открыть сценарий");
    const QString file = AskOpenFileName(Host().Window(), title, QtFileFilter(ScriptFileFilter));
    // An empty name means the file dialog was cancelled, and nothing changes.
    if (file.isEmpty()) return;
    quintela::TScriptPage page = EnginePage();
    // The selection is cleared before loading because the rows are replaced or extended.
    FList->ClearSelection();
    ScriptLoadFile(page, file.toStdString(), merge);
}

void TScenarioPage::SaveFile() {
    const QString file =
        AskSaveFileName(Host().Window(), Ui("Сохранить сценарий"), QtFileFilter(ScriptFileFilter),
                        QString::fromLatin1(ScriptFileExtension));
    if (file.isEmpty()) return;
    quintela::TScriptPage page = EnginePage();
    ScriptSaveFile(page, file.toStdString());
}

// ---- lines ---------------------------------------------------------------------------------

std::optional<std::string> TScenarioPage::RunFilterDialog(const std::string& filterText) {
    // The statistics page's choice is read on each call, so the dialog opens on the page's current
    // method and length.
    const TStatsPageChoice statsPage = StatsPageChoice(Host());
    TFormFilter dialog(Host().Window(), Host().Engine().Stats(), statsPage, filterText);
    // Cancel gives nullopt, and the caller then leaves the filter text as it was.
    if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.FilterText();
}

std::optional<std::string> TScenarioPage::RunLineDialog(const QString& caption, const std::string& line) {
    // The line form is set up from the line text, with the combination page's exclude count as the
    // preset. Filter edits inside the line dialog are routed to RunFilterDialog.
    TFormScript dialog(Host().Window(), caption, ScriptLineFormInit(line, CombsExcludePreset(Host())),
                       [this](const std::string& text) { return RunFilterDialog(text); });
    if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.LineText();
}

void TScenarioPage::AppendAndSelect(const std::string& text) {
    FList->ClearSelection();
    try {
        // Append returns the new line's index, which is then selected. On failure the selection
        // stays cleared.
        const int index = Store().Append(text);
        FList->SelectRow(index);
    } catch (const EQuintelaError& e) {
        ShowError(e);
    }
}

void TScenarioPage::AddLine(bool fromSelected) {
    std::string source;
    if (fromSelected) {
        const int row = FList->SelectedRow();
        // Cloning with no valid selected row returns without opening the dialog. A new line starts
        // from an empty source.
        if (row < 0 || row >= Store().Count()) return;
        source = Store().Line(row);
    }
    // A clone edits a copy and is appended as a new line, so the selected line is left unchanged.
    if (const auto line = RunLineDialog(ToQ(Tx(NewLineCaption)), source)) AppendAndSelect(*line);
}

void TScenarioPage::EditLine() {
    const int row = FList->SelectedRow();
    // A stale or missing selection does nothing. Cancel in the dialog also leaves the line
    // unchanged.
    if (row < 0 || row >= Store().Count()) return;
    const auto line = RunLineDialog(ToQ(Tx(EditLineCaption)), Store().Line(row));
    if (!line) return;
    try {
        // The edited text replaces the line at the same row.
        Store().Replace(row, *line);
    } catch (const EQuintelaError& e) {
        ShowError(e);
    }
}

// A separator is a line with an empty text.
void TScenarioPage::AddSeparator() { AppendAndSelect(std::string()); }

void TScenarioPage::DeleteLines() {
    quintela::TScriptPage page = EnginePage();
    try {
        // The selection is cleared only when ScriptDeleteSelected reports true.
        if (ScriptDeleteSelected(page, FList->SelectedRows())) FList->ClearSelection();
    } catch (const EQuintelaError& e) {
        ShowError(e);
    }
}

void TScenarioPage::ClearLines() {
    quintela::TScriptPage page = EnginePage();
    try {
        // The selection is cleared only when ScriptClearAll reports true.
        if (ScriptClearAll(page)) FList->ClearSelection();
    } catch (const EQuintelaError& e) {
        ShowError(e);
    }
}

void TScenarioPage::MoveLine(bool up) {
    const int row = FList->SelectedRow();
    if (row < 0 || row >= Store().Count()) return;
    quintela::TScriptPage page = EnginePage();
    try {
        // The selection follows the moved line to the row ScriptMoveLine returns.
        FList->SelectRow(ScriptMoveLine(page, row, up));
    } catch (const EQuintelaError& e) {
        ShowError(e);
    }
}

// ---- log -----------------------------------------------------------------------------------

void TScenarioPage::ToggleLog() {
    TEngine& engine = Host().Engine();
    try {
        // The log, the layout, the busy state and the user port all go to ToggleScriptLog. Its
        // errors are shown in a box.
        ToggleScriptLog(engine.ScriptLog(), engine.Layout(), engine.Busy(), Host().UserPort());
    } catch (const EQuintelaError& e) {
        ShowError(e);
    }
}

void TScenarioPage::DeleteLogs() {
    TEngine& engine = Host().Engine();
    TFileOperations operations;
    // The file operations object lives only for this call. Unlike the other commands, this call
    // has no try block around it.
    DeleteScriptLogs(engine.ProgramDir(), operations, engine.Busy(), Host().UserPort());
}

}  // namespace quintela::gui
