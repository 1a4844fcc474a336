/*
 * Encrypts short texts with libsodium's secretbox under a key of this install, and returns them as
 * base 64. seal and open both get the key from key(), which also starts the library, and they
 * share one layout: nonce, authentication tag, encrypted text.
 */
#include "platform/desktop/file_key_storage.h"

#include "platform/files.h"

#include <sodium.h>

#include <vector>

namespace zentiq::platform {
namespace {

constexpr auto keyFile = "install.key";
constexpr size_t nonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag: a secret of 10 bytes makes a box of 50.
constexpr size_t overhead = nonceSize + crypto_secretbox_MACBYTES;
constexpr int base64 = sodium_base64_VARIANT_ORIGINAL;

using Bytes = std::vector<unsigned char>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string toBase64(const Bytes& bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), base64), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), base64);
    // The encoded length includes a closing zero, which a std::string does not need as a
    // character.
    text.pop_back();
    return text;
}

/// Empty when the text is not base 64.
Bytes fromBase64(std::string_view text) {
    // Decoding never yields more bytes than there are characters, so this is room enough.
    Bytes bytes(text.size());
    size_t size = 0;
    const bool valid = !text.empty() && sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr,
                                                          &size, nullptr, base64) == 0;
    bytes.resize(valid ? size : 0);
    return bytes;
}

} // namespace

const unsigned char* FileKeyStorage::key() {
    if (key_.empty()) {
        if (sodium_init() < 0)
            throw std::runtime_error("The cipher library did not start");
        key_ = files.read(keyFile).value_or("");
    }
    // Also true when the file is missing or has the wrong length. What was sealed under an earlier
    // key does not open with the new one.
    if (key_.size() != crypto_secretbox_KEYBYTES) {
        key_.resize(crypto_secretbox_KEYBYTES);
        randombytes_buf(key_.data(), key_.size());
        files.write(keyFile, key_);
    }
    return bytesOf(key_);
}

std::string FileKeyStorage::seal(std::string_view secret) {
    const unsigned char* installKey = key();
    Bytes box(overhead + secret.size());
    // A nonce must not repeat under one key, so each call draws a new one. It is no secret and
    // travels in front of the box.
    randombytes_buf(box.data(), nonceSize);
    crypto_secretbox_easy(box.data() + nonceSize, bytesOf(secret), secret.size(), box.data(), installKey);
    return toBase64(box);
}

std::optional<std::string> FileKeyStorage::open(std::string_view sealed) {
    const Bytes box = fromBase64(sealed);
    // Also catches text that is not base 64, and keeps the subtraction below from wrapping around.
    if (box.size() < overhead)
        return std::nullopt;
    std::string secret(box.size() - overhead, '\0');
    // The tag is checked first, so a changed text or another key gives nullopt rather than
    // garbage.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), box.data() + nonceSize,
                                   box.size() - nonceSize, box.data(), key()) != 0)
        return std::nullopt;
    return secret;
}

} // namespace zentiq::platform
