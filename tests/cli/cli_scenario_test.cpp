#include <gtest/gtest.h>

#include <sstream>

#include "cli_fixture.h"
#include "test_support.h"

namespace quintela::cli {
namespace {

using cli_test::TCliTest;
using cli_test::TRun;

class CliScenarioTest : public TCliTest {
  protected:
    // A scenario file as the program writes it (Windows-1251 bytes are plain ASCII here).
    std::string WriteScenario(const std::string& bytes) {
        test::WriteFileBytes(Dir / "test.lsc", bytes);
        return (Dir / "test.lsc").string();
    }
};

TEST_F(CliScenarioTest, ShowPrintsTheNineColumns) {
    const std::string file = WriteScenario(
        "EXCL:3#ALL#CLR#NEX| |TSD#nums:10#LMV:3| | | | | |\xcf\xe5\xf0\xe2\xe0\xff\r\n"
        "\r\n"
        "FULL:0#RAND|BMF2#pos2:5,10#WDV:1,2#ST:3#1.5:0.5:2:1:0|TSD1#NOPE:5#LNO:#SF:1| | | | | |");
    const TRun run = Run({"scenario", "show", file});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(
        run.Out,
        "Комментарии\tОпции\tФильтр 1\tФильтр 2\tФильтр 3\tФильтр 4\tФильтр 5\tФильтр 6\tФильтр 7\n"
        "Первая\tИсключить 3 тиражей; Все; Удалить ставки; Только новые ставки\t\tTSD1#NUMS:10#LMV:3#SF:0"
        "\t\t\t\t\t\n"
        "\t\t\t\t\t\t\t\t\n"
        "\tИсходный список; Случайно; Все создаваемые ставки\tBMF2#POS2:5,10#WDV:1,2#ST:3#1.5:0.5:2:1:0"
        "\tTSD1#NOPE:5#LNO:#SF:1\t\t\t\t\t\n");
}

TEST_F(CliScenarioTest, VariantsInEnumerationOrderAndPerLineErrors) {
    const std::string file = WriteScenario(
        "FULL:0#RAND|TSD1#NUMS:10,20#LMV:1-3;1#SF:1| | | |TSD1#POS3:15#LNO:#SF:1| | |six\r\n"
        "\r\n"
        "FULL:0#ALL| | | | | | | |\r\n"
        "FULL:0#RAND|TSD1#NUMS:10#LNO:#SF:1|TSD1#XYZ:10#LNO:#SF:1| | | | | |\r\n"
        "FULL:0#RAND|TSD1#NUMS:1-10#LNO:#SF:1| | | | | | |\r\n");
    const TRun run = Run({"scenario", "variants", file});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(
        run.Out,
        "1\t6\n"
        "\t1\tTSD#NUMS:10#LMV:1#SF:1 + TSD#POS3:15#LNO:#SF:1\n"
        "\t2\tTSD#NUMS:10#LMV:2#SF:1 + TSD#POS3:15#LNO:#SF:1\n"
        "\t3\tTSD#NUMS:10#LMV:3#SF:1 + TSD#POS3:15#LNO:#SF:1\n"
        "\t4\tTSD#NUMS:20#LMV:1#SF:1 + TSD#POS3:15#LNO:#SF:1\n"
        "\t5\tTSD#NUMS:20#LMV:2#SF:1 + TSD#POS3:15#LNO:#SF:1\n"
        "\t6\tTSD#NUMS:20#LMV:3#SF:1 + TSD#POS3:15#LNO:#SF:1\n"
        "3\t0\n"
        "4\tМетод расчета статистики \"XYZ\" на найден! Возможно, Вы отключили данных метод расчета либо "
        "использовали сценарий от другой модификации программы.\n"
        "5\tНекорректное описание фильтра: TSD1#NUMS:1-10#LNO:#SF:1!\n");
}

TEST_F(CliScenarioTest, WrongCallsAndUnreadableFiles) {
    EXPECT_EQ(Run({"scenario"}).Code, 2);
    EXPECT_EQ(Run({"scenario", "list", "x.lsc"}).Code, 2);
    const std::string missing = (Dir / "missing.lsc").string();
    const TRun run = Run({"scenario", "show", missing});
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err.rfind("Ошибка чтения файла \"" + missing + "\"!\n\n", 0), 0u) << run.Err;
}

}  // namespace
}  // namespace quintela::cli
