/*
 * Builds the rating page's commands and puts each one both in the main rating menu and in the
 * list's context menu, so both menus show the same QAction with the same enabling, checks and
 * shortcuts. Plain commands act on the engine's rating. The graph commands collect the selected
 * lines, build a model through ShowGraph and show it in a modal window. Enabling and check states
 * are lambdas that ask the engine and the list each time, so they follow changes made elsewhere.
 */
#include "ratings/ratings_commands.h"

#include <QAction>
#include <QMenu>
#include <string>
#include <utility>
#include <vector>

#include "app/engine.h"
#include "app/main_menus.h"
#include "app/ratings_to_script.h"
#include "core/errors.h"
#include "core/ui_texts.h"
#include "export/spreadsheet_export.h"
#include "graphs/form_graph.h"
#include "ratings/ratings_page.h"
#include "scenario/stat_list_methods.h"
#include "settings/main_window_keys.h"
#include "stakes/rating_graphs.h"
#include "stakes/ratings.h"
#include "stakes/stakes_file.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

// Menu path of the efficiency submenu under the rating menu. AddEffModes fetches the submenu by
// this path and also hangs it in the context menu.
const QString EffModeMenu = menus::Ratings + QStringLiteral("/Эффективность (столбцы E0..n)");

}  // namespace

void TRatingsCommands::AddAction(QAction* action) {
    Host().Menus().Add(menus::Ratings, action);
    FPage.ContextMenu()->addAction(action);
}

// Separators go into both menus at the same points, so the main menu and the context menu keep the
// same grouping.
void TRatingsCommands::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TEngine& engine = Host().Engine();
    QWidget* page = FPage.Widget();

    // Refresh is enabled only while a stakes file is open.
    AddAction(actions.Add(
        TActionSpec("RatingsRefresh", Ui("Обновить рейтинг"), [this] { FPage.RunRefreshCommand(); })
            .EnabledWhen([&engine] { return engine.Stakes().IsOpen(); })
            .WithShortcut(QKeySequence(Qt::Key_F5))
            .OnPage(page)));
    AddAction(
        actions.Add(TActionSpec("RatingsExport", Ui("Экспорт рейтинга в CSV-файл"), [this] { ExportCsv(); })
                        .EnabledWhen([&engine] { return !engine.Ratings().Empty(); })
                        .WithShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E))
                        .OnPage(page)));
    AddAction(AddSpreadsheetExportAction(Host(), "RatingsXlsExport", Ui("Экспорт рейтинга в Microsoft Excel"),
                                         *FPage.List(), FPage.Caption(),
                                         [&engine] { return !engine.Ratings().Empty(); }));
    // Adding to the scenario needs at least one selected row in the list.
    AddAction(actions.Add(TActionSpec("RatingsToScript", Ui("Добавить в сценарий"), [this] { AddToScript(); })
                              .EnabledWhen([this] { return HasSelection(); })
                              .WithShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A))
                              .OnPage(page)));
    Host().Menus().AddSeparator(menus::Ratings);
    FPage.ContextMenu()->addSeparator();
    AddEffModes();
    Host().Menus().AddSeparator(menus::Ratings);
    FPage.ContextMenu()->addSeparator();
    AddGraphs();
}

void TRatingsCommands::AddEffModes() {
    TActionRegistry& actions = Host().Actions();
    QMenu* submenu = Host().Menus().Menu(EffModeMenu);
    // The ints 0 to 2 are cast straight to TRatingEffMode and also name the actions and the saved
    // setting, so this bound must match the enum's values.
    for (int mode = 0; mode <= 2; ++mode) {
        const auto effMode = static_cast<TRatingEffMode>(mode);
        // The check mark is read from the engine's current mode each time rather than stored in
        // the action.
        QAction* action = actions.Add(
            TActionSpec(QStringLiteral("RatingsEffMode%1").arg(mode), ToQ(RatingEffModeCaption(effMode)),
                        [this, mode] { SetEffMode(mode); })
                .CheckedWhen([this, effMode] { return Host().Engine().Ratings().EffMode() == effMode; })
                .InRadioGroup(QStringLiteral("RatingsEffMode")));
        submenu->addAction(action);
    }
    FPage.ContextMenu()->addMenu(submenu);
}

