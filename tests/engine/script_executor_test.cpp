/*
 * These tests drive TScriptExecutor with scenario lines against a TEngine rooted in a temporary
 * folder and filled with forty generated draws. A recording run view captures the panels,
 * interface locks and selected scenario lines, and its event hook lets a test request a stop
 * mid-run. A recording port captures messages and errors. Results are read back from three places:
 * the engine's stake store, the executor's summary, and the run log file, which is fixed to one
 * path so the tests can parse it. The fixture's constructor prepares the engine in a fixed order,
 * from archive through statistics, combinations and stakes to seed and log.
 */
#include "app/script_executor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/engine.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "recording_port.h"
#include "settings/main_window_keys.h"
#include "stakes/stake_record.h"
#include "combs/generate_settings.h"
#include "support/text_file.h"
#include "test_support.h"

namespace quintela {
namespace {

namespace keys = main_window_keys;

// Records what a window would be shown, and can answer a check with a stop request.
struct TRecordingRunView : IScriptRunView {
    std::vector<TScriptPanels> Panels;
    std::vector<int> SelectedLines;
    int Locks = 0;
    // ProcessEvents calls OnEvents when it is set, which is how a test reaches into a running
    // scenario. AStopRequestEndsTheRunAtTheNextCheck uses it to call RequestStop.
    std::function<void()> OnEvents;
    void ProcessEvents() override {
        if (OnEvents) OnEvents();
    }
    void ShowPanels(const TScriptPanels& panels) override { Panels.push_back(panels); }
    // Locks is a net count: +1 for each lock and -1 for each unlock. Zero after a run means every
    // lock was released.
    void LockInterface(bool locked) override { Locks += locked ? 1 : -1; }
    void SelectScenarioLine(int line) override { SelectedLines.push_back(line); }
};

// Members are built in declaration order, so Dir and Port exist before Engine uses them, and
// Engine and View exist before Executor takes references to them. Reordering these fields would
// hand uninitialised objects to the constructors.
struct ScriptExecutorTest : ::testing::Test {
    test::TTempDir Dir;
    test::TRecordingPort Port;
    TEngine Engine{Dir.Path(), &Port};
    TRecordingRunView View;
    TScriptExecutor Executor{Engine, View};

    ScriptExecutorTest() {
        // Forty draws of a fixed pseudo-random sequence.
        uint32_t state = 12345;
        for (int number = 1; number <= 40; ++number) {
            TDrawRec draw;
            draw.Number = number;
            std::vector<uint8_t> picked;
            while (picked.size() < NumsInDraw) {
                // This is a linear congruential step modulo 2^32. The bits above 16, taken modulo
                // MaxNumber and plus one, give a number from 1 to MaxNumber. Numbers already
                // picked are rejected, so each draw gets NumsInDraw distinct numbers, and the
                // fixed start state makes all forty draws the same on every run.
                state = state * 1103515245u + 12345u;
                const auto n = static_cast<uint8_t>(1 + (state >> 16) % MaxNumber);
                if (std::find(picked.begin(), picked.end(), n) == picked.end()) picked.push_back(n);
            }
            std::copy(picked.begin(), picked.end(), draw.Nums);
            draw.Extras[0] = 1;
            draw.Extras[1] = 2;
            Engine.Archive().AppendDraw(draw);
        }
        // Statistics are built only after all forty draws are appended, and the stakes are loaded
        // after the combinations are reserved. Scenario runs then stake on draw 41, the one after
        // the last.
        Engine.Stats().Build();
        Engine.Combs().ReserveAll();
        Engine.Stakes().Open(Engine.DataFile(".lsk"));
        EXPECT_TRUE(Engine.Stakes().LoadAtStartup());
        Engine.SeedRandom(7);
        Engine.ScriptLog().SetEnabled(true);
        Engine.ScriptLog().SetFixedFile(Dir / "run.log");
    }

