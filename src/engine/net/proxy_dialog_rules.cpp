/*
 * Maps the stored proxy mode to a dialog choice and back; the enum's values equal the mode
 * numbers, so each direction is a plain conversion.
 */
#include "net/proxy_dialog_rules.h"

namespace quintela {

TProxyChoice ProxyChoiceOf(const TProxyKeys& keys) {
    switch (keys.Mode) {
        case 1:
            return TProxyChoice::Automatic;
        case 2:
            return TProxyChoice::Manual;
        // Negative modes land here as well.
        default:
            return TProxyChoice::None;
    }
}

TProxyKeys ProxyKeysFromDialog(TProxyChoice choice, const TProxyKeys& typed) {
    TProxyKeys keys = typed;
    keys.Mode = static_cast<int>(choice);
    if (choice == TProxyChoice::Automatic) {
        keys.Server.clear();
        keys.Port = 0;
        keys.Username.clear();
        keys.Password.clear();
    }
    return keys;
}

}  // namespace quintela
