// One exchange with the catalog service as the windows run it: under the busy counter with
// the status text and the wait window (with its cancel button), the request itself on a
// worker thread so that the window keeps repainting and the button can be pressed.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "catalog/catalog_client.h"

namespace quintela::gui {

class TPageHost;

// The client as the settings file describes it: the service's host, the user's name and
// mail, the machine id; the trusted authorities and time-outs of the network settings.
TCatalogClient MakeCatalogClient(TPageHost& host);
// The user's name and mail as the settings file keeps them.
TCatalogSettings CatalogUser(TPageHost& host);

// Runs `request` off the window's thread; an exception it throws comes back here. A press of
// the wait window's cancel button stops the transfer (EHttpCancelled).
void RunCatalogRequest(TPageHost& host, const std::string& status,
                       const std::function<void(const TCatalogClient&)>& request);

// The same with the failure shown as the message `failure` ("...!\r\r%s"); false then.
bool TryCatalogRequest(TPageHost& host, const std::string& status, const std::string& failure,
                       const std::function<void(const TCatalogClient&)>& request);

}  // namespace quintela::gui
