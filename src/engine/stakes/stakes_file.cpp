#include "stakes/stakes_file.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <utility>
#include <vector>

#include "core/draw_routines.h"
#include "core/errors.h"
#include "stakes/record_io.h"
#include "support/report_failures.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr int64_t RecordBytes = static_cast<int64_t>(StakeRecordSize);
// Pending appends are written once they reach this many records, so one huge command does
// not hold them all in memory.
constexpr size_t PendingLimit = 4096 * StakeRecordSize;

const char* const ReadRecordFailure = TX_NOOP("Ошибка чтения записи из файла ставок!\r\r%s");
const char* const AppendFailure = TX_NOOP("Ошибка добавления записи в файл ставок!\r\r%s");
const char* const FindFailure = TX_NOOP("Ошибка поиска записи в файле ставок!\r\r%s");
const char* const WriteFailure = TX_NOOP("Ошибка записи в файл ставок!\r\r%s");

std::string RecordNotFound(int64_t index) {
    return Tx("Запись со индексом ") + std::to_string(index) + Tx(" в файле данных не найдена!");
}

}  // namespace

TStakesFile::TStakesFile(TStakesFileHandle& handle, TBusyCounter& busy, IUserPort*& port)
    : FHandle(handle), FBusy(busy), FPort(port), FRename(::rename) {}

TStakesFile::~TStakesFile() {
    // What a command left pending must not be lost when the engine goes away.
    if (IsOpen() && !FPending.empty()) Flush();
}

bool TStakesFile::Reporting(const char* resourceText, const std::function<void()>& body) {
    return ReportFailures(Port(), resourceText, body);
}

void TStakesFile::RequireOpen() const {
    if (!IsOpen() || !FUsable) throw EQuintelaError(Tx("Файл ставок не открыт!"));
}

int64_t TStakesFile::RecordCount() const {
    return FFileRecords + static_cast<int64_t>(FPending.size() / StakeRecordSize);
}

void TStakesFile::ResetFileState() {
    FPending.clear();
    FFileRecords = IsOpen() ? FileSizeOf(FHandle.Descriptor()) / RecordBytes : 0;
    DropCache();
    FIndex.Clear();
    FIndexBuilt = false;
}

bool TStakesFile::Close() {
    const bool flushed = IsOpen() ? Reporting(WriteFailure, [&] { FlushPending(); }) : true;
    FHandle.Close();
    FPending.clear();
    FFileRecords = 0;
    FUsable = false;
    DropCache();
    FIndex.Clear();
    FIndexBuilt = false;
    return flushed;
}

bool TStakesFile::Reopen() {
    return Reporting(WriteFailure, [&] {
        RequireOpen();
        FlushPending();
        if (FSyncsDeferred)
            FUnsynced = true;
        else
            SyncFile(FHandle.Descriptor());
        DropCache();
    });
}

bool TStakesFile::DeferSyncs(bool on) {
    FSyncsDeferred = on;
    if (on || !FUnsynced || !IsOpen()) return true;
    FUnsynced = false;
    return Reporting(WriteFailure, [&] { SyncFile(FHandle.Descriptor()); });
}

// ---- records ------------------------------------------------------------------------------

int64_t TStakesFile::ToIndex(TStakeOrigin origin, int64_t index) const {
    return origin == TStakeOrigin::Start ? index : RecordCount() + index;
}

TStakeRecord TStakesFile::ReadRecord(int64_t index) {
    TStakeRecord record;
    if (index >= FFileRecords) {
        const size_t at = static_cast<size_t>(index - FFileRecords) * StakeRecordSize;
        std::memcpy(&record, FPending.data() + at, StakeRecordSize);
        return record;
    }
    if (!ReadAt(FHandle.Descriptor(), index * RecordBytes, &record, StakeRecordSize))
        throw EQuintelaError(RecordNotFound(index));
    return record;
}

bool TStakesFile::Read(TStakeOrigin origin, int64_t index, TStakeRecord& record) {
    record = TStakeRecord{};
    return Reporting(ReadRecordFailure, [&] {
        RequireOpen();
        if (FCacheValid && FCacheOrigin == origin && FCacheIndex == index) {
            record = FCacheRecord;
            return;
        }
        const int64_t at = ToIndex(origin, index);
        if (at < 0 || at >= RecordCount()) throw EQuintelaError(RecordNotFound(index));
        record = ReadRecord(at);
        FCacheValid = true;
        FCacheOrigin = origin;
        FCacheIndex = index;
        FCacheRecord = record;
    });
}

bool TStakesFile::Write(TStakeOrigin origin, int64_t index, const TStakeRecord& record) {
    return Reporting(AppendFailure, [&] {
        RequireOpen();
        const int64_t at = ToIndex(origin, index);
        if (at < 0 || at > RecordCount()) throw EQuintelaError(RecordNotFound(index));
        DropCache();
        if (at == RecordCount()) {
            AppendRecord(record);
            FlushUnlessBatched();
            return;
        }
        // A record written in place may change its draw or numbers; the index is built anew
        // when it is next asked.
        FIndex.Clear();
        FIndexBuilt = false;
        if (at >= FFileRecords) {
            std::memcpy(FPending.data() + static_cast<size_t>(at - FFileRecords) * StakeRecordSize, &record,
                        StakeRecordSize);
            return;
        }
        WriteAt(FHandle.Descriptor(), at * RecordBytes, &record, StakeRecordSize);
    });
}

void TStakesFile::AppendRecord(const TStakeRecord& record) {
    DropCache();
    FPending.append(reinterpret_cast<const char*>(&record), StakeRecordSize);
    if (FIndexBuilt && IsStakeRow(record)) FIndex.Add(record);
    if (FPending.size() >= PendingLimit) FlushPending();
}

