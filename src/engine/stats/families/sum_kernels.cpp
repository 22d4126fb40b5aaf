#include "stats/families/sum_kernels.h"

namespace quintela {

void CountTableSums(const TNumberValues& values, std::span<const TCombRec> combs, TSumCounts& counts) {
    CountMeasuresPlain(
        combs, [&values](const uint8_t* nums) { return TableSum(values, nums); }, counts);
}

void MatchTableSums(const TNumberValues& values, const TSumAnswers& answers, const TCombRec* combs,
                    size_t count, uint8_t* flags) {
    MatchMeasuresPlain(
        answers, [&values](const uint8_t* nums) { return TableSum(values, nums); }, combs, count, flags);
}

int PairSumTriples(const uint8_t* nums) {
    int triples = 0;
    for (int j = 0; j < NumsInDraw; ++j)
        for (int k = j + 1; k < NumsInDraw; ++k) {
            const int sum = nums[j] + nums[k];
            for (int i = 0; i < NumsInDraw; ++i) triples += (i != j && i != k && nums[i] == sum) ? 1 : 0;
        }
    return triples;
}

void TPairSumTriples::Count(std::span<const TCombRec> combs, TMeasureCounts<Limit>& counts) {
    CountMeasuresPlain(combs, PairSumTriples, counts);
}

void TPairSumTriples::Match(const TMeasureAnswers<Limit>& answers, const TCombRec* combs, size_t count,
                            uint8_t* flags) {
    MatchMeasuresPlain(answers, PairSumTriples, combs, count, flags);
}

}  // namespace quintela
