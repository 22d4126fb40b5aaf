#include "support/file_operations.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <thread>

#include "core/errors.h"
#include "support/atomic_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace fs = std::filesystem;

std::string TFileOpReport::ResultText() const {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  Tx("Всего - %d, обработано - %d, пропущено - %d, предупреждений - %d, ошибок - %d.").c_str(), Total,
                  Processed, Skipped, Warnings, Errors);
    return buf;
}

namespace {

// Code points of a UTF-8 text, so that "?" stands for one character, not one byte.
std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out += cp;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

char32_t Fold(char32_t c) { return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c; }

enum class TItemOutcome { Processed, Skipped, Warning, Error };
struct TItemResult {
    TItemOutcome Outcome = TItemOutcome::Processed;
    std::string Message;
};

}  // namespace

bool MatchesFileMask(const std::string& nameText, const std::string& maskText) {
    const std::u32string name = CodePoints(nameText);
    const std::u32string mask = CodePoints(maskText);
    // Greedy wildcard match with one back-track point for the last "*".
    std::size_t n = 0, m = 0, starMask = std::u32string::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == U'?' || Fold(mask[m]) == Fold(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == U'*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::u32string::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == U'*') ++m;
    return m == mask.size();
}

std::vector<fs::path> FindFiles(const fs::path& folder, const std::string& mask) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && MatchesFileMask(it->path().filename().string(), mask))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TFileOperations::TFileOperations(int retries, std::chrono::milliseconds pause, IUserPort* progress)
    : FRetries(std::max(0, retries)), FPause(pause), FProgress(progress) {}

template <typename Step>
bool TFileOperations::WithRetries(Step step, std::string& error) const {
    for (int attempt = 0;; ++attempt) {
        try {
            std::error_code ec;
            step(ec);
            if (!ec) return true;
            error = ec.message();
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (attempt >= FRetries) return false;
        std::this_thread::sleep_for(FPause);
    }
}

template <typename Action>
TFileOpReport TFileOperations::RunItems(const std::string& title, const std::vector<fs::path>& items,
                                        Action action) {
    TFileOpReport report;
    report.Title = title;
    report.Total = static_cast<int>(items.size());
    if (FProgress) FProgress->ProgressOpen(title, report.Total, true);
    bool cancelled = false;
    for (const fs::path& item : items) {
        if (FProgress && FProgress->ProgressCancelled()) {
            cancelled = true;
            break;
        }
        const TItemResult result = action(item);
        switch (result.Outcome) {
            case TItemOutcome::Processed:
                ++report.Processed;
                break;
            case TItemOutcome::Skipped:
                ++report.Skipped;
                break;
            case TItemOutcome::Warning:
                ++report.Processed;
                ++report.Warnings;
                break;
            case TItemOutcome::Error:
                ++report.Errors;
                break;
        }
        if (!result.Message.empty()) report.Messages.push_back(item.string() + ": " + result.Message);
        if (FProgress) FProgress->ProgressStep(1);
    }
    if (FProgress) FProgress->ProgressClose();

    if (cancelled)
        report.Status = fosCancelled;
    else if (report.Skipped == 0 && report.Warnings == 0 && report.Errors == 0)
        report.Status = fosCompleted;
    else
        report.Status = report.Processed == 0 && report.Errors > 0 ? fosFailed : fosPartly;
    return report;
}

TFileOpReport TFileOperations::DeleteFiles(const fs::path& folder, const std::string& mask) {
    return RunItems(Tx("Удаление файлов"), FindFiles(folder, mask), [&](const fs::path& file) {
        std::string error;
        bool existed = true;
        const bool done = WithRetries([&](std::error_code& ec) { existed = fs::remove(file, ec); }, error);
        if (!done) return TItemResult{TItemOutcome::Error, error};
        // Gone before it could be deleted: someone else removed it.
        if (!existed) return TItemResult{TItemOutcome::Warning, Tx("файл не найден")};
        return TItemResult{};
    });
}

TFileOpReport TFileOperations::CreateFolder(const fs::path& folder) {
    return RunItems(Tx("Создание папки"), {folder}, [&](const fs::path& path) {
        std::error_code probe;
        if (fs::is_directory(path, probe)) return TItemResult{TItemOutcome::Skipped, Tx("папка уже существует")};
        std::string error;
        if (!WithRetries([&](std::error_code& ec) { fs::create_directories(path, ec); }, error))
            return TItemResult{TItemOutcome::Error, error};
        return TItemResult{};
    });
}

TFileOpReport TFileOperations::DeleteFolder(const fs::path& folder) {
    return RunItems(Tx("Удаление папки"), {folder}, [&](const fs::path& path) {
        std::error_code probe;
        if (!fs::exists(path, probe)) return TItemResult{TItemOutcome::Skipped, Tx("папка не найдена")};
        std::string error;
        if (!WithRetries([&](std::error_code& ec) { fs::remove_all(path, ec); }, error))
            return TItemResult{TItemOutcome::Error, error};
        return TItemResult{};
    });
}

TFileOpReport TFileOperations::TransferFiles(const std::string& title, const fs::path& source,
                                             const std::string& mask, const fs::path& target, bool overwrite,
                                             bool move) {
    std::error_code probe;
    if (!fs::is_directory(target, probe)) {
        std::error_code ec;
        fs::create_directories(target, ec);
        if (ec) {
            TFileOpReport report;
            report.Title = title;
            report.Status = fosFailed;
            report.Errors = 1;
            report.Messages.push_back(target.string() + ": " + ec.message());
            return report;
        }
    }
    return RunItems(title, FindFiles(source, mask), [&](const fs::path& file) {
        const fs::path destination = target / file.filename();
        std::error_code existsError;
        if (!overwrite && fs::exists(destination, existsError))
            return TItemResult{TItemOutcome::Skipped, Tx("файл уже существует")};
        std::string error;
        const bool done = WithRetries(
            [&](std::error_code& ec) {
                if (move) {
                    fs::rename(file, destination, ec);
                    // A rename cannot cross file systems; copy and delete then.
                    if (ec != std::errc::cross_device_link) return;
                    ec.clear();
                }
                WriteFileAtomically(destination, ReadWholeFile(file));
                if (move) fs::remove(file, ec);
            },
            error);
        return done ? TItemResult{} : TItemResult{TItemOutcome::Error, error};
    });
}

TFileOpReport TFileOperations::CopyFiles(const fs::path& source, const std::string& mask,
                                         const fs::path& target, bool overwrite) {
    return TransferFiles(Tx("Копирование файлов"), source, mask, target, overwrite, false);
}

TFileOpReport TFileOperations::MoveFiles(const fs::path& source, const std::string& mask,
                                         const fs::path& target, bool overwrite) {
    return TransferFiles(Tx("Перемещение файлов"), source, mask, target, overwrite, true);
}

void DeleteLogFiles(const std::filesystem::path& folder, const std::string& mask, TFileOperations& operations,
                    TBusyCounter& busy, IUserPort& port) {
    if (FindFiles(folder, mask).empty()) {
        port.ShowMessage(TMessageKind::Information, Tx("Файлы журналов не найдены!"));
        return;
    }
    TBusyScope scope(busy, port, Tx("Поиск файлов журналов..."));
    const TFileOpReport report = operations.DeleteFiles(folder, mask);
    port.ShowMessage(report.Status == fosCompleted ? TMessageKind::Information : TMessageKind::Warning,
                     report.Title + "\r\r" + report.ResultText());
}

}  // namespace quintela
