// The scenario catalog's command rules, the properties checks and the download that keeps the
// working scenario before replacing it.
#include "catalog/script_catalog_view.h"

#include <gtest/gtest.h>

#include "scenario/scenario_store.h"
#include "test_support.h"

namespace quintela {
namespace {

TScriptInfo Entry(bool usable, bool editable, int yourRating) {
    TScriptInfo info;
    info.Id = 7;
    info.Title = "Тест";
    info.UsableHere = usable;
    info.Editable = editable;
    info.Mine = editable;
    info.YourRating = yourRating;
    return info;
}

// Each row passes a selected entry (null means nothing selected), whether the catalog is shown,
// and how many lines the working scenario has, then compares all nine flags in the column order
// above. As the table expects it, Upload follows the working lines alone, with no selection
// needed. Download needs a selected entry that is usable here, so the foreign one gets none.
// Delete needs an editable entry of one's own. Replace needs both an own entry and at least one
// working line: "own, lines" allows it, "own, no lines" does not.
TEST(ScriptCatalogView, CommandRulesFollowTheSelectedEntryAndTheWorkingScenario) {
    const TScriptInfo foreign = Entry(false, false, 0), usable = Entry(true, false, 3),
                      own = Entry(true, true, -1);
    struct TCase {
        const char* Name;
        const TScriptInfo* Selected;
        bool Shown;
        int Lines;
        TScriptCatalogStates Expected;
    };
    //                                                      Refr  Down   Upl   Repl   Del    View  Rates Rate
    //                                                      Rate0
    const TCase cases[] = {
        {"hidden, nothing",
         nullptr,
         false,
         0,
         {false, false, false, false, false, false, false, false, false}},
        {"shown, lines", nullptr, true, 2, {true, false, true, false, false, false, false, false, false}},
        {"foreign other program",
         &foreign,
         true,
         0,
         {true, false, false, false, false, true, true, true, false}},
        {"usable, rated", &usable, true, 1, {true, true, true, false, false, true, true, true, true}},
        {"own, no lines", &own, true, 0, {true, true, false, false, true, true, true, true, true}},
        {"own, lines", &own, true, 3, {true, true, true, true, true, true, true, true, true}},
    };
    // Each flag is compared on its own and tagged with the case name, so a failure names the row
    // and the flag at once.
    for (const TCase& c : cases) {
        const TScriptCatalogStates s = ScriptCatalogCommandStates(c.Selected, c.Shown, c.Lines);
        const TScriptCatalogStates& e = c.Expected;
        EXPECT_EQ(s.Refresh, e.Refresh) << c.Name;
        EXPECT_EQ(s.Download, e.Download) << c.Name;
        EXPECT_EQ(s.Upload, e.Upload) << c.Name;
        EXPECT_EQ(s.Replace, e.Replace) << c.Name;
        EXPECT_EQ(s.Delete, e.Delete) << c.Name;
        EXPECT_EQ(s.View, e.View) << c.Name;
        EXPECT_EQ(s.Rates, e.Rates) << c.Name;
        EXPECT_EQ(s.Rate, e.Rate) << c.Name;
        EXPECT_EQ(s.Rate0, e.Rate0) << c.Name;
    }
}

// With an own rating of 4, only the value 4 is ticked. With -1, only -1 is ticked, so a negative
// rating marks the hide choice. Without an entry, no value is ticked.
TEST(ScriptCatalogView, TheTickFollowsTheOwnRatingAndANegativeOneTicksHide) {
    const TScriptInfo rated = Entry(true, false, 4), hidden = Entry(true, false, -1);
    for (int value : {-1, 1, 2, 3, 4, 5}) {
        EXPECT_EQ(ScriptRatingTicked(&rated, value), value == 4) << value;
        EXPECT_EQ(ScriptRatingTicked(&hidden, value), value == -1) << value;
        EXPECT_FALSE(ScriptRatingTicked(nullptr, value)) << value;
    }
}

// The checks stop at the first failure. A title that is blank after trimming fails before the
// service is asked. A taken title fails on Title. A blank author fails only after the service has
// reported the title free. Only a complete entry gives no failure.
TEST(ScriptCatalogView, PropertiesAreCheckedTitleThenFreeTitleThenAuthor) {
    struct TCase {
        const char* Title;
        const char* Author;
        bool Free;
        bool AsksService;
        std::optional<TScriptDataField> Field;
        const char* Message;
    };
    const TCase cases[] = {
        {"  ", "", false, false, TScriptDataField::Title,
         "Название сценария должно быть указано обязательно!"},
        {"Мой", "", false, true, TScriptDataField::Title,
         "Сценарий с таким названием уже существует!\rВыберите другое название."},
        {"Мой", " ", true, true, TScriptDataField::Author, "Имя автора должно быть указано обязательно!"},
        {" Мой ", "Иван", true, true, std::nullopt, ""},
    };
    for (const TCase& c : cases) {
        TScriptData data;
        data.Title = c.Title;
        data.AuthorName = c.Author;
        std::vector<std::string> asked;
        // The callback stands in for the catalog service's title lookup. It records each title it
        // receives and answers with c.Free, where true means the title is not taken.
        const auto failure = CheckScriptData(data, [&](const std::string& title) {
            asked.push_back(title);
            return c.Free;
        });
        // The service is asked exactly once, and only once the title is non-blank. The title it
        // receives is already trimmed, so " Мой " arrives as "Мой".
        EXPECT_EQ(asked.size(), c.AsksService ? 1u : 0u) << c.Title;
        if (c.AsksService) {
            EXPECT_EQ(asked.front(), "Мой") << "trimmed";
        }
        // This is an ASSERT rather than an EXPECT, so failure and c.Field are only dereferenced
        // below when both hold a value.
        ASSERT_EQ(failure.has_value(), c.Field.has_value()) << c.Title << "/" << c.Author;
        if (!failure) continue;
        EXPECT_EQ(failure->Field, *c.Field);
        EXPECT_EQ(failure->Message, c.Message);
    }
}

TEST(ScriptCatalogView, TextLinesAndTheStakeClearingWarning) {
    // The splitter accepts CRLF, LF and lone CR terminators. A final terminator adds no empty
    // line, but an empty line between two others is kept. Joining uses LF, so lines that were
    // split and then joined come back as LF text.
    EXPECT_EQ(ScriptTextLines("a\r\nb\nc\rd\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(ScriptTextLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(ScriptTextLines("").empty());
    EXPECT_EQ(ScriptTextOf({"a", "", "b"}), "a\n\nb");

    const std::vector<std::string> plain = {"FULL#RAND| NUMS:1| | | | | | |x", ""};
    // The two scenarios differ only in the second line, whose first field carries #CLR. That alone
    // makes ScriptClearsStakes report that the scenario clears the stakes.
    const std::vector<std::string> clearing = {"FULL#RAND| NUMS:1| | | | | | |x",
                                               "FULL#RAND#CLR| SUMS:2| | | | | | |"};
    EXPECT_FALSE(ScriptClearsStakes(plain));
    EXPECT_TRUE(ScriptClearsStakes(clearing));
    TScriptInfo info;
    info.Title = "Сумма";
    const std::string warning = "удаляет все ставки";
    // The stake-clearing warning appears only for the clearing scenario. When a backup path is
    // given, the question quotes just its file name, not the folder. The line count includes the
    // empty second line, so plain reports 2.
    EXPECT_EQ(ScriptDownloadQuestion(info, plain, {}).find(warning), std::string::npos);
    EXPECT_NE(ScriptDownloadQuestion(info, clearing, {}).find(warning), std::string::npos);
    EXPECT_NE(
        ScriptDownloadQuestion(info, plain, "/x/Quintela_5r50-old.lss").find("\"Quintela_5r50-old.lss\""),
        std::string::npos);
    EXPECT_NE(ScriptDownloadQuestion(info, plain, {}).find("\"Сумма\" (строк: 2)"), std::string::npos);
}

// ScriptBackupPath is empty while the store holds no lines. Once there are lines, "-old.lss" is
// taken, so the next free name "-old2.lss" is chosen. ReplaceWorkingScenario first writes the old
// lines there with CRLF endings, then the new working file.
TEST(ScriptCatalogView, ReplacingKeepsTheOldLinesInAFreeBackupFirst) {
    test::TTempDir dir;
    TScenarioStore store(dir / "Quintela_5r50.lss");
    EXPECT_TRUE(ScriptBackupPath(store).empty()) << "nothing to keep";
    store.ReplaceAll({"old 1", "old 2"});
    test::WriteFileBytes(dir / "Quintela_5r50-old.lss", "earlier copy");
    const auto backup = ScriptBackupPath(store);
    EXPECT_EQ(backup.filename(), "Quintela_5r50-old2.lss") << "an earlier copy is never overwritten";
    ReplaceWorkingScenario(store, {"new"}, backup);
    EXPECT_EQ(test::ReadFileBytes(backup), "old 1\r\nold 2\r\n");
    EXPECT_EQ(test::ReadFileBytes(dir / "Quintela_5r50-old.lss"), "earlier copy");
    EXPECT_EQ(store.Lines(), std::vector<std::string>{"new"});
    EXPECT_EQ(test::ReadFileBytes(store.WorkingFile()), "new\r\n");
}

// The backup target's folder does not exist, so writing the backup throws. Because the backup
// comes before the replacement, the working lines stay "old".
TEST(ScriptCatalogView, AFailedBackupLeavesTheWorkingScenario) {
    test::TTempDir dir;
    TScenarioStore store(dir / "Quintela_5r50.lss");
    store.ReplaceAll({"old"});
    EXPECT_THROW(ReplaceWorkingScenario(store, {"new"}, dir / "missing" / "backup.lss"), EQuintelaError);
    EXPECT_EQ(store.Lines(), std::vector<std::string>{"old"});
}

// Id and Created come from the call's arguments, and the title, author, language, flags and
// description come from the dialog data. RatingCount and Downloads are carried over from the old
// entry.
TEST(ScriptCatalogView, AReplacedEntryTakesTheDialogsValuesAndKeepsItsRatings) {
    TScriptInfo old = Entry(true, true, 5);
    old.RatingCount = 9;
    old.Downloads = 12;
    TScriptData data;
    data.Title = "Новое";
    data.AuthorName = "Пётр";
    data.Language = 1033;
    data.Universal = true;
    data.Public = false;
    data.Description = "описание";
    const TScriptInfo info = ReplacedScriptInfo(old, data, 31, 1700000000);
    EXPECT_EQ(info.Id, 31);
    EXPECT_EQ(info.Created, 1700000000);
    EXPECT_EQ(info.Title, "Новое");
    EXPECT_EQ(info.AuthorName, "Пётр");
    EXPECT_EQ(info.Language, 1033);
    EXPECT_TRUE(info.Universal);
    EXPECT_FALSE(info.Public);
    EXPECT_EQ(info.Description, "описание");
    EXPECT_EQ(info.RatingCount, 9);
    EXPECT_EQ(info.Downloads, 12);
}

}  // namespace
}  // namespace quintela
