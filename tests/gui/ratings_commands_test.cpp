// The commands of the "Рейтинг" menu: their places and enabling rules, the recompute with its
// question, the CSV export, lines into the scenario, and the graphs handed to the graph window.
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "app/engine.h"
#include "app/main_menus.h"
#include "graphs/form_graph.h"
#include "ratings/ratings_page.h"
#include "ratings_fixture.h"
#include "scenario/scenario_store.h"
#include "stakes/ratings.h"
#include "support/qt_text.h"

namespace quintela::gui::test {
namespace {

using RatingsCommandsTest = TRatingsWindowTest;

// The order matters: both menus are compared against this list, and each Enabled vector in
// EnablingRules is indexed by it.
const QStringList CommandNames = {"RatingsRefresh",     "RatingsExport",      "RatingsXlsExport",   "RatingsToScript",
                                  "StakesGraphOverlap", "StakesGraphProfits", "RatingsGraphOverlap"};

// Skips separators and submenu entries, so the efficiency modes in the submenu are not counted
// among the commands and are checked on their own.
QStringList ActionNames(const QMenu& menu) {
    QStringList names;
    for (QAction* a : menu.actions())
        if (!a->isSeparator() && !a->menu()) names << a->objectName();
    return names;
}

TEST_F(RatingsCommandsTest, TheMenuAndTheListMenuHoldTheCommands) {
    OpenRatings();
    EXPECT_EQ(ActionNames(*Window->Menus().Menu(menus::Ratings)), CommandNames);
    EXPECT_EQ(ActionNames(*RatingsPage().ContextMenu()), CommandNames);
    const QStringList modes = {"RatingsEffMode0", "RatingsEffMode1", "RatingsEffMode2"};
    // A submenu is addressed by its parent menu's path joined with '/' and the submenu's caption.
    EXPECT_EQ(ActionNames(*Window->Menus().Menu(menus::Ratings + "/Эффективность (столбцы E0..n)")), modes);
    const QStringList captions = {"Обновить рейтинг",      "Экспорт рейтинга в CSV-файл",
                                  "Экспорт рейтинга в Microsoft Excel",
                                  "Добавить в сценарий",   "График совпадений ставок",
                                  "График профита ставок", "Количество совпадений"};
    for (qsizetype i = 0; i < CommandNames.size(); ++i)
        EXPECT_EQ(Action(CommandNames[i])->text(), captions[i]);
    EXPECT_EQ(Action("RatingsEffMode1")->text(), "Абсолютные значения эффективности");
    EXPECT_TRUE(Action("RatingsEffMode1")->isChecked()) << "the default mode";
    EXPECT_EQ(Action("RatingsGraphOverlap")->statusTip(),
              "График количества совпадений для выделенных строк рейтинга");
}

TEST_F(RatingsCommandsTest, EnablingRules) {
    const struct {
        const char* Name;
        std::vector<TStakeRecord> Stakes;
        bool Lines;
        bool Selected;
        bool Busy;
        std::vector<bool> Enabled;  // in the order of CommandNames
    } cases[] = {
        {"empty rating", SampleStakes(), false, false, false, {true, false, false, false, false, false, false}},
        {"lines", SampleStakes(), true, false, false, {true, true, true, false, false, false, false}},
        {"selected", SampleStakes(), true, true, false, {true, true, true, true, true, true, true}},
        {"no stakes", {}, true, true, false, {true, true, true, true, false, false, true}},
        {"busy", SampleStakes(), true, true, true, {false, false, false, false, true, true, true}},
    };
    // The expected table reads as follows. Refresh is enabled whenever the window is not busy. The
    // two exports need rating lines. Adding to the scenario and the matches graph need a
    // selection. The two stake graphs also need stakes. While busy, refresh, the exports and
    // adding to the scenario are off, but the graphs stay on.
    for (const auto& c : cases) {
        // Each case opens a fresh window and closes it at the end, so no line, selection or busy
        // state carries over into the next case.
        OpenRatings(c.Stakes);
        if (c.Lines) AddRatingLine("A", {1, 2});
        if (c.Selected) SelectRatings({0});
        if (c.Busy) Window->Engine().Busy().Raise();
        // Enabling is recomputed here only by UpdateAll, so it must come after every state change
        // of the case.
        Window->Actions().UpdateAll();
        for (qsizetype i = 0; i < CommandNames.size(); ++i)
            EXPECT_EQ(Enabled(CommandNames[i]), c.Enabled[static_cast<size_t>(i)]) << c.Name << " " << i;
        // The busy state is lowered before Close so the next case starts idle.
        if (c.Busy) Window->Engine().Busy().Lower();
        Close();
    }
}

TEST_F(RatingsCommandsTest, RefreshAsksBeforeEmptyingTheRating) {
    // SampleStakes: two checked stakes "Ставка \"вручную\"" of draws 5 and 6 (2 and 3 matches).
    OpenRatings(SampleStakes());
    AddRatingLine("старое", {1});
    // The first answer is No: the question is still asked, but the rating keeps its line.
    Script.AnswerYesNo(false);
    ASSERT_TRUE(Window->Actions().Trigger("RatingsRefresh"));
    ASSERT_EQ(Script.Questions().size(), 1u);
    EXPECT_EQ(Script.Questions()[0].Text, MessageText(RatingsRefreshQuestion));
    ASSERT_EQ(RatingsList().model()->rowCount(), 1);
    EXPECT_EQ(RatingCell(0, 0), "старое") << "No keeps the rating";

    Script.AnswerYesNo(true);
    // The page's refresh button runs the same command and asks again, hence two questions in all.
    RatingsPage().RefreshButton()->click();
    EXPECT_EQ(Script.Questions().size(), 2u);
    ASSERT_EQ(RatingsList().model()->rowCount(), 1);
    // After Yes the rating is rebuilt from the two sample stakes, which share one comment. That
    // gives one line with 2 stakes and 2+3 = 5 matches.
    EXPECT_EQ(RatingCell(0, 0), "Ставка \"вручную\"");
    EXPECT_EQ(RatingCell(0, 1), "2");
    EXPECT_EQ(RatingCell(0, 2), "5");
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::Ratings), "Рейтинг: 1");
    EXPECT_TRUE(Script.AllAnswersUsed());
}

