// Failures carry the program's own message text (UTF-8).
#pragma once
#include <stdexcept>
#include <string>

namespace quintela {

class EQuintelaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message box text of a failed command: a fixed sentence ending in "!\r\r%s"
// with the exception's text in place of %s.
std::string FormatFailure(const std::string& resourceText, const std::string& detail);

}  // namespace quintela
