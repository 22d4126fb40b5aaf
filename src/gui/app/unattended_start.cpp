#include "app/unattended_start.h"

#include <QGuiApplication>
#include <cstdlib>
#include <optional>

#include "app/form_main.h"
#include "support/dialog_script.h"
#include "support/dialogs.h"

namespace quintela::gui {

namespace {

bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Platforms on which no one can answer a message box.
bool NoOneToAsk() {
    const QString platform = QGuiApplication::platformName();
    return platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal");
}

}  // namespace

bool IsUnattendedStart(const TCommandLine& commandLine) {
    return commandLine.LoadOnly || commandLine.FullRecreate || commandLine.FullRefresh;
}

void ChooseUnattendedPlatform(const TCommandLine& commandLine) {
    if (!IsUnattendedStart(commandLine) || HasEnv("QT_QPA_PLATFORM") || HasEnv("DISPLAY") ||
        HasEnv("WAYLAND_DISPLAY"))
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int RunUnattended(const std::filesystem::path& programDir, const TCommandLine& commandLine,
                  std::ostream& err) {
    std::optional<TDialogScript> answers;
    if (NoOneToAsk()) {
        answers.emplace();  // boxes are collected, questions take their default
        answers->DeclineUnanswered(MessageTitle(TMessageKind::Error));  // a failed download is not retried
    }
    {
        // Phase 2 is run here rather than from the timer, so the program ends also when a
        // failed phase would otherwise leave the window waiting for a user.
        TFormMain window(programDir, commandLine, TStartMode::Manual);
        if (!window.ProgramEnded() && window.Phase1Result() == TPhase1Result::StartTimer) {
            window.ShowRestored();
            window.RunPhase2();
        }
    }
    if (!answers) return 0;
    int errors = 0;
    for (const TShownMessage& question : answers->Questions()) {
        if (question.Title != MessageTitle(TMessageKind::Error)) continue;
        err << question.Title.toStdString() << ": " << question.Text.toStdString() << "\n";
        ++errors;
    }
    for (const TShownMessage& message : answers->Messages()) {
        err << message.Title.toStdString() << ": " << message.Text.toStdString() << "\n";
        if (message.Title == MessageTitle(TMessageKind::Error)) ++errors;
    }
    return errors > 0 ? 1 : 0;
}

}  // namespace quintela::gui
