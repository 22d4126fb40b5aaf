/*
 * Runs the catalog command-line commands against a local HTTPS catalog service that each test
 * starts from Seed, with its own certificate authority. Catalog appends the host, CA file, user
 * name and mail to every call, so every call is made as the same user. One test takes a scenario
 * through publish, list, get, rate and delete. Another checks that refusals from the service print
 * their message text and exit 1, while bad arguments exit 2. The last lists systems, downloads
 * one, and rejects a download whose combination count does not match.
 */
#include <gtest/gtest.h>

#include "catalog_server_fixture.h"
#include "cli_fixture.h"
#include "core/text_encoding.h"
#include "systems/local_systems.h"

namespace quintela::cli::cli_test {
namespace {

// One scenario by another author, id 3, and two systems; system 13 declares 4 combinations but
// lists 3.
const char* const Seed = R"({"scripts": [
    {"id": 3, "title": "Чужой сценарий", "descr": "строка\nвторая", "author": "Карл", "mail": "carl@example.org",
     "hwdid": "C1", "script": "NUMS 1\nSUM 2", "created": "2001-09-09 01:46:40", "app_guid": "x"}],
  "systems": [
    {"id": 12, "nums": 8, "olap": 3, "csize": 3, "title": "Восемь", "author": "Карл", "mail": "carl@example.org",
     "created": "2023-05-06 07:08:09", "clist": "1 2 3 4 5\n2 3 4 5 6\n4 5 6 7 8\n"},
    {"id": 13, "nums": 8, "olap": 3, "csize": 4, "title": "short", "clist": "1 2 3 4 5\n2 3 4 5 6\n4 5 6 7 8"}]})";

class CliCatalogTest : public TCliTest {
  protected:
    // Made fresh for each test in a subfolder of the fixture's folder and ended with the test.
    quintela::test::TCatalogServer Server{Dir / "server", Seed};

    // catalog ACTION args... as the user Анна on this folder's machine.
    TRun Catalog(std::vector<std::string> args) {
        // The action goes right after "catalog", and the connection options after the caller's
        // arguments.
        args.insert(args.begin(), "catalog");
        for (const std::string& more : {std::string("--host"), Server.Url(), std::string("--ca-file"),
                                        Server.CaFile().string(), std::string("--name"), std::string("Анна"),
                                        std::string("--mail"), std::string("anna@example.org")})
            args.push_back(more);
        return Run(args);
    }

    std::vector<std::vector<std::string>> Rows(const std::string& out) {
        std::vector<std::vector<std::string>> rows;
        // One row per output line, split at tabs; row 0 is the header.
        for (const std::string& line : SplitLines(out)) rows.push_back(SplitTabs(line));
        return rows;
    }
};

TEST_F(CliCatalogTest, PublishListGetRateAndDelete) {
    // The script is written in CP1251 with CRLF line ends; get later returns it as UTF-8 with LF.
    quintela::test::WriteFileBytes(Dir / "mine.lsc", Utf8ToCp1251("NUMS 1 2 3\r\nСумма\r\n"));
    const TRun published =
        Catalog({"publish", (Dir / "mine.lsc").string(), "--title", "Мой", "--descr", "О нём"});
    ASSERT_EQ(published.Code, 0) << published.Err;
    // publish prints only the new id.
    const std::string id = Trim(published.Out);
    ASSERT_FALSE(id.empty());

    // Filter 3: only mine.
    const TRun mine = Catalog({"scenarios", "--filter", "3"});
    ASSERT_EQ(mine.Code, 0) << mine.Err;
    const auto rows = Rows(mine.Out);
    // Filter 3 shows the header and the one scenario just published, not the seeded one.
    ASSERT_EQ(rows.size(), 2u) << mine.Out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Id", "Тип", "Название", "Автор", "Программа", "Версия",
                                                 "Язык", "Создан", "Рейтинг", "Оценок", "Ваша оценка",
                                                 "Загрузок", "Последняя", "Комментарии"}));
    ASSERT_EQ(rows[1].size(), rows[0].size());
    EXPECT_EQ(rows[1][0], id);
    EXPECT_EQ(rows[1][1], "Мой");
    // Columns 1 and 2 both hold the title.
    EXPECT_EQ(rows[1][2], "Мой");
    EXPECT_EQ(rows[1][3], "Анна");
    // The last column holds the description.
    EXPECT_EQ(rows[1][13], "О нём");

    const TRun text = Catalog({"get", id});
    ASSERT_EQ(text.Code, 0) << text.Err;
    EXPECT_EQ(text.Out, "NUMS 1 2 3\nСумма\n");
    // --into writes the seeded script with CRLF line ends and prints the line count instead of the
    // text.
    const TRun into = Catalog({"get", "3", "--into", (Dir / "got.lsc").string()});
    ASSERT_EQ(into.Code, 0) << into.Err;
    EXPECT_EQ(into.Out, "Строк: 2\n");
    EXPECT_EQ(quintela::test::ReadFileBytes(Dir / "got.lsc"), "NUMS 1\r\nSUM 2\r\n");

    ASSERT_EQ(Catalog({"rate", "3", "5", "--comment", "Отлично?"}).Code, 0);
    const TRun ratings = Catalog({"ratings", "3"});
    ASSERT_EQ(ratings.Code, 0) << ratings.Err;
    const auto rated = Rows(ratings.Out);
    ASSERT_EQ(rated.size(), 2u) << ratings.Out;
    EXPECT_EQ(rated[1][0], "Анна");
    EXPECT_EQ(rated[1][1], "5");
    EXPECT_EQ(rated[1][5], "Отлично?");
    // After rating -1, the "Ваша оценка" column of scenario 3 reads "Скрытый" under filter 0.
    ASSERT_EQ(Catalog({"rate", "3", "-1"}).Code, 0);
    const auto shown = Rows(Catalog({"scenarios", "--filter", "0"}).Out);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1][0], "3");
    EXPECT_EQ(shown[1][10], "Скрытый");

    // The machine identifier made by the first run is kept, so a later run is still the author.
    ASSERT_EQ(Catalog({"delete", id}).Code, 0);
    // After the delete only the header is left.
    EXPECT_EQ(Rows(Catalog({"scenarios", "--filter", "3"}).Out).size(), 1u);
}

