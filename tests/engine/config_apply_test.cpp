/*
 * Runs ApplyConfigData for three kinds of configuration change. It checks the returned mask, which
 * norm files get rebuilt, and that method names, favourites and the order flag survive a rebuild
 * of the registry. Before each case the registry is built afresh and given a custom name,
 * favourites and ordering. Old norm files are placed for every code except PRMV, so the set of
 * rebuilt codes shows exactly what the change caused.
 */
#include "app/config_apply.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "norms_fixture.h"
#include "settings/config_edit.h"
#include "settings/ini_file.h"

namespace quintela::test {
namespace {

TEST_F(NormsTest, AppliedParametersRebuildTheRegistryKeepingNamesAndRunTheMaintenanceWithTheMask) {
    struct TCase {
        const char* Name;
        std::function<void(TConfigData&)> Change;
        int Mask;
    };
    // Each change toggles between two values, so it differs from the current config whatever value
    // it starts from.
    const TCase cases[] = {
        {"channel size", [](TConfigData& c) { c.ChannelSize = c.ChannelSize == 9 ? 8 : 9; },
         ConfigChangeChannelSize},
        {"matrix and segments",
         [](TConfigData& c) {
             c.MatrixCols = c.MatrixCols == 7 ? 8 : 7;
             c.Segments[0] = c.Segments[0] == 2 ? 3 : 2;
         },
         ConfigChangeMatrixCols | ConfigChangeSegments},
        {"cost only", [](TConfigData& c) { c.Cost += 10000; }, 0},
    };
    Engine.StatsView().SetPrefetchsEnabled(true);
    TStatList& stats = Engine.Stats();
    for (const TCase& c : cases) {
        // Removing the names file and PRMV's file shows that a rebuild writes the former, and that
        // a missing norm file is rebuilt even when the mask is 0.
        std::filesystem::remove(Engine.NamesFile());
        std::filesystem::remove(File("PRMV"));
        stats.Build();
        stats.SetMethodName(Entry("EVEN"), "Мои чётные");
        stats.ParseFavourites("NUMS,EVEN");
        stats.SetOrdered(true);
        PlaceOldFilesExcept({"PRMV"});

        TConfigData config = Engine.Settings().Config();
        c.Change(config);
        EXPECT_EQ(ApplyConfigData(Engine, config), c.Mask) << c.Name;

        // A rebuild takes the marks, options and names through the names file and back.
        const bool rebuilt = c.Mask != 0;
        // Only a nonzero mask rebuilds, and a rebuild leaves the names file holding the custom
        // name under STRINGS_RUS.
        EXPECT_EQ(std::filesystem::exists(Engine.NamesFile()), rebuilt) << c.Name;
        if (rebuilt) {
            TIniFile names(Engine.NamesFile());
            names.Load();
            EXPECT_EQ(names.ReadString("STRINGS_RUS", "EVEN", ""), "Мои чётные") << c.Name;
        }
        EXPECT_EQ(stats.MethodName(Entry("EVEN")), "Мои чётные") << c.Name;
        EXPECT_EQ(stats.FavouritesText(), "NUMS,EVEN") << c.Name;
        EXPECT_TRUE(stats.Ordered()) << c.Name;
        // The missing file, and every file of the changed groups (entries the new ranges
        // added had no file either).
        std::set<std::string> expected = {"PRMV"};
        // Bit GroupIndex(i) of the mask tells whether entry i's group changed; only entries that
        // have a norm count.
        for (int i = 0; i < stats.Count(); ++i)
            if (stats.HasNorm(i) && ((c.Mask >> stats.GroupIndex(i)) & 1)) expected.insert(stats.Code(i));
        EXPECT_EQ(RebuiltCodes(), expected) << c.Name;
    }
    EXPECT_TRUE(Port.Errors.empty());
}

}  // namespace
}  // namespace quintela::test
