/*
 * Tests the norm files, each holding the distribution of one method's values over every
 * combination of five numbers from 1 to 50. TNormFiles builds them on demand in the Prefetchs
 * folder, reads them back, and rebuilds any that fail its checks. The statistics view then scales
 * them into per-row norms. The checks cover exact bytes and the totals of each method. They also
 * cover the working list given back after a build borrows it, progress and error messages seen
 * through the recording port, failed writes, and the on/off options kept in the layout file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/prefetch_options.h"
#include "core/combinatorics.h"
#include "failing_writes.h"
#include "norms_fixture.h"
#include "settings/main_window_keys.h"
#include "stats/stats_view.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

namespace keys = main_window_keys;

// Opening of the error text for a failed build. Tests match it as a prefix followed by the file
// path and two carriage returns, so the rest of the text may vary.
constexpr const char* BuildErrorStart =
    "Ошибка создания файла данных для полного набора вариантов!\r\rИмя файла: ";

// A user's working list with something to undo.
void MakeUserList(TCombStore& store) {
    // Three combinations are saved for undo and the count is then cut to two, so the list and the
    // undo copy differ and a restore of either would show.
    store.ClearCombs();
    for (const TCombRec& comb :
         {TCombRec{{1, 2, 3, 4, 5}}, TCombRec{{3, 9, 17, 33, 41}}, TCombRec{{6, 7, 8, 9, 50}}})
        store.AppendComb(comb);
    store.SaveUndo(false);
    store.Combs().SetCount(2);
}

// Copies the entries, so later comparisons are against a snapshot and not the live store.
std::vector<TCombRec> ListOf(const TCombStore& store) {
    return {store.Combs().Entries().begin(), store.Combs().Entries().end()};
}

// Combinations of 1..50 whose position `position` (1-based) holds k: C(k-1, position-1) x C(50-k,
// 5-position).
int32_t CombsWithAtPosition(int position, int k) {
    // Positions are within the sorted combination: k at position p needs p-1 smaller numbers out
    // of k-1 and 5-p larger ones out of 50-k. For p=1, k=1 this is C(0,0) x C(49,4) = 211876; for
    // k=46 it is C(45,0) x C(4,4) = 1.
    return static_cast<int32_t>(Binomial(k - 1, position - 1) * Binomial(50 - k, 5 - position));
}

TEST_F(NormsTest, FilesHoldTheFullDistributionByteForByte) {
    std::vector<std::pair<uint16_t, int32_t>> nums, pos1;
    // Each number is in C(49,4) = 211876 of the combinations, so the NUMS distribution is flat and
    // FMin equals FMax.
    for (uint16_t n = 1; n <= 50; ++n) nums.emplace_back(n, 211876);
    // The smallest number is at most 46, since four larger ones must follow. Its counts run from
    // 211876 down to 1, which become the trailer's FMax and FMin.
    for (uint16_t k = 1; k <= 46; ++k) pos1.emplace_back(k, CombsWithAtPosition(1, k));
    // EVEN counts k even numbers taken from 25 evens and 25 odds: C(25,k) x C(25,5-k). That is
    // 53130 for k=0 and 300 x 2300 = 690000 for k=2.
    const struct {
        std::string Code;
        std::string Bytes;
    } cases[] = {
        {"NUMS", NormFileBytes(nums, 211876, 211876)},
        {"EVEN", NormFileBytes({{0, 53130}, {1, 316250}, {2, 690000}, {3, 690000}, {4, 316250}, {5, 53130}},
                               53130, 690000)},
        {"POS1", NormFileBytes(pos1, 1, 211876)},
    };
    // With this switch off nothing is read or built, as the opening test shows.
    Engine.StatsView().SetPrefetchsEnabled(true);
    for (const auto& c : cases) {
        const auto norm = Norms().BuildNormFile(Entry(c.Code));
        ASSERT_TRUE(norm) << c.Code;
        EXPECT_EQ(ReadFileBytes(File(c.Code)), c.Bytes) << c.Code;
        // What the build hands to the view is what the file holds.
        EXPECT_EQ(norm->Records.size() * 12 + 12, c.Bytes.size()) << c.Code;
    }
    // Fifty 12-byte records plus the 12-byte trailer: 50 x 12 + 12 = 612.
    EXPECT_EQ(std::filesystem::file_size(File("NUMS")), 612u);
    EXPECT_EQ(File("POS3").filename(), "Quintela_5r50_POS3.dfc");
    EXPECT_EQ(File("POS3").parent_path(), Dir / "Prefetchs");
    // The first status names the first file built, and the last one clears the status line.
    EXPECT_EQ(Port.Statuses.front(), "Создание файла предварительной выборки Quintela_5r50_NUMS.dfc...");
    EXPECT_EQ(Port.Statuses.back(), "");
    // The busy counter must be back at zero after the builds.
    EXPECT_EQ(Engine.Busy().Value(), 0);
    EXPECT_TRUE(Port.Errors.empty());
}

// Every method with a full-set distribution gets a file under the default settings; each
// reads back whole (keys strictly ascending, each one the method can give), and the counts
// add up to the values every combination has.
TEST_F(NormsTest, EveryNormMethodGetsASoundFile) {
    // How many values one combination gives to each method, for example five for NUMS, one per
    // number. Times FullCombsCount this is the total the counts must reach.
    const std::map<std::string, int64_t> valuesPerCombination = {
        {"NUMS", 5}, {"CHAN", 5}, {"CHNV", 10}, {"CHNC", 1}, {"CHN4", 1}, {"COLS", 5}, {"ROWS", 5},
        {"COLV", 5}, {"ROWV", 10}, {"COLN", 1}, {"COLM", 1}, {"ROWM", 1}, {"COLC", 1}, {"ROWC", 1},
        {"COL5", 1}, {"ROW10", 1}, {"SGMS", 5}, {"SGMV", 1}, {"SGMC", 1}, {"SGM1", 1},
    };
    // true with NormMaskAll builds every file, so the reported entries must be exactly those with
    // a norm.
    const std::vector<TBuiltNormFile> built = Norms().UpdateNormFiles(true, NormMaskAll);
    std::set<int> builtEntries;
    for (const TBuiltNormFile& b : built) builtEntries.insert(b.Entry);
    size_t checked = 0;
    for (int entry = 0; entry < Engine.Stats().Count(); ++entry) {
        const std::string code = Engine.Stats().Code(entry);
        ASSERT_EQ(builtEntries.count(entry) == 1, Engine.Stats().HasNorm(entry)) << code;
        if (!Engine.Stats().HasNorm(entry)) continue;
        const TNormDistribution norm = Norms().ReadNormFile(entry);
        ASSERT_FALSE(norm.Records.empty()) << code;
        const auto expected = valuesPerCombination.find(code);
        // Methods missing from the table are checked only for a non-empty file.
        if (expected == valuesPerCombination.end()) continue;
        int64_t total = 0;
        for (const TNormRecord& r : norm.Records) total += r.Count;
        EXPECT_EQ(total, FullCombsCount * expected->second) << code;
        ++checked;
    }
    // Fails if the table names a code that was never checked, which the loop would otherwise skip
    // quietly.
    EXPECT_EQ(checked, valuesPerCombination.size());
    EXPECT_TRUE(Port.Errors.empty());
}

TEST_F(NormsTest, BuildGivesTheWorkingListBackWithoutUndo) {
    MakeUserList(Engine.Combs());
    const std::vector<TCombRec> before = ListOf(Engine.Combs());
    ASSERT_TRUE(Engine.Combs().CanUndo());
    ASSERT_TRUE(Norms().BuildNormFile(Entry("EVEN")));
    EXPECT_EQ(ListOf(Engine.Combs()), before);
    // The list is given back as it was, but its undo copy does not survive the build.
    EXPECT_FALSE(Engine.Combs().CanUndo());
}

// The maintenance borrows the working list once for all its builds and gives it back after
// the last; with nothing to build it leaves the undo copy too.
TEST_F(NormsTest, MaintenanceGivesTheWorkingListBackWithoutUndo) {
    for (const int mask : {NormMaskAll, NormMaskChannels, NormMaskNone}) {
        MakeUserList(Engine.Combs());
        const std::vector<TCombRec> before = ListOf(Engine.Combs());
        const std::vector<TBuiltNormFile> built = Norms().UpdateNormFiles(true, mask);
        EXPECT_EQ(built.empty(), mask == NormMaskNone) << mask;
        EXPECT_EQ(ListOf(Engine.Combs()), before) << mask;
        // The undo copy survives exactly when nothing was built.
        EXPECT_EQ(Engine.Combs().CanUndo(), built.empty()) << mask;
        // Each reported record count must match what the file reads back.
        for (const TBuiltNormFile& b : built) EXPECT_EQ(b.Records, Norms().ReadNormFile(b.Entry).Records.size());
    }
    EXPECT_TRUE(Port.Errors.empty());
}

TEST_F(NormsTest, OpeningReadsTheFileOrBuildsAMissingOrEmptyOne) {
    // Off, or a method without the N flag: no file is read or made.
    EXPECT_FALSE(Norms().OpenNormFile(Entry("NUMS")));
    Engine.StatsView().SetPrefetchsEnabled(true);
    ASSERT_FALSE(Engine.Stats().HasNorm(Entry("POE1")));
    EXPECT_FALSE(Norms().OpenNormFile(Entry("POE1")));
    // Neither refused call created the folder.
    EXPECT_FALSE(std::filesystem::exists(Norms().Folder()));

    // An existing file is taken as it is.
    std::filesystem::create_directories(Norms().Folder());
    // Keys 3 and 7 with counts 10 and 4, and a trailer whose FMin 4 and FMax 10 agree with those
    // counts.
    const std::string handMade = NormFileBytes({{3, 10}, {7, 4}}, 4, 10);
    WriteFileBytes(File("NUMS"), handMade);
    const auto norm = Norms().OpenNormFile(Entry("NUMS"));
    ASSERT_TRUE(norm);
    ASSERT_EQ(norm->Records.size(), 2u);
    EXPECT_EQ(norm->Records[1].Key, TStatKey::Of(7));
    EXPECT_EQ(norm->Records[1].Count, 4);
    EXPECT_EQ(norm->FMin, 4);
    EXPECT_EQ(norm->FMax, 10);
    // Opening leaves an acceptable file untouched.
    EXPECT_EQ(ReadFileBytes(File("NUMS")), handMade);

    // An empty file counts as missing.
    WriteFileBytes(File("NUMS"), "");
    ASSERT_TRUE(Norms().OpenNormFile(Entry("NUMS")));
    // The zero-byte file was replaced by a full NUMS build.
    EXPECT_EQ(std::filesystem::file_size(File("NUMS")), 612u);
    EXPECT_TRUE(Port.Errors.empty());
}

// Files of the right size that no build could have written.
const struct {
    const char* What;
    // 13 bytes is not a multiple of 12. In the last entry two records take 24 bytes, so the
    // trailer starts at 24 and its third 4-byte field at 32.
    std::string Bytes;
} DamagedNumsFiles[] = {
    {"not whole records", std::string(13, '\1')},
    {"keys out of order", NormFileBytes({{7, 4}, {3, 10}}, 4, 10)},
    {"a key repeated", NormFileBytes({{3, 4}, {3, 10}}, 4, 10)},
    {"a key the method cannot have", NormFileBytes({{3, 10}, {51, 4}}, 4, 10)},
    {"a count of zero", NormFileBytes({{3, 0}, {7, 4}}, 0, 4)},
    {"a negative count", NormFileBytes({{3, -5}, {7, 4}}, -5, 4)},
    {"a trailer that is not the smallest and largest count", NormFileBytes({{3, 10}, {7, 4}}, 0, -1)},
    {"a trailer with its last field set", NormFileBytes({{3, 10}, {7, 4}}, 4, 10).replace(32, 1, "\1")},
};

// Opening of the warning for a damaged file, matched as a prefix followed by the path.
constexpr const char* DamagedWarningStart =
    "Файл данных для полного набора вариантов повреждён и будет создан заново.\r\rИмя файла: ";

TEST_F(NormsTest, ADamagedFileIsReportedAndBuiltAgain) {
    Engine.StatsView().SetPrefetchsEnabled(true);
    std::filesystem::create_directories(Norms().Folder());
    for (const auto& damaged : DamagedNumsFiles) {
        WriteFileBytes(File("NUMS"), damaged.Bytes);
        // Cleared for each case, so exactly one warning is counted per damaged file.
        Port.Messages.clear();
        const auto norm = Norms().OpenNormFile(Entry("NUMS"));
        ASSERT_TRUE(norm) << damaged.What;
        // Whatever was on disk, the result is the full NUMS build: 50 records with FMin 211876.
        EXPECT_EQ(norm->Records.size(), 50u) << damaged.What;
        EXPECT_EQ(norm->FMin, 211876) << damaged.What;
        EXPECT_EQ(std::filesystem::file_size(File("NUMS")), 612u) << damaged.What;
        ASSERT_EQ(Port.Messages.size(), 1u) << damaged.What;
        EXPECT_EQ(Port.Messages[0].Kind, TMessageKind::Warning);
        EXPECT_EQ(Port.Messages[0].Text.rfind(DamagedWarningStart + File("NUMS").string() + "\r\r", 0), 0u)
            << Port.Messages[0].Text;
    }
    EXPECT_TRUE(Port.Errors.empty());
}

TEST_F(NormsTest, TheRefreshRebuildsADamagedFileLikeAMissingOne) {
    Engine.StatsView().SetPrefetchsEnabled(true);
    PlaceOldFilesExcept({});
    // Every other N file looks already built, and entry 3 holds the key 51 that NUMS cannot give.
    WriteFileBytes(File("NUMS"), DamagedNumsFiles[3].Bytes);
    // false with mask 0 names no group, so only the damaged file is rebuilt, just as a missing one
    // would be.
    EXPECT_EQ(CodesOf(Norms().UpdateNormFiles(false, 0)), (std::set<std::string>{"NUMS"}));
    EXPECT_EQ(RebuiltCodes(), (std::set<std::string>{"NUMS"}));
    EXPECT_EQ(std::filesystem::file_size(File("NUMS")), 612u);
    ASSERT_EQ(Port.Messages.size(), 1u);
    EXPECT_EQ(Port.Messages[0].Text.rfind(DamagedWarningStart + File("NUMS").string(), 0), 0u);
}

TEST_F(NormsTest, AFailedBuildLeavesNoFileAndTheViewGoesOnWithoutTheFullSet) {
    // Real draws give the view rows to compute; EVEN gives six.
    for (const TDrawRec& draw : RealDraws()) Engine.Archive().AppendDraw(draw);
    MakeUserList(Engine.Combs());
    const std::vector<TCombRec> before = ListOf(Engine.Combs());
    Engine.StatsView().SetPrefetchsEnabled(true);

    // A file where the folder should be: nothing can be created.
    WriteFileBytes(Norms().Folder(), "not a folder");
    // The view carries on without the full set: the norm column shows a dash and a single error is
    // reported.
    Engine.StatsView().Calculate({0, 100, Entry("EVEN"), false}, true);
    EXPECT_FALSE(Engine.StatsView().FullSetUsed());
    ASSERT_EQ(Engine.StatsView().RowCount(), 6);
    EXPECT_EQ(Engine.StatsView().Row(0).Cells[scNorm], "-");
    ASSERT_EQ(Port.Errors.size(), 1u);
    EXPECT_EQ(Port.Errors[0].rfind(BuildErrorStart + File("EVEN").string() + "\r\r", 0), 0u)
        << Port.Errors[0];
    // More text must follow the prefix, the path and the two carriage returns.
    EXPECT_GT(Port.Errors[0].size(), std::string(BuildErrorStart).size() + File("EVEN").string().size() + 2);
    EXPECT_EQ(ListOf(Engine.Combs()), before);
    EXPECT_TRUE(Engine.Combs().CanUndo());  // the build stopped before borrowing the list
    EXPECT_EQ(Engine.Busy().Value(), 0);

    // The write fails after the whole pass: an old file of the method goes too, and no
    // temporary file is left.
    std::filesystem::remove(Norms().Folder());
    std::filesystem::create_directories(Norms().Folder());
    // An old file of the method is placed first, so the test can see that the failed build removes
    // it.
    WriteFileBytes(File("EVEN"), OldNormFile);
    std::optional<TNormDistribution> norm;
    {
        // Writes fail only while this object lives; the braces end it before the checks below.
        TFailingWrites failing;
        norm = Norms().BuildNormFile(Entry("EVEN"));
    }
    EXPECT_FALSE(norm);
    // Neither the old EVEN file nor any temporary file remains.
    EXPECT_TRUE(std::filesystem::is_empty(Norms().Folder()));
    ASSERT_EQ(Port.Errors.size(), 2u);
    EXPECT_EQ(Port.Errors[1].rfind(BuildErrorStart + File("EVEN").string() + "\r\r", 0), 0u)
        << Port.Errors[1];
    EXPECT_EQ(ListOf(Engine.Combs()), before);

    // The next opening builds it.
    Engine.StatsView().Calculate({0, 100, Entry("EVEN"), false}, true);
    EXPECT_TRUE(Engine.StatsView().FullSetUsed());
    EXPECT_EQ(Port.Errors.size(), 2u);
}

// The norms of the view: Round(full count x F), F from the window's counts and the file.
TEST_F(NormsTest, ViewNormsFollowTheFullSetFactor) {
    for (const TDrawRec& draw : RealDraws()) Engine.Archive().AppendDraw(draw);
    // For NUMS with window counts from 10 to 20, F is 15 / 211876 and every norm is 15. For EVEN,
    // F is maxCount / 690000, so the 2:3 row gets maxCount and the 0:5 row gets Round(53130 x
    // maxCount / 690000).
    const std::map<std::string, std::map<std::string, double>> fullCounts = {
        {"NUMS", {}},  // all equal: every norm is the window's mid-range
        {"EVEN",
         {{"0:5", 53130},
          {"1:4", 316250},
          {"2:3", 690000},
          {"3:2", 690000},
          {"4:1", 316250},
          {"5:0", 53130}}},
    };
    Engine.StatsView().SetPrefetchsEnabled(true);
    for (const auto& [code, full] : fullCounts) {
        Engine.StatsView().Calculate({0, 150, Entry(code), false}, true);
        TStatsView& view = Engine.StatsView();
        ASSERT_TRUE(view.FullSetUsed()) << code;
        int minCount = INT32_MAX, maxCount = 0;
        for (int i = 0; i < view.RowCount(); ++i) {
            minCount = std::min(minCount, view.Row(i).Data.Count);
            maxCount = std::max(maxCount, view.Row(i).Data.Count);
        }
        // A flat window would give the same norms under either factor.
        ASSERT_LT(minCount, maxCount) << code;
        for (int i = 0; i < view.RowCount(); ++i) {
            const TStatsViewCells& cells = view.Row(i).Cells;
            // NUMS: FMin = FMax = 211876, so F is the mid-range over FMax; EVEN: FMax = 690000.
            const double factor =
                full.empty() ? ((minCount + maxCount) / 2.0) / 211876 : double(maxCount) / 690000;
            const double fullCount = full.empty() ? 211876 : full.at(cells[scValue]);
            EXPECT_EQ(cells[scNorm], std::to_string(RoundHalfEven(fullCount * factor)))
                << code << " " << cells[scValue];
        }
        // The chart's full-set series has one point per value the method takes: 50 numbers, or six
        // even counts.
        EXPECT_EQ(view.Chart().FullSet.size(), code == "NUMS" ? 50u : 6u);
    }
}

TEST_F(NormsTest, TurningTheComparisonOnBuildsOnlyWhatIsMissing) {
    // Old files stand for built ones; only NUMS and EVEN are missing.
    PlaceOldFilesExcept({"NUMS", "EVEN"});
    EXPECT_TRUE(Norms().UpdateNormFiles(false, NormMaskAll).empty());  // off: nothing at all
    EXPECT_TRUE(Port.Opened.empty());

    // Switching on rebuilds exactly the missing two, inside one progress window whose step total
    // equals the number of statistics entries.
    EXPECT_EQ(CodesOf(SetPrefetchsEnabled(Engine, true)), (std::set<std::string>{"NUMS", "EVEN"}));
    EXPECT_EQ(RebuiltCodes(), (std::set<std::string>{"NUMS", "EVEN"}));
    const std::vector<std::pair<std::string, int>> opened = {
        {"Создание файлов для полного набора комбинаций...", Engine.Stats().Count()}};
    EXPECT_EQ(Port.Opened, opened);
    EXPECT_EQ(Port.Steps, Engine.Stats().Count());
    EXPECT_EQ(Port.Closed, 1);
    EXPECT_EQ(Engine.Busy().Value(), 0);

    // Switching off builds nothing and stores false in the layout file on disk. Switching on again
    // builds nothing because no file is missing now.
    EXPECT_TRUE(SetPrefetchsEnabled(Engine, false).empty());
    EXPECT_FALSE(Engine.StatsView().PrefetchsEnabled());
    TLayoutFile stored(Engine.DataFile(".frm"));
    stored.Load();
    EXPECT_FALSE(keys::Read(stored, keys::PrefetchsEnabled));
    EXPECT_TRUE(SetPrefetchsEnabled(Engine, true).empty());
    stored.Load();
    EXPECT_TRUE(keys::Read(stored, keys::PrefetchsEnabled));
    EXPECT_EQ(RebuiltCodes(), (std::set<std::string>{"NUMS", "EVEN"}));
    EXPECT_TRUE(Port.Errors.empty());
}

TEST_F(NormsTest, AMaskRebuildsTheNamedGroupsAndWhatIsMissing) {
    Engine.StatsView().SetPrefetchsEnabled(true);
    // Each mask bit selects the group with that GroupIndex. The expected set is EVEN, which is
    // missing, plus every N entry in a selected group.
    for (const int mask : {NormMaskChannels, NormMaskMatrix | NormMaskSegments, NormMaskShredding}) {
        PlaceOldFilesExcept({"EVEN"});
        std::set<std::string> expected = {"EVEN"};
        for (int i = 0; i < Engine.Stats().Count(); ++i)
            if (Engine.Stats().HasNorm(i) && ((mask >> Engine.Stats().GroupIndex(i)) & 1))
                expected.insert(Engine.Stats().Code(i));
        EXPECT_EQ(CodesOf(Norms().UpdateNormFiles(false, mask)), expected) << mask;
        EXPECT_EQ(RebuiltCodes(), expected) << mask;
        // EVEN is deleted so the next mask again finds it missing, and PlaceOldFilesExcept resets
        // the rest.
        std::filesystem::remove(File("EVEN"));
    }
}

TEST_F(NormsTest, SettingTheLineOptionStoresIt) {
    // The setter also stores the option in the layout file on disk.
    SetShowTotalLine(Engine, false);
    EXPECT_FALSE(Engine.StatsView().ShowTotalLine());
    TLayoutFile stored(Engine.DataFile(".frm"));
    stored.Load();
    EXPECT_FALSE(keys::Read(stored, keys::ShowTotalLine));
    // Both options are written straight to the file and then reloaded, so ReadPrefetchOptions must
    // take them from the layout file.
    stored.WriteLayoutBool(keys::Section, keys::ShowTotalLine.Name, true);
    stored.WriteLayoutBool(keys::Section, keys::PrefetchsEnabled.Name, true);
    Engine.Layout().Load();
    ReadPrefetchOptions(Engine);
    EXPECT_TRUE(Engine.StatsView().ShowTotalLine());
    EXPECT_TRUE(Engine.StatsView().PrefetchsEnabled());
}

}  // namespace
}  // namespace quintela::test
