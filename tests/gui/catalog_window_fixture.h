// The main window opened against the stand-in catalog service, with the user's name, mail and
// machine id in the settings file, and short ways to the catalog panels and the request log.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "catalog/catalog_client.h"
#include "catalog/script_catalog_commands.h"
#include "catalog/script_catalog_panel.h"
#include "catalog_server_fixture.h"
#include "scenario_fixture.h"
#include "support/action_registry.h"
#include "support/virtual_list_view.h"
#include "systems/systems_page.h"

namespace quintela::gui::test {

// Identity the fixture writes into the settings. Seed entries with this mail and MachineId count
// as the user's own.
inline constexpr const char* UserMail = "me@test.example";
inline constexpr const char* MachineId = "M1";

// Start must run before any helper here, because they all use Server or Window.
class TCatalogWindowTest : public TScenarioPageTest {
  protected:
    // Starts the service with `seed` and opens the window on `lines` with the user's settings.
    void Start(const std::string& seed, const std::vector<std::string>& lines = {}) {
        // The service gets its own folder under the test directory. The settings file receives its
        // CA file, its address as Host and MachineId, then the user's name and mail, all before
        // the window opens.
        Server = std::make_unique<quintela::test::TCatalogServer>(Dir / "service", seed);
        quintela::test::WriteFileBytes(DataFile(".ini"), "[DOWNLOAD]\r\nCaFile=" + Server->CaFile().string() +
                                                             "\r\n[CATALOG]\r\nHost=" + Server->Url() +
                                                             "\r\nMachineId=" + MachineId + "\r\n");
        WriteCatalogUser(DataFile(".ini"), "Иван", UserMail);
        OpenWith(lines);
    }
    // Catalog and Systems find the window's part by its dynamic type and throw logic_error if no
    // part matches.
    TScriptCatalogCommands& Catalog() const {
        for (const auto& part : Window->Parts())
            if (auto* commands = dynamic_cast<TScriptCatalogCommands*>(part.get())) return *commands;
        throw std::logic_error("no catalog commands");
    }
    TScriptCatalogPanel& Panel() const { return Catalog().Panel(); }
    QString PanelCell(int row, int column) const {
        return Panel().List()->model()->index(row, column).data().toString();
    }
    // Selects each row in turn to read its id. On return, the found row is selected, or the last
    // row if the id is not listed.
    int PanelRowOf(int id) const {
        for (int row = 0; row < Panel().List()->model()->rowCount(); ++row) {
            Panel().List()->SelectRow(row);
            if (Panel().SelectedId() == id) return row;
        }
        return -1;
    }
    // Counts the occurrences of "POST <path> " in the server log. The trailing space stops a path
    // from matching a longer one that begins with it.
    size_t Requests(const std::string& path) const {
        size_t count = 0;
        const std::string log = Server->Log(), prefix = "POST " + path + " ";
        for (size_t pos = log.find(prefix); pos != std::string::npos; pos = log.find(prefix, pos + 1))
            ++count;
        return count;
    }
    // Returns what follows the last "POST <path> " up to the end of that log line, or an empty
    // string if the path was never requested. If no newline follows, find gives npos and substr
    // reads to the end of the log.
    std::string LastBody(const std::string& path) const {
        const std::string log = Server->Log(), prefix = "POST " + path + " ";
        const size_t pos = log.rfind(prefix);
        if (pos == std::string::npos) return {};
        return log.substr(pos + prefix.size(), log.find('\n', pos) - pos - prefix.size());
    }
    TSystemsPage& Systems() const {
        for (const auto& part : Window->Parts())
            if (auto* page = dynamic_cast<TSystemsPage*>(part.get())) return *page;
        throw std::logic_error("no systems page");
    }
    QString SystemCell(int row, int column) const {
        return Systems().List()->model()->index(row, column).data().toString();
    }
    TCatalogIdentity MakeIdentity() const {
        TCatalogIdentity identity;
        identity.MachineId = MachineId;
        identity.UserName = "Иван";
        identity.UserMail = UserMail;
        return identity;
    }
    // Returns what the window's registry reports for the named action, so false means the command
    // was refused.
    bool Trigger(const char* name) const { return Window->Actions().Trigger(QString::fromLatin1(name)); }

    std::unique_ptr<quintela::test::TCatalogServer> Server;
};

}  // namespace quintela::gui::test
