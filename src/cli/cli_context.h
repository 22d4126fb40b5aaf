#pragma once
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintela::cli {

// A wrong call: the command's usage is printed and the exit code is 2.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCliContext {
    std::string Dir;                 // the program folder (--dir)
    std::vector<std::string> Args;   // the command's own arguments
    std::ostream& Out;
    std::ostream& Err;

    // Removes "--name" from Args; true when it was there.
    bool TakeFlag(const std::string& name);
    // Removes "--name VALUE" from Args and returns VALUE.
    std::optional<std::string> TakeOption(const std::string& name);
    std::optional<int> TakeIntOption(const std::string& name);
    // Throws TUsageError when arguments are left over.
    void ExpectNoMoreArgs() const;
};

int ParseIntArg(const std::string& text, const std::string& what);

}  // namespace quintela::cli
