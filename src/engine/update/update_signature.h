// Checks of downloaded update files: the Ed25519 signature that decides whether anything
// downloaded may be used, and the CRC-32 the configuration also carries.
#pragma once
#include <string>
#include <string_view>

namespace quintela {

// True when signatureHex (128 hexadecimal digits, spaces and line ends ignored) is a valid
// Ed25519 signature of bytes under publicKeyHex (64 digits). A malformed key or signature
// is simply not valid.
bool SignatureHolds(std::string_view bytes, std::string_view signatureHex, std::string_view publicKeyHex);

// The CRC-32 (IEEE) of the bytes as eight lower-case hexadecimal digits ("%.8x").
std::string Crc32Text(std::string_view bytes);

}  // namespace quintela
