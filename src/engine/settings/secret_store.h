// Secrets the settings must not hold in plain text (the proxy password): one file per secret
// in a folder beside the settings that only the owner may enter (0700, files 0600).
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "settings/password_store.h"

namespace quintela {

class TSecretStore : public IPasswordStore {
  public:
    explicit TSecretStore(std::filesystem::path folder) : FFolder(std::move(folder)) {}
    const std::filesystem::path& Folder() const { return FFolder; }

    // Nothing when the secret was never stored. Throws EQuintelaError when it cannot be read.
    std::optional<std::string> Read(const std::string& name) const override;
    // An empty value removes the secret. Throws EQuintelaError with the system's text.
    void Write(const std::string& name, const std::string& value) override;
    bool Persistent() const override { return true; }

  private:
    std::filesystem::path FFolder;
};

}  // namespace quintela
