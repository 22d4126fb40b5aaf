#include "stakes/stake_log.h"

#include <bit>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "core/errors.h"
#include "core/game.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "settings/config_edit.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string LogTimeText(const TLocalDateTime& t) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", t.Year);
    return std::string(year) + "." + TwoDigits(t.Month) + "." + TwoDigits(t.Day) + " " + TwoDigits(t.Hour) + ":" +
           TwoDigits(t.Minute) + ":" + TwoDigits(t.Second);
}

void AppendWhole(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw EQuintelaError(std::strerror(errno));
    // One write: a line is in the log whole or not at all.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    const int writeError = errno;
    ::close(fd);
    if (written < 0) throw EQuintelaError(std::strerror(writeError));
    if (static_cast<size_t>(written) != bytes.size()) throw EQuintelaError(Tx("Недостаточно места на диске."));
}

}  // namespace

std::filesystem::path StakeLogPath(const std::filesystem::path& programDir, int matches) {
    return programDir / (std::string(ProgramName) + "-" + std::to_string(matches) + ".log");
}

std::string StakeLogMask() { return std::string(ProgramName) + "-*.log"; }

std::string StakeLogLine(const TStakeRecord& record, const TLocalDateTime& now) {
    return LogTimeText(now) + ": Тираж № " + std::to_string(record.Draw) + ". Ставка: \"" + StakeComment(record) +
           "\" [" + NumberSetToText(record.Numbers, ";") + "] {" + std::to_string(record.Selection) +
           "}. Результаты тиража: [" + CombToText(std::bit_cast<TCombRec>(record.DrawNums)) + "]. Совпадений: " +
           std::to_string(record.Matched.Count) + ". Профит: " + MoneyText(record.Profit) + ".";
}

void WriteStakeLog(const std::filesystem::path& programDir, const TStakeRecord& record, const IClock& clock,
                   IUserPort& port) {
    if (record.Checked == 0 || record.Matched.Count < 0) return;
    const std::filesystem::path path = StakeLogPath(programDir, record.Matched.Count);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > StakeLogSizeLimit) {
        if (!std::filesystem::remove(path, error) && error)
            port.ShowMessage(TMessageKind::Error, Tx("Ошибка удаления файла \"") + path.string() + "\"!\r\r" + error.message());
    }
    try {
        AppendWhole(path, Utf8ToCp1251(StakeLogLine(record, clock.Now())) + "\r\n");
    } catch (const std::exception& e) {
        port.ShowMessage(TMessageKind::Error,
                         Tx("Ошибка записи в файл \"") + path.string() + "\"!\r\r" + std::string(e.what()));
    }
}

}  // namespace quintela
