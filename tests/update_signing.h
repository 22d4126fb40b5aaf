// A signing key made for one test, standing in for the maker's key of the published updates.
#pragma once
#include <sodium.h>

#include <string>

namespace quintela::test {

// The buffer holds two hex digits per byte plus the NUL that sodium_bin2hex writes, which is then
// dropped, so 32 bytes give 64 characters.
inline std::string HexText(const unsigned char* data, size_t size) {
    std::string text(2 * size + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), data, size);
    text.pop_back();
    return text;
}

struct TTestSigningKey {
    unsigned char Public[crypto_sign_PUBLICKEYBYTES];
    unsigned char Secret[crypto_sign_SECRETKEYBYTES];

    TTestSigningKey() {
        if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
        // Each object gets a fresh random key pair.
        crypto_sign_keypair(Public, Secret);
    }
    std::string PublicHex() const { return HexText(Public, sizeof Public); }
    std::string Sign(const std::string& bytes) const {
        unsigned char sig[crypto_sign_BYTES];
        // A detached signature is kept apart from the message; the null length pointer skips
        // reporting its size, which is crypto_sign_BYTES.
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             Secret);
        return HexText(sig, sizeof sig);
    }
};

}  // namespace quintela::test