    // The working list rebuilt for every FULL line: only combinations of these numbers.
    void ChooseNumbers(const std::string& numbers) {
        // With GenerateOnlyChosen, every FULL line rebuilds the working list from these numbers
        // alone. For example, "1,2,3,4,5,6" yields the six five-number combinations the tests
        // expect.
        Engine.Settings().Generate().Mode = GenerateOnlyChosen;
        Engine.Settings().Generate().Parameters = numbers;
    }
    // Stakes returns every record in file order, including the separators that runs write.
    // StakeRows keeps only records with a positive Draw, which drops those separators.
    std::vector<TStakeRecord> Stakes() {
        std::vector<TStakeRecord> records;
        Engine.Stakes().ForEachRecord([&records](int64_t, const TStakeRecord& r) { records.push_back(r); });
        return records;
    }
    std::vector<TStakeRecord> StakeRows() {
        std::vector<TStakeRecord> rows;
        for (const TStakeRecord& r : Stakes())
            if (r.Draw > 0) rows.push_back(r);
        return rows;
    }
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        // The log is read as CP1251 and split at CRLF, so text after the last CRLF is not
        // returned. On each line everything up to and including "]: " is cut off, leaving just the
        // message.
        std::string text = Cp1251ToUtf8(test::ReadFileBytes(Dir / "run.log"));
        size_t start = 0;
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            const std::string line = text.substr(start, end - start);
            const size_t stamp = line.find("]: ");
            lines.push_back(stamp == std::string::npos ? line : line.substr(stamp + 3));
        }
        return lines;
    }
    std::vector<std::string> LogLinesStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& line : LogLines())
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
};

// Without filters and with ALL, every combination of the starting list is staked once, for
// the next draw, with the variant number 000 and the tag of the options alone.
TEST_F(ScriptExecutorTest, ALineWithoutFiltersStakesItsWholeStartingList) {
    ChooseNumbers("1,2,3,4,5,6");
    Executor.Run({"FULL:0#ALL| | | | | | | |все"});
    const std::vector<TStakeRecord> stakes = StakeRows();
    ASSERT_EQ(stakes.size(), 6u);
    for (const TStakeRecord& stake : stakes) {
        EXPECT_EQ(stake.Kind, StakeKindScenario);
        EXPECT_EQ(stake.Draw, 41);
        EXPECT_EQ(stake.Selection, 6);
        EXPECT_EQ(StakeComment(stake), "01.000: все @ FULL#ALL");
    }
    EXPECT_EQ(Executor.Summary().StakesMade, 6);
    EXPECT_EQ(Executor.Summary().VariantSets, 1);
    EXPECT_EQ(View.Panels.back().StakesMade, 6);
    EXPECT_EQ(View.Panels.back().Text, "Сценарий завершен!");
    EXPECT_EQ(View.Panels.back().Cycle, 0);
    EXPECT_EQ(View.Locks, 0) << "locked and unlocked once";
    EXPECT_EQ(View.SelectedLines, (std::vector<int>{0, -1}));
    EXPECT_EQ(LogLinesStartingWith("{ERROR}"), (std::vector<std::string>{"{ERROR} Фильтры не применялись!"}));
    EXPECT_FALSE(Executor.Running());
    EXPECT_EQ(Engine.Busy().Value(), 0);
}

// DrawsLen 10,20 and LMV 1-3;1: six sets, numbered 001..006, filter 1 varying slowest.
TEST_F(ScriptExecutorTest, VariantSetsRunInEnumerationOrder) {
    // NUMS:10,20 times LMV:1-3;1 gives 2 × 3 = 6 sets, and the second filter adds no variants. The
    // log spells TMD1 as TMD and LNO as "LNO:".
    ChooseNumbers("1,2,3,4,5,6,7,8");
    Executor.Run({"FULL:0#FIRST|TMD1#NUMS:10,20#LMV:1-3;1#SF:0|TMD1#EVEN:15#LNO#SF:0| | | | | |v"});
    const std::vector<std::string> sets = LogLinesStartingWith("Применение набора фильтров");
    const std::vector<std::string> expected = {
        "Применение набора фильтров 001: \"TMD#NUMS:10#LMV:1#SF:0 + TMD#EVEN:15#LNO:#SF:0\"",
        "Применение набора фильтров 002: \"TMD#NUMS:10#LMV:2#SF:0 + TMD#EVEN:15#LNO:#SF:0\"",
        "Применение набора фильтров 003: \"TMD#NUMS:10#LMV:3#SF:0 + TMD#EVEN:15#LNO:#SF:0\"",
        "Применение набора фильтров 004: \"TMD#NUMS:20#LMV:1#SF:0 + TMD#EVEN:15#LNO:#SF:0\"",
        "Применение набора фильтров 005: \"TMD#NUMS:20#LMV:2#SF:0 + TMD#EVEN:15#LNO:#SF:0\"",
        "Применение набора фильтров 006: \"TMD#NUMS:20#LMV:3#SF:0 + TMD#EVEN:15#LNO:#SF:0\""};
    EXPECT_EQ(sets, expected);
    EXPECT_EQ(LogLinesStartingWith("Создано"), (std::vector<std::string>{"Создано 6 вариантов фильтров."}));
    EXPECT_EQ(Executor.Summary().VariantSets, 6);
    const std::vector<TStakeRecord> stakes = StakeRows();
    ASSERT_FALSE(stakes.empty());
    EXPECT_EQ(StakeComment(stakes.front()).substr(0, 9), "01.001: v");
}

