#include "app/shredding_apply.h"

#include <gtest/gtest.h>

#include <map>

#include "norms_fixture.h"
#include "settings/ini_file.h"
#include "stats/norm_masks.h"

namespace quintela::test {
namespace {

TEST(ShreddingSettingsCheck, TheFirstFormulaThatDoesNotParseIsNamedWithTheParsersMessage) {
    TShreddingSettings settings;
    EXPECT_FALSE(CheckShreddingSettings(settings));
    settings.Formulas[1].Formula = "n1/(n2+";
    settings.Formulas[2].Formula = "(n1";
    const auto error = CheckShreddingSettings(settings);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Formula, 2);
    EXPECT_EQ(
        error->Message,
        "Ошибка в формуле 2!\r\rПозиция 8: формула обрывается: ожидается число, переменная, функция или «(»");
}

TEST_F(NormsTest, AppliedShreddingSettingsAreSavedShownAndGiveTheirNormFilesAnew) {
    Engine.StatsView().SetPrefetchsEnabled(true);
    TStatList& stats = Engine.Stats();
    stats.SetMethodName(Entry("EVEN"), "Мои чётные");
    PlaceOldFilesExcept({});

    TShreddingSettings settings = Engine.Settings().Shredding();
    settings.Formulas[0] = {"n1/n2", 3};
    EXPECT_EQ(ApplyShreddingSettings(Engine, settings), NormMaskShredding);

    TIniFile ini(Engine.Settings().Path());
    ini.Load();
    EXPECT_EQ(ReadShreddingSettings(ini), settings);
    EXPECT_EQ(stats.DisplayName(Entry("SHR1"), false), "{ shr } Метод шинковки 1: n1/n2");
    EXPECT_EQ(stats.MethodName(Entry("EVEN")), "Мои чётные");
    // The group's files, and no other.
    EXPECT_EQ(RebuiltCodes(), (std::set<std::string>{"SHR1", "SHR2", "SHR3"}));

    // Ascending combinations have n1 < n2, so the value is n1 * 1000 / n2 in whole numbers.
    std::map<uint32_t, int32_t> expected;
    for (int n1 = 1; n1 <= 46; ++n1)
        for (int n2 = n1 + 1; n2 <= 47; ++n2) {
            const int rest = 50 - n2;  // n3 < n4 < n5 from the numbers above n2
            expected[static_cast<uint32_t>(n1 * 1000 / n2)] += rest * (rest - 1) * (rest - 2) / 6;
        }
    std::map<uint32_t, int32_t> counts;
    for (const TNormRecord& record : Norms().ReadNormFile(Entry("SHR1")).Records) {
        EXPECT_EQ(record.Key.Half2(), 0u);
        counts[record.Key.Half1()] = record.Count;
    }
    EXPECT_EQ(counts, expected);

    // The same settings again: nothing to build but what is missing.
    PlaceOldFilesExcept({"SHR2"});
    EXPECT_EQ(ApplyShreddingSettings(Engine, settings), NormMaskNone);
    EXPECT_EQ(RebuiltCodes(), (std::set<std::string>{"SHR2"}));
    EXPECT_TRUE(Port.Errors.empty());
}

}  // namespace
}  // namespace quintela::test
