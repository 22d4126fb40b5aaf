#include "stakes/regular_tables.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>

#include "core/errors.h"
#include "stats/text_compare.h"
#include "support/atomic_file.h"
#include "support/report_failures.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

EQuintelaError RecordNotFound(int index) {
    return EQuintelaError(Tx("Запись со индексом ") + std::to_string(index) + Tx(" в файле данных не найдена!"));
}

}  // namespace

TRegularTables::TRegularTables(std::filesystem::path path, TBusyCounter& busy, IUserPort*& port)
    : FPath(std::move(path)), FBusy(busy), FPort(port) {}

std::filesystem::path TRegularTables::BackupPath() const {
    std::filesystem::path backup = FPath;
    return backup.replace_filename(FPath.stem().string() + "-old" + FPath.extension().string());
}

bool TRegularTables::Load() {
    FRecords.clear();
    FBackupDue = false;
    std::error_code error;
    if (!std::filesystem::exists(FPath, error)) return true;
    TBusyScope scope(FBusy, *FPort, Tx("Загрузка файла регулярных ставок..."));
    const bool loaded = ReportFailures(*FPort, TX_NOOP("Ошибка чтения файла регулярных ставок!\r\r%s"), [&] {
        const std::string bytes = ReadWholeFile(FPath);
        const size_t whole = bytes.size() / TableStakeRecordSize;
        FRecords.resize(whole);
        if (whole > 0) std::memcpy(FRecords.data(), bytes.data(), whole * TableStakeRecordSize);
        if (bytes.size() % TableStakeRecordSize != 0)
            throw EQuintelaError(Tx("Файл \"") + FPath.string() + Tx("\" обрывается внутри записи ") +
                                 std::to_string(whole + 1) + ".");
    });
    FBackupDue = !loaded;
    return loaded;
}

bool TRegularTables::Save() {
    TBusyScope scope(FBusy, *FPort, Tx("Сохранение файла регулярных ставок..."));
    return ReportFailures(*FPort, TX_NOOP("Ошибка записи в файл регулярных ставок!\r\r%s"), [&] {
        std::error_code error;
        if (FBackupDue && std::filesystem::exists(FPath, error)) {
            WriteFileAtomically(BackupPath(), ReadWholeFile(FPath));
            FBackupDue = false;
        }
        WriteFileAtomically(FPath, std::string_view(reinterpret_cast<const char*>(FRecords.data()),
                                                    FRecords.size() * TableStakeRecordSize));
    });
}

const TTableStakeRecord& TRegularTables::At(int index) const {
    if (index < 0 || index >= Count()) throw RecordNotFound(index);
    return FRecords[static_cast<size_t>(index)];
}

void TRegularTables::Replace(int index, const TTableStakeRecord& record) {
    At(index);
    FRecords[static_cast<size_t>(index)] = record;
}

bool TRegularTables::HasComment(const std::string& comment) const {
    return std::any_of(FRecords.begin(), FRecords.end(),
                       [&](const TTableStakeRecord& r) { return SameTextNoCase(RegularComment(r), comment); });
}

void TRegularTables::Delete(std::vector<int> rows) {
    for (int row : rows) At(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        FRecords.erase(FRecords.begin() + *row);
}

namespace {

TTableStakeRecord MakeRegular(const std::string& comment, bool lastDraw, int step, const TCombRec& start) {
    TTableStakeRecord record;
    SetRegularComment(record, comment);
    record.LastDraw = lastDraw ? 1 : 0;
    record.Step = step;
    TCombRec sorted = start;
    std::sort(std::begin(sorted.Nums), std::end(sorted.Nums));
    std::copy(std::begin(sorted.Nums), std::end(sorted.Nums), record.Start);
    std::copy(std::begin(sorted.Nums), std::end(sorted.Nums), record.Current);
    return record;
}

std::string FreeComment(const TRegularTables& tables, const std::string& wanted) {
    std::string comment = wanted;
    for (int copy = 2; tables.HasComment(comment); ++copy) comment = wanted + " [" + std::to_string(copy) + "]";
    return comment;
}

}  // namespace

TTableStakeRecord NewRegular(const TRegularDialogResult& dialog) {
    return MakeRegular(dialog.Comment, dialog.LastDraw, dialog.Step, dialog.Start);
}

int AddRegulars(TRegularTables& tables, const TRegularDialogResult& dialog,
                const std::vector<TSelectedComb>& selected) {
    if (dialog.LastDraw || selected.size() == 1) {
        tables.Append(NewRegular(dialog));
        return 1;
    }
    for (const TSelectedComb& comb : selected)
        tables.Append(MakeRegular(FreeComment(tables, dialog.Comment + " (" + std::to_string(comb.Row + 1) + ")"),
                                 false, dialog.Step, comb.Comb));
    return static_cast<int>(selected.size());
}

void AdvanceRegularAt(TTableStakeRecord& record, const TDrawsArchive& archive, int drawsOffset) {
    const TCombRec draw = archive.DrawCombAt(drawsOffset);
    AdvanceRegular(record, draw.Nums);
}

}  // namespace quintela