// With one combination left every action but NONE stakes it; an empty list stakes nothing.
TEST_F(ScriptExecutorTest, OneCombinationLeftIsStakedByEveryActionButNone) {
    // Five chosen numbers leave exactly one combination, which each action except NONE must stake.
    // Stakes are cleared before every action so each run is counted alone.
    ChooseNumbers("3,9,17,28,44");
    for (const char* action : {"RAND", "FIRST", "LAST", "ALL", "STOP", "SKIP", "SYSA", "SYSC", "NONE"}) {
        Engine.Stakes().Clear();
        Executor.Run({std::string("FULL:0#") + action + "| | | | | | | |x"});
        const std::vector<TStakeRecord> stakes = StakeRows();
        if (std::string(action) == "NONE") {
            EXPECT_TRUE(stakes.empty()) << action;
            continue;
        }
        ASSERT_EQ(stakes.size(), 1u) << action;
        EXPECT_EQ(NumberSetToText(stakes[0].Numbers, " "), "3 9 17 28 44") << action;
    }
    EXPECT_TRUE(Port.Messages.empty()) << Port.Messages.front().Text;
}

TEST_F(ScriptExecutorTest, StopWithSeveralCombinationsEndsTheRunAndATestKeepsItsOffset) {
    // STOP finds six combinations left, so the run ends with a warning that quotes the count and
    // the line's comment. The second line never runs, the tested offset 3 stays, and the stop flag
    // is reset.
    ChooseNumbers("1,2,3,4,5,6");  // six combinations
    Executor.Test({"FULL:0#STOP| | | | | | | |стоп", "FULL:0#ALL| | | | | | | |после"}, 3);
    ASSERT_EQ(Port.Messages.size(), 1u);
    EXPECT_EQ(Port.Messages[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(Port.Messages[0].Text,
              "Выполнение сценария прервано, т.к. после применения всех фильтров в списке комбинаций их "
              "осталось более одной: 6!\r\rФильтры: 01.000: стоп @ FULL#STOP");
    EXPECT_TRUE(StakeRows().empty()) << "the run ended before the second line";
    EXPECT_EQ(Engine.Archive().DrawsOffset(), 3) << "the offset being tested stays";
    EXPECT_EQ(LogLinesStartingWith("{!}"), (std::vector<std::string>{"{!} Сценарий остановлен!"}));
    EXPECT_FALSE(Executor.StopRequested());
}

// K = 3 runs the offsets 3, 2, 1 as cycles 1, 2, 3, stakes on the draws that followed and
// sets the offset back.
TEST_F(ScriptExecutorTest, ATestRunsTheOffsetsFromTheOldestAndRestoresTheOffset) {
    ChooseNumbers("3,9,17,28,44");
    Engine.Archive().SetDrawsOffset(5);
    // An offset of 5 is set, and K = 3 then runs offsets 3, 2 and 1 as cycles 1 to 3. Each pass
    // stakes on the draw after the archive it sees: 41 - 3 = 38, then 39, then 40. The offset goes
    // back to 5 afterwards. All three draws exist, so all three stakes are checked.
    Executor.Test({"FULL:0#FIRST| | | | | | | |t"}, 3);
    EXPECT_EQ(LogLinesStartingWith("=== "),
              (std::vector<std::string>{
                  "=== Выполнение сценария для смещения 000003 ==================================================",
                  "=== Выполнение сценария для смещения 000002 ==================================================",
                  "=== Выполнение сценария для смещения 000001 =================================================="}));
    std::vector<int> cycles;
    for (const TScriptPanels& p : View.Panels)
        if (cycles.empty() || cycles.back() != p.Cycle) cycles.push_back(p.Cycle);
    EXPECT_EQ(cycles, (std::vector<int>{0, 1, 2, 3, 0}));
    std::vector<int32_t> draws;
    for (const TStakeRecord& stake : StakeRows()) draws.push_back(stake.Draw);
    EXPECT_EQ(draws, (std::vector<int32_t>{38, 39, 40}));
    const std::vector<TStakeRecord> all = Stakes();
    // The three stakes plus the two separators before the second and third passes make five
    // records.
    EXPECT_EQ(all.size(), 5u) << "a separator starts each later pass";
    EXPECT_EQ(Engine.Archive().DrawsOffset(), 5);
    EXPECT_EQ(Executor.Summary().All.Checked, 3) << "the stakes of past draws are checked";
}

TEST_F(ScriptExecutorTest, NewOnlyAddsNoStakeTheSecondTime) {
    ChooseNumbers("1,2,3,4,5,6");
    const std::vector<std::string> lines = {"FULL:0#ALL#NEX| | | | | | | |n"};
    Executor.Run(lines);
    ASSERT_EQ(StakeRows().size(), 6u);
    // With NEX, the second run finds all six combinations already staked for draw 41. It adds none
    // and logs six skip lines, which begin with the combination 1 to 5.
    Executor.Run(lines);
    EXPECT_EQ(StakeRows().size(), 6u);
    EXPECT_EQ(Executor.Summary().StakesMade, 0);
    const std::vector<std::string> skipped = LogLinesStartingWith("{-} Ставка на тираж 41 не добавлена");
    ASSERT_EQ(skipped.size(), 6u);
    EXPECT_EQ(skipped[0], "{-} Ставка на тираж 41 не добавлена, так как уже имеется в списке ставок: [1;2;3;4;5]");
}

// With ClearStakes each set starts from an empty file; with the check after each line on,
// the stakes of the set before were checked and rated before they went.
TEST_F(ScriptExecutorTest, ClearStakesEmptiesTheFileForEverySetAfterTheirCheck) {
    ChooseNumbers("1,2,3,4,5,6,7,8");
    // Offset 1 makes the stakes target draw 40, which exists, so each one can be checked.
    // NUMS:5,6,7 gives three sets. Each set's stake is checked and rated, then cleared by CLR when
    // the next set starts, so only variant 003 stays while the summary and the ratings count all
    // three.
    Engine.Archive().SetDrawsOffset(1);
    ASSERT_TRUE(main_window_keys::Read(Engine.Layout(), keys::StakesCheckOnLine));
    Executor.Run({"FULL:0#FIRST#CLR|TMD1#NUMS:5,6,7#LNO#SF:0| | | | | | |c"});
    const std::vector<TStakeRecord> stakes = StakeRows();
    ASSERT_EQ(stakes.size(), 1u) << "only the last set's stake is left";
    EXPECT_EQ(StakeComment(stakes[0]).substr(0, 7), "01.003:");
    EXPECT_EQ(Executor.Summary().All.Stakes, 3);
    EXPECT_EQ(Executor.Summary().All.Checked, 3);
    int64_t rated = 0;
    for (const TRatingRecord& line : Engine.Ratings().Lines()) rated += line.Stakes;
    EXPECT_EQ(rated, 3);
}

TEST_F(ScriptExecutorTest, SeparatorsOnlyMakeNoStakeAndOneSeparatorAtMost) {
    ChooseNumbers("1,2,3,4,5,6");
    Executor.Run({"FULL:0#ALL| | | | | | | |a"});
    const size_t before = Stakes().size();
    Executor.Run({"", "   ", ""});
    Executor.Run({""});
    EXPECT_EQ(Stakes().size(), before + 1);
    EXPECT_LE(Stakes().back().Draw, 0);
}

TEST_F(ScriptExecutorTest, AMethodMissingFromTheListEndsTheRunWithItsMessage) {
    ChooseNumbers("1,2,3,4,5,6");
    Executor.Run({"FULL:0#ALL| | | | | | | |a", "FULL:0#ALL|TMD1#NOPE:10#LNO#SF:0| | | | | | |b",
                  "FULL:0#ALL| | | | | | | |c"});
    ASSERT_EQ(Port.Errors.size(), 1u);
    EXPECT_EQ(Port.Errors[0].rfind("Метод расчета статистики \"NOPE\" на найден!\r\r\rВозможно", 0), 0u)
        << Port.Errors[0];
    EXPECT_EQ(StakeRows().size(), 6u) << "the first line's stakes stay, the third never ran";
}

// Multi selection with ST:5 visits five rows at most; every row matches LNO.
TEST_F(ScriptExecutorTest, AStepLimitEndsAMultiSelectionWalk) {
    ChooseNumbers("1,2,3,4,5,6,7,8,9,10");
    // ST:5 ends the walk after five selected rows, each logged as a "Шаг" line. The selected
    // values are then deleted in a single pass.
    Executor.Run({"FULL:0#NONE|TMD1#NUMS:40#LNO#ST:5| | | | | | |m"});
    const std::vector<std::string> steps = LogLinesStartingWith("Шаг ");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[4].rfind("Шаг 005. Выделение строки: < [", 0), 0u) << steps[4];
    EXPECT_EQ(LogLinesStartingWith("Удаляем выделенные значения...").size(), 1u);
}

// Single selection, top-down over the numbers, deleting one number's combinations a step out
// of the 252 of ten numbers: 126, 56, 21, 6, 1 are left in turn. SC:10 stops before the row at
// which six are left; a step that would empty the list is rolled back and the walk goes on,
// unless SZ ends it there.
TEST_F(ScriptExecutorTest, SingleSelectionStopModes) {
    ChooseNumbers("1,2,3,4,5,6,7,8,9,10");
    struct TCase {
        const char* Stop;
        size_t Left;
        size_t Rollbacks;
    };
    // Ten numbers give 252 combinations. Each step deletes the combinations holding the next
    // number: 126 = C(9,5), then 56, 21, 6 and 1 are left. SC:10 stops with 6 left and no
    // rollbacks. SF:0 keeps going and rolls back five steps that would empty the list. SZ:0 ends
    // at the first such rollback.
    for (const TCase& c : {TCase{"SC:10", 6, 0}, TCase{"SF:0", 1, 5}, TCase{"SZ:0", 1, 1}}) {
        // The log is removed before each case, so the rollback lines counted belong to that case
        // alone.
        std::filesystem::remove(Dir / "run.log");
        Executor.Run({std::string("FULL:0#NONE|TSD1#NUMS:40#LNO#") + c.Stop + "| | | | | | |s"});
        EXPECT_EQ(Engine.Combs().CombsCount(), c.Left) << c.Stop;
        EXPECT_EQ(LogLinesStartingWith("{UNDO} Откат изменений...").size(), c.Rollbacks) << c.Stop;
    }
}

TEST_F(ScriptExecutorTest, AStopRequestEndsTheRunAtTheNextCheck) {
    ChooseNumbers("1,2,3,4,5,6,7,8");
    int checks = 0;
    View.OnEvents = [&] {
        // On the fortieth event check the view asks for a stop. The run must end there and clear
        // the flag, so fewer than the 26 × 5 sets of a full test are applied. The offset is not
        // restored, yet the final panel still shows the completion text.
        if (++checks == 40 && Executor.Running()) Executor.RequestStop();
    };
    Executor.Test({"FULL:0#FIRST|TMD1#NUMS:5-30;1#LNO#SF:0| | | | | | |long"}, 5);
    EXPECT_FALSE(Executor.Running());
    EXPECT_FALSE(Executor.StopRequested());
    EXPECT_EQ(LogLinesStartingWith("### ВЫПОЛНЕНИЕ СЦЕНАРИЯ ПРЕРВАНО").size(), 1u);
    EXPECT_LT(Executor.Summary().VariantSets, 26 * 5);
    EXPECT_NE(Engine.Archive().DrawsOffset(), 0) << "a stopped test leaves the offset where it was";
    EXPECT_EQ(View.Panels.back().Text, "Сценарий завершен!");
}

TEST_F(ScriptExecutorTest, TheSameSeedGivesTheSameRandomStakes) {
    ChooseNumbers("1,2,3,4,5,6,7,8,9,10");
    const std::vector<std::string> lines = {"FULL:0#RAND|TMD1#NUMS:10,20,30#LNO#SF:0| | | | | | |r"};
    // Reseeding with 99 before each run must make RAND pick the same combination from each of the
    // three sets, in the same order.
    Engine.SeedRandom(99);
    Executor.Run(lines);
    const std::vector<TStakeRecord> first = StakeRows();
    Engine.Stakes().Clear();
    Engine.SeedRandom(99);
    Executor.Run(lines);
    const std::vector<TStakeRecord> second = StakeRows();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(NumberSetToText(first[i].Numbers, " "), NumberSetToText(second[i].Numbers, " "));
}

}  // namespace
}  // namespace quintela
