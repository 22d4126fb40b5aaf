/*
 * Builds the shared benchmark fixture. Reproducible random draws fill an in-memory archive and
 * statistics are built over them. Every combination is generated into the store, copied as the
 * full list, and a second list is reserved to the same capacity.
 */
#include "perf/bench_fixture.h"

#include <filesystem>

#include "combs/comb_generate.h"
#include "core/errors.h"
#include "core/game.h"

namespace quintela {

TDrawsArray MakeBenchDraws(int count) {
    TDrawsArray draws(static_cast<size_t>(count));
    // A fixed seed makes every call with the same count return the same draws.
    uint64_t state = 0x2545F4914F6CDD1Dull;
    auto next = [&state](unsigned range) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The high bits of the state, reduced modulo the range, give 0..range-1; callers add 1.
        return static_cast<unsigned>((state >> 33) % range);
    };
    for (int i = 0; i < count; ++i) {
        TDrawRec& draw = draws[i];
        draw.Number = i + 1;
        for (int k = 0; k < NumsInDraw; ++k) {
            uint8_t n;
            bool repeated;
            // A main number equal to an earlier one of the same draw is drawn again; the two
            // extras are not checked against each other.
            do {
                n = static_cast<uint8_t>(1 + next(MaxNumber));
                repeated = false;
                for (int j = 0; j < k; ++j) repeated = repeated || draw.Nums[j] == n;
            } while (repeated);
            draw.Nums[k] = n;
        }
        draw.Extras[0] = static_cast<uint8_t>(1 + next(MaxExtra));
        draw.Extras[1] = static_cast<uint8_t>(1 + next(MaxExtra));
    }
    return draws;
}

TBenchFixture::TBenchFixture() {
    // The folder is never read or written: the archive lives in memory only.
    FEngine = std::make_unique<TEngine>(std::filesystem::temp_directory_path() / "quintela-bench-no-files");
    // The archive is filled before Stats().Build, so the statistics are built over all the draws.
    for (const TDrawRec& draw : MakeBenchDraws(DrawCount)) FEngine->Archive().AppendDraw(draw);

    FEngine->Stats().Build();

    TCombStore& store = Store();
    store.ReserveAll();
    GenerateCombs(store, false, {0, ""});
    store.SaveUndo(false);
    FFullList.CopyFrom(store.Combs());
    FCopyTarget.Reserve(FFullList.Capacity(), 0);
}

TBenchFixture::~TBenchFixture() = default;

int TBenchFixture::MethodEntry(std::string_view code) {
    const int entry = FEngine->Stats().FindByCode(code);
    if (entry < 0) throw EQuintelaError("Метод " + std::string(code) + " не найден в реестре");
    return entry;
}

}  // namespace quintela