// Clearing every stake runs the rating refresh: its own question follows the delete question,
// and with no stake left the rating empties.
TEST_F(RatingsCommandsTest, ClearingTheStakesRefreshesTheRating) {
    OpenRatings(SampleStakes());
    AddRatingLine("старое", {1});
    // Two Yes answers are queued in order: the first for deleting the stakes, the second for the
    // rating refresh that clearing runs.
    Script.AnswerYesNo(true);
    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("StakeClear"));
    ASSERT_EQ(Script.Questions().size(), 2u);
    EXPECT_EQ(Script.Questions()[1].Text, MessageText(RatingsRefreshQuestion));
    EXPECT_FALSE(Window->Engine().Stakes().HasRecords());
    EXPECT_EQ(RatingsList().model()->rowCount(), 0);
    EXPECT_EQ(Window->Engine().Ratings().Count(), 0);
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::Ratings), "Рейтинг: 0");
    EXPECT_TRUE(Script.AllAnswersUsed());
}

TEST_F(RatingsCommandsTest, RefreshOfAnEmptyRatingAsksNothing) {
    OpenRatings(SampleStakes());
    // With no lines there is nothing to lose, so the refresh asks no question and builds one line
    // from the two sample stakes.
    RatingsPage().RunRefreshCommand();
    EXPECT_TRUE(Script.Questions().empty());
    EXPECT_EQ(RatingsList().model()->rowCount(), 1);
}

