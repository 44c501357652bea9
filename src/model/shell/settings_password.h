// The editing password as the settings file keeps it: a salted hash, never the password itself.
//
// The stored form is 20 characters, the width of its settings field: "$", four characters of
// salt and fifteen of hash, all from "./0-9A-Za-z" (so blanks trimming and the text scrambler
// leave it alone). An empty stored form means that no password is set. Like the fixed buffer
// that always held it, only the first 20 characters of a password count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tamarel {

inline constexpr std::size_t kEditPasswordLength = 20;

// The stored form of `password` with the salt drawn by the caller (24 bits are used);
// "" for an empty password.
std::string MakeEditPasswordHash(std::string_view password, std::uint32_t salt);

// True when `stored` has the form that MakeEditPasswordHash produces.
bool IsEditPasswordHash(std::string_view stored);

// True when `typed` is the password whose stored form is `stored`; false when none is stored.
bool EditPasswordMatches(std::string_view stored, std::string_view typed);

}  // namespace tamarel