void TStakesFile::FlushPending() {
    if (FPending.empty()) return;
    const int fd = FHandle.Descriptor();
    try {
        WriteAt(fd, FFileRecords * RecordBytes, FPending.data(), FPending.size());
    } catch (...) {
        // A torn tail would make the whole file look like an old version at the next start.
        try {
            TruncateFile(fd, FFileRecords * RecordBytes);
        } catch (...) {
        }
        FPending.clear();
        FIndex.Clear();
        FIndexBuilt = false;
        DropCache();
        throw;
    }
    FFileRecords += static_cast<int64_t>(FPending.size() / StakeRecordSize);
    FPending.clear();
}

void TStakesFile::FlushUnlessBatched() {
    if (FBatchDepth == 0) FlushPending();
}

bool TStakesFile::Flush() {
    if (FPending.empty()) return true;
    return Reporting(AppendFailure, [&] { FlushPending(); });
}

bool TStakesFile::AppendStake(const TStakeRecord& record, int draws) {
    return Reporting(AppendFailure, [&] {
        RequireOpen();
        if (record.Checked != 0) throw EQuintelaError(Tx("Добавление в конец файла уже проверенной ставки!"));
        if (draws <= 1) {
            AppendRecord(record);
        } else {
            for (int i = 0; i < draws; ++i) {
                if (RecordCount() > 0 && ReadRecord(RecordCount() - 1).Draw > 0)
                    AppendRecord(MakeSeparatorRecord());
                TStakeRecord copy = record;
                copy.Draw = record.Draw + i;
                AppendRecord(copy);
            }
        }
        FlushUnlessBatched();
    });
}

bool TStakesFile::AppendSeparatorIfNeeded() {
    return Reporting(AppendFailure, [&] {
        RequireOpen();
        if (RecordCount() > 0 && ReadRecord(RecordCount() - 1).Draw > 0) AppendRecord(MakeSeparatorRecord());
        FlushUnlessBatched();
    });
}

void TStakesFile::ForEachRecord(const std::function<void(int64_t, const TStakeRecord&)>& visit) {
    UpdateEachRecord([&](int64_t index, TStakeRecord& record) {
        visit(index, record);
        return false;
    });
}

void TStakesFile::UpdateEachRecord(const std::function<bool(int64_t, TStakeRecord&)>& update) {
    RequireOpen();
    DropCache();
    constexpr int64_t Chunk = 4096;
    std::string buffer;
    std::vector<std::pair<int64_t, uint8_t>> changedFlags;  // block position, new checked flag
    TStakeRecord record;
    for (int64_t start = 0; start < FFileRecords; start += Chunk) {
        const int64_t n = std::min(Chunk, FFileRecords - start);
        buffer.resize(static_cast<size_t>(n) * StakeRecordSize);
        if (!ReadAt(FHandle.Descriptor(), start * RecordBytes, buffer.data(), buffer.size()))
            throw EQuintelaError(RecordNotFound(start));
        changedFlags.clear();
        for (int64_t i = 0; i < n; ++i) {
            char* at = buffer.data() + static_cast<size_t>(i) * StakeRecordSize;
            std::memcpy(&record, at, StakeRecordSize);
            const uint8_t checkedBefore = record.Checked;
            if (!update(start + i, record)) continue;
            changedFlags.emplace_back(i, record.Checked);
            record.Checked = checkedBefore;
            std::memcpy(at, &record, StakeRecordSize);
        }
        if (changedFlags.empty()) continue;
        const int64_t first = changedFlags.front().first;
        const int64_t last = changedFlags.back().first;
        const auto writeSpan = [&] {
            WriteAt(FHandle.Descriptor(), (start + first) * RecordBytes,
                    buffer.data() + static_cast<size_t>(first) * StakeRecordSize,
                    static_cast<size_t>(last - first + 1) * StakeRecordSize);
        };
        writeSpan();
        for (const auto& [i, checked] : changedFlags)
            buffer[static_cast<size_t>(i) * StakeRecordSize + offsetof(TStakeRecord, Checked)] =
                static_cast<char>(checked);
        writeSpan();
    }
    for (int64_t i = FFileRecords; i < RecordCount(); ++i) {
        record = ReadRecord(i);
        if (update(i, record))
            std::memcpy(FPending.data() + static_cast<size_t>(i - FFileRecords) * StakeRecordSize, &record,
                        StakeRecordSize);
    }
}

void TStakesFile::EnsureIndex() {
    if (FIndexBuilt) return;
    FIndex.Clear();
    ForEachRecord([&](int64_t, const TStakeRecord& record) {
        if (IsStakeRow(record)) FIndex.Add(record);
    });
    FIndexBuilt = true;
}

bool TStakesFile::FindStake(int32_t draw, const TNumberSet& numbers) {
    bool found = false;
    const bool ok = Reporting(FindFailure, [&] {
        RequireOpen();
        EnsureIndex();
        found = FIndex.Contains(draw, numbers);
    });
    return ok && found;
}

TRecentDraws TStakesFile::CountRecentDraws(int limit) {
    TRecentDraws result;
    Reporting(ReadRecordFailure, [&] {
        RequireOpen();
        std::optional<int32_t> lastCounted;
        for (int64_t i = RecordCount() - 1; i >= 0; --i) {
            const TStakeRecord record = ReadRecord(i);
            if (record.Draw <= 0 || record.Checked == 0 || record.Matched.Count < 0) continue;
            if (lastCounted && *lastCounted == record.Draw) continue;
            if (result.Count >= limit) {
                result.FirstIndex = i + 1;
                return;
            }
            ++result.Count;
            lastCounted = record.Draw;
        }
        result.FirstIndex = 0;
    });
    return result;
}

}  // namespace quintela
