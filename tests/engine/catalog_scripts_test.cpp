/*
 * End-to-end tests of TScriptCatalog against the test catalog server. Each test starts a server in
 * a temporary directory, sometimes seeded with JSON scripts and ratings, and builds clients whose
 * mail and machine id decide authorship. The tests drive publish, list, get, rate, title check and
 * delete calls, then check both the parsed results and the form bodies the server logged. Those
 * bodies come back in request order from LoggedBodies, so checks use at(0) for the first request
 * to a path and back() for the latest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/catalog_reply.h"
#include "catalog/script_catalog.h"
#include "catalog_fixture.h"
#include "net/http_client.h"
#include "test_support.h"

namespace quintela {
namespace {

using test::CatalogClientFor;
using test::FieldNames;
using test::LoggedBodies;
using test::TCatalogServer;
using test::TTempDir;

constexpr int AllWithHidden = 1;  // filter box index sending fltid 0

// Returns a pointer into the given vector, so that vector must outlive the pointer. Returns
// nullptr when no entry has the id.
const TScriptInfo* FindById(const std::vector<TScriptInfo>& list, int32_t id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const TScriptInfo& i) { return i.Id == id; });
    return it == list.end() ? nullptr : &*it;
}

// One script goes through its whole life: publish new, list, read text, replace through its listed
// data, then delete.
TEST(ScriptCatalog, PublishListGetReplaceAndDelete) {
    TTempDir dir;
    TCatalogServer server(dir.Path());
    const TCatalogClient anna = CatalogClientFor(server, "Анна", "Anna@Example.org", "A1");
    const TScriptCatalog catalog(anna);

    // A new script starts with id -1, which is sent as scr_id=-1 to ask for a new entry. Publish
    // then returns the positive id assigned.
    TScriptData data = NewScriptData(anna.Identity());
    EXPECT_EQ(data.Id, -1);
    EXPECT_EQ(data.AuthorName, "Анна");
    // Quotes, newline, tab, backslash and question mark check that escaping round-trips through
    // publish and list unchanged.
    data.Title = "Мой \"лучший\"\nсценарий?";
    data.Description = "Описание\tс табуляцией и \\ чертой";
    const std::string script = "NUMS 1 2\nSUM 'x'\nПоследняя строка";
    const int32_t id = catalog.Publish(data, script);
    ASSERT_GT(id, 0);

    // The title went escaped, in the form's encoding.
    const std::vector<std::string> puts = LoggedBodies(server, "/scripts/scr_putscript.php");
    ASSERT_EQ(puts.size(), 1u);
    // The title is escaped first and URL-encoded second. The next check spells out the escaped
    // form by hand in case both steps share a fault.
    EXPECT_NE(puts[0].find("scr_title=" + UrlEncode(CatalogEscape(data.Title)) + "&"), std::string::npos);
    EXPECT_NE(puts[0].find(UrlEncode("\\\"лучший\\\"\\nсценарий\\?")), std::string::npos) << puts[0];
    // Script fields come first in a fixed order, followed by the six identity fields.
    EXPECT_EQ(FieldNames(puts[0]),
              (std::vector<std::string>{"del_mode", "scr_id", "scr_uniapps", "scr_publics", "scr_title",
                                        "scr_descr", "scr_script", "appid", "appver", "hwdid", "cl_name",
                                        "cl_mail", "cl_lcid"}));
    // The 37 characters are del_mode=0& (11), scr_id=-1& (10), scr_uniapps=0& (14) and the first
    // two letters of the next field.
    EXPECT_EQ(puts[0].substr(0, 37), "del_mode=0&scr_id=-1&scr_uniapps=0&sc");

    const std::vector<TScriptInfo> list = catalog.List(AllWithHidden);
    const TScriptInfo* info = FindById(list, id);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Title, data.Title);
    EXPECT_EQ(info->Description, data.Description);
    EXPECT_EQ(info->AuthorName, "Анна");
    // A fresh publish is public and not universal. Mine, UsableHere and Editable all hold for the
    // author on her own machine.
    EXPECT_TRUE(info->Public);
    EXPECT_FALSE(info->Universal);
    EXPECT_TRUE(info->Mine);
    EXPECT_TRUE(info->UsableHere);
    EXPECT_TRUE(info->Editable);
    EXPECT_GT(info->Created, 0);
    // The filter index is sent minus one, so AllWithHidden, index 1, appears as fltid=0 in the 13
    // characters checked.
    EXPECT_EQ(LoggedBodies(server, "/scripts/scr_getlist.php").at(0).substr(0, 13), "fltid=0&appid");

    EXPECT_EQ(catalog.GetText(id), script);

    // ScriptDataOf keeps the listed id, so this Publish replaces that script and returns the same
    // id instead of creating another.
    TScriptData changed = ScriptDataOf(*info);
    changed.Title = "Другое название";
    changed.Universal = true;
    EXPECT_EQ(catalog.Publish(changed, "NUMS 3"), id);
    const std::vector<TScriptInfo> after = catalog.List(AllWithHidden);
    const TScriptInfo* replaced = FindById(after, id);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->Title, "Другое название");
    EXPECT_TRUE(replaced->Universal);
    EXPECT_EQ(catalog.GetText(id), "NUMS 3");

    // Delete sends del_mode=1 and no script text; afterwards the id no longer appears in the list.
    EXPECT_TRUE(catalog.Delete(*replaced));
    EXPECT_EQ(FindById(catalog.List(AllWithHidden), id), nullptr);
    const std::string deleteBody = LoggedBodies(server, "/scripts/scr_putscript.php").back();
    EXPECT_EQ(deleteBody.find("scr_script"), std::string::npos);
    EXPECT_EQ(deleteBody.substr(0, 11), "del_mode=1&");
}

// Mine follows the mail, so Anna on machine A2 sees the script as hers. Even so, the service
// refuses delete and replace from her there, as it does from Bob. The text stays unchanged, and
// the real author can still delete it.
TEST(ScriptCatalog, OnlyTheAuthorMayReplaceOrDelete) {
    TTempDir dir;
    TCatalogServer server(dir.Path());
    const TCatalogClient anna = CatalogClientFor(server, "Анна", "anna@example.org", "A1");
    TScriptData data = NewScriptData(anna.Identity());
    data.Title = "Чужой";
    const int32_t id = TScriptCatalog(anna).Publish(data, "NUMS 1");
    const TScriptInfo info = *FindById(TScriptCatalog(anna).List(AllWithHidden), id);

    const TCatalogClient bob = CatalogClientFor(server, "Боб", "bob@example.org", "B1");
    const TCatalogClient annaElsewhere = CatalogClientFor(server, "Анна", "anna@example.org", "A2");
    for (const TCatalogClient* other : {&bob, &annaElsewhere}) {
        const TScriptCatalog catalog(*other);
        const TScriptInfo seen = *FindById(catalog.List(AllWithHidden), id);
        EXPECT_EQ(seen.Mine, other == &annaElsewhere);
        EXPECT_EQ(test::CatalogErrorText([&] { catalog.Delete(seen); }),
                  "Изменять и удалять сценарий может только его автор");
        EXPECT_EQ(test::CatalogErrorText([&] { catalog.Publish(ScriptDataOf(seen), "NUMS 2"); }),
                  "Изменять и удалять сценарий может только его автор");
    }
    EXPECT_EQ(TScriptCatalog(anna).GetText(id), "NUMS 1");
    EXPECT_TRUE(TScriptCatalog(anna).Delete(info));
}

// Ratings are per user. A rating of -1 hides the script from that user's default list only: index
// 0 still shows it, and other users still see it. A rating of 0 withdraws the rating. A rating of
// 9 fails with code -2, and an unknown script fails with -1.
TEST(ScriptCatalog, RateHideAndReadRatings) {
    TTempDir dir;
    TCatalogServer server(dir.Path(), R"({"scripts": [{"id": 5, "title": "Общий", "mail": "anna@example.org",
        "hwdid": "A1", "script": "NUMS 1", "app_guid": "x"}]})");
    const TCatalogClient bob = CatalogClientFor(server, "Боб", "bob@example.org", "B1");
    const TScriptCatalog catalog(bob);

    const std::string notes = "Хорошо, \"но\" зачем?\nДа.";
    catalog.Rate(5, 4, notes);
    TScriptInfo info = *FindById(catalog.List(DefaultScriptCatalogFilter), 5);
    EXPECT_EQ(info.YourRating, 4);
    EXPECT_EQ(info.RatingCount, 1);
    EXPECT_DOUBLE_EQ(info.RatingAverage, 4.0);
    // The seeded script has another author and an app_guid other than this application's, so it is
    // neither Mine nor UsableHere.
    EXPECT_FALSE(info.Mine);
    EXPECT_FALSE(info.UsableHere);
    EXPECT_EQ(FieldNames(LoggedBodies(server, "/scripts/scr_setrate.php").at(0)),
              (std::vector<std::string>{"scr_id", "rate_value", "rate_notes", "appid", "appver", "hwdid",
                                        "cl_name", "cl_mail", "cl_lcid"}));

    const std::vector<TScriptRating> ratings = catalog.Ratings(5);
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(ratings[0].Name, "Боб");
    EXPECT_EQ(ratings[0].Rate, 4);
    EXPECT_EQ(ratings[0].Notes, notes);
    EXPECT_GT(ratings[0].Created, 0);

    catalog.Rate(5, -1, "");
    EXPECT_EQ(FindById(catalog.List(DefaultScriptCatalogFilter), 5), nullptr);
    const std::vector<TScriptInfo> hidden = catalog.List(0);
    ASSERT_NE(FindById(hidden, 5), nullptr);
    EXPECT_EQ(FindById(hidden, 5)->YourRating, -1);
    // Another user still sees it.
    const TCatalogClient carl = CatalogClientFor(server, "Карл", "carl@example.org", "C1");
    EXPECT_NE(FindById(TScriptCatalog(carl).List(DefaultScriptCatalogFilter), 5), nullptr);

    catalog.Rate(5, 0, "");
    info = *FindById(catalog.List(DefaultScriptCatalogFilter), 5);
    EXPECT_EQ(info.YourRating, 0);
    EXPECT_EQ(info.RatingCount, 0);
    EXPECT_TRUE(catalog.Ratings(5).empty());

    EXPECT_EQ(test::CatalogErrorText([&] { catalog.Rate(5, 9, ""); }), "Код возврата: -2");
    EXPECT_EQ(test::CatalogErrorText([&] { catalog.Rate(77, 3, ""); }), "Код возврата: -1");
}

// Anna rated script 3 and hid script 4 with -1; script 6 is Carl's and not public. Index 0 lists
// only the hidden script 4, index 1 lists every visible script, and script 6 appears under no
// filter. Each request must send fltid equal to the index minus one.
TEST(ScriptCatalog, FiltersSendTheirIdAndListWhatTheySay) {
    TTempDir dir;
    TCatalogServer server(dir.Path(), R"({"scripts": [
        {"id": 1, "title": "a", "mail": "anna@example.org", "hwdid": "A1", "publics": 1},
        {"id": 2, "title": "b", "mail": "anna@example.org", "hwdid": "A1", "publics": 0},
        {"id": 3, "title": "c", "mail": "carl@example.org", "hwdid": "C1", "created": "2001-01-01 10:00:00"},
        {"id": 4, "title": "d", "mail": "carl@example.org", "hwdid": "C1"},
        {"id": 6, "title": "e", "mail": "carl@example.org", "hwdid": "C1", "publics": 0}],
      "ratings": [{"scr_id": 3, "mail": "anna@example.org", "hwdid": "A1", "rate": 3},
                  {"scr_id": 4, "mail": "anna@example.org", "hwdid": "A1", "rate": -1}]})");
    const TCatalogClient anna = CatalogClientFor(server, "Анна", "anna@example.org", "A1");
    const TScriptCatalog catalog(anna);
    const std::vector<std::vector<int32_t>> expected = {
        {4}, {1, 2, 3, 4}, {1, 2, 3}, {1, 2}, {1, 3}, {3}, {1, 2}, {1, 2},
    };
    // The table needs one row per filter name, so adding a filter without updating it fails here.
    ASSERT_EQ(ScriptCatalogFilterNames().size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        std::vector<int32_t> ids;
        for (const TScriptInfo& info : catalog.List(static_cast<int>(index))) ids.push_back(info.Id);
        EXPECT_EQ(ids, expected[index]) << ScriptCatalogFilterNames()[index];
        const std::string body = LoggedBodies(server, "/scripts/scr_getlist.php").back();
        EXPECT_EQ(body.substr(0, body.find('&')), "fltid=" + std::to_string(static_cast<int>(index) - 1));
    }
}

// Mail matches whatever its case, so ANNA@ on script 2 is still Mine. The seed stores the
// application id in lower case, so matching is case-insensitive too. A universal script is usable
// despite a foreign guid. Editable follows UsableHere in all three cases.
TEST(ScriptCatalog, UsableHereByApplicationIdOrUniversal) {
    TTempDir dir;
    std::string appId = CatalogAppId;
    std::transform(appId.begin(), appId.end(), appId.begin(), [](char c) { return std::tolower(c); });
    TCatalogServer server(dir.Path(), R"({"scripts": [
        {"id": 1, "title": "own app", "mail": "anna@example.org", "app_guid": ")" +
                                          appId + R"("},
        {"id": 2, "title": "other app", "mail": "ANNA@example.org", "app_guid": "{00000000-0000}"},
        {"id": 3, "title": "universal", "mail": "anna@example.org", "uniapps": 1, "app_guid": "{0}"}]})");
    const TCatalogClient anna = CatalogClientFor(server, "Анна", "anna@example.org", "A1");
    const std::vector<TScriptInfo> list = TScriptCatalog(anna).List(AllWithHidden);
    ASSERT_EQ(list.size(), 3u);
    const bool usable[] = {true, false, true};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_TRUE(list[i].Mine) << list[i].Title;
        EXPECT_EQ(list[i].UsableHere, usable[i]) << list[i].Title;
        EXPECT_EQ(list[i].Editable, usable[i]) << list[i].Title;
    }
}

// A title is free unless another script holds it; passing the holder's own id frees it. The check
// request sends the escaped title, so ? arrives as \?.
TEST(ScriptCatalog, TitleCheck) {
    TTempDir dir;
    TCatalogServer server(dir.Path(),
                          R"({"scripts": [{"id": 8, "title": "Занято", "mail": "carl@example.org"}]})");
    const TCatalogClient anna = CatalogClientFor(server, "Анна", "anna@example.org", "A1");
    const TScriptCatalog catalog(anna);
    EXPECT_FALSE(catalog.TitleIsFree(-1, "Занято"));
    EXPECT_TRUE(catalog.TitleIsFree(8, "Занято"));  // its own title when replacing
    EXPECT_TRUE(catalog.TitleIsFree(-1, "Свободно?"));
    EXPECT_EQ(LoggedBodies(server, "/scripts/scr_chktitle.php").back(),
              "scr_id=-1&scr_title=" + UrlEncode("Свободно\\?"));
}

// Each server fault makes GetText throw ECatalogError, and the Base64 failure names the script
// element. An unknown id gives the service's not-found text, while an intact script still reads.
TEST(ScriptCatalog, BrokenRepliesAreClearErrors) {
    TTempDir dir;
    TCatalogServer server(dir.Path(), R"({"scripts": [
        {"id": 1, "title": "t", "script": "NUMS 1", "fault": "truncated"},
        {"id": 2, "title": "t", "script": "NUMS 1", "fault": "no_end_tag"},
        {"id": 3, "title": "t", "script": "NUMS 1", "fault": "bad_base64"},
        {"id": 4, "title": "t", "script": "NUMS 1", "fault": "bad_utf8"},
        {"id": 5, "title": "t", "script": "NUMS 1"}]})");
    const TCatalogClient anna = CatalogClientFor(server, "Анна", "anna@example.org", "A1");
    const TScriptCatalog catalog(anna);
    for (int32_t id : {1, 2, 3, 4}) EXPECT_THROW(catalog.GetText(id), ECatalogError) << id;
    EXPECT_NE(test::CatalogErrorText([&] { catalog.GetText(3); }).find("script"), std::string::npos);
    EXPECT_EQ(test::CatalogErrorText([&] { catalog.GetText(99); }), "Сценарий не найден");
    EXPECT_EQ(catalog.GetText(5), "NUMS 1");
}

// One faulty row fails the whole List call rather than being skipped. Each fault gets a fresh
// directory and server so the cases stay apart.
TEST(ScriptCatalog, ABrokenListRowFailsTheList) {
    for (const char* fault : {"truncated", "bad_base64", "no_end_tag"}) {
        TTempDir dir;
        TCatalogServer server(dir.Path(), std::string(R"({"scripts": [{"id": 1, "title": "t"},
            {"id": 2, "title": "u", "list_fault": ")") +
                                              fault + R"("}]})");
        const TCatalogClient anna = CatalogClientFor(server, "Анна", "a@b.c", "A1");
        EXPECT_THROW(TScriptCatalog(anna).List(AllWithHidden), ECatalogError) << fault;
    }
}

}  // namespace
}  // namespace quintela
