// The systems list as one list of catalog entries and local files.
#include "catalog/system_catalog_rows.h"

#include <gtest/gtest.h>

namespace quintela {
namespace {

// A catalog entry whose (Numbers, Block, Id) can match a local file's key; AuthorMail decides
// whether the row is the user's own.
TSystemInfo Entry(int32_t id, int numbers, int block, const std::string& mail) {
    TSystemInfo info;
    info.Id = id;
    info.Numbers = numbers;
    info.Block = block;
    info.Combinations = 4;
    info.Title = "S" + std::to_string(id);
    info.Author = "A";
    info.AuthorMail = mail;
    info.Downloads = 3;
    return info;
}

// A local file described by its key (numbers, block, id); its Combinations of 6 is what the row's
// count cell shows.
TLocalSystem Local(const std::string& name, int numbers, int block, int32_t id) {
    TLocalSystem system;
    system.FileName = name;
    system.Key = {numbers, block, id};
    system.Combinations = 6;
    return system;
}

// Entry 42 matches 5-12-3_0042.dat by numbers, block and id, so that file marks the entry loaded
// and is not listed again. Entry 7 has no file. 5-06-3_0000.dat has no entry, so it follows as its
// own row titled with its file name.
TEST(SystemCatalogRows, EntriesKeepTheirOrderAndLocalFilesNoEntryNamesFollow) {
    const std::vector<TSystemInfo> catalog = {Entry(42, 12, 3, "me@x"), Entry(7, 8, 2, "")};
    const std::vector<TLocalSystem> local = {Local("5-06-3_0000.dat", 6, 3, 0),
                                             Local("5-12-3_0042.dat", 12, 3, 42)};
    const auto rows = MergeSystemRows(catalog, local);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].InCatalog);
    EXPECT_TRUE(rows[0].Loaded) << "its file is there";
    EXPECT_EQ(rows[0].FileName, "5-12-3_0042.dat");
    EXPECT_TRUE(rows[1].InCatalog);
    EXPECT_FALSE(rows[1].Loaded);
    EXPECT_EQ(rows[1].FileName, "");
    EXPECT_FALSE(rows[2].InCatalog) << "made here";
    EXPECT_TRUE(rows[2].Loaded);
    EXPECT_EQ(rows[2].Info.Numbers, 6);
    EXPECT_EQ(rows[2].Info.Title, "5-06-3_0000.dat");
}

// With no catalog, every row gets image 2 whatever the mail. Cell 2 holds the numbers in two
// digits, cell 3 the block, cell 4 the file's combination count, cell 6 the state, and cell 7
// stays empty.
TEST(SystemCatalogRows, OfflineEveryLocalFileIsARow) {
    const auto rows =
        MergeSystemRows({}, {Local("5-12-3_0042.dat", 12, 3, 42), Local("5-07-2_0001.dat", 7, 2, 1)});
    ASSERT_EQ(rows.size(), 2u);
    for (const TSystemRow& row : rows) {
        EXPECT_FALSE(row.InCatalog);
        EXPECT_EQ(SystemRowImage(row, "me@x"), 2);
    }
    const auto cells = SystemRowCells(rows[1]);
    EXPECT_EQ(cells[0], "5-07-2_0001.dat");
    EXPECT_EQ(cells[2], "07");
    EXPECT_EQ(cells[3], "2");
    EXPECT_EQ(cells[4], "6");
    EXPECT_EQ(cells[6], "Загружена");
    EXPECT_EQ(cells[7], "") << "downloads are the catalog's";
}

// Mail matching ignores letter case, so ME@x and me@X count as own, and an empty mail is never
// own. Loaded rows take images 47, 46 and 2, and unloaded ones 39, 45 and 22, for own, other and
// no mail.
TEST(SystemCatalogRows, ImagesAndRulesByOwnerAndState) {
    struct TCase {
        const char* Mail;
        bool Loaded;
        int Image;
        bool Own;
    };
    const TCase cases[] = {{"ME@x", true, 47, true},  {"other@x", true, 46, false},  {"", true, 2, false},
                           {"me@X", false, 39, true}, {"other@x", false, 45, false}, {"", false, 22, false}};
    for (const TCase& c : cases) {
        const std::vector<TLocalSystem> local = {Local("5-12-3_0042.dat", 12, 3, 42)};
        const auto rows =
            MergeSystemRows({Entry(42, 12, 3, c.Mail)}, c.Loaded ? local : std::vector<TLocalSystem>{});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(SystemRowImage(rows[0], "me@x"), c.Image) << c.Mail << c.Loaded;
        EXPECT_EQ(IsOwnSystemRow(rows[0], "me@x"), c.Own) << c.Mail << c.Loaded;
        // Download and properties are enabled for any catalog row; delete is enabled only for an
        // own one.
        const auto states = SystemsCatalogCommandStates({&rows[0]}, &rows[0], "me@x");
        EXPECT_TRUE(states.Download);
        EXPECT_TRUE(states.Prop);
        EXPECT_EQ(states.Del, c.Own);
    }
    // A row held only locally cannot be downloaded or deleted, and with nothing selected and no
    // current row every command is off.
    const auto localOnly = MergeSystemRows({}, {Local("5-12-3_0042.dat", 12, 3, 42)});
    const auto states = SystemsCatalogCommandStates({&localOnly[0]}, &localOnly[0], "me@x");
    EXPECT_FALSE(states.Download) << "nothing to download for a file made here";
    EXPECT_TRUE(states.Prop);
    EXPECT_FALSE(states.Del);
    const auto none = SystemsCatalogCommandStates({}, nullptr, "me@x");
    EXPECT_FALSE(none.Download || none.Prop || none.Del);
}

}  // namespace
}  // namespace quintela
