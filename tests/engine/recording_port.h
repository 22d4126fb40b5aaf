// A user port that records what the engine showed, for the tests.
#pragma once
#include <string>
#include <vector>

#include "support/user_port.h"

namespace quintela::test {

struct TRecordingPort : IUserPort {
    std::vector<std::string> Errors;
    std::vector<std::string> Statuses;
    std::vector<std::string> Questions;
    bool Answer = true;

    void SetStatusText(const std::string& text) override { Statuses.push_back(text); }
    void ShowMessage(TMessageKind kind, const std::string& text) override {
        if (kind == TMessageKind::Error) Errors.push_back(text);
    }
    bool AskYesNo(const std::string&, const std::string& text, bool) override {
        Questions.push_back(text);
        return Answer;
    }
};

}  // namespace quintela::test
