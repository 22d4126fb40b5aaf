// The scenario execution log: one text file per run, "ScriptLog_yyyy-mm-dd-hh-nn-ss.txt"
// in the program's folder, each line stamped with its local time and on disk as soon as
// it is written.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "settings/layout_file.h"
#include "support/busy_counter.h"
#include "support/clock.h"
#include "support/file_operations.h"
#include "support/user_port.h"

namespace quintela {

inline constexpr const char* ScriptLogFileFormat = "ScriptLog_%s.txt";

class TScriptLog {
  public:
    // Write failures are reported through the port the pointer refers to at that moment.
    TScriptLog(std::filesystem::path folder, IUserPort*& port);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }
    // The clock the stamps and file names come from (the system clock by default).
    void SetClock(IClock& clock) { FClock = &clock; }
    // Opens a finished log for the user (the system's text viewer); none by default.
    void SetViewer(std::function<void(const std::filesystem::path&)> viewer) { FViewer = std::move(viewer); }

    // The current log file; empty when no log is open.
    const std::filesystem::path& FileName() const { return FFileName; }

    // With the log on: a new file name from the current time; otherwise no file.
    void Start();
    // Every run writes to this file instead of a new one per run (the command-line tool's
    // --log); empty goes back to the dated names.
    void SetFixedFile(std::filesystem::path file) { FFixedFile = std::move(file); }
    // With the log on (starting it when needed): appends "[yyyy-mm-dd hh:nn:ss]: " + text
    // and CR LF, and closes the file. A failure shows "Ошибка записи журнала: %s!" and the
    // run goes on.
    void Write(const std::string& text);
    // With the log on and its file present: hands the file to the viewer. Always forgets it.
    void Finish();

    std::filesystem::path FileFor(const TLocalDateTime& start) const;
    static std::string StampedLine(const TLocalDateTime& time, const std::string& text);

  private:
    std::filesystem::path FFolder;
    IUserPort*& FPort;
    IClock* FClock;
    std::function<void(const std::filesystem::path&)> FViewer;
    bool FEnabled = false;
    std::filesystem::path FFileName;
    std::filesystem::path FFixedFile;
};

// The flag as the layout file keeps it (key ScriptLogEnabled of the main window).
void LoadScriptLogFlag(TScriptLog& log, const TLayoutFile& layout);
// LogToggle: inverts the flag and writes it to the layout file at once.
void ToggleScriptLog(TScriptLog& log, TLayoutFile& layout, TBusyCounter& busy, IUserPort& port);

// LogsDelete: deletes every log file of the folder through the file-operation service and
// shows its report; "Файлы журналов не найдены!" when there is none.
void DeleteScriptLogs(const std::filesystem::path& folder, TFileOperations& operations, TBusyCounter& busy,
                      IUserPort& port);

}  // namespace quintela
