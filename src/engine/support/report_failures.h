// Commands that show their own failures: the body runs, and an exception becomes the error box
// "<fixed sentence>!\r\r<what failed>".
#pragma once
#include <functional>

#include "support/user_port.h"
#include "core/ui_texts.h"

namespace quintela {

// False when the body threw; the message is FormatFailure(Tx(resourceText), what()).
bool ReportFailures(IUserPort& port, const char* resourceText, const std::function<void()>& body);

}  // namespace quintela
