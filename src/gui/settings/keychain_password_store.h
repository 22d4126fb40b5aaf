// The proxy password in the desktop's keyring (QtKeychain). Where there is no keyring the
// password is kept in memory for this session only, and the dialog says so.
#pragma once
#include "settings/password_store.h"

namespace quintela::gui {

class TKeychainPasswordStore : public IPasswordStore {
  public:
    std::optional<std::string> Read(const std::string& name) const override;
    void Write(const std::string& name, const std::string& value) override;
    // Asks the keyring once; false when it is not there.
    bool Persistent() const override;

  private:
    mutable int FAvailable = -1;  // -1 not asked yet
    mutable TSessionPasswordStore FSession;
};

// Whether the window's program keeps the password in the keyring: main() turns it on; the
// tests leave the engine's own store.
void UseKeychainForPasswords(bool on);
bool KeychainForPasswords();

}  // namespace quintela::gui
