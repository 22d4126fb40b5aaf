// The question a filter pass asks of every combination: does it have one of the chosen
// values? Asked a block at a time so that a matcher runs its test in a tight loop.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/records.h"

namespace quintela {

class ICombMatcher {
  public:
    virtual ~ICombMatcher() = default;
    // flags[i] := 1 when combs[i] matches, else 0, for i < count. Called from several
    // threads at once with different blocks, so it must not change shared state.
    virtual void MatchBlock(const TCombRec* combs, size_t count, uint8_t* flags) const = 0;
};

// A matcher from any callable bool(const TCombRec&) that is safe to call concurrently.
template <typename TPredicate>
class TPredicateMatcher final : public ICombMatcher {
  public:
    explicit TPredicateMatcher(TPredicate predicate) : FPredicate(std::move(predicate)) {}
    void MatchBlock(const TCombRec* combs, size_t count, uint8_t* flags) const override {
        for (size_t i = 0; i < count; ++i) flags[i] = FPredicate(combs[i]) ? 1 : 0;
    }

  private:
    TPredicate FPredicate;
};

template <typename TPredicate>
TPredicateMatcher<TPredicate> MakeMatcher(TPredicate predicate) {
    return TPredicateMatcher<TPredicate>(std::move(predicate));
}

}  // namespace quintela
