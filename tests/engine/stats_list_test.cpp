/*
 * Tests the registry of statistic classes and the TStatList built on it. Covered are code lookup,
 * display names and renames, favourite marks and their ordering, the names file round trip, error
 * reporting through the recording port, help links, weight coefficient sets, stake profit and
 * group captions. Each test starts from a fresh TStatsFixture with an empty archive, so list state
 * never carries over. The restart test reads a saved file back with a second fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/errors.h"
#include "settings/ini_file.h"
#include "stats/stat_class_table.h"
#include "stats/stat_groups.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

// Codes of the entries MethodList reports, in its order; this shows which entries the favourite
// marks leave listed.
std::vector<std::string> ListedCodes(const TStatList& list, bool graphOnly = false) {
    std::vector<std::string> codes;
    for (int i : list.MethodList(graphOnly)) codes.push_back(list.Code(i));
    return codes;
}

// The table holds 143 code formats, each once. Every class is built and reports its own format,
// and exactly KNO2, KNO3 and KNO4 are unavailable. It holds formats such as POS%d, while list
// entries carry concrete codes such as POS1.
TEST(StatClassTable, HoldsEveryCodeOnceAndEachClassAtItsCode) {
    const auto table = RegisteredClasses();
    ASSERT_EQ(table.size(), 143u);
    std::set<std::string> codes, unavailable;
    for (const TRegisteredClass& r : table) {
        EXPECT_TRUE(codes.insert(r.CodeFormat).second) << r.CodeFormat;
        ASSERT_NE(r.Class, nullptr) << r.CodeFormat << " is not built";
        EXPECT_EQ(r.Class->CodeFormat(), r.CodeFormat);
        if (!r.Class->IsAvailable()) unavailable.insert(r.CodeFormat);
    }
    EXPECT_EQ(unavailable, (std::set<std::string>{"KNO2", "KNO3", "KNO4"}));
    EXPECT_EQ(std::string(table.front().CodeFormat), "NUMS");
    EXPECT_EQ(std::string(table[101].CodeFormat), "POS%d");
    EXPECT_EQ(std::string(table.back().CodeFormat), "SHR%d");
}

// Collects group 0 entries in list order, skipping codes that begin with KN. It checks their
// display names with bracketed flags and their codes against the table's order.
TEST(StatList, NumberFamilyEntriesInRegistryOrder) {
    TStatsFixture f;
    const TStatList& list = f.List();
    const std::vector<std::string> expected = {
        "{ num } Числа тиража [ N ]",
        "{ num } Цифры тиража [ N ]",
        "{ num } Количество четных чисел в тираже (Ч:Н) [ NG ]",
        "{ num } Четные и нечетные числа в тираже (Чн..нЧ) [ SN ]",
        "{ num } Количество чисел из первой половины диапазона (1П:2П) [ NG ]",
        "{ num } Числа из первой половины диапазона (12..12) [ SN ]",
        "{ num } Количество простых чисел (П:С) [ NG ]",
        "{ num } Простые и составные числа (ПС..СП) [ SN ]",
        "{ num } Число в 1 позиции тиража [ SNG ]",
        "{ num } Число в 2 позиции тиража [ SNG ]",
        "{ num } Число в 3 позиции тиража [ SNG ]",
        "{ num } Число в 4 позиции тиража [ SNG ]",
        "{ num } Число в 5 позиции тиража [ SNG ]",
        "{ num } Extra (Bonus, Star...) - число (!без фильтра!) [ G ]",
        "{ num } Extra (Bonus, Star...) - число (!без фильтра!) [ G ]",
    };
    std::vector<std::string> numberFamily;
    std::vector<std::string> codes;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GroupIndex(i) == 0 && list.Code(i).rfind("KN", 0) != 0) {
            numberFamily.push_back(list.DisplayName(i, true));
            codes.push_back(list.Code(i));
        }
    EXPECT_EQ(numberFamily, expected);
    EXPECT_EQ(codes, (std::vector<std::string>{"NUMS", "DIGS", "EVEN", "EVNV", "SMAL", "SMLV", "PRIM", "PRMV",
                                               "POS1", "POS2", "POS3", "POS4", "POS5", "POE1", "POE2"}));
    // Each entry's registry position follows the table's order.
    const int nums = f.EntryOf("NUMS"), pos1 = f.EntryOf("POS1"), poe2 = f.EntryOf("POE2");
    EXPECT_LT(nums, pos1);
    EXPECT_LT(pos1, poe2);
}

TEST(StatList, ClassAnswersOfTheNumberFamily) {
    TStatsFixture f;
    const TStatList& list = f.List();
    const TStatClass& even = list.ClassOf(f.EntryOf("EVEN"));
    EXPECT_EQ(even.MethodFlags(), mfNorm);
    EXPECT_EQ(even.EffectiveFlags(), 18);
    EXPECT_TRUE(even.IsGraph());
    EXPECT_TRUE(even.HasNorm());
    EXPECT_FALSE(even.IsIndexed());
    const TStatClass& poe = list.ClassOf(f.EntryOf("POE1"));
    EXPECT_FALSE(poe.HasNorm());
    EXPECT_EQ(poe.IndexRange(list.Config()), (TIndexRange{1, 2}));
    EXPECT_EQ(poe.HelpCodeFormat(), "POSx");
    EXPECT_EQ(list.Entry(f.EntryOf("POS4")).Index, 4);
    EXPECT_EQ(list.DefaultCaption(f.EntryOf("POS4")), "Число в 4 позиции тиража");
    EXPECT_EQ(list.ClassOf(f.EntryOf("NUMS")).IndexRange(list.Config()), (TIndexRange{0, 0}));
    EXPECT_FALSE(list.IsGraph(f.EntryOf("PRMV")));
}

// Lookup ignores case and anything after a colon. A bare family prefix, an index outside the
// range, an empty code or a leading space finds nothing and gives -1.
TEST(StatList, FindByCodeIgnoresCaseAndTextAfterTheColon) {
    TStatsFixture f;
    const TStatList& list = f.List();
    EXPECT_EQ(list.Code(list.FindByCode("pos3")), "POS3");
    EXPECT_EQ(list.Code(list.FindByCode("POS3:T|B|1000")), "POS3");
    EXPECT_EQ(list.Code(list.FindByCode("Nums")), "NUMS");
    EXPECT_EQ(list.FindByCode("POS"), -1);
    EXPECT_EQ(list.FindByCode("POS6"), -1);
    EXPECT_EQ(list.FindByCode(""), -1);
    EXPECT_EQ(list.FindByCode(" NUMS"), -1);
}

// The second argument of DisplayName adds the bracketed flags. The group prefix and the flags are
// switched separately, and a custom name replaces only the caption.
TEST(StatList, DisplayNameOptions) {
    TStatsFixture f;
    TStatList& list = f.List();
    const int even = f.EntryOf("EVEN");
    EXPECT_EQ(list.DisplayName(even, false), "{ num } Количество четных чисел в тираже (Ч:Н)");
    list.SetShowGroupName(false);
    list.SetShowMethodFlags(false);
    EXPECT_EQ(list.DisplayName(even, true), "Количество четных чисел в тираже (Ч:Н)");
    list.SetShowMethodFlags(true);
    EXPECT_EQ(list.DisplayName(even, true), "Количество четных чисел в тираже (Ч:Н) [ NG ]");
    list.SetMethodName(even, "Мои четные");
    EXPECT_EQ(list.DisplayName(even, true), "Мои четные [ NG ]");
}

// A name equal to the caption apart from case is not stored, other names are trimmed, and a blank
// name brings back the caption.
TEST(StatList, RenamingToTheDefaultCaptionStoresNoName) {
    TStatsFixture f;
    TStatList& list = f.List();
    const int prim = f.EntryOf("PRIM");
    list.SetMethodName(prim, "КОЛИЧЕСТВО ПРОСТЫХ ЧИСЕЛ (п:с)");
    EXPECT_EQ(list.Entry(prim).CustomName, "");
    list.SetMethodName(prim, "  Простые  ");
    EXPECT_EQ(list.Entry(prim).CustomName, "Простые");
    EXPECT_EQ(list.MethodName(prim), "Простые");
    list.SetMethodName(prim, "   ");
    EXPECT_EQ(list.MethodName(prim), "Количество простых чисел (П:С)");
}

// Empty favourites text means every entry is listed. Parsing replaces the marks, matches words
// without regard to case and lists them in registry order; graph-only listing drops NUMS. A word
// with a leading space matches nothing, text with no words keeps the marks, and whitespace alone
// resets to all.
TEST(StatList, FavouritesText) {
    TStatsFixture f;
    TStatList& list = f.List();
    EXPECT_EQ(list.FavouritesText(), "");
    EXPECT_EQ(ListedCodes(list).size(), static_cast<size_t>(list.Count()));

    list.ParseFavourites("NUMS,POS2");
    EXPECT_EQ(ListedCodes(list), (std::vector<std::string>{"NUMS", "POS2"}));
    EXPECT_EQ(list.FavouritesText(), "NUMS,POS2");
    EXPECT_EQ(ListedCodes(list, true), (std::vector<std::string>{"POS2"}));

    list.ParseFavourites("NUMS, POS2");  // words are not trimmed
    EXPECT_EQ(ListedCodes(list), (std::vector<std::string>{"NUMS"}));

    list.ParseFavourites("pos2,prmv");
    EXPECT_EQ(ListedCodes(list), (std::vector<std::string>{"PRMV", "POS2"}));

    list.ParseFavourites(",,");  // no words: marks stay
    EXPECT_EQ(ListedCodes(list), (std::vector<std::string>{"PRMV", "POS2"}));

    list.ParseFavourites("  ");
    EXPECT_TRUE(list.AllFavourites());
    EXPECT_EQ(ListedCodes(list).size(), static_cast<size_t>(list.Count()));
}

// A single mark stays as it is. Clearing every mark normalizes to all, with each entry's Favourite
// set, and marking every entry also reads as all.
TEST(StatList, NormalizeFavouritesTreatsAllOrNothingAsAll) {
    TStatsFixture f;
    TStatList& list = f.List();
    list.ParseFavourites("EVEN");
    list.NormalizeFavourites();
    EXPECT_FALSE(list.AllFavourites());
    EXPECT_EQ(ListedCodes(list), (std::vector<std::string>{"EVEN"}));

    for (int i = 0; i < list.Count(); ++i) list.SetFavourite(i, false);
    list.NormalizeFavourites();
    EXPECT_TRUE(list.AllFavourites());
    for (int i = 0; i < list.Count(); ++i) EXPECT_TRUE(list.Entry(i).Favourite);

    for (int i = 0; i < list.Count(); ++i) list.SetFavourite(i, true);
    list.NormalizeFavourites();
    EXPECT_TRUE(list.AllFavourites());
}

TEST(StatList, OrderedListsSortByTheFullText) {
    TStatsFixture f;
    TStatList& list = f.List();
    list.ParseFavourites("NUMS,EVEN,POS1,DIGS");
    // Once ordered, listing follows the full display text instead of registry position.
    list.SetOrdered(true);
    // Same group code for all: the names decide ("Количество" < "Цифры" < "Числа" < "Число в").
    EXPECT_EQ(ListedCodes(list), (std::vector<std::string>{"EVEN", "DIGS", "NUMS", "POS1"}));
}

// With these flags the saved file holds the Favorites key and a string only for the renamed entry,
// as the INI checks below show. A second fixture, starting from defaults, must then get the marks,
// options and name back from the file alone.
TEST(StatList, NamesFileKeepsMarksOptionsAndNamesAcrossARestart) {
    TStatsFixture f;
    const std::filesystem::path file = f.Dir() / "Quintela_5r50.flt";
    {
        TStatList& list = f.List();
        list.ParseFavourites("NUMS,POS2,POE1");
        list.SetOrdered(true);
        list.SetShowMethodFlags(false);
        list.SetMethodName(f.EntryOf("POS2"), "Вторая позиция");
        ASSERT_TRUE(list.SaveNames(file, true, false));
    }
    TStatsFixture restarted;
    TStatList& list = restarted.List();
    // The file goes through a plain INI reader too: the keys are where the program looks.
    TIniFile ini(file);
    ini.Load();
    EXPECT_EQ(ini.ReadString("FILTERS", "Favorites", ""), "NUMS,POS2,POE1");
    EXPECT_EQ(ini.ReadString("STRINGS_RUS", "POS2", ""), "Вторая позиция");
    EXPECT_FALSE(ini.HasKey("STRINGS_RUS", "NUMS"));

    ASSERT_TRUE(list.LoadNames(file, true));
    EXPECT_EQ(ListedCodes(list), (std::vector<std::string>{"POE1", "POS2", "NUMS"}));  // ordered by text
    EXPECT_TRUE(list.Ordered());
    EXPECT_FALSE(list.ShowMethodFlags());
    // ShowGroupName was never changed, so it reads true after loading.
    EXPECT_TRUE(list.ShowGroupName());
    EXPECT_EQ(list.MethodName(restarted.EntryOf("POS2")), "Вторая позиция");
    EXPECT_TRUE(restarted.Recorder().Errors.empty());
}

// Saving every caption keeps the other language's section but rewrites STRINGS_RUS whole: OLD is
// gone, there is one key per entry and no Favorites key.
TEST(StatList, SavingAllNamesAndKeepingOtherLanguages) {
    TStatsFixture f;
    const std::filesystem::path file = f.Dir() / "names.flt";
    WriteFileBytes(file, "[STRINGS_ENU]\r\nNUMS=Numbers\r\n[STRINGS_RUS]\r\nOLD=gone\r\n");
    TStatList& list = f.List();
    ASSERT_TRUE(list.SaveNames(file, false, true));
    TIniFile ini(file);
    ini.Load();
    EXPECT_EQ(ini.ReadString("STRINGS_ENU", "NUMS", ""), "Numbers");
    EXPECT_FALSE(ini.HasKey("STRINGS_RUS", "OLD"));
    EXPECT_FALSE(ini.HasKey("FILTERS", "Favorites"));
    EXPECT_EQ(ini.ReadString("STRINGS_RUS", "POS5", ""), "Число в 5 позиции тиража");
    EXPECT_EQ(ini.SectionKeys("STRINGS_RUS").size(), static_cast<size_t>(list.Count()));

    // Loading those names as custom names is harmless: they read as the captions.
    ASSERT_TRUE(list.LoadNames(file, false));
    EXPECT_EQ(list.MethodName(f.EntryOf("POS5")), "Число в 5 позиции тиража");
}

// A missing file loads as success and leaves the marks as they were. A directory in place of the
// file fails both load and save, and each failure records one error starting with its own heading
// followed by two carriage returns.
TEST(StatList, MissingNamesFileReadsAsEmptyAndUnreadableOneIsReported) {
    TStatsFixture f;
    TStatList& list = f.List();
    list.ParseFavourites("NUMS");
    EXPECT_TRUE(list.LoadNames(f.Dir() / "absent.flt", true));
    EXPECT_EQ(ListedCodes(list), (std::vector<std::string>{"NUMS"}));  // Favorites absent: unchanged

    const std::filesystem::path folder = f.Dir() / "folder.flt";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(list.LoadNames(folder, true));
    EXPECT_FALSE(list.SaveNames(folder, true, false));
    ASSERT_EQ(f.Recorder().Errors.size(), 2u);
    EXPECT_EQ(f.Recorder().Errors[0].rfind("Ошибка загрузки списка фильтров!\r\r", 0), 0u);
    EXPECT_EQ(f.Recorder().Errors[1].rfind("Ошибка сохранения списка фильтров!\r\r", 0), 0u);
}

TEST(StatList, RebuildKeepsNamesAndMarks) {
    TStatsFixture f;
    TStatList& list = f.List();
    const std::filesystem::path file = f.Dir() / "Quintela_5r50.flt";
    list.ParseFavourites("EVEN,POS5");
    list.SetMethodName(f.EntryOf("POS5"), "Пятая");
    // Marks and custom names set before the rebuild are still in place after it.
    list.RebuildKeepingNames(file);
    EXPECT_EQ(ListedCodes(list), (std::vector<std::string>{"EVEN", "POS5"}));
    EXPECT_EQ(list.MethodName(f.EntryOf("POS5")), "Пятая");
}

// A negative selection raises EQuintelaError naming the combo box; a valid entry yields a stat
// with the entry's caption and index.
TEST(StatList, CreateSelectedNeedsASelection) {
    TStatsFixture f;
    try {
        f.List().CreateSelected(-1, "cbDrawsStatType");
        FAIL() << "no error";
    } catch (const EQuintelaError& e) {
        EXPECT_STREQ(e.what(), "Не выбран метод расчета статистики (cb: cbDrawsStatType)!");
    }
    const auto stat = f.List().CreateSelected(f.EntryOf("POS3"), "cbDrawsStatType");
    EXPECT_EQ(stat->Caption(), "Число в 3 позиции тиража");
    EXPECT_EQ(stat->Index(), 3);
}

// The link stays empty until a help file is set and that file exists. The page name comes from the
// help code format, so POS3 points to the POSx page.
TEST(StatList, HelpLinkOnlyWithAnExistingHelpFile) {
    TStatsFixture f;
    TStatList& list = f.List();
    const int pos3 = f.EntryOf("POS3");
    EXPECT_EQ(list.HelpLink(pos3), "");
    const std::filesystem::path help = f.Dir() / "Vorpan_RUS.chm";
    list.SetHelpFile(help);
    EXPECT_EQ(list.HelpLink(pos3), "");
    WriteFileBytes(help, "x");
    EXPECT_EQ(list.HelpLink(pos3), "ms-its:" + help.string() + "::/Filters_1049_POSx.htm");
    EXPECT_EQ(list.HelpLink(f.EntryOf("NUMS")), "ms-its:" + help.string() + "::/Filters_1049_NUMS.htm");
}

// ApplyCDL with true installs the given set, and with false yields default-constructed
// coefficients whatever is passed. Restoring after SaveDefaultCDL on a fresh list also gives the
// default-constructed set.
TEST(StatList, WeightCoefficientSets) {
    TStatsFixture f;
    TStatList& list = f.List();
    const TCDLCoefficients own{1, 2, 3, true, true};
    list.SaveDefaultCDL();
    list.ApplyCDL(true, own);
    EXPECT_EQ(list.CDL(), own);
    list.ApplyCDL(false, TCDLCoefficients{9, 9, 9, false, false});
    EXPECT_EQ(list.CDL(), TCDLCoefficients{});
    list.ApplyCDL(true, own);
    list.RestoreDefaultCDL();
    EXPECT_EQ(list.CDL(), TCDLCoefficients{});
}

// Amounts are in ten-thousandths, so 25000 is 2.50. The first prize row with the matching overlap
// is used: 100000 − 25000 = 75000. With 6 the cost is taken six times: 5000000 − 6 × 25000 =
// 4850000. Overlaps without a row give only the cost.
TEST(StatList, StakeProfit) {
    TStatsFixture f;
    TStatList& list = f.List();
    TConfigData& config = list.Settings().Config();
    config.Cost = 25000;  // 2.50
    config.Profits = {{3, 100000}, {5, 5000000}, {3, 999}};
    EXPECT_EQ(list.StakeProfit(5, -1), -25000);
    EXPECT_EQ(list.StakeProfit(5, 0), -25000);   // no prize row for 0 matches
    EXPECT_EQ(list.StakeProfit(5, 3), 75000);    // first row with overlap 3
    EXPECT_EQ(list.StakeProfit(6, 5), 4850000);  // 6 combinations
}

// Indexes 0 and 12 have captions, while 13 and -1 fall outside and give #ERROR#.
TEST(StatGroups, Captions) {
    EXPECT_EQ(GroupCaption(0), "{ num } Числа тиража");
    EXPECT_EQ(GroupCaption(12), "{ shr } Методы шинковки");
    EXPECT_EQ(GroupCaption(13), "#ERROR#");
    EXPECT_EQ(GroupCaption(-1), "#ERROR#");
}

}  // namespace
}  // namespace quintela::test
