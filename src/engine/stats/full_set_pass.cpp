#include "stats/full_set_pass.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "combs/keep_pass.h"
#include "stats/stat_list.h"

namespace quintela {

namespace {

struct TChunk {
    std::span<const TCombRec> Combs;
    std::unique_ptr<TCustomStat> Stat;
    TStatDrawArray Rows;
    std::exception_ptr Error;

    void Run() {
        try {
            for (const TCombRec& comb : Combs) Stat->AddCombinationValues(comb, Rows);
        } catch (...) {
            Error = std::current_exception();
        }
    }
};

}  // namespace

TStatDrawArray RunFullSetPassOnCores(const TStatList& list, int entry, std::span<const TCombRec> combs,
                                     const TFullSetPassOptions& options) {
    const size_t count = combs.size();
    const size_t wanted = options.Threads == 0 ? CoreCount() : options.Threads;
    const size_t byLength = std::max<size_t>(1, count / std::max<size_t>(1, options.MinChunk));
    const size_t chunkCount = std::max<size_t>(1, std::min(wanted, byLength));

    // The objects are made here, on the calling thread; each thread then uses only its own.
    std::vector<TChunk> chunks(chunkCount);
    for (size_t c = 0; c < chunkCount; ++c) {
        chunks[c].Combs =
            combs.subspan(count * c / chunkCount, count * (c + 1) / chunkCount - count * c / chunkCount);
        chunks[c].Stat = list.CreateStat(entry);
    }

    std::vector<std::thread> workers;
    std::vector<TChunk*> leftOver;  // chunks no thread could be started for
    for (size_t c = 1; c < chunkCount; ++c) {
        try {
            workers.emplace_back([chunk = &chunks[c]] { chunk->Run(); });
        } catch (...) {
            leftOver.push_back(&chunks[c]);
        }
    }
    chunks[0].Run();
    for (TChunk* chunk : leftOver) chunk->Run();
    for (auto& worker : workers) worker.join();

    for (const TChunk& chunk : chunks)
        if (chunk.Error) std::rethrow_exception(chunk.Error);

    // Full-set rows carry counts only, so merging a chunk's rows in list order gives the
    // rows, and their first-met order, of one walk over the whole list.
    TStatDrawArray rows = std::move(chunks[0].Rows);
    for (size_t c = 1; c < chunkCount; ++c)
        for (const TStatDraw& row : chunks[c].Rows) AddStatRow(rows, row, false);
    SortStatRows(rows);
    return rows;
}

}  // namespace quintela
