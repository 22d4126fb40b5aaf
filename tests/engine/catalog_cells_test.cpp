#include "catalog/catalog_cells.h"

#include <gtest/gtest.h>

#include "catalog_fixture.h"

namespace quintela {
namespace {

TEST(CatalogCells, ScriptRowShowsTheColumnsInOrder) {
    const test::TScopedTimeZone zone("UTC");
    TScriptInfo info;
    info.Id = 4;
    info.Title = "Название";
    info.AuthorName = "Анна";
    info.AppName = "Quintela_5r50";
    info.AppVersion = "2.1";
    info.Language = 1049;
    info.Created = 1000000000;
    info.RatingAverage = 3.6666666;
    info.RatingCount = 3;
    info.Downloads = 12;
    info.Description = "Текст";
    const std::vector<std::string> cells = ScriptCatalogCells(info);
    ASSERT_EQ(cells.size(), ScriptCatalogColumns().size());
    EXPECT_EQ(cells, (std::vector<std::string>{"Общий", "Название", "Анна", "Quintela_5r50", "2.1", "RUS",
                                               "2001-09-09 01:46:40", "3.667", "3", "", "12", "", "Текст"}));

    struct TCase {
        bool Mine, Universal;
        int32_t Your, Language;
        std::string Type, Program, YourText, LanguageText;
    };
    const TCase cases[] = {
        {true, true, -1, 1033, "Мой", "Универсальный", "Скрытый", "ENU"},
        {false, false, 5, 9999, "Общий", "Quintela_5r50", "5", ""},
        {true, false, -3, 1058, "Мой", "Quintela_5r50", "Скрытый", "UKR"},
    };
    for (const TCase& c : cases) {
        info.Mine = c.Mine;
        info.Universal = c.Universal;
        info.YourRating = c.Your;
        info.Language = c.Language;
        const std::vector<std::string> row = ScriptCatalogCells(info);
        EXPECT_EQ(row[0], c.Type);
        EXPECT_EQ(row[3], c.Program);
        EXPECT_EQ(row[9], c.YourText);
        EXPECT_EQ(row[5], c.LanguageText);
    }
}

TEST(CatalogCells, SystemRowAndImage) {
    TSystemInfo info;
    info.Id = 9;
    info.Numbers = 8;
    info.Block = 3;
    info.Combinations = 14;
    info.Title = "T";
    info.Author = "A";
    info.Downloads = 2;
    const std::vector<std::string> cells = SystemCatalogCells(info, true);
    ASSERT_EQ(cells.size(), SystemCatalogColumns().size());
    EXPECT_EQ(cells, (std::vector<std::string>{"T", "A", "08", "3", "14", "", "Загружена", "2", "", "", ""}));
    info.Id = 0;
    EXPECT_EQ(SystemCatalogCells(info, false),
              (std::vector<std::string>{"T", "A", "", "", "", "", "", "", "", "", ""}));

    struct TCase {
        int32_t Id;
        std::string Mail;
        bool Loaded;
        int Image;
    };
    const TCase cases[] = {
        {0, "me@x.org", true, -1},  {5, "ME@x.org", true, 47}, {5, "other@x.org", true, 46}, {5, "", true, 2},
        {5, "me@x.org", false, 39}, {5, "o@x.org", false, 45}, {5, "", false, 22},
    };
    for (const TCase& c : cases) {
        info.Id = c.Id;
        info.AuthorMail = c.Mail;
        EXPECT_EQ(SystemCatalogImage(info, c.Loaded, "me@x.org"), c.Image) << c.Mail << c.Loaded;
    }
}

}  // namespace
}  // namespace quintela
