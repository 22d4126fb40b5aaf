// The stakes file: any bytes opened and loaded as at start-up, then everything that reads the
// records (listing cells, look-ups through the index, the recent-draws count), a deletion
// that rewrites the file and an append; the input as typed stake numbers too.
#include <cstring>
#include <vector>

#include "core/draw_routines.h"
#include "fuzz_support.h"
#include "settings/stakes_file_handle.h"
#include "stakes/stake_text.h"
#include "stakes/stakes_file.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

// Stakes read one by one: the point is the records, not the file size.
constexpr int64_t MaxRecords = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto numbers = ParseStakeNumbers(InputText(data, size)); numbers) {
        if (numbers->Count != NumsInDraw) Fail("typed stake numbers are not five");
        for (int i = 1; i < NumsInDraw; ++i)
            if (numbers->Nums[i - 1] >= numbers->Nums[i]) Fail("typed stake numbers are not ascending");
    }

    TQuietPort quiet;
    const std::filesystem::path file = WriteScratchFile("Quintela_5r50.lsk", InputText(data, size));
    TStakesFileHandle handle;
    TStakesFile stakes(handle, quiet.Busy, quiet.Port);
    stakes.Open(file);
    const bool loaded = stakes.LoadAtStartup();
    // An old file copied aside: the copies would pile up over the run.
    std::filesystem::remove(ScratchDir() / "Quintela_5r50-old.lsk");
    if (!loaded) return 0;

    const int64_t count = stakes.RecordCount();
    if (static_cast<int64_t>(std::filesystem::file_size(file)) != count * 312)
        Fail("a loaded file is not whole");
    std::vector<TStakeRecord> kept;
    TStakeRecord record;
    for (int64_t i = 0; i < count; ++i) {
        if (!stakes.Read(TStakeOrigin::Start, i, record)) Fail("a record inside the file is not read");
        if (i < MaxRecords) {
            StakeListCells(i, record);
            if (IsStakeRow(record) && !stakes.FindStake(record.Draw, record.Numbers))
                Fail("a stake is not found");
        }
        if (!DroppedByMatches(record, TMatchCondition::Less, 1)) kept.push_back(record);
    }
    for (int limit : {0, 1, 100}) {
        const TRecentDraws recent = stakes.CountRecentDraws(limit);
        if (recent.Count > limit || recent.FirstIndex < 0 || recent.FirstIndex > count)
            Fail("recent draws out of range");
    }

    if (count > 0 && stakes.DeleteByMatches(TMatchCondition::Less, 1)) {
        if (stakes.RecordCount() != static_cast<int64_t>(kept.size())) Fail("the rewrite kept other records");
        for (size_t i = 0; i < kept.size() && i < MaxRecords; ++i) {
            stakes.Read(TStakeOrigin::Start, static_cast<int64_t>(i), record);
            if (std::memcmp(&record, &kept[i], sizeof record) != 0) Fail("the rewrite changed a record");
        }
    }
    TStakeRecord stake =
        MakeStakeRecord(StakeKindManual, 7, CombToNumberSet(TCombRec{{1, 2, 3, 4, 5}}), 0, 0, "");
    if (!stakes.AppendStake(stake, 2) || !stakes.FindStake(8, stake.Numbers))
        Fail("an appended stake is not found");
    stakes.Close();
    return 0;
}
