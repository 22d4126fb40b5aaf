// The registry as the scenario model looks methods up in it.
#pragma once
#include "scenario/method_lookup.h"
#include "stats/stat_list.h"

namespace quintela {

class TStatListMethods : public IStatMethodLookup {
  public:
    explicit TStatListMethods(const TStatList& registry) : FRegistry(registry) {}
    std::optional<TMethodRef> FindMethod(std::string_view text) const override {
        const int entry = FRegistry.FindByCode(text);
        if (entry < 0) return std::nullopt;
        return TMethodRef{entry, FRegistry.Code(entry)};
    }

  private:
    const TStatList& FRegistry;
};

}  // namespace quintela
