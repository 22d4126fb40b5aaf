// A user port that records what the engine shows and answers questions as told.
#pragma once
#include <string>
#include <vector>

#include "support/user_port.h"

namespace quintela::test {

class TScenarioRecordingPort : public IUserPort {
  public:
    // One entry per ShowMessage call, kept in call order so a test can check both the kind and the
    // exact text.
    struct TMessage {
        TMessageKind Kind;
        std::string Text;
    };
    std::vector<TMessage> Messages;
    std::vector<std::string> Questions;
    std::vector<std::string> StatusTexts;
    // Returned by every AskYesNo call, whatever was asked; set it to false to drive the "no"
    // branch of the code under test.
    bool Answer = true;

    void SetStatusText(const std::string& text) override { StatusTexts.push_back(text); }
    void ShowMessage(TMessageKind kind, const std::string& text) override {
        Messages.push_back({kind, text});
    }
    bool AskYesNo(const std::string& title, const std::string& text, bool defaultYes) override {
        // Each question is stored as title, text and default joined by bars, e.g.
        // "Warn|Delete?|no" when defaultYes is false.
        Questions.push_back(title + "|" + text + "|" + (defaultYes ? "yes" : "no"));
        return Answer;
    }
};

}  // namespace quintela::test
