// An engine over twelve small draws with the full combination list, for tests that compare a
// filter with the statistics view's filter of the same values.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/engine.h"
#include "combs/comb_filter.h"
#include "combs/comb_generate.h"
#include "combs_fixture.h"
#include "stats/stats_view.h"
#include "test_support.h"

namespace quintela::test {

class TStatsViewFilterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int i = 0; i < 12; ++i)
            Engine.Archive().AppendDraw(Draw(i + 1, 1 + i, 13 + i, 25 + i % 3, 38, 50 - i));
        Engine.Stats().Build();
        Engine.Combs().ReserveAll();
        ASSERT_TRUE(GenerateCombs(Engine.Combs(), true, {0, ""}));
    }
    // Calculates the view of a method over 10 draws and selects the rows with these captions.
    int Select(const std::string& code, const std::vector<std::string>& captions) {
        const int method = Engine.Stats().FindByCode(code);
        EXPECT_GE(method, 0);
        TStatsView& view = Engine.StatsView();
        view.Calculate({0, 10, method, false}, true);
        for (int i = 0; i < view.RowCount(); ++i)
            for (const std::string& caption : captions)
                if (view.Row(i).Cells[0] == caption) view.SetSelected(i, true);
        return method;
    }
    void Filter(int method, bool exclude) {
        Engine.Combs().SaveUndo(true);
        FilterByStatRows(Engine.Combs(), Engine.StatsView(), Engine.Stats(), method, nullptr,
                         Engine.Archive(), exclude);
    }
    std::vector<TCombRec> List() {
        const auto entries = Engine.Combs().Combs().Entries();
        return {entries.begin(), entries.end()};
    }
    TTempDir Dir;
    TEngine Engine{Dir.Path()};
};

}  // namespace quintela::test
