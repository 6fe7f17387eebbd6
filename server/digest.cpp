/*
 * Hashes the bytes with OpenSSL and writes each digest byte as two hex digits, high half first:
 * 0xAF becomes "af".
 */
#include "digest.hpp"

#include <openssl/evp.h>

namespace server {

std::string Sha256Hex(std::string_view bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), out, &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[out[i] >> 4];
        hex += kHex[out[i] & 15];
    }
    return hex;
}

}  // namespace server
