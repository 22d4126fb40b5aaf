#include "support/report_failures.h"

#include <exception>

#include "core/errors.h"
#include "core/ui_texts.h"

namespace quintela {

bool ReportFailures(IUserPort& port, const char* resourceText, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        port.ShowMessage(TMessageKind::Error, FormatFailure(Tx(resourceText), e.what()));
        return false;
    }
}

}  // namespace quintela
