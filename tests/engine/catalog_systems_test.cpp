/*
 * End-to-end tests of TSystemCatalog and of downloading systems into a local folder, run against
 * the test catalog server seeded from Seed. List results are looked up by id. DownloadSystem
 * writes a data file named from the system's sizes and id, with its write time set to the
 * catalog's created time; SystemIsLoaded and SystemFileIsCurrent inspect that file. Bad downloads
 * must throw ECatalogError and leave the folder without systems. Put, change and delete are
 * checked through the parsed list and the logged form bodies.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/catalog_reply.h"
#include "catalog/system_catalog.h"
#include "catalog_fixture.h"
#include "net/http_client.h"
#include "systems/local_systems.h"
#include "test_support.h"

namespace quintela {
namespace {

using test::CatalogClientFor;
using test::FieldNames;
using test::LoggedBodies;
using test::TCatalogServer;
using test::TTempDir;

// System 12 is valid. Systems 13 to 17 break a rule in their combination lists, 18 to 20 carry
// server faults, and 21 to 23 have sizes out of range. Line ends mix CRLF and LF.
const char* const Seed = R"({"systems": [
    {"id": 12, "nums": 8, "olap": 3, "csize": 3, "title": "Восемь чисел", "descr": "Для \"тестов\"",
     "author": "Карл", "mail": "carl@example.org", "hwdid": "C1", "url": "https://example.org/s?a=1&b=2",
     "created": "2023-05-06 07:08:09", "clist": "1 2 3 4 5\r\n2 3 4 5 6\r\n4 5 6 7 8\r\n"},
    {"id": 13, "nums": 8, "olap": 3, "csize": 4, "title": "short", "created": "2023-05-06 07:08:09",
     "clist": "1 2 3 4 5\n2 3 4 5 6\n4 5 6 7 8"},
    {"id": 14, "nums": 8, "olap": 3, "csize": 2, "title": "out of range", "clist": "1 2 3 4 5\n1 2 3 4 9"},
    {"id": 15, "nums": 8, "olap": 3, "csize": 2, "title": "repeats", "clist": "1 2 3 4 5\n1 1 2 3 4"},
    {"id": 16, "nums": 8, "olap": 3, "csize": 2, "title": "four", "clist": "1 2 3 4 5\n1 2 3 4"},
    {"id": 17, "nums": 8, "olap": 3, "csize": 3, "title": "blank inside", "clist": "1 2 3 4 5\n\n1 2 3 4 6"},
    {"id": 18, "nums": 8, "olap": 3, "csize": 1, "title": "broken", "clist": "1 2 3 4 5", "fault": "bad_base64"},
    {"id": 19, "nums": 8, "olap": 3, "csize": 1, "title": "cut", "clist": "1 2 3 4 5", "fault": "truncated"},
    {"id": 20, "nums": 8, "olap": 3, "csize": 1, "title": "no end", "clist": "1 2 3 4 5", "fault": "no_end_tag"},
    {"id": 21, "nums": 3, "olap": 3, "csize": 1, "title": "too few numbers", "clist": "1 2 3 4 5"},
    {"id": 22, "nums": 8, "olap": 9, "csize": 1, "title": "block too big", "clist": "1 2 3 4 5"},
    {"id": 23, "nums": 60, "olap": 3, "csize": 1, "title": "too many numbers", "clist": "1 2 3 4 5"}]})";

// Returns a copy, and throws std::runtime_error when the id is absent so a missing system fails
// the test at once.
TSystemInfo ById(const std::vector<TSystemInfo>& list, int32_t id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const TSystemInfo& i) { return i.Id == id; });
    if (it == list.end()) throw std::runtime_error("no system " + std::to_string(id));
    return *it;
}

TEST(SystemCatalog, ListAndDownloadWithTheCreatedTime) {
    TTempDir dir;
    TCatalogServer server(dir / "server", Seed);
    const TCatalogClient anna = CatalogClientFor(server, "Анна", "anna@example.org", "A1");
    const TSystemCatalog catalog(anna);
    const std::vector<TSystemInfo> list = catalog.List();
    EXPECT_EQ(list.size(), 11u);  // the one over 60 numbers is not offered
    EXPECT_EQ(FieldNames(LoggedBodies(server, "/scripts/sys_getlist.php").at(0)),
              (std::vector<std::string>{"comblen", "maxnums", "appid", "appver", "hwdid", "cl_name",
                                        "cl_mail", "cl_lcid"}));
    // The first 20 characters are comblen=5& and maxnums=50, the limits sent with the list
    // request.
    EXPECT_EQ(LoggedBodies(server, "/scripts/sys_getlist.php").at(0).substr(0, 20), "comblen=5&maxnums=50");

    const TSystemInfo info = ById(list, 12);
    EXPECT_EQ(info.Numbers, 8);
    EXPECT_EQ(info.Block, 3);
    EXPECT_EQ(info.Combinations, 3);
    EXPECT_EQ(info.Title, "Восемь чисел");
    EXPECT_EQ(info.Description, "Для \"тестов\"");
    EXPECT_EQ(info.Author, "Карл");
    EXPECT_EQ(info.AuthorMail, "carl@example.org");
    EXPECT_EQ(info.Link, "https://example.org/s?a=1&b=2");
    // 2023-05-06 07:08:09 read as UTC is 1683356889.
    EXPECT_EQ(info.Created, 1683356889);

    const auto folder = dir / "Systems";
    EXPECT_FALSE(SystemIsLoaded(info, folder));
    // The name holds 5, the 8 numbers as 08, block 3, and id 12 as 0012. Each number is written
    // with two digits and each line ends with CRLF, whatever the reply used. The write time equals
    // Created, so moving Created a minute later makes the file no longer current.
    const auto path = DownloadSystem(catalog, info, folder);
    EXPECT_EQ(path, folder / "5-08-3_0012.dat");
    EXPECT_EQ(test::ReadFileBytes(path), "01 02 03 04 05\r\n02 03 04 05 06\r\n04 05 06 07 08\r\n");
    EXPECT_EQ(FileTimeSeconds(std::filesystem::last_write_time(path)), info.Created);
    EXPECT_TRUE(SystemIsLoaded(info, folder));
    EXPECT_TRUE(SystemFileIsCurrent(info, folder));
    TSystemInfo newer = info;
    newer.Created += 60;
    EXPECT_FALSE(SystemFileIsCurrent(newer, folder));
    EXPECT_EQ(LoggedBodies(server, "/scripts/sys_getdata.php").back(), "sys_id=12");
}

// Each bad system must fail with a text containing the given fragment and leave no local system
// behind. An id of -3 must also fail, leaving the folder absent or empty.
TEST(SystemCatalog, BadDownloadsAreRefusedAndWriteNothing) {
    TTempDir dir;
    TCatalogServer server(dir / "server", Seed);
    const TCatalogClient anna = CatalogClientFor(server, "Анна", "anna@example.org", "A1");
    const TSystemCatalog catalog(anna);
    const std::vector<TSystemInfo> list = catalog.List();
    const auto folder = dir / "Systems";
    struct TCase {
        int32_t Id;
        std::string Message;  // part of the error text
    };
    // System 13 lists 3 lines against csize 4. Systems 14 to 16 have a number above 8, a repeat,
    // or only four numbers. System 17 has a blank line.
    const TCase cases[] = {
        {13, "Количество скачанных комбинаций ( 3 ) отличается от ожидаемого значения ( 4 )"},
        {14, "строк"},
        {15, "строк"},
        {16, "строк"},
        {17, "Пустая строка"},
        {18, "clist"},
        {19, "нет \"</result>\""},
        {20, "нет \"</clist>\""},
        {21, "чисел 3"},
        {22, "блок 9"},
    };
    for (const TCase& c : cases) {
        const std::string text = test::CatalogErrorText([&] { DownloadSystem(catalog, ById(list, c.Id), folder); });
        EXPECT_NE(text.find(c.Message), std::string::npos) << c.Id << ": " << text;
        EXPECT_TRUE(ListLocalSystems(folder).empty()) << c.Id;
    }
    TSystemInfo outside = ById(list, 12);
    outside.Id = -3;
    EXPECT_THROW(DownloadSystem(catalog, outside, folder), ECatalogError);
    EXPECT_FALSE(std::filesystem::exists(folder) && !std::filesystem::is_empty(folder));
}

// Put with no id yet sends sys_id=-1 and gets a new positive id.
TEST(SystemCatalog, PutChangeAndDeleteOwnSystem) {
    TTempDir dir;
    TCatalogServer server(dir / "server", Seed);
    const TCatalogClient anna = CatalogClientFor(server, "Анна", "anna@example.org", "A1");
    const TSystemCatalog catalog(anna);
    TSystemData data;
    data.Numbers = 7;
    data.Block = 2;
    data.Combinations = 2;
    data.Title = "Моя система";
    data.Description = "Строка 1\nСтрока 2";
    data.Author = "Анна";
    data.AuthorMail = "anna@example.org";
    data.Link = "https://example.org/a b";
    data.ListText = "1 2 3 4 5\n3 4 5 6 7\n";
    const int32_t id = catalog.Put(data);
    ASSERT_GT(id, 0);

    const std::string body = LoggedBodies(server, "/scripts/sys_putdata.php").at(0);
    EXPECT_EQ(FieldNames(body),
              (std::vector<std::string>{"del_mode", "sys_id", "nums", "clen", "olap", "title", "descr",
                                        "csize", "clist", "url", "appid", "appver", "hwdid", "cl_name",
                                        "cl_mail", "cl_lcid"}));
    EXPECT_EQ(body.substr(0, 45), "del_mode=0&sys_id=-1&nums=7&clen=5&olap=2&tit");
    // The combination list is escaped, so its newlines travel as \n, and then Base64-encoded. The
    // link is only URL-encoded.
    EXPECT_NE(body.find("&clist=" + UrlEncode(Base64Encode("1 2 3 4 5\\n3 4 5 6 7\\n")) +
                        "&url=" + UrlEncode("https://example.org/a b") + "&"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("&descr=" + UrlEncode("Строка 1\\nСтрока 2") + "&"), std::string::npos) << body;

    TSystemInfo stored = ById(catalog.List(), id);
    EXPECT_EQ(stored.Title, data.Title);
    EXPECT_EQ(stored.Description, data.Description);
    EXPECT_EQ(catalog.GetCombinations(id), data.ListText);

    // Putting a listed system back keeps its id and replaces its title and combination list.
    stored.Title = "Новое имя";
    stored.ListText = "1 2 3 4 5\n2 3 4 5 6\n";
    EXPECT_EQ(catalog.Put(stored), id);
    EXPECT_EQ(ById(catalog.List(), id).Title, "Новое имя");
    EXPECT_EQ(catalog.GetCombinations(id), stored.ListText);

    // Another user's or another machine's request is refused with the service's text.
    const TCatalogClient bob = CatalogClientFor(server, "Боб", "bob@example.org", "B1");
    // Putting Bob's mail in the system info does not help: the service still refuses his request.
    TSystemInfo asBob = stored;
    asBob.AuthorMail = "bob@example.org";
    EXPECT_EQ(test::CatalogErrorText([&] { TSystemCatalog(bob).Delete(asBob); }),
              "Изменять и удалять систему может только её автор");
    const TCatalogClient annaElsewhere = CatalogClientFor(server, "Анна", "anna@example.org", "A2");
    EXPECT_EQ(test::CatalogErrorText([&] { TSystemCatalog(annaElsewhere).Put(stored); }),
              "Изменять и удалять систему может только её автор");

    // Delete sends del_mode=1 with an empty clist, and the system then disappears from the list.
    EXPECT_TRUE(catalog.Delete(stored));
    const std::string deleteBody = LoggedBodies(server, "/scripts/sys_putdata.php").back();
    EXPECT_EQ(deleteBody.substr(0, 11), "del_mode=1&");
    EXPECT_NE(deleteBody.find("&clist=&url="), std::string::npos) << deleteBody;
    EXPECT_THROW(ById(catalog.List(), id), std::runtime_error);
}

}  // namespace
}  // namespace quintela
