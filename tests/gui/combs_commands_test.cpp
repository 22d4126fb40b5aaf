// The combination commands that open dialogs or reach across pages: generation, files, the
// information window and the filters run from the statistics list.
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <filesystem>

#include "archive/draw_info_window.h"
#include "combs/comb_store.h"
#include "combs/generate_dialog.h"
#include "stats_fixture.h"
#include "support/number_grid.h"

namespace quintela::gui::test {
namespace {

// Count of five-number combinations from 1 to 50, C(50,5) = 2118760. It is the size of the full
// list before any filter, and row FullCount - 1 holds 46 47 48 49 50.
constexpr int FullCount = 2118760;

class CombsCommandsTest : public TStatsPageTest {
  protected:
    // The engine's combination store. Its CombsCount is the figure that each filter, generation
    // and file step below is checked against.
    TCombStore& Store() const { return Engine().Combs(); }
    // Finds a list view among the main window's children by object name. If none is found, the
    // current test is marked failed with that name.
    TVirtualListView& List(const QString& name) const {
        auto* list = Window->findChild<TVirtualListView*>(name);
        EXPECT_NE(list, nullptr) << name.toStdString();
        return *list;
    }
    TVirtualListView& Combs() const { return List(QStringLiteral("lvCombs")); }
    TVirtualListView& Filters() const { return List(QStringLiteral("lvFilters")); }
    // Replaces the list's selection with whole rows. Clearing first means each call leaves exactly
    // the given rows selected. The Rows flag widens each column-0 index to its full row, and an
    // empty vector leaves nothing selected.
    static void Select(TVirtualListView& list, const std::vector<int>& rows) {
        auto* selection = list.selectionModel();
        selection->clearSelection();
        for (const int row : rows)
            selection->select(list.model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Display text of one cell of the applied-filters list. As the tests read it, column 1 holds
    // the filter's value and column 2 the count of combinations left after it.
    QString FilterCell(int row, int column) const {
        return Filters().model()->data(Filters().model()->index(row, column)).toString();
    }
    // Selects the rows of the statistics list whose value text is one of the given ones.
    void SelectStatValues(const QStringList& values) const {
        // Rows are matched by the text in column 0 of the statistics list, which is read through
        // the fixture's RowCount and Cell.
        auto& list = List(QStringLiteral("lvDrawsStat"));
        std::vector<int> rows;
        for (int r = 0; r < RowCount(); ++r)
            if (values.contains(Cell(r, 0))) rows.push_back(r);
        // Every requested value must match exactly one row. A missing or repeated value stops the
        // helper before anything is selected.
        ASSERT_EQ(rows.size(), static_cast<size_t>(values.size()));
        Select(list, rows);
    }
};

TEST_F(CombsCommandsTest, StatisticFiltersKeepOrRemoveTheSelectedValuesWithOneUndoEach) {
    OpenWithDraws(20);
    ASSERT_TRUE(SelectMethod("NUMS"));
    // The statistic must be calculated before its list has rows to select. The filter commands
    // stay disabled until a row is selected.
    ASSERT_TRUE(Window->Actions().Trigger("DrawsStatCalc"));
    EXPECT_FALSE(Enabled("StatFilter_Include")) << "no row selected";
    SelectStatValues({"7"});
    ASSERT_TRUE(Enabled("StatFilter_Include"));

    auto* listMenu = Window->findChild<QMenu*>(QStringLiteral("pmDrawsStat"));
    ASSERT_NE(listMenu, nullptr);
    EXPECT_TRUE(listMenu->actions().contains(Action("StatFilter_Include")));
    EXPECT_TRUE(listMenu->actions().contains(Action("StatFilter_Exclude")));
    EXPECT_EQ(Action("StatFilter_Include")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(Action("StatFilter_Exclude")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F7));

    ASSERT_TRUE(Window->Actions().Trigger("StatFilter_Include"));
    // Keeping the value 7 leaves the combinations that hold 7. Their other four numbers come from
    // the remaining 49, so C(49,4) = 211876.
    EXPECT_EQ(Store().CombsCount(), 211876u);
    ASSERT_EQ(Filters().model()->rowCount(), 1);
    EXPECT_EQ(FilterCell(0, 1), "7");
    EXPECT_EQ(FilterCell(0, 2), "211876");

    // Excluding the same value on top of the include leaves nothing. Each command adds its own row
    // to the filters list.
    ASSERT_TRUE(Window->Actions().Trigger("StatFilter_Exclude"));
    EXPECT_EQ(Store().CombsCount(), 0u) << "every kept combination holds a 7";
    EXPECT_EQ(Filters().model()->rowCount(), 2);
    EXPECT_FALSE(Enabled("StatFilter_Include")) << "the list is empty";

    // Undo reverts only the last filter step: the count returns to 211876, one filter row stays,
    // and undo is then disabled, so there is a single level.
    ASSERT_TRUE(Window->Actions().Trigger("CombsUndo"));
    EXPECT_EQ(Store().CombsCount(), 211876u);
    EXPECT_EQ(Filters().model()->rowCount(), 1);
    EXPECT_FALSE(Enabled("CombsUndo"));
}

TEST_F(CombsCommandsTest, InformationWindowShowsTheCombinationWithoutTheDrawRows) {
    OpenWithDraws(5);
    // The last row is the combination 46 47 48 49 50.
    Select(Combs(), {FullCount - 1});
    ASSERT_TRUE(Enabled("CombsInfo"));
    // The handler receives the window the command opens, checks it, and rejects it, which lets the
    // command return.
    Script.HandleDialog([](QDialog& dialog) {
        auto& info = dynamic_cast<TDrawInfoWindow&>(dialog);
        for (int n = 1; n <= 50; ++n)
            EXPECT_EQ(info.Card()->CellText(n), n >= 46 ? QString::number(n) : QString()) << n;
        QTreeWidget* properties = info.Properties();
        ASSERT_GT(properties->topLevelItemCount(), 0);
        // A combination has no draw number or date, so those two property rows must be absent.
        EXPECT_EQ(properties->findItems(QStringLiteral("Номер тиража:"), Qt::MatchExactly).size(), 0);
        EXPECT_EQ(properties->findItems(QStringLiteral("Дата тиража:"), Qt::MatchExactly).size(), 0);
        const auto first = properties->findItems(QStringLiteral("Число в 1 позиции тиража"), Qt::MatchExactly);
        ASSERT_EQ(first.size(), 1);
        // The position rows are filled from the combination itself, and its first number is 46.
        EXPECT_EQ(first[0]->text(1), "46");
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("CombsInfo"));
    EXPECT_TRUE(Script.AllAnswersUsed());

    // With the selection cleared, the information command is disabled again.
    Combs().selectionModel()->clearSelection();
    EXPECT_FALSE(Enabled("CombsInfo"));
}

// The extra-number methods read the draw they are evaluated at; the newest draw's extras
// are not the combination's, so its rows show "-" while a draw's own window shows its extras.
TEST_F(CombsCommandsTest, InformationWindowShowsNoExtraNumbersForACombination) {
    OpenWithDraws(5);
    const TStatList& stats = Engine().Stats();
    // The two extra-number methods share one caption, as the next line checks. A search by that
    // caption therefore finds both property rows.
    const QString extraCaption = QString::fromStdString(stats.DefaultCaption(stats.FindByCode("POE1")));
    ASSERT_EQ(extraCaption.toStdString(), stats.DefaultCaption(stats.FindByCode("POE2")));
    // Opens a window with the given command, collects column 1 of every property row with the
    // shared caption, and closes it. The result stays empty if no dialog appeared.
    const auto extraValues = [&](const char* command) {
        QStringList values;
        Script.HandleDialog([&](QDialog& dialog) {
            for (QTreeWidgetItem* item : dynamic_cast<TDrawInfoWindow&>(dialog).Properties()->findItems(
                     extraCaption, Qt::MatchExactly))
                values << item->text(1);
            dialog.reject();
        });
        EXPECT_TRUE(Window->Actions().Trigger(command)) << command;
        return values;
    };

    Select(Combs(), {0});
    // For a combination, both extra rows read "-". Getting two entries also shows that both
    // methods appear in the window.
    EXPECT_EQ(extraValues("CombsInfo"), (QStringList{"-", "-"}));
    SelectRows({0});  // the newest draw, number 5
    // The draw shown at row 0 is SampleDraw(5). Its own window must list Extras[0] and then
    // Extras[1].
    const TDrawRec newest = SampleDraw(5);
    EXPECT_EQ(extraValues("DrawsInfo"),
              (QStringList{QString::number(newest.Extras[0]), QString::number(newest.Extras[1])}));
}

TEST_F(CombsCommandsTest, GenerateDialogRunsTheChosenModeAndSavesTheDefaultOnlyWhenTicked) {
    OpenWithDraws(0);
    // Builds a dialog handler. It checks that the save-default box starts unticked, picks the mode
    // by its index, types the parameter, sets the box and accepts. The captures are by value, so
    // each handler outlives the call that built it.
    const auto fill = [](int mode, const QString& parameter, bool saveDefault) {
        return [=](QDialog& dialog) {
            auto& generate = dynamic_cast<TGenerateDialog&>(dialog);
            EXPECT_FALSE(generate.DefaultBox()->isChecked()) << "starts unticked";
            generate.ModeList()->setCurrentIndex(mode);
            generate.ParameterEdit()->setText(parameter);
            generate.DefaultBox()->setChecked(saveDefault);
            dialog.accept();
        };
    };
    Script.HandleDialog(fill(1, "7", false));
    ASSERT_TRUE(Window->Actions().Trigger("CombsGen"));
    // Mode 1 with parameter 7 yields 211876 combinations, the same count as keeping every
    // combination that holds 7.
    EXPECT_EQ(Store().CombsCount(), 211876u);
    // A generated list replaces the previous one and leaves no undo step.
    EXPECT_FALSE(Enabled("CombsUndo"));
    // The box was left unticked, so the saved mode stays at its initial 0.
    EXPECT_EQ(Engine().Settings().Generate().Mode, 0) << "the default is kept";

    Script.HandleDialog(fill(2, "1, 2, 3, 4, 5, 6, 7", true));
    ASSERT_TRUE(Window->Actions().Trigger("CombsGen"));
    // Mode 2 with seven numbers gives every five-number combination of them: C(7,5) = 21.
    EXPECT_EQ(Store().CombsCount(), 21u);
    EXPECT_EQ(Engine().Settings().Generate().Mode, 2);
    // The ticked box writes the mode to the ini file at once, not only to the settings in memory.
    const std::string ini = quintela::test::ReadFileBytes(DataFile(".ini"));
    EXPECT_NE(ini.find("CombsGenerateMode=2"), std::string::npos) << ini;

    Script.HandleDialog([](QDialog& dialog) {
        auto& generate = dynamic_cast<TGenerateDialog&>(dialog);
        // The next opening starts on the saved mode 2.
        EXPECT_EQ(generate.ModeList()->currentIndex(), 2) << "opens on the saved mode";
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("CombsGen"));
    // Rejecting the dialog leaves the list of 21 untouched.
    EXPECT_EQ(Store().CombsCount(), 21u) << "cancel changes nothing";
}

TEST_F(CombsCommandsTest, SavedFileOpensAsTheSameListAndAMissingFileKeepsTheList) {
    OpenWithDraws(0);
    Script.HandleDialog([](QDialog& dialog) {
        auto& generate = dynamic_cast<TGenerateDialog&>(dialog);
        generate.ModeList()->setCurrentIndex(2);
        // Six numbers separated by semicolons give C(6,5) = 6 combinations.
        generate.ParameterEdit()->setText("3;9;27;41;44;50");
        dialog.accept();
    });
    ASSERT_TRUE(Window->Actions().Trigger("CombsGen"));
    ASSERT_EQ(Store().CombsCount(), 6u);
    // Copies the store's entries into a vector. This lets a snapshot be compared by value after
    // the list has been changed and reloaded.
    const auto entries = [this] {
        const auto span = Store().Combs().Entries();
        return std::vector<TCombRec>(span.begin(), span.end());
    };
    const std::vector<TCombRec> saved = entries();
    const std::filesystem::path file = Dir.Path() / "six.lcv";
    // The next file-name question is answered with this path.
    Script.AnswerFileName(QString::fromStdString(file.string()));
    ASSERT_TRUE(Window->Actions().Trigger("CombsSave"));
    ASSERT_TRUE(std::filesystem::exists(file));

    // Deleting two rows makes the list differ from the file before the file is opened.
    Select(Combs(), {0, 1});
    ASSERT_TRUE(Window->Actions().Trigger("CombsDelSelected"));
    ASSERT_EQ(Store().CombsCount(), 4u);
    Script.AnswerFileName(QString::fromStdString(file.string()));
    ASSERT_TRUE(Window->Actions().Trigger("CombsOpen"));
    // Opening restores the six saved entries in order. The opened list starts with no undo step
    // and no applied filters.
    EXPECT_EQ(entries(), saved);
    EXPECT_FALSE(Enabled("CombsUndo")) << "an opened list cannot be undone";
    EXPECT_EQ(Filters().model()->rowCount(), 0);

    // This file does not exist. Trigger still returns true, the failure is reported in one
    // message, and the six-entry list stays.
    Script.AnswerFileName(QString::fromStdString((Dir.Path() / "missing.lcv").string()));
    ASSERT_TRUE(Window->Actions().Trigger("CombsOpen"));
    EXPECT_EQ(Store().CombsCount(), 6u) << "the previous list comes back";
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_TRUE(Script.Messages()[0].Text.startsWith(QStringLiteral("Ошибка чтения файла"))) << Script.Messages()[0].Text.toStdString();
    EXPECT_FALSE(Enabled("CombsUndo"));
}

}  // namespace
}  // namespace quintela::gui::test
