#include "model/shell/settings_password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <optional>

namespace tamarel {
namespace {

constexpr std::string_view kAlphabet =
    "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Says which scheme wrote the stored form: PBKDF2 with HMAC-SHA-256, kIterations rounds, the
// salt characters as its salt, the first kKeyLength x 6 bits of the key. A form with another
// first character (such as the "$" of the earlier home-made hash) is no password.
constexpr char kMarker = '#';
constexpr std::size_t kSaltLength = 4;
constexpr std::size_t kKeyLength = 15;
static_assert(1 + kSaltLength + kKeyLength == kEditPasswordLength);
// As many rounds as keep one check near 40 ms on an ordinary desktop: slow for someone who
// guesses against a stolen settings file, unnoticed by the user.
constexpr int kIterations = 150'000;

// The key part of the stored form; nothing when the library fails.
std::optional<std::string> KeyText(std::string_view saltText, std::string_view password) {
    password = password.substr(0, kEditPasswordLength);
    std::array<unsigned char, (kKeyLength * 6 + 7) / 8> key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(saltText.data()),
                          static_cast<int>(saltText.size()), kIterations, EVP_sha256(),
                          static_cast<int>(key.size()), key.data()) != 1)
        return std::nullopt;
    // Six bits per character, from the front of the key.
    std::string text;
    for (std::size_t i = 0; i < kKeyLength; ++i) {
        std::size_t bit = 6 * i;
        int value = 0;
        for (int k = 0; k < 6; ++k, ++bit)
            value = (value << 1) | ((key[bit / 8] >> (7 - bit % 8)) & 1);
        text += kAlphabet[static_cast<std::size_t>(value)];
    }
    return text;
}

}  // namespace

std::string MakeEditPasswordHash(std::string_view password, std::uint32_t salt) {
    if (password.empty()) return "";
    std::string saltText;
    for (std::size_t i = 0; i < kSaltLength; ++i) saltText += kAlphabet[(salt >> (6 * i)) & 63];
    std::optional<std::string> key = KeyText(saltText, password);
    if (!key) return "";
    return kMarker + saltText + *key;
}

bool IsEditPasswordHash(std::string_view stored) {
    if (stored.size() != kEditPasswordLength || stored[0] != kMarker) return false;
    return stored.find_first_not_of(kAlphabet, 1) == std::string_view::npos;
}

bool EditPasswordMatches(std::string_view stored, std::string_view typed) {
    if (!IsEditPasswordHash(stored)) return false;
    std::optional<std::string> key = KeyText(stored.substr(1, kSaltLength), typed);
    if (!key) return false;
    // Compared in constant time, so the time taken tells nothing about how much matched.
    return CRYPTO_memcmp(key->data(), stored.data() + 1 + kSaltLength, kKeyLength) == 0;
}

}  // namespace tamarel
