// The numbers of the stake dialog: the rule that accepts them and the sum shown as they are
// typed.
#include "stakes/stake_text.h"

#include <gtest/gtest.h>

namespace quintela {
namespace {

TEST(StakeText, NumbersRule) {
    const struct {
        const char* Text;
        std::vector<int> Numbers;  // empty: refused
    } cases[] = {
        {"1; 2,3 ;4,5", {1, 2, 3, 4, 5}},
        {" 50 ;1;49,2; 48 ", {1, 2, 48, 49, 50}},
        {"1;2;3;4", {}},
        {"1;2;3;4;4", {}},
        {"0;1;2;3;4", {}},
        {"1;2;3;4;51", {}},
        {"1;2;3;4;5;6", {}},
        {"1;2;3;4;5;", {}},
        {"1 2 3 4 5", {}},
        {"1;2;3;4;5x", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const std::optional<TNumberSet> set = ParseStakeNumbers(c.Text);
        std::vector<int> got;
        if (set) got.assign(set->Nums, set->Nums + set->Count);
        EXPECT_EQ(got, c.Numbers) << c.Text;
    }
}

TEST(StakeText, SumCountsEveryWordThatIsANumber) {
    const std::pair<const char*, int64_t> cases[] = {
        {"3;7;12;40;50", 112}, {"45,1 ;x; 9;", 55}, {"", 0}, {"-5;10", 5}, {"1 2;3", 3}, {"7,,7", 14},
    };
    for (const auto& [text, sum] : cases) EXPECT_EQ(StakeNumbersSum(text), sum) << text;
}

}  // namespace
}  // namespace quintela
