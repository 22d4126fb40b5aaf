// The "next answer" hook behind every message box, question, file dialog and modal dialog of
// the program. While a script is installed nothing blocks: boxes are recorded, questions and
// file dialogs take the queued answers in order, and each modal dialog is handed to the next
// queued handler, which fills it and presses its buttons. GUI tests drive commands this way.
#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QDialog;

namespace quintela::gui {

struct TShownMessage {
    QString Title;
    QString Text;
    bool DefaultYes = false;  // questions only: the preselected button
};

class TDialogScript {
  public:
    TDialogScript();
    ~TDialogScript();
    TDialogScript(const TDialogScript&) = delete;
    TDialogScript& operator=(const TDialogScript&) = delete;

    // The installed script, or nullptr when the real dialogs are shown.
    static TDialogScript* Active();

    void AnswerYesNo(bool yes);
    // Questions with this title that find no queued answer are answered No (an unattended
    // run must not repeat a failed download for ever).
    void DeclineUnanswered(const QString& title) { FDeclinedTitle = title; }
    // An empty name answers as the Cancel button.
    void AnswerFileName(const QString& path);
    void HandleDialog(std::function<void(QDialog&)> handler);

    const std::vector<TShownMessage>& Messages() const { return FMessages; }
    const std::vector<TShownMessage>& Questions() const { return FQuestions; }
    // Calls that found no queued answer ("question: ...", "file: ...", "dialog: ...").
    const std::vector<QString>& Unexpected() const { return FUnexpected; }
    // Files the program would have handed to the desktop's applications (help, exports).
    const std::vector<QString>& OpenedFiles() const { return FOpenedFiles; }
    bool AllAnswersUsed() const { return FYesNo.empty() && FFileNames.empty() && FHandlers.empty(); }
    void ClearRecords();

    // Used by the wrappers in dialogs.h.
    void RecordMessage(const QString& title, const QString& text);
    void RecordOpenedFile(const QString& path);
    bool TakeYesNo(const QString& title, const QString& text, bool defaultYes);
    QString TakeFileName(const QString& title);
    int RunDialog(QDialog& dialog);

  private:
    TDialogScript* FPrevious;
    std::deque<bool> FYesNo;
    std::deque<QString> FFileNames;
    std::deque<std::function<void(QDialog&)>> FHandlers;
    std::vector<TShownMessage> FMessages;
    std::vector<TShownMessage> FQuestions;
    std::vector<QString> FUnexpected;
    QString FDeclinedTitle;
    std::vector<QString> FOpenedFiles;
};

}  // namespace quintela::gui
