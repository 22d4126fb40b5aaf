/*
 * Moves settings between the INI file on disk and the in-memory config, shredding and generation
 * settings. Every load and save runs inside a busy scope that shows a status text on the current
 * user port. Any exception is turned into an error message on that port and a false result. Saves
 * go through SaveSection, which reloads the file, lets a writer change only its own keys, and
 * saves it. The proxy password goes to a password store, which is the folder store unless another
 * one is set.
 */
#include "settings/settings_file.h"

#include "core/errors.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr const char* LoadStatus = TX_NOOP("Загрузка файла конфигурации...");
constexpr const char* SaveStatus = TX_NOOP("Сохранение файла конфигурации...");
constexpr const char* ReadError = TX_NOOP("Ошибка чтения файла конфигурации!\r\r%s");
constexpr const char* WriteError = TX_NOOP("Ошибка записи в файл конфигурации!\r\r%s");
constexpr const char* ProxyPasswordSecret = "ProxyPassword";

}  // namespace

// FPort is a reference to the caller's pointer, so each call uses whatever port that pointer holds
// at that moment.
TSettingsFile::TSettingsFile(std::filesystem::path iniPath, std::filesystem::path secretsFolder,
                             TBusyCounter& busy, IUserPort*& port)
    : FPath(std::move(iniPath)), FSecrets(std::move(secretsFolder)), FBusy(busy), FPort(port) {}

bool TSettingsFile::LoadSettings() {
    TBusyScope busy(FBusy, *FPort, Tx(LoadStatus));
    try {
        TIniFile ini(FPath);
        ini.Load();
        FGenerate = ReadGenerateSettings(ini);
        FConfig = ReadConfigData(ini);
        FShredding = ReadShreddingSettings(ini);
        return true;
    } catch (const std::exception& e) {
        FPort->ShowMessage(TMessageKind::Error, FormatFailure(Tx(ReadError), e.what()));
        return false;
    }
}

template <class TWriter>
bool TSettingsFile::SaveSection(bool showStatus, TWriter write) {
    TBusyScope busy(FBusy, *FPort, showStatus ? Tx(SaveStatus) : std::string());
    try {
        // Re-read first: the file may hold sections others wrote since start-up. A file that
        // cannot be read is not overwritten.
        TIniFile ini(FPath);
        ini.Load();
        write(ini);
        ini.Save();
        return true;
    } catch (const std::exception& e) {
        FPort->ShowMessage(TMessageKind::Error, FormatFailure(Tx(WriteError), e.what()));
        return false;
    }
}

bool TSettingsFile::SaveConfigSettings() {
    return SaveSection(true, [&](TIniFile& ini) { WriteConfigData(ini, FConfig); });
}

bool TSettingsFile::SaveShreddingSettings() {
    return SaveSection(true, [&](TIniFile& ini) { WriteShreddingSettings(ini, FShredding); });
}

bool TSettingsFile::SaveGenerateSettings() {
    return SaveSection(true, [&](TIniFile& ini) { WriteGenerateSettings(ini, FGenerate); });
}

bool TSettingsFile::LoadProxySettings(TProxyKeys& keys) {
    TBusyScope busy(FBusy, *FPort, Tx(LoadStatus));
    try {
        TIniFile ini(FPath);
        ini.Load();
        TProxyKeys read = ReadProxyKeys(ini);
        // A plain password key still in the file wins over the store. The store is asked only when
        // that key is absent, and an unknown secret gives an empty password.
        if (!ini.HasKey(settings_keys::Proxy, settings_keys::ProxyPassword))
            read.Password = FPasswords->Read(ProxyPasswordSecret).value_or("");
        keys = read;
        return true;
    } catch (const std::exception& e) {
        // Reset so the caller never sees half-read keys.
        keys = TProxyKeys{};
        FPort->ShowMessage(TMessageKind::Error, FormatFailure(Tx(ReadError), e.what()));
        return false;
    }
}

bool TSettingsFile::SaveProxySettings(const TProxyKeys& keys, bool showStatus) {
    return SaveSection(showStatus, [&](TIniFile& ini) {
        // The password is stored before the plain key disappears from the file.
        FPasswords->Write(ProxyPasswordSecret, keys.Password);
        WriteProxyKeys(ini, keys);
    });
}

}  // namespace quintela
