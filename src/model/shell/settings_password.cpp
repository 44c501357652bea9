#include "model/shell/settings_password.h"

#include "model/shell/sha256.h"

namespace tamarel {
namespace {

constexpr std::string_view kAlphabet =
    "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kMarker = '$';
constexpr int kSaltLength = 4;
constexpr int kHashLength = 15;
// Repeated hashing makes guessing a stolen hash slower; a few milliseconds per check.
constexpr int kRounds = 4096;

std::string HashPart(std::string_view saltText, std::string_view password) {
    password = password.substr(0, kEditPasswordLength);
    std::string input = std::string(saltText) + std::string(password);
    Sha256Digest digest = Sha256(input);
    for (int round = 1; round < kRounds; ++round) {
        std::string next(reinterpret_cast<const char*>(digest.data()), digest.size());
        next += input;
        digest = Sha256(next);
    }
    // Six bits per character, taken from the front of the digest.
    std::string text;
    for (int i = 0; i < kHashLength; ++i) {
        int bit = 6 * i;
        int value = 0;
        for (int k = 0; k < 6; ++k, ++bit)
            value = (value << 1) | ((digest[bit / 8] >> (7 - bit % 8)) & 1);
        text += kAlphabet[value];
    }
    return text;
}

}  // namespace

std::string MakeEditPasswordHash(std::string_view password, std::uint32_t salt) {
    if (password.empty()) return "";
    std::string saltText;
    for (int i = 0; i < kSaltLength; ++i) saltText += kAlphabet[(salt >> (6 * i)) & 63];
    return kMarker + saltText + HashPart(saltText, password);
}

bool IsEditPasswordHash(std::string_view stored) {
    if (stored.size() != 1 + kSaltLength + kHashLength || stored[0] != kMarker) return false;
    return stored.find_first_not_of(kAlphabet, 1) == std::string_view::npos;
}

bool EditPasswordMatches(std::string_view stored, std::string_view typed) {
    if (!IsEditPasswordHash(stored)) return false;
    return HashPart(stored.substr(1, kSaltLength), typed) == stored.substr(1 + kSaltLength);
}

}  // namespace tamarel