void TRatingsCommands::AddGraphs() {
    TActionRegistry& actions = Host().Actions();
    TEngine& engine = Host().Engine();
    // Shared by both stakes graphs, which need stakes records to match against as well as a
    // selected rating line.
    const auto stakesAndSelection = [this, &engine] {
        return engine.Stakes().HasRecords() && HasSelection();
    };
    struct TGraphCommand {
        const char* Name;
        const char* Caption;
        const char* Hint;
        std::function<void()> Execute;
        std::function<bool()> Enabled;
        QKeySequence Shortcut;
    };
    const TGraphCommand commands[] = {
        {"StakesGraphOverlap",
         QT_TRANSLATE_NOOP("Quintela", "График совпадений ставок"),
         StakesMatchesGraphCaption,
         [this] { ShowStakesGraph(false); },
         stakesAndSelection,
         {}},
        {"StakesGraphProfits",
         QT_TRANSLATE_NOOP("Quintela", "График профита ставок"),
         StakesProfitsGraphCaption,
         [this] { ShowStakesGraph(true); },
         stakesAndSelection,
         {}},
        {"RatingsGraphOverlap", QT_TRANSLATE_NOOP("Quintela", "Количество совпадений"),
         RatingsMatchesGraphCaption, [this] { ShowMatchesGraph(); }, [this] { return HasSelection(); },
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
    };
    // Every graph command stays usable while the engine is busy. Only a command with a shortcut is
    // bound to the page, and each hint becomes the status tip.
    for (const TGraphCommand& c : commands) {
        TActionSpec command(QString::fromLatin1(c.Name), Ui(c.Caption), c.Execute);
        command.EnabledWhen(c.Enabled).UsableWhileBusy();
        if (!c.Shortcut.isEmpty()) command.WithShortcut(c.Shortcut).OnPage(FPage.Widget());
        QAction* action = actions.Add(std::move(command));
        action->setStatusTip(ToQ(Tx(c.Hint)));
        AddAction(action);
    }
    // Activating a row triggers the matches graph by name through the registry. The row index is
    // ignored because the graph takes the whole selection.
    QObject::connect(FPage.List(), &TVirtualListView::RowActivated, FPage.List(),
                     [this](int) { Host().Actions().Trigger(QStringLiteral("RatingsGraphOverlap")); });
}

bool TRatingsCommands::HasSelection() const { return FPage.List()->SelectedCount() > 0; }

void TRatingsCommands::ExportCsv() {
    // An empty name means the dialog was cancelled, and nothing is written.
    const QString file = AskSaveFileName(Host().Window(), Ui("Экспорт рейтинга в CSV-файл"),
                                         Ui("CSV-файлы (*.csv)"), QStringLiteral("csv"));
    // A write failure goes to the command's general error box.
    if (!file.isEmpty()) Host().Engine().Ratings().ExportCsv(file.toStdString());
}

// A thrown error shows one box and adds nothing. Otherwise each refused line gets its own box, and
// the scenario page is shown only if at least one line went in. With three lines selected and one
// refused, the user sees one box and then the scenario page.
void TRatingsCommands::AddToScript() {
    TEngine& engine = Host().Engine();
    const TStatListMethods methods(engine.Stats());
    TRatingsToScriptResult result;
    try {
        result = RatingsToScript(engine.Ratings(), FPage.SelectedLines(), engine.Scenario(), methods,
                                 engine.Busy(), engine.Port());
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), MessageText(e.what()));
        return;
    }
    for (const std::string& comment : result.Refused)
        ShowErrorBox(Host().Window(), MessageText(RefusedRatingLineMessage(comment)));
    if (result.Added > 0) Host().ActivatePage(FScenarioPage);
}

// Saves the mode in the layout settings under its int value, then repaints so the list asks the
// rating for each cell text anew.
void TRatingsCommands::SetEffMode(int mode) {
    Host().Engine().Ratings().SetEffMode(RatingEffModeFromInt(mode));
    Host().WriteLayoutInt(QString::fromLatin1(keys::RatingsEffMode.Name), mode);
    FPage.Repaint();
}

// The model is built before any window opens, so a failing build shows only the error box. The
// form is a local that is shown modally and is gone when this returns.
void TRatingsCommands::ShowGraph(const char* caption, const std::function<TGraphModel()>& build) {
    TGraphModel model;
    try {
        model = build();
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), MessageText(e.what()));
        return;
    }
    TFormGraph form(Host().Window(), &Host().Engine().Layout());
    form.setWindowTitle(ToQ(Tx(caption)));
    form.SetModel(std::move(model));
    form.ShowModal();
}

void TRatingsCommands::ShowStakesGraph(bool profits) {
    TEngine& engine = Host().Engine();
    std::vector<std::string> comments;
    // Stakes are matched by each selected line's comment, not by its row. The lambda borrows these
    // locals by reference, which holds because ShowGraph calls it before returning.
    for (int row : FPage.SelectedLines()) comments.push_back(RatingComment(engine.Ratings().Line(row)));
    ShowGraph(profits ? StakesProfitsGraphCaption : StakesMatchesGraphCaption, [&] {
        return StakesGraph(engine.Stakes(), comments,
                           profits ? TStakesGraphValue::Profit : TStakesGraphValue::Matches, engine.Busy(),
                           engine.Port());
    });
}

void TRatingsCommands::ShowMatchesGraph() {
    TEngine& engine = Host().Engine();
    std::vector<TRatingRecord> lines;
    for (int row : FPage.SelectedLines()) lines.push_back(engine.Ratings().Line(row));
    ShowGraph(RatingsMatchesGraphCaption,
              [&] { return RatingsMatchesGraph(lines, engine.Busy(), engine.Port()); });
}

}  // namespace quintela::gui
