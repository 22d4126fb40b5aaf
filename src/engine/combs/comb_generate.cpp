#include "combs/comb_generate.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

#include "combs/comb_file.h"
#include "combs/keep_pass.h"
#include "core/combinatorics.h"
#include "core/errors.h"
#include "core/game.h"

namespace quintela {

namespace {

constexpr int LastFirst = MaxNumber - NumsInDraw + 1;  // 46: the largest first number

// Combinations whose first number is below c1.
size_t CombsBeforeFirst(int c1) {
    size_t count = 0;
    for (int c = 1; c < c1; ++c) count += Binomial(static_cast<uint8_t>(MaxNumber - c), NumsInDraw - 1);
    return count;
}

// The combinations with first numbers firstFrom..firstTo, written from p on. Each entry is
// one 8-byte store whose last three bytes the next entry overwrites; only the very last
// entry of the range, (firstTo, 47, 48, 49, 50), is written with five bytes, so nothing
// beyond the range is touched.
void FillFirstNumbers(TCombRec* p, int firstFrom, int firstTo) {
    auto* out = reinterpret_cast<uint8_t*>(p);
    for (int c1 = firstFrom; c1 <= firstTo; ++c1)
        for (int c2 = c1 + 1; c2 <= MaxNumber - 3; ++c2)
            for (int c3 = c2 + 1; c3 <= MaxNumber - 2; ++c3)
                for (int c4 = c3 + 1; c4 <= MaxNumber - 1; ++c4) {
                    uint64_t entry = uint64_t(c1) | (uint64_t(c2) << 8) | (uint64_t(c3) << 16) |
                                     (uint64_t(c4) << 24) | (uint64_t(c4 + 1) << 32);
                    if (c1 == firstTo && c2 == MaxNumber - 3) {
                        std::memcpy(out, &entry, sizeof(TCombRec));
                        out += sizeof(TCombRec);
                        continue;
                    }
                    for (int c5 = c4 + 1; c5 <= MaxNumber; ++c5) {
                        std::memcpy(out, &entry, sizeof entry);
                        out += sizeof(TCombRec);
                        entry += uint64_t{1} << 32;
                    }
                }
}

}  // namespace

bool GenerateModeKeeps(uint8_t mode, const TChosenNumbers& chosen, const TCombRec& comb) {
    int inSet = 0;
    for (uint8_t n : comb.Nums) inSet += chosen.test(n) ? 1 : 0;
    switch (mode) {
        case GenerateAnyChosen:
            return inSet > 0;
        case GenerateOnlyChosen:
            return inSet == NumsInDraw;
        case GenerateNoChosen:
            return inSet == 0;
        default:
            return true;
    }
}

void FillFullCombs(TCombRec* room, unsigned threads) {
    const size_t parts = std::clamp<size_t>(threads == 0 ? CoreCount() : threads, 1, LastFirst);
    // Split the first numbers so that every part writes about the same number of entries.
    std::vector<int> firstOf(parts + 1, LastFirst + 1);
    firstOf[0] = 1;
    for (size_t part = 1, c1 = 1; part < parts; ++part) {
        const size_t target = size_t(FullCombsCount) * part / parts;
        while (c1 <= size_t(LastFirst) && CombsBeforeFirst(int(c1)) < target) ++c1;
        firstOf[part] = std::max(int(c1), firstOf[part - 1] + 1);
    }
    std::vector<std::thread> workers;
    std::vector<std::pair<int, int>> leftOver;
    for (size_t part = 1; part < parts; ++part) {
        const int from = firstOf[part];
        const int to = std::min(firstOf[part + 1] - 1, LastFirst);
        if (from > to) continue;
        try {
            workers.emplace_back(
                [room, from, to] { FillFirstNumbers(room + CombsBeforeFirst(from), from, to); });
        } catch (...) {
            leftOver.emplace_back(from, to);
        }
    }
    FillFirstNumbers(room, 1, std::min(firstOf[1] - 1, LastFirst));
    for (auto [from, to] : leftOver) FillFirstNumbers(room + CombsBeforeFirst(from), from, to);
    for (auto& worker : workers) worker.join();
}

size_t FillChosenCombs(TCombRec* room, uint8_t mode, const TChosenNumbers& chosen) {
    size_t count = 0;
    TCombRec comb;
    for (int c1 = 1; c1 <= MaxNumber - 4; ++c1)
        for (int c2 = c1 + 1; c2 <= MaxNumber - 3; ++c2)
            for (int c3 = c2 + 1; c3 <= MaxNumber - 2; ++c3)
                for (int c4 = c3 + 1; c4 <= MaxNumber - 1; ++c4)
                    for (int c5 = c4 + 1; c5 <= MaxNumber; ++c5) {
                        comb.Nums[0] = uint8_t(c1);
                        comb.Nums[1] = uint8_t(c2);
                        comb.Nums[2] = uint8_t(c3);
                        comb.Nums[3] = uint8_t(c4);
                        comb.Nums[4] = uint8_t(c5);
                        room[count] = comb;
                        count += GenerateModeKeeps(mode, chosen, comb) ? 1 : 0;
                    }
    return count;
}

bool GenerateCombs(TCombStore& store, bool show, const TGenerateSettings& settings) {
    std::optional<TBusyScope> busy;
    if (show) busy.emplace(store.Busy(), store.Port(), "Генерация возможных комбинаций...");
    bool ok = true;
    try {
        TCombArray& combs = store.Combs();
        combs.SetCount(0);
        const TGenerateMode mode = EffectiveGenerateMode(settings.Mode);
        if (mode == GenerateFromFile) {
            ok = ReadCombsFile(store, settings.Parameters);
        } else {
            combs.Reserve(FullCombsCount, 0);
            if (mode == GenerateFull) {
                FillFullCombs(combs.Room(), store.PassOptions().Threads);
                combs.SetCount(FullCombsCount);
            } else {
                combs.SetCount(FillChosenCombs(combs.Room(), mode, ParseChosenNumbers(settings.Parameters)));
            }
        }
        if (show) {
            store.ClearHistory();
            store.UpdateCombsList();
            store.ReserveUndo(store.CombsCount(), 0);
            // Emptying the buffer also forgets its key, so the next StoreBuffer fills it again.
            store.InvalidateBuffer();
        }
    } catch (const std::exception& e) {
        if (show) store.UpdateCombsList();
        store.Port().ShowMessage(TMessageKind::Error,
                                 FormatFailure("Ошибка генерации файла комбинаций!\r\r%s", e.what()));
        ok = false;
    }
    return ok;
}

}  // namespace quintela
