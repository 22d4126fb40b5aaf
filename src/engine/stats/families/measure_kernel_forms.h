// The measure kernels of one lane measure (measure_kernels_vector.h) in the form the
// processor runs: the vector form when it is enabled, else the plain form with `measureOf`.
// Only for kernel sources that define their lane measures.
#pragma once
#include <cstddef>
#include <span>

#include "core/vector_kernels.h"
#include "stats/families/measure_kernels.h"

#if QUINTELA_VECTOR_KERNELS
#include "stats/families/measure_kernels_vector.h"
#endif

namespace quintela {

template <typename TLanes, size_t Limit, typename TMeasureOf>
void CountMeasuresWith(std::span<const TCombRec> combs, const TMeasureOf& measureOf,
                       TMeasureCounts<Limit>& counts) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        CountMeasuresVector(combs, TLanes(), measureOf, counts);
        return;
    }
#endif
    CountMeasuresPlain(combs, measureOf, counts);
}

template <typename TLanes, size_t Limit, typename TMeasureOf>
void MatchMeasuresWith(const TMeasureAnswers<Limit>& answers, const TMeasureOf& measureOf,
                       const TCombRec* combs, size_t count, uint8_t* flags) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        MatchMeasuresVector(answers, TLanes(), measureOf, combs, count, flags);
        return;
    }
#endif
    MatchMeasuresPlain(answers, measureOf, combs, count, flags);
}

}  // namespace quintela
