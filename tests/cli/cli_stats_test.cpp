#include <gtest/gtest.h>

#include <sstream>

#include "cli_fixture.h"
#include "core/text_encoding.h"
#include "test_support.h"

namespace quintela::cli {
namespace {

using cli_test::TCliTest;
using cli_test::TRun;

const std::string Header =
    "Значение\tКоличество\tКол-во в %\tНорма\tОтклонение\tОткл-ие в %\tГлубина\tГлубина в %\tВес\tПосл. "
    "тираж\tПериод min\tПериод\tПериод max\tОжд. ПРД\tОжд. СТФ\tОжд. КРН\tФакт\t+/- ПРД\t+/- СТФ\t+/- КРН\n";

class CliStatsTest : public TCliTest {
  protected:
    void SetUp() override { ImportThreeDraws(); }
};

TEST_F(CliStatsTest, EvenCountsOverTheWholeArchive) {
    const TRun run = Run({"stats", "EVEN", "--len", "3"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::string dashes = "\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-";
    EXPECT_EQ(run.Out, Header +                                 //
                           "1:4\t0\t0,00000" + dashes + "\n" +  //
                           "3:2\t0\t0,00000" + dashes + "\n" +  //
                           "5:0\t0\t0,00000" + dashes + "\n" +  //
                           "0:5\t1\t33,33333\t-\t-\t-\t3\t100,00\t3,00\t1\t-\t-\t-\t-\t2\t3\t-\t-\t-\t-\n"
                           "2:3\t1\t33,33333\t-\t-\t-\t1\t33,33\t1,00\t3\t-\t-\t-\t-\t6\t6\t-\t-\t-\t-\n"
                           "4:1\t1\t33,33333\t-\t-\t-\t2\t66,67\t2,00\t2\t-\t-\t-\t-\t4\t4\t-\t-\t-\t-\n");
}

TEST_F(CliStatsTest, HiddenDrawGivesTheActualColumnInSortedOrder) {
    const TRun run = Run({"stats", "pos1", "--offset", "1", "--len", "2", "--sorted"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::vector<std::string> lines = SplitLines(run.Out);
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[1].substr(0, 4), "3\t0\t");  // unseen values first, by value as a number
    EXPECT_EQ(lines[48].substr(0, 5), "50\t0\t");
    EXPECT_EQ(lines[49], "1\t1\t50,00000\t-\t-\t-\t2\t100,00\t2,00\t1\t-\t-\t-\t-\t2\t3\t-\t-\t-\t-");
    EXPECT_EQ(lines[50], "2\t1\t50,00000\t-\t-\t-\t1\t50,00\t1,00\t2\t-\t-\t-\t-\t4\t4\t3\t-\t+1\t+1");

    // In drawn order the hidden draw starts with 13, so the value 2 has no later draw.
    const TRun drawn = Run({"stats", "POS1", "--offset", "1", "--len", "2"});
    EXPECT_EQ(SplitLines(drawn.Out)[50],
              "2\t1\t50,00000\t-\t-\t-\t1\t50,00\t1,00\t2\t-\t-\t-\t-\t4\t4\t-\t-\t-\t-");
}

TEST_F(CliStatsTest, WrongCalls) {
    EXPECT_EQ(Run({"stats"}).Code, 2);
    EXPECT_EQ(Run({"stats", "NOPE"}).Code, 2);
    EXPECT_EQ(Run({"stats", "NUMS", "--len", "0"}).Code, 2);
    EXPECT_EQ(Run({"stats", "NUMS", "--offset", "-1"}).Code, 2);
    EXPECT_EQ(Run({"stats", "NUMS", "extra"}).Code, 2);
}

TEST_F(CliStatsTest, MethodsListsTheRegistryInOrder) {
    const TRun run = Run({"methods"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::vector<std::string> lines = SplitLines(run.Out);
    const std::vector<std::string> numberFamily = {
        "NUMS\tnum\tN\t{ num } Числа тиража [ N ]",
        "DIGS\tnum\tN\t{ num } Цифры тиража [ N ]",
        "EVEN\tnum\tNG\t{ num } Количество четных чисел в тираже (Ч:Н) [ NG ]",
        "EVNV\tnum\tSN\t{ num } Четные и нечетные числа в тираже (Чн..нЧ) [ SN ]",
        "SMAL\tnum\tNG\t{ num } Количество чисел из первой половины диапазона (1П:2П) [ NG ]",
        "SMLV\tnum\tSN\t{ num } Числа из первой половины диапазона (12..12) [ SN ]",
        "PRIM\tnum\tNG\t{ num } Количество простых чисел (П:С) [ NG ]",
        "PRMV\tnum\tSN\t{ num } Простые и составные числа (ПС..СП) [ SN ]",
        "POS1\tnum\tSNG\t{ num } Число в 1 позиции тиража [ SNG ]",
        "POS2\tnum\tSNG\t{ num } Число в 2 позиции тиража [ SNG ]",
        "POS3\tnum\tSNG\t{ num } Число в 3 позиции тиража [ SNG ]",
        "POS4\tnum\tSNG\t{ num } Число в 4 позиции тиража [ SNG ]",
        "POS5\tnum\tSNG\t{ num } Число в 5 позиции тиража [ SNG ]",
        "POE1\tnum\tG\t{ num } Extra (Bonus, Star...) - число (!без фильтра!) [ G ]",
        "POE2\tnum\tG\t{ num } Extra (Bonus, Star...) - число (!без фильтра!) [ G ]",
    };
    // Every line starts with its position; the number family's lines keep registry order
    // (other families' lines come between them).
    std::vector<std::string> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string prefix = std::to_string(i) + "\t";
        ASSERT_EQ(lines[i].rfind(prefix, 0), 0u) << lines[i];
        const std::string rest = lines[i].substr(prefix.size());
        if (std::find(numberFamily.begin(), numberFamily.end(), rest) != numberFamily.end())
            found.push_back(rest);
    }
    EXPECT_EQ(found, numberFamily);
}

// The sequence, repeat, combination-value and characteristic-number members, in registry
// order; the ascending combination values are never offered.
TEST_F(CliStatsTest, MethodsListTheSecondFamiliesInOrder) {
    const TRun run = Run({"methods"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::vector<std::string> expected = {
        "SEQL",   "SEQS",   "LENS",   "RPV2",   "RPV3",  "PRL2",  "PRV2O1", "PRV2O2", "PRV2O3", "PRV+1",
        "PRV-1",  "PRV+2",  "PRV-2",  "RPC2",   "RPC3",  "PRB2",  "RPO1",   "PRC2O2", "PRC2O3", "PRC+1",
        "PRC-1",  "PRC+2",  "PRC-2",  "KNM2",   "KNM3",  "KNM4",  "KNS2",   "KNS3",   "KNS4",   "KNP21",
        "KNP22",  "KNP23",  "KNP24",  "KNP31",  "KNP32", "KNP33", "KNP41",  "KNP42",  "VRN1",   "VRN2",
        "VRN3"};
    std::vector<std::string> found;
    for (const std::string& line : SplitLines(run.Out)) {
        const size_t from = line.find('\t') + 1;
        const std::string code = line.substr(from, line.find('\t', from) - from);
        if (std::find(expected.begin(), expected.end(), code) != expected.end() || code.rfind("KNO", 0) == 0)
            found.push_back(code);
    }
    EXPECT_EQ(found, expected);
    EXPECT_NE(run.Out.find("\tPRV+1\trep\tD\t"), std::string::npos);
    EXPECT_NE(run.Out.find("\tKNP33\tnum\tS\t{ num } Сочетания из 3-х чисел тиража начиная с 3 позиции [ S ]\n"),
              std::string::npos);
}

// The whole registry under the default settings: 219 entries of the 140 classes offered; the
// shredding entries show their formulas, also after the settings file changes them.
TEST_F(CliStatsTest, MethodsListEveryEntryWithTheShreddingFormulas) {
    const TRun run = Run({"methods"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(SplitLines(run.Out).size(), 219u);
    EXPECT_NE(run.Out.find("218\tSHR3\tshr\tSNG\t{ shr } Метод шинковки 3: (n1+n2)/(n3+n4+n5) [ SNG ]\n"),
              std::string::npos);
    test::WriteFileBytes(Dir / "Quintela_5r50.ini", "[SHREDDING]\r\nFormula1=n1*N2/(p1+1)\r\n");
    const TRun changed = Run({"methods"});
    ASSERT_EQ(changed.Code, 0) << changed.Err;
    EXPECT_NE(changed.Out.find("\tSHR1\tshr\tSNG\t{ shr } Метод шинковки 1: n1*N2/(p1+1) [ SNG ]\n"),
              std::string::npos);
}

// The indexed channel, column and row methods follow the settings file of the folder.
TEST_F(CliStatsTest, MethodsFollowTheMatrixAndChannelSettings) {
    auto indexed = [](const std::string& out) {
        std::vector<std::string> codes;
        for (const std::string& line : SplitLines(out)) {
            const std::string code = line.substr(line.find('\t') + 1, line.find('\t', line.find('\t') + 1) - line.find('\t') - 1);
            for (const char* prefix : {"CHN", "COL", "ROW"})
                if (code.rfind(prefix, 0) == 0 && std::isdigit(static_cast<unsigned char>(code.back()))) codes.push_back(code);
        }
        return codes;
    };
    const TRun defaults = Run({"methods"});
    ASSERT_EQ(defaults.Code, 0) << defaults.Err;
    EXPECT_EQ(indexed(defaults.Out),
              (std::vector<std::string>{"CHN1", "CHN2", "CHN3", "CHN4", "CHN5", "CHN6", "CHN7", "CHN8", "CHN9", "CHN10",
                                        "COL1", "COL2", "COL3", "COL4", "COL5", "ROW1", "ROW2", "ROW3", "ROW4", "ROW5",
                                        "ROW6", "ROW7", "ROW8", "ROW9", "ROW10"}));
    EXPECT_NE(defaults.Out.find("\tCHNV\tgrp\tN\t{ grp } Количество чисел в канале [ N ]\n"), std::string::npos);
    EXPECT_NE(defaults.Out.find("\tKCM2\tgrp\tS\t{ grp } Сочетания из 2 каналов по всем числам тиража [ S ]\n"),
              std::string::npos);
    EXPECT_NE(defaults.Out.find("\tCOL3\tmtx\tNG\t{ mtx } Количество чисел в 3 столбце матрицы [ NG ]\n"),
              std::string::npos);

    test::WriteFileBytes(Dir / "Quintela_5r50.ini", "[GLOBAL]\r\nMatrixCols=7\r\nChannelSize=7\r\n");
    const TRun seven = Run({"methods"});
    ASSERT_EQ(seven.Code, 0) << seven.Err;
    EXPECT_EQ(indexed(seven.Out),
              (std::vector<std::string>{"CHN1", "CHN2", "CHN3", "CHN4", "CHN5", "CHN6", "CHN7", "CHN8", "COL1", "COL2",
                                        "COL3", "COL4", "COL5", "COL6", "COL7", "ROW1", "ROW2", "ROW3", "ROW4", "ROW5",
                                        "ROW6", "ROW7", "ROW8"}));
}

TEST_F(CliStatsTest, MethodsFollowTheFoldersNamesFile) {
    test::WriteFileBytes(Dir / "Quintela_5r50.flt",
                         "[FILTERS]\r\nShowGroupName=0\r\nShowMethodFlags=0\r\n[STRINGS_RUS]\r\nDIGS=" +
                             Utf8ToCp1251("Цифры") + "\r\n");
    const TRun run = Run({"methods"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_NE(run.Out.find("1\tDIGS\tnum\tN\tЦифры\n"), std::string::npos) << run.Out;
}

}  // namespace
}  // namespace quintela::cli
