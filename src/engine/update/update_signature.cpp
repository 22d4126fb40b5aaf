/*
 * Verifies Ed25519 detached signatures with libsodium and computes the CRC-32 text of downloaded
 * bytes. The key and the signature arrive as hexadecimal text, and HexBytes turns each into a byte
 * array of exact length before crypto_sign_verify_detached runs.
 */
#include "update/update_signature.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace quintela {

namespace {

// Whitespace is stripped first, so hex wrapped over lines still parses. The digit count must be
// exactly twice size and every pair must convert, otherwise nullopt. Example: a 32-byte key needs
// 64 digits, so 63 or 65 fail.
std::optional<std::vector<unsigned char>> HexBytes(std::string_view text, size_t size) {
    std::string digits;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') digits += c;
    std::vector<unsigned char> bytes(size);
    size_t length = 0;
    if (digits.size() != 2 * size ||
        sodium_hex2bin(bytes.data(), size, digits.data(), digits.size(), nullptr, &length, nullptr) != 0 ||
        length != size)
        return std::nullopt;
    return bytes;
}

}  // namespace

bool SignatureHolds(std::string_view bytes, std::string_view signatureHex, std::string_view publicKeyHex) {
    // sodium_init may be called repeatedly. A failed initialisation makes the signature count as
    // not holding, with no exception thrown.
    if (sodium_init() < 0) return false;
    const auto key = HexBytes(publicKeyHex, crypto_sign_PUBLICKEYBYTES);
    const auto signature = HexBytes(signatureHex, crypto_sign_BYTES);
    if (!key || !signature) return false;
    return crypto_sign_verify_detached(signature->data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                       bytes.size(), key->data()) == 0;
}

std::string Crc32Text(std::string_view bytes) {
    // The 256-entry table is built once, at the first call; after that, each input byte costs one
    // lookup and one shift.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The register starts at all ones and is inverted at the end, as CRC-32 requires. "%.8x" pads
    // to eight digits, so a CRC of 0x1F prints as 0000001f.
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) crc = table[(crc ^ static_cast<uint8_t>(c)) & 0xFF] ^ (crc >> 8);
    char text[9];
    std::snprintf(text, sizeof text, "%.8x", crc ^ 0xFFFFFFFFu);
    return text;
}

}  // namespace quintela
