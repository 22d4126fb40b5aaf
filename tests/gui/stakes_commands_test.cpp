// The checking commands of the "Ставки" menu: their places, enabling rules and switches, the
// check with the grid's refresh and the profit graph in the graph window.
#include <QDialog>
#include <QMenu>
#include <QTabWidget>
#include <filesystem>

#include "app/engine.h"
#include "app/main_menus.h"
#include "graphs/form_graph.h"
#include "settings/config_edit.h"
#include "stakes/stake_log.h"
#include "stakes/stakes_file.h"
#include "stakes_fixture.h"
#include "support/qt_text.h"

namespace quintela::gui::test {
namespace {

using StakesCommandsTest = TStakesWindowTest;

const QStringList CommandNames = {"StakesCheckManual", "LogStakes", "LogStakesDelete", "StakesCheckLine",
                                  "StakesGraphDraws"};

TEST_F(StakesCommandsTest, TheStakesMenuHoldsTheCheckingCommands) {
    OpenWithStakes({});
    const QStringList captions = {"Проверить ставки", "Журналы ставок", "Удалить журналы ставок",
                                  "Проверять ставки после каждой строки сценария",
                                  "Суммарный профит по тиражам"};
    QStringList inMenu;
    for (QAction* a : Window->Menus().Menu(menus::Stakes)->actions())
        if (!a->isSeparator()) inMenu << a->objectName();
    // The commands that make and remove stakes come first.
    EXPECT_EQ(inMenu.mid(inMenu.indexOf("StakesCheckManual"), CommandNames.size()), CommandNames);
    for (qsizetype i = 0; i < CommandNames.size(); ++i)
        EXPECT_EQ(Action(CommandNames[i])->text(), captions[i]);
    for (const char* name : {"LogStakes", "StakesCheckLine"})
        EXPECT_TRUE(Action(name)->isCheckable()) << name;
    EXPECT_EQ(Action("StakesGraphDraws")->statusTip(), "График суммарного профита ставок по тиражам");
}

TEST_F(StakesCommandsTest, EnablingRules) {
    const struct {
        const char* Name;
        std::vector<TStakeRecord> Records;
        bool Busy;
        std::vector<bool> Enabled;  // in the order of CommandNames
    } cases[] = {
        {"empty file", {}, false, {false, true, true, true, false}},
        {"a separator is a record", {MakeSeparatorRecord()}, false, {true, true, true, true, true}},
        {"stakes", SampleStakes(), false, {true, true, true, true, true}},
        {"busy", SampleStakes(), true, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        OpenWithStakes(c.Records);
        if (c.Busy) Window->Engine().Busy().Raise();
        for (qsizetype i = 0; i < CommandNames.size(); ++i)
            EXPECT_EQ(Enabled(CommandNames[i]), c.Enabled[static_cast<size_t>(i)]) << c.Name << " " << i;
        if (c.Busy) Window->Engine().Busy().Lower();
        Close();
    }
}

TEST_F(StakesCommandsTest, SwitchesKeepTheirLayoutKeys) {
    OpenWithStakes({});
    const struct {
        const char* Name;
        const char* Key;
        bool Default;
    } switches[] = {{"LogStakes", "StakesLogEnabled", false}, {"StakesCheckLine", "StakesCheckOnLine", true}};
    for (const auto& s : switches) {
        Window->Actions().UpdateAll();
        EXPECT_EQ(Action(s.Name)->isChecked(), s.Default) << s.Name;
        ASSERT_TRUE(Window->Actions().Trigger(s.Name));
        EXPECT_EQ(Action(s.Name)->isChecked(), !s.Default) << s.Name;
        const std::string line = std::string(s.Key) + "=" + (s.Default ? "0" : "1");
        EXPECT_NE(quintela::test::ReadFileBytes(DataFile(".frm")).find(line), std::string::npos) << line;
    }
    Close();
    Open();
    Window->Actions().UpdateAll();
    EXPECT_TRUE(Action("LogStakes")->isChecked());
    EXPECT_FALSE(Action("StakesCheckLine")->isChecked());
}

TEST_F(StakesCommandsTest, ProfitGraphWithoutDrawsShowsTheEngineMessage) {
    OpenWithStakes({MakeSeparatorRecord()});
    ASSERT_TRUE(Window->Actions().Trigger("StakesGraphDraws"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Title, "Ошибка");
    EXPECT_EQ(Script.Messages()[0].Text,
              "Для построения графиков необходимо, чтобы в выделенном диапазоне данных было более одного "
              "тиража!");
}

// SampleDraw(5) is 36 47 8 19 30: the stake 1 2 8 19 30 matches three of them.
std::vector<TStakeRecord> StakesToCheck() {
    return {MakeStakeRecord(StakeKindManual, 5, NumberSetOf({1, 2, 8, 19, 30}), 9, 20000, "проверка"),
            MakeSeparatorRecord(),
            MakeStakeRecord(StakeKindScenario, 11, NumberSetOf({1, 2, 3, 4, 5}), 9, 20000, "ждёт тиража")};
}

TEST_F(StakesCommandsTest, CheckShowsTheResultsAndKeepsTheRow) {
    OpenWithStakes(StakesToCheck());
    Grid().SelectRow(1);
    ASSERT_TRUE(Window->Actions().Trigger("StakesCheckManual"));
    EXPECT_EQ(Grid().model()->rowCount(), 3);
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{1});
    EXPECT_EQ(Cell(0, 4), "36;47;8;19;30");
    EXPECT_EQ(Cell(0, 5), "3");
    EXPECT_EQ(Cell(0, 6), "8 19 30");
    EXPECT_EQ(Cell(0, 7), ToQ(MoneyText(Window->Engine().Stats().StakeProfit(5, 3))));
    EXPECT_EQ(Cell(2, 4), "") << "draw 11 is not in the archive yet";
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::StakesCount), "Ставок: 3");
    EXPECT_TRUE(Window->Engine().Stakes().HasRecords());
}

TEST_F(StakesCommandsTest, LogsFollowTheirSwitchAndAreDeleted) {
    OpenWithStakes(StakesToCheck());
    const std::filesystem::path log = StakeLogPath(Dir.Path(), 3);
    ASSERT_TRUE(Window->Actions().Trigger("LogStakesDelete"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Text, "Файлы журналов не найдены!");

    ASSERT_TRUE(Window->Actions().Trigger("LogStakes"));
    ASSERT_TRUE(Window->Actions().Trigger("StakesCheckManual"));
    ASSERT_TRUE(std::filesystem::exists(log));
    Script.ClearRecords();
    ASSERT_TRUE(Window->Actions().Trigger("LogStakesDelete"));
    EXPECT_FALSE(std::filesystem::exists(log));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Title, "Информация");
}

TEST_F(StakesCommandsTest, ProfitGraphOpensTheGraphWindow) {
    OpenWithStakes(StakesToCheck());
    ASSERT_TRUE(Window->Actions().Trigger("StakesCheckManual"));
    bool shown = false;
    Script.HandleDialog([&shown](QDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), "График суммарного профита ставок по тиражам");
        auto* form = dynamic_cast<TFormGraph*>(&dialog);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->Model().Count(), 3);
        EXPECT_EQ(form->Model().Series(0).Title, "Суммарный профит ставок по тиражу");
        EXPECT_EQ(form->Model().Series(0).Points.size(), 2u) << "draws 5 and 11";
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("StakesGraphDraws"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Script.Messages().empty());
}

}  // namespace
}  // namespace quintela::gui::test
