/*
 * Runs catalog service requests on a worker thread while the window's thread pumps events and
 * polls the wait window's cancel button. MakeCatalogClient and CatalogUser read the data file's
 * ini settings again on every call. RunCatalogRequest holds a busy scope, shows the cancellable
 * wait window, starts the worker and loops until it is done. It then joins the worker, closes the
 * window and rethrows whatever the worker caught. TryCatalogRequest turns a std::exception into an
 * error message built from the failure template.
 */
#include "catalog/catalog_request.h"

#include <QCoreApplication>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "app/engine.h"
#include "app/interface_language.h"
#include "app/page_host.h"
#include "net/net_settings.h"
#include "support/busy_counter.h"
#include "support/qt_user_port.h"

namespace quintela::gui {

namespace {

constexpr int PollMilliseconds = 20;

std::string FailureText(const std::string& failure, const std::string& error) {
    std::string text = failure;
    // Only the first "%s" is replaced: "Error!\r\r%s" with "timeout" gives "Error!\r\rtimeout". A
    // template without "%s" is shown as it is and the error text is dropped.
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, error);
    return text;
}

}  // namespace

TCatalogSettings CatalogUser(TPageHost& host) { return ReadCatalogSettings(host.Engine().DataFile(".ini")); }

TCatalogClient MakeCatalogClient(TPageHost& host) {
    const std::filesystem::path ini = host.Engine().DataFile(".ini");
    const TCatalogSettings settings = ReadCatalogSettings(ini);
    TCatalogIdentity identity;
    identity.AppVersion = QUINTELA_VERSION;
    identity.MachineId = settings.MachineId;
    identity.UserName = settings.UserName;
    identity.UserMail = settings.UserMail;
    identity.Lcid = RunningInterfaceLanguage().Current;
    // Because the settings are read on each call, edits made in the user dialog apply to the next
    // request.
    return TCatalogClient(settings.Host, identity, NetOptions(ReadNetSettings(ini)));
}

void RunCatalogRequest(TPageHost& host, const std::string& status,
                       const std::function<void(const TCatalogClient&)>& request) {
    TEngine& engine = host.Engine();
    TQtUserPort& port = host.UserPort();
    TBusyScope busy(engine.Busy(), engine.Port(), status);
    TCatalogClient client = MakeCatalogClient(host);
    // The worker only reads the flag; the window's thread sets it from the button.
    std::atomic<bool> cancelled = false;
    std::atomic<bool> done = false;
    client.Options().Cancelled = [&cancelled] { return cancelled.load(); };
    std::exception_ptr failure;
    port.SetWaitCancellable(true);
    port.WaitText(status);
    // The worker captures locals by reference. This holds because the loop below only ends after
    // done is set, and join runs before any return or rethrow.
    std::thread worker([&] {
        try {
            request(client);
        } catch (...) {
            failure = std::current_exception();
        }
        // done is stored after failure is written, and failure is read only after join.
        done = true;
    });
    while (!done) {
        // Events are handled for up to 20 ms and then the thread sleeps 5 ms, so a cancel press is
        // noticed within roughly one such pass.
        QCoreApplication::processEvents(QEventLoop::AllEvents, PollMilliseconds);
        // Cancelling only sets the flag; the loop still waits until the worker notices it through
        // the client and returns.
        if (port.WaitCancelled()) cancelled = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMilliseconds / 4));
    }
    worker.join();
    port.WaitClose();
    port.SetWaitCancellable(false);
    if (failure) std::rethrow_exception(failure);
}

bool TryCatalogRequest(TPageHost& host, const std::string& status, const std::string& failure,
                       const std::function<void(const TCatalogClient&)>& request) {
    try {
        RunCatalogRequest(host, status, request);
        return true;
    } catch (const std::exception& e) {
        host.UserPort().ShowMessage(TMessageKind::Error, FailureText(failure, e.what()));
        return false;
    }
}

}  // namespace quintela::gui
