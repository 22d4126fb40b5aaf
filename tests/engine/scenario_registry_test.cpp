/*
 * Checks that a TEngine built over a temporary folder ties the scenario code to its own statistics
 * and folder. Filter text resolves method codes through the engine's built stat list, and the
 * working scenario file and the script log both sit in that folder.
 */
#include <gtest/gtest.h>

#include "app/engine.h"
#include "scenario/filter_item.h"
#include "scenario/stat_list_methods.h"
#include "test_support.h"

namespace quintela {
namespace {

TEST(ScenarioRegistry, FiltersResolveMethodsInTheRegistry) {
    test::TTempDir dir;
    TEngine engine(dir.Path());
    // The stat list is built first; both FindByCode and the methods view made next read from it.
    engine.Stats().Build();
    const TStatListMethods methods(engine.Stats());

    const int pos3 = engine.Stats().FindByCode("POS3");
    ASSERT_GE(pos3, 0);
    // The code is matched without regard to letter case, and the registry's code is written back,
    // so pos3 returns as POS3.
    const TFilterItem item = TextToFilterItem("TSD1#pos3:10#LNO:#SF:1", methods);
    EXPECT_EQ(item.Method, (TMethodRef{pos3, "POS3"}));
    EXPECT_EQ(FilterItemToText(item), "TSD1#POS3:10#LNO:#SF:1");

    // An unknown code still yields an active item; only its method is left unset.
    const TFilterItem unknown = TextToFilterItem("TSD1#NOPE:10#LNO:#SF:1", methods);
    EXPECT_TRUE(unknown.Active);
    EXPECT_FALSE(unknown.Method.IsSet());
}

TEST(ScenarioRegistry, TheEngineOwnsTheWorkingScenario) {
    test::TTempDir dir;
    TEngine engine(dir.Path());
    EXPECT_EQ(engine.Scenario().WorkingFile(), dir / "Quintela_5r50.lss");
    // Appending writes the working file, so the file exists right after the first line.
    engine.Scenario().Append("FULL:0#RAND| | | | | | | |");
    EXPECT_TRUE(std::filesystem::exists(dir / "Quintela_5r50.lss"));
    engine.ScriptLog().SetEnabled(true);
    engine.ScriptLog().Start();
    EXPECT_EQ(engine.ScriptLog().FileName().parent_path(), dir.Path());
}

}  // namespace
}  // namespace quintela