TEST_F(RatingsCommandsTest, ExportWritesTheCsvFile) {
    OpenRatings();
    // Money is stored times 10000, so 10000 is 1.00 per stake. Line A has 3 stakes, 2 matches,
    // average 0.667, profit 3.00 and 1.00 per stake.
    AddRatingLine("A \"x\"", {1, 2}, 10000);
    AddRatingLine("B", {0, 0, 4});
    const std::filesystem::path file = Dir.Path() / "рейтинг.csv";
    // An empty file name answers the save dialog as cancelled, so nothing is written.
    Script.AnswerFileName(QString());
    ASSERT_TRUE(Window->Actions().Trigger("RatingsExport"));
    EXPECT_FALSE(std::filesystem::exists(file)) << "cancelled";

    Script.AnswerFileName(QString::fromStdString(file.string()));
    ASSERT_TRUE(Window->Actions().Trigger("RatingsExport"));
    const QString text = QString::fromStdString(quintela::test::ReadFileBytes(file));
    // Lines end with CRLF. Skipping empty parts keeps the final line end from adding an element.
    const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].split(';').size(), 18);
    EXPECT_TRUE(lines[0].startsWith("\""));
    // B has 4 stakes with 2 matches each: 8 matches, average 2.000, no profit. B comes first
    // because its average is higher than A's 0.667.
    EXPECT_EQ(lines[1], "\"B\";4;8;2.000;0.00;0.00;0;0;4;0;0;0");
    // The quotes inside the comment are doubled within the quoted field.
    EXPECT_EQ(lines[2], "\"A \"\"x\"\"\";3;2;0.667;3.00;1.00;1;2;0;0;0;0");
    EXPECT_TRUE(Script.Messages().empty());
}

TEST_F(RatingsCommandsTest, ToScriptAddsTheLinesAndShowsTheRefusals) {
    OpenRatings();
    AddRatingLine("FULL#RAND + T0#NUMS:10#LMV:3#SF:1", {1, 1});  // average 0.5: row 1
    AddRatingLine("Вручную", {0, 1});                            // average 1.0: row 0
    TScenarioStore& scenario = Window->Engine().Scenario();
    const int before = scenario.Count();

    // Row 0 is "Вручную", whose comment cannot be made into a scenario line. The command refuses
    // it with one error box, adds nothing and leaves the rating page in front.
    SelectRatings({0});
    ASSERT_TRUE(Window->Actions().Trigger("RatingsToScript"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Title, "Ошибка");
    EXPECT_EQ(Script.Messages()[0].Text, "Строку\n\nВручную\n\nневозможно добавить в сценарий!");
    EXPECT_EQ(scenario.Count(), before);
    EXPECT_EQ(Window->RightPages()->currentWidget(), RatingsPage().Widget()) << "nothing added";

    Script.ClearRecords();
    // With both rows selected, row 0 is refused again while row 1 is added. That gives one message
    // and one new scenario line, and the scenario page comes to front.
    SelectRatings({0, 1});
    ASSERT_TRUE(Window->Actions().Trigger("RatingsToScript"));
    EXPECT_EQ(Script.Messages().size(), 1u);
    ASSERT_EQ(scenario.Count(), before + 1);
    // In the expected line, the comment's " + " became a '|' separator and the remaining slots are
    // " " fields.
    EXPECT_EQ(scenario.Line(before), "FULL#RAND|T0#NUMS:10#LMV:3#SF:1| | | | | | |");
    EXPECT_EQ(Window->RightPages()->currentWidget()->objectName(), "tsScript");
}

TEST_F(RatingsCommandsTest, MatchesGraphShowsRandomPlayAndTheSelectedLines) {
    OpenRatings();
    AddRatingLine("A", {60, 40});
    AddRatingLine("B", {1, 1, 1});
    // "A" (average 0.400) sorts below "B" (1.000), so selecting row 1 graphs A.
    SelectRatings({1});
    int shown = 0;
    // The same checker is queued twice: once for the menu command and once for activating the row.
    const auto check = [&shown](QDialog& dialog) {
        ++shown;
        EXPECT_EQ(dialog.windowTitle(), "График количества совпадений для выделенных строк рейтинга");
        auto* form = dynamic_cast<TFormGraph*>(&dialog);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->Model().Count(), 2);
        EXPECT_EQ(form->Model().Series(0).Title, "Нормальные значения");
        ASSERT_EQ(form->Model().Series(0).Points.size(), 6u);
        // Series 0 is random play scaled to the line's 100 stakes. Its point 1 is about 35.161
        // stakes with one match.
        EXPECT_NEAR(form->Model().Series(0).Points[1].Y, 35.161, 0.001) << "100 stakes at random";
        EXPECT_EQ(form->Model().Series(1).Title, "A");
        ASSERT_EQ(form->Model().Series(1).Points.size(), 6u);
        EXPECT_EQ(form->Model().Series(1).Points[0].Y, 60);
        EXPECT_EQ(form->Model().Series(1).Points[1].Y, 40);
        dialog.reject();
    };
    Script.HandleDialog(check);
    ASSERT_TRUE(Window->Actions().Trigger("RatingsGraphOverlap"));
    Script.HandleDialog(check);
    // Emitting the list's RowActivated signal for row 1 opens the same graph as the menu command.
    emit RatingsList().RowActivated(1);
    EXPECT_EQ(shown, 2) << "the double click opens it too";
    EXPECT_TRUE(Script.Messages().empty());
}

