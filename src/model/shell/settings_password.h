// The editing password as the settings file keeps it: a salted, slow hash, never the password.
//
// The stored form is 20 characters, the width of its settings field: the marker "#", four
// characters of salt and fifteen of the key that PBKDF2-HMAC-SHA-256 (OpenSSL) derives from the
// password and the salt, all from "./0-9A-Za-z" (so blanks trimming and the text scrambler
// leave it alone). An empty stored form means that no password is set; so does a form of
// another scheme. Like the fixed buffer that always held it, only the first 20 bytes of a
// password count. Making or checking a form takes some 40 ms on purpose.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tamarel {

inline constexpr std::size_t kEditPasswordLength = 20;

// The stored form of `password` with the salt drawn by the caller (24 bits are used);
// "" for an empty password, or when the crypto library fails.
std::string MakeEditPasswordHash(std::string_view password, std::uint32_t salt);

// True when `stored` has the form that MakeEditPasswordHash produces.
bool IsEditPasswordHash(std::string_view stored);

// True when `typed` is the password whose stored form is `stored`; false when none is stored.
bool EditPasswordMatches(std::string_view stored, std::string_view typed);

}  // namespace tamarel
