// A user port that records what the engine showed, for the tests.
#pragma once
#include <string>
#include <vector>

#include "support/user_port.h"

namespace quintela::test {

struct TRecordingPort : IUserPort {
    struct TMessage {
        TMessageKind Kind;
        std::string Text;
    };
    std::vector<TMessage> Messages;        // every message box, in order
    std::vector<std::string> Errors;       // the texts of the error boxes alone
    std::vector<std::string> Statuses;
    std::vector<std::string> Questions;    // the question texts
    std::vector<std::string> AskedWith;    // "title|text|yes" or "...|no": the preselected button
    bool Answer = true;

    void SetStatusText(const std::string& text) override { Statuses.push_back(text); }
    void ShowMessage(TMessageKind kind, const std::string& text) override {
        Messages.push_back({kind, text});
        if (kind == TMessageKind::Error) Errors.push_back(text);
    }
    bool AskYesNo(const std::string& title, const std::string& text, bool defaultYes) override {
        Questions.push_back(text);
        AskedWith.push_back(title + "|" + text + "|" + (defaultYes ? "yes" : "no"));
        return Answer;
    }
};

}  // namespace quintela::test
