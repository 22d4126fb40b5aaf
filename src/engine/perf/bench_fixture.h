// The state the benchmark cases share: an engine with an archive of its own making (no data
// folder is read or written), the statistic registry over it, and the full combination
// list in the undo copy, so every filter case rebuilds the working list from it.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/engine.h"
#include "combs/comb_array.h"
#include "stats/stat_list.h"

namespace quintela {

class TBenchFixture {
  public:
    // Draws in the made-up archive.
    static constexpr int DrawCount = 2000;

    TBenchFixture();
    ~TBenchFixture();
    TBenchFixture(const TBenchFixture&) = delete;
    TBenchFixture& operator=(const TBenchFixture&) = delete;

    TEngine& Engine() { return *FEngine; }
    TCombStore& Store() { return FEngine->Combs(); }
    TDrawsArchive& Archive() { return FEngine->Archive(); }
    TStatList& Stats() { return FEngine->Stats(); }
    // The registry entry of a method code; throws EQuintelaError when there is none.
    int MethodEntry(std::string_view code);

    // The full list and a second array with the same room, for the plain copy.
    const TCombArray& FullList() const { return FFullList; }
    TCombArray& CopyTarget() { return FCopyTarget; }

  private:
    std::unique_ptr<TEngine> FEngine;
    TCombArray FFullList;
    TCombArray FCopyTarget;
};

// Draws with five different numbers each, in a fixed pseudo-random order.
TDrawsArray MakeBenchDraws(int count);

}  // namespace quintela
