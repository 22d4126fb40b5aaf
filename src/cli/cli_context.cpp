#include "cli_context.h"

#include <algorithm>
#include <charconv>

namespace quintela::cli {

bool TCliContext::TakeFlag(const std::string& name) {
    auto it = std::find(Args.begin(), Args.end(), name);
    if (it == Args.end()) return false;
    Args.erase(it);
    return true;
}

std::optional<std::string> TCliContext::TakeOption(const std::string& name) {
    auto it = std::find(Args.begin(), Args.end(), name);
    if (it == Args.end()) return std::nullopt;
    if (it + 1 == Args.end()) throw TUsageError("missing value after " + name);
    std::string value = *(it + 1);
    Args.erase(it, it + 2);
    return value;
}

std::optional<int> TCliContext::TakeIntOption(const std::string& name) {
    auto v = TakeOption(name);
    if (!v) return std::nullopt;
    return ParseIntArg(*v, name);
}

void TCliContext::ExpectNoMoreArgs() const {
    if (!Args.empty()) throw TUsageError("unexpected argument: " + Args.front());
}

int ParseIntArg(const std::string& text, const std::string& what) {
    int value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || p != text.data() + text.size())
        throw TUsageError("not a number for " + what + ": " + text);
    return value;
}

}  // namespace quintela::cli