TEST_F(CliCatalogTest, RefusalsPrintTheWindowTextAndFail) {
    // A scenario by another author cannot be deleted: exit 1 with the service's message on
    // standard error.
    const TRun foreign = Catalog({"delete", "3"});
    EXPECT_EQ(foreign.Code, 1);
    EXPECT_EQ(foreign.Err,
              "Ошибка удаления online-сценария из базы данных!\n\nИзменять и удалять сценарий может только "
              "его автор\n");

    quintela::test::WriteFileBytes(Dir / "mine.lsc", "NUMS 1\r\n");
    // A title equal to an existing one except for letter case is refused.
    const TRun taken = Catalog({"publish", (Dir / "mine.lsc").string(), "--title", "чужой СЦЕНАРИЙ"});
    EXPECT_EQ(taken.Code, 1);
    EXPECT_EQ(taken.Err, "Сценарий с таким названием уже существует!\nВыберите другое название.\n");
    // A title of spaces only counts as no title.
    const TRun untitled = Catalog({"publish", (Dir / "mine.lsc").string(), "--title", "  "});
    EXPECT_EQ(untitled.Code, 1);
    EXPECT_EQ(untitled.Err, "Название сценария должно быть указано обязательно!\n");

    // A rating of 7 and filter 8 are rejected as bad arguments, exit 2, not by the service.
    EXPECT_EQ(Catalog({"rate", "3", "7"}).Code, 2);
    EXPECT_EQ(Catalog({"scenarios", "--filter", "8"}).Code, 2);
    // An unknown id is a refusal, exit 1.
    const TRun missing = Catalog({"get", "99"});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_EQ(missing.Err, "Ошибка загрузки online-сценария!\n\nСценарий не найден\n");
}

TEST_F(CliCatalogTest, SystemsAreListedAndDownloaded) {
    const TRun list = Catalog({"systems"});
    ASSERT_EQ(list.Code, 0) << list.Err;
    auto rows = Rows(list.Out);
    ASSERT_EQ(rows.size(), 3u) << list.Out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Id", "Название", "Автор", "Числа", "Блок", "Комбинаций",
                                                 "Дата создания", "Статус", "Загрузок", "Последняя",
                                                 "Комментарии", "Ссылка"}));
    EXPECT_EQ(rows[1][0], "12");
    // The number count shows with two digits, and the status is empty before any download.
    EXPECT_EQ(rows[1][3], "08");
    EXPECT_EQ(rows[1][7], "");

    const TRun got = Catalog({"system-get", "12"});
    ASSERT_EQ(got.Code, 0) << got.Err;
    // Prints the file name and the number of combinations saved.
    EXPECT_EQ(got.Out, "5-08-3_0012.dat\t3\n");
    const auto file = Dir / "Systems" / "5-08-3_0012.dat";
    // Numbers are saved zero-padded, with CRLF line ends.
    EXPECT_EQ(quintela::test::ReadFileBytes(file), "01 02 03 04 05\r\n02 03 04 05 06\r\n04 05 06 07 08\r\n");
    EXPECT_EQ(FileTimeSeconds(std::filesystem::last_write_time(file)), 1683356889);
    // The list now marks system 12 as downloaded.
    EXPECT_EQ(Rows(Catalog({"systems"}).Out)[1][7], "Загружена");

    const TRun shortList = Catalog({"system-get", "13"});
    EXPECT_EQ(shortList.Code, 1);
    EXPECT_EQ(
        shortList.Err,
        "Ошибка загрузки системы #13!\n\nКоличество скачанных комбинаций ( 3 ) отличается от ожидаемого "
        "значения ( 4 )\n");
    // The failed download leaves no file, so only system 12's file is found.
    EXPECT_EQ(ListLocalSystems(Dir / "Systems").size(), 1u);
}

}  // namespace
}  // namespace quintela::cli::cli_test
