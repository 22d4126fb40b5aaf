/*
 * Tests how a fresh combination list is built. It covers the full five-from-fifty list, the
 * filtered modes, parsing and cutting the mode's parameter, reading a list from a file, and what a
 * fresh list does to undo, history, the buffer and the saved default. Most tests run once per
 * kernel form through ForEachKernelForm and compare with a one-thread or plain-kernel result. The
 * startup test calls the hooks in the order clear, reserve, build, free.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/comb_commands.h"
#include "app/engine.h"
#include "app/startup_sequence.h"
#include "combs/comb_generate.h"
#include "combs/generate_settings.h"
#include "combs_fixture.h"
#include "core/draw_routines.h"
#include "kernel_test_lists.h"
#include "settings/settings_file.h"
#include "test_support.h"

namespace quintela {
namespace {

using test::Comb;
using test::TCombsFixture;

// Each entry must have strictly rising numbers within 1..50 and be strictly greater than the entry
// before it, so the list has no duplicates. Combined with a size of FullCombsCount, this proves
// that every combination is present.
bool IsLexicographicFullList(const std::vector<TCombRec>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& n = list[i].Nums;
        if (!(1 <= n[0] && n[0] < n[1] && n[1] < n[2] && n[2] < n[3] && n[3] < n[4] && n[4] <= 50))
            return false;
        if (i > 0 && !std::lexicographical_compare(std::begin(list[i - 1].Nums), std::end(list[i - 1].Nums),
                                                   std::begin(n), std::end(n)))
            return false;
    }
    return true;
}

TEST(GenerateCombs, FullListIsEveryCombinationInLexicographicOrder) {
    test::ForEachKernelForm([](const std::string& form) {
        TCombsFixture f;
        // Mode 0 with an empty parameter builds the unfiltered list, starting at 1,2,3,4,5 and
        // ending at 46,47,48,49,50.
        ASSERT_TRUE(GenerateCombs(f.Store, false, {0, ""}));
        const auto list = f.List();
        ASSERT_EQ(list.size(), FullCombsCount) << form;
        EXPECT_EQ(list.front(), Comb(1, 2, 3, 4, 5)) << form;
        EXPECT_EQ(list.back(), Comb(46, 47, 48, 49, 50)) << form;
        EXPECT_TRUE(IsLexicographicFullList(list)) << form;
    });
}

TEST(GenerateCombs, FillOnAnyNumberOfThreadsWritesTheSameBytes) {
    std::vector<TCombRec> one(FullCombsCount);
    {
        // The reference is filled with the plain kernels on one thread, and every other kernel
        // form and thread count is compared with it.
        const TPlainKernelsScope plain;
        FillFullCombs(one.data(), 1);
    }
    ASSERT_TRUE(IsLexicographicFullList(one));
    test::ForEachKernelForm([&](const std::string& form) {
        // The thread counts include ones that do not divide the list evenly and ones far above a
        // usual core count, and none of them may change a byte.
        for (unsigned threads : {1u, 2u, 3u, 7u, 46u, 100u}) {
            // One entry of slack after the list must stay untouched.
            std::vector<TCombRec> many(FullCombsCount + 1, Comb(99, 99, 99, 99, 99));
            FillFullCombs(many.data(), threads);
            EXPECT_EQ(many.back(), Comb(99, 99, 99, 99, 99)) << form << " " << threads;
            many.pop_back();
            EXPECT_TRUE(many == one) << form << " " << threads;
        }
    });
}

// One row of the mode table: the mode, its parameter text, and how many combinations must remain.
struct TModeCase {
    int Mode;
    const char* Parameter;
    size_t Count;
};

class GenerateModes : public ::testing::TestWithParam<TModeCase> {};

TEST_P(GenerateModes, KeepExactlyTheCombinationsOfTheMode) {
    const TModeCase c = GetParam();
    TCombsFixture f;
    ASSERT_TRUE(GenerateCombs(f.Store, false, {c.Mode, c.Parameter}));
    const auto list = f.List();
    EXPECT_EQ(list.size(), c.Count);
    const TChosenNumbers chosen = ParseChosenNumbers(c.Parameter);
    for (const TCombRec& comb : list)
        ASSERT_TRUE(GenerateModeKeeps(uint8_t(EffectiveGenerateMode(c.Mode)), chosen, comb));
    EXPECT_TRUE(IsLexicographicFullList(list));
}

// The counts follow from binomials. 211876 is C(49,4), the combinations that hold 7, and 1906884
// is C(49,5), those without 7. 21 is C(7,5), those made only of 1..7, and four chosen numbers
// cannot fill five places, which gives 0. An empty or unreadable parameter keeps nothing in mode 1
// but everything in mode 3. With 5 and 12 chosen, 2*C(49,4) minus C(48,3)=17296 counts the
// combinations holding either. Modes 9 and -1 keep the whole list.
INSTANTIATE_TEST_SUITE_P(Table, GenerateModes,
                         ::testing::Values(TModeCase{1, "7", 211876}, TModeCase{3, "7", 1906884},
                                           TModeCase{2, "1,2,3,4,5,6,7", 21}, TModeCase{2, "1;2;3;4", 0},
                                           TModeCase{1, "", 0}, TModeCase{1, "abc", 0},
                                           TModeCase{3, "", FullCombsCount},
                                           TModeCase{1, "5; 60; x; 12", 2 * 211876 - 17296},
                                           TModeCase{9, "7", FullCombsCount},
                                           TModeCase{-1, "7", FullCombsCount}));

// A word that is not a number sets 0, as "x" does here. Values outside 0..255 are dropped, so of
// "300,-1,255" only 255 is set.
TEST(GenerateCombs, ChosenNumbersAreReadWordByWord) {
    TChosenNumbers expected;
    for (int n : {0, 5, 12, 60}) expected.set(n);
    EXPECT_EQ(ParseChosenNumbers("5; 60; x; 12"), expected);
    EXPECT_EQ(ParseChosenNumbers("300,-1,255").count(), 1u);
    EXPECT_TRUE(ParseChosenNumbers("300,-1,255").test(255));
}

TEST(GenerateCombs, ParameterIsCutToTwoHundredFiftyFiveCharacters) {
    EXPECT_EQ(CutGenerateParameter(std::string(300, '1')).size(), 255u);
    std::string text;
    // The cut counts characters, not bytes: each "ж" takes two UTF-8 bytes, so 255 of them make
    // 510 bytes.
    for (int i = 0; i < 300; ++i) text += "ж";
    EXPECT_EQ(CutGenerateParameter(text), text.substr(0, 255 * 2));
    EXPECT_EQ(CutGenerateParameter("7,8"), "7,8");
}

// Undo, history and a stored buffer are set up first, and generating must clear all three. The
// earlier statuses are cleared so that only generation's start text and closing empty text are
// checked.
TEST(GenerateCombs, FreshListCannotBeUndoneAndHasNoHistory) {
    TCombsFixture f;
    f.Store.ReserveAll();
    f.SetList({Comb(1, 2, 3, 4, 5)});
    f.Store.AddHistory(true, "x", "y");
    f.Store.StoreBuffer(0, 3);
    f.Store.SaveUndo(true);
    f.Port.Statuses.clear();
    // Mode 1 with 50 keeps the C(49,4)=211876 combinations that contain 50.
    ASSERT_TRUE(GenerateCombs(f.Store, true, {1, "50"}));
    EXPECT_EQ(f.Store.CombsCount(), 211876u);
    EXPECT_FALSE(f.Store.CanUndo());
    EXPECT_TRUE(f.Store.History().empty());
    EXPECT_EQ(f.Store.BufferCount(), 0u);
    EXPECT_FALSE(f.Store.LoadBuffer(0, 3));
    EXPECT_EQ(f.Store.CountStatusText(), "Комбинаций: 211876");
    EXPECT_EQ(f.Port.Statuses, (std::vector<std::string>{"Генерация возможных комбинаций...", ""}));
    EXPECT_EQ(f.Busy.Value(), 0);
}

TEST(GenerateCombs, FileModeReadsTheFileAndReportsAMissingOne) {
    test::TTempDir dir;
    // The first line is not sorted (3;2;1;5;4), which shows that mode 4 keeps each combination
    // exactly as the file gives it.
    test::WriteFileBytes(dir / "mine.lcv", "3;2;1;5;4\r\n7;8;9;10;11\r\n");
    TCombsFixture f;
    EXPECT_TRUE(GenerateCombs(f.Store, true, {4, (dir / "mine.lcv").string()}));
    EXPECT_EQ(f.List(), (std::vector<TCombRec>{Comb(3, 2, 1, 5, 4), Comb(7, 8, 9, 10, 11)}));

    // A missing file returns false, leaves the list empty and reports one error whose text begins
    // with the quoted path.
    EXPECT_FALSE(GenerateCombs(f.Store, true, {4, (dir / "missing.lcv").string()}));
    EXPECT_EQ(f.Store.CombsCount(), 0u);
    ASSERT_EQ(f.Port.Errors.size(), 1u);
    EXPECT_EQ(
        f.Port.Errors[0].rfind("Ошибка чтения файла \"" + (dir / "missing.lcv").string() + "\"!\r\r", 0), 0u);
}

TEST(GenerateCombs, SaveBoxDecidesWhetherTheDefaultIsWritten) {
    test::TTempDir dir;
    TCombsFixture f;
    TSettingsFile settings(dir / "Quintela_5r50.ini", dir.Path(), f.Busy, f.PortPointer);

    // With the save box off, the list is still built, but no settings file is written and the
    // default stays {0, ""}.
    ASSERT_TRUE(CombsGen(f.Store, settings, 1, "7", false));
    EXPECT_EQ(f.Store.CombsCount(), 211876u);
    EXPECT_FALSE(std::filesystem::exists(dir / "Quintela_5r50.ini"));
    EXPECT_EQ(settings.Generate(), (TGenerateSettings{0, ""}));

    ASSERT_TRUE(CombsGen(f.Store, settings, 3, "7", true));
    EXPECT_EQ(f.Store.CombsCount(), 1906884u);
    // A second settings object reading the same file shows that the mode and parameter really
    // reached the disk.
    TSettingsFile reread(dir / "Quintela_5r50.ini", dir.Path(), f.Busy, f.PortPointer);
    ASSERT_TRUE(reread.LoadSettings());
    EXPECT_EQ(reread.Generate(), (TGenerateSettings{3, "7"}));
    EXPECT_FALSE(f.Store.CanUndo());
}

TEST(GenerateCombs, StartUpStepsReserveBuildFromTheSavedDefaultAndFree) {
    test::TTempDir dir;
    TEngine engine(dir.Path());
    TStartupHooks hooks;
    InstallCombsStartupHooks(hooks, engine);
    // The default is set only in memory, and BuildCombinationList reads it from there: mode 3 with
    // "7" gives 1906884.
    engine.Settings().Generate() = {3, "7"};

    hooks.ClearCombinationLists();
    hooks.ReserveCombinationArrays();
    EXPECT_EQ(engine.Combs().UndoCombs().Capacity(), FullCombsCount);
    EXPECT_EQ(engine.Combs().BufferCombs().Capacity(), FullCombsCount);
    hooks.BuildCombinationList();
    EXPECT_EQ(engine.Combs().CombsCount(), 1906884u);
    EXPECT_EQ(engine.Combs().CountStatusText(), "Комбинаций: 1906884");
    EXPECT_FALSE(engine.Combs().CanUndo());

    // Freeing drops all three capacities to zero and sets the buffer offset back to -1.
    hooks.FreeCombinationLists();
    EXPECT_EQ(engine.Combs().Combs().Capacity(), 0u);
    EXPECT_EQ(engine.Combs().UndoCombs().Capacity(), 0u);
    EXPECT_EQ(engine.Combs().BufferCombs().Capacity(), 0u);
    EXPECT_EQ(engine.Combs().BufferOffset(), -1);
}

}  // namespace
}  // namespace quintela