TEST_F(RatingsCommandsTest, StakesGraphsDrawTheStakesOfTheSelectedComments) {
    const struct {
        const char* Action;
        const char* Caption;
        double First;
        double Second;
    } graphs[] = {{"StakesGraphOverlap", "График количества совпадений для всех ставок по тиражам", 2, 3},
                  {"StakesGraphProfits", "График профита для всех ставок по тиражам", 0, 8}};
    OpenRatings(SampleStakes());
    // The refresh builds row 0 from the sample stakes, so the graphs draw the stakes carrying that
    // row's comment.
    RatingsPage().RunRefreshCommand();
    SelectRatings({0});
    for (const auto& g : graphs) {
        bool shown = false;
        // A fresh handler is queued before each trigger, and shown proves that this particular
        // command opened a dialog.
        Script.HandleDialog([&](QDialog& dialog) {
            shown = true;
            EXPECT_EQ(dialog.windowTitle(), g.Caption);
            auto* form = dynamic_cast<TFormGraph*>(&dialog);
            ASSERT_NE(form, nullptr);
            ASSERT_EQ(form->Model().Count(), 1);
            const TGraphSeries& series = form->Model().Series(0);
            EXPECT_EQ(series.Title, "Ставка \"вручную\"");
            ASSERT_EQ(series.Points.size(), 2u);
            EXPECT_EQ(series.Points[0].X, 5);
            EXPECT_EQ(series.Points[0].Y, g.First);
            EXPECT_EQ(series.Points[1].X, 6);
            EXPECT_EQ(series.Points[1].Y, g.Second);
            dialog.reject();
        });
        ASSERT_TRUE(Window->Actions().Trigger(g.Action));
        EXPECT_TRUE(shown) << g.Action;
    }
    EXPECT_TRUE(Script.Messages().empty());
}

TEST_F(RatingsCommandsTest, StakesGraphWithOneDrawShowsTheErrorBox) {
    // A single stake on draw 6 gives only one draw, so the command shows the error box instead of
    // a graph.
    OpenRatings({CheckedStake(StakeKindRegular, 6, {12, 50, 1, 3, 44}, {3, 12, 50}, 80000)});
    RatingsPage().RunRefreshCommand();
    SelectRatings({0});
    ASSERT_TRUE(Window->Actions().Trigger("StakesGraphOverlap"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Title, "Ошибка");
    EXPECT_EQ(
        Script.Messages()[0].Text,
        "Для построения графиков необходимо, чтобы в выделенном диапазоне данных было более одного тиража!");
}

}  // namespace
}  // namespace quintela::gui::test
