// The settings file Quintela_5r50.ini as the program uses it: read once at start-up into
// the parameters, written back section by section by the dialogs. Every save re-reads the
// file first, so sections and keys written by others (or unknown to the program) survive.
#pragma once
#include <filesystem>

#include "settings/config_data.h"
#include "settings/secret_store.h"
#include "settings/settings_sections.h"
#include "support/busy_counter.h"
#include "support/user_port.h"

namespace quintela {

class TSettingsFile {
  public:
    // secretsFolder holds the proxy password (see TSecretStore) unless another password
    // store is set.
    TSettingsFile(std::filesystem::path iniPath, std::filesystem::path secretsFolder, TBusyCounter& busy,
                  IUserPort*& port);

    const std::filesystem::path& Path() const { return FPath; }

    TConfigData& Config() { return FConfig; }
    const TConfigData& Config() const { return FConfig; }
    TShreddingSettings& Shredding() { return FShredding; }
    const TShreddingSettings& Shredding() const { return FShredding; }
    TGenerateSettings& Generate() { return FGenerate; }
    const TGenerateSettings& Generate() const { return FGenerate; }

    // Reads the generation keys, then GLOBAL/STAKES/CDL, then SHREDDING. An unreadable file
    // is shown as "Ошибка чтения файла конфигурации!\r\r%s" and the values stay as they were
    // (the defaults at start-up). Returns false when an error was shown.
    bool LoadSettings();
    // Each writes its keys and saves the file; a failure is shown as
    // "Ошибка записи в файл конфигурации!\r\r%s", the values in memory stay and the file on
    // disk is unchanged. Return false when an error was shown.
    bool SaveConfigSettings();
    bool SaveShreddingSettings();
    bool SaveGenerateSettings();

    // Section PROXY with the password from the secret store (or from a plain key an older
    // file still holds). Errors are shown like those of the other sections; on a read error
    // the keys come back with their defaults.
    bool LoadProxySettings(TProxyKeys& keys);
    // The status text is shown only when asked.
    bool SaveProxySettings(const TProxyKeys& keys, bool showStatus);

    // The store of the proxy password; null returns to the folder store. Not owned.
    void SetPasswordStore(IPasswordStore* store) { FPasswords = store ? store : &FSecrets; }
    IPasswordStore& PasswordStore() { return *FPasswords; }

  private:
    template <class TWriter>
    bool SaveSection(bool showStatus, TWriter write);

    std::filesystem::path FPath;
    TSecretStore FSecrets;
    IPasswordStore* FPasswords = &FSecrets;
    TBusyCounter& FBusy;
    IUserPort*& FPort;
    TConfigData FConfig;
    TShreddingSettings FShredding;
    TGenerateSettings FGenerate;
};

}  // namespace quintela
