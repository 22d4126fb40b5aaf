#include "support/report_failures.h"

#include <exception>

#include "core/errors.h"

namespace quintela {

bool ReportFailures(IUserPort& port, const char* resourceText, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        port.ShowMessage(TMessageKind::Error, FormatFailure(resourceText, e.what()));
        return false;
    }
}

}  // namespace quintela
