#include "stakes/ratings.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <system_error>

#include "core/errors.h"
#include "stakes/rating_sort.h"
#include "stakes/ratings_csv.h"
#include "stakes/stakes_file.h"
#include "support/atomic_file.h"
#include "support/backup_path.h"
#include "support/report_failures.h"
#include "support/text_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

const char* const NotReplacedNote = TX_NOOP("Файл рейтинга не будет перезаписан до перезапуска программы.");

std::string SizeReason(size_t size) {
    return Tx("Размер файла рейтинга (") + std::to_string(size) + Tx(" байт) не кратен размеру записи (") +
           std::to_string(RatingRecordSize) + Tx(" байт).");
}

TRatingRecord NewLine(const TStakeRecord& stake) {
    TRatingRecord line;
    line.CommentLen = stake.CommentLen;
    std::memcpy(line.Comment, stake.Comment, stake.CommentLen);
    return line;
}

}  // namespace

TRatings::TRatings(std::filesystem::path file, TBusyCounter& busy, IUserPort*& port)
    : FFile(std::move(file)), FBusy(busy), FPort(port) {}

bool TRatings::Reporting(const char* resourceText, const std::function<void()>& body) {
    return ReportFailures(Port(), resourceText, body);
}

const TRatingRecord& TRatings::Line(int row) const {
    if (row < 0 || row >= Count())
        throw EQuintelaError(Tx("Запись со индексом ") + std::to_string(row) + Tx(" в файле данных не найдена!"));
    return FLines[static_cast<size_t>(row)];
}

int TRatings::Find(std::string_view commentUtf8) const {
    TStakeRecord probe;
    SetStakeComment(probe, commentUtf8);
    const auto it = FIndex.find(RatingKey(std::string_view(probe.Comment, probe.CommentLen)));
    return it == FIndex.end() ? -1 : it->second;
}

void TRatings::RebuildIndex() {
    FIndex.clear();
    FIndex.reserve(FLines.size());
    // A damaged file may hold one comment twice; stakes go to the first of them.
    for (size_t row = 0; row < FLines.size(); ++row)
        FIndex.try_emplace(RatingKey(RatingCommentBytes(FLines[row])), static_cast<int>(row));
}

void TRatings::AddStake(const TStakeRecord& stake) {
    const int32_t matches = stake.Matched.Count;
    // More than five cannot come from a five-number stake; such a record is damaged.
    if (matches < 0 || matches >= RatingHistogramCells) return;
    const auto [at, added] =
        FIndex.try_emplace(RatingKey(std::string_view(stake.Comment, stake.CommentLen)), Count());
    if (added) FLines.push_back(NewLine(stake));
    TRatingRecord& line = FLines[static_cast<size_t>(at->second)];
    line.Stakes += 1;
    line.Matched += static_cast<uint32_t>(matches);
    line.Histogram[matches] += 1;
    // Wraps instead of overflowing when a damaged file brought a sum near the limit.
    line.Profit =
        static_cast<int64_t>(static_cast<uint64_t>(line.Profit) + static_cast<uint64_t>(stake.Profit));
}

bool TRatings::Sort(int column, bool descending) {
    FSortColumn = column;
    FSortDescending = descending;
    {
        TBusyScope busy(FBusy, Port(), Tx("Сортировка рейтинга..."));
        SortRatingLines(FLines, column, descending);
        RebuildIndex();
    }
    return Save();
}

bool TRatings::SortByHeader(int column) {
    return column == FSortColumn ? Sort(column, !FSortDescending) : Sort(column, false);
}

void TRatings::CopyDamagedFileAside(const std::string& reason) {
    std::filesystem::path backup;
    try {
        const std::string bytes = ReadWholeFile(FFile);
        backup = FreeBackupPath(FFile);
        WriteFileAtomically(backup, bytes);
    } catch (const std::exception& e) {
        FSavesBlocked = true;
        throw EQuintelaError(reason + Tx("\r\rКопию файла сохранить не удалось: ") + e.what() + "\r\r" +
                             Tx(NotReplacedNote));
    }
    throw EQuintelaError(reason + Tx("\r\rКопия прежнего файла сохранена: ") + backup.string());
}

void TRatings::ReadFile() {
    FLines.clear();
    FIndex.clear();
    std::string bytes;
    try {
        bytes = ReadWholeFile(FFile);
    } catch (const std::exception& e) {
        // Nothing could be read, so nothing could be copied either: keep the file as it is.
        FSavesBlocked = true;
        throw EQuintelaError(std::string(e.what()) + "\r\r" + Tx(NotReplacedNote));
    }
    FLines.resize(bytes.size() / RatingRecordSize);
    if (!FLines.empty()) std::memcpy(FLines.data(), bytes.data(), FLines.size() * RatingRecordSize);
    RebuildIndex();
    if (bytes.size() % RatingRecordSize != 0) CopyDamagedFileAside(SizeReason(bytes.size()));
}

bool TRatings::Load() {
    std::error_code error;
    if (!std::filesystem::exists(FFile, error)) return true;
    TBusyScope busy(FBusy, Port(), Tx("Загрузка файла рейтинга..."));
    const bool read = Reporting(RatingsReadFailure, [&] { ReadFile(); });
    const bool saved = SortByCurrent();
    return read && saved;
}

bool TRatings::DeferSyncs(bool on) {
    FSyncsDeferred = on;
    if (on || !FUnsynced) return true;
    FUnsynced = false;
    return Reporting(RatingsWriteFailure, [&] { SyncExistingFile(FFile); });
}

bool TRatings::Save() {
    bool saved;
    {
        TBusyScope busy(FBusy, Port(), Tx("Сохранение файла рейтинга..."));
        saved = Reporting(RatingsWriteFailure, [&] {
            if (FSavesBlocked)
                throw EQuintelaError(std::string(Tx("Файл рейтинга не был прочитан полностью. ")) +
                                     Tx(NotReplacedNote));
            WriteFileAtomically(FFile,
                                std::string_view(reinterpret_cast<const char*>(FLines.data()),
                                                 FLines.size() * RatingRecordSize),
                                FSyncsDeferred ? TDurability::Deferred : TDurability::Synced);
            FUnsynced = FSyncsDeferred;
        });
    }
    if (FOnChanged) FOnChanged();
    return saved;
}

void TRatings::Clear() {
    FLines.clear();
    FIndex.clear();
}

bool TRatings::Refresh(TStakesFile& stakes) {
    TBusyScope busy(FBusy, Port(), Tx("Обновление рейтинга..."));
    TRatingsArray keptLines;
    std::unordered_map<std::string, int> keptIndex;
    const bool ok = Reporting(RatingsRefreshFailure, [&] {
        if (!stakes.IsOpen()) throw EQuintelaError(Tx("Файл ставок не открыт!"));
        keptLines.swap(FLines);
        keptIndex.swap(FIndex);
        try {
            stakes.ForEachRecord([&](int64_t, const TStakeRecord& record) {
                if (record.Draw >= 0 && record.Checked != 0) AddStake(record);
            });
        } catch (...) {
            FLines.swap(keptLines);
            FIndex.swap(keptIndex);
            throw;
        }
    });
    return ok && SortByCurrent();
}

void TRatings::ExportCsv(const std::filesystem::path& path) const {
    TBusyScope busy(FBusy, Port(), Tx("Экспорт в CSV-файл..."));
    WriteTextFileLines(path.string(), RatingsCsvLines(FLines));
}

}  // namespace quintela
