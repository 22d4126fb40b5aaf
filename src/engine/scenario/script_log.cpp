/*
 * Writes the scenario log. Start picks the file, from the clock unless a fixed file is set. Each
 * Write opens that file in append mode, adds one stamped line in CP1251 and closes it. Finish
 * hands the file to the viewer and forgets it. Write starts the log itself when no file is chosen,
 * so after Finish the next Write begins a new file. The enable flag lives in the layout file, and
 * free functions load it, toggle it and delete old logs.
 */
#include "scenario/script_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/text_encoding.h"
#include "scenario/text_words.h"
#include "settings/main_window_keys.h"
#include "core/ui_texts.h"

namespace quintela {

TScriptLog::TScriptLog(std::filesystem::path folder, IUserPort*& port)
    : FFolder(std::move(folder)), FPort(port), FClock(&SystemClock()) {}

std::filesystem::path TScriptLog::FileFor(const TLocalDateTime& start) const {
    return FFolder / FormatText(ScriptLogFileFormat, DateTimeFileStamp(start).c_str());
}

std::string TScriptLog::StampedLine(const TLocalDateTime& time, const std::string& text) {
    return "[" + DateTimeText(time) + "]: " + text;
}

void TScriptLog::Start() {
    if (!FEnabled)
        FFileName.clear();
    else
        FFileName = FFixedFile.empty() ? FileFor(FClock->Now()) : FFixedFile;
}

void TScriptLog::Write(const std::string& text) {
    if (!FEnabled) return;
    if (FFileName.empty()) Start();
    const std::string bytes = Utf8ToCp1251(StampedLine(FClock->Now(), text)) + "\r\n";
    // Appended and closed line by line, so every written line survives a crash.
    errno = 0;
    std::FILE* file = std::fopen(FFileName.c_str(), "ab");
    bool written = file != nullptr;
    if (file) {
        written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // Each call comes before "&& written", so a failed write still flushes and closes the
        // file.
        written = std::fflush(file) == 0 && written;
        written = std::fclose(file) == 0 && written;
    }
    if (!written) {
        const std::string reason = std::strerror(errno ? errno : EIO);
        // A null port pointer at this moment sends the report to SilentUserPort.
        IUserPort& port = FPort ? *FPort : SilentUserPort();
        port.ShowMessage(TMessageKind::Error, FormatText(Tx("Ошибка записи журнала: %s!").c_str(), reason.c_str()));
    }
}

void TScriptLog::Finish() {
    std::error_code ec;
    if (FEnabled && !FFileName.empty() && std::filesystem::exists(FFileName, ec) && FViewer)
        FViewer(FFileName);
    FFileName.clear();
}

void LoadScriptLogFlag(TScriptLog& log, const TLayoutFile& layout) {
    log.SetEnabled(main_window_keys::Read(layout, main_window_keys::ScriptLogEnabled));
}

void ToggleScriptLog(TScriptLog& log, TLayoutFile& layout, TBusyCounter& busy, IUserPort& port) {
    TBusyScope scope(busy, port);
    log.SetEnabled(!log.Enabled());
    main_window_keys::Write(layout, main_window_keys::ScriptLogEnabled, log.Enabled());
}

void DeleteScriptLogs(const std::filesystem::path& folder, TFileOperations& operations, TBusyCounter& busy,
                      IUserPort& port) {
    DeleteLogFiles(folder, FormatText(ScriptLogFileFormat, "*"), operations, busy, port);
}

}  // namespace quintela
