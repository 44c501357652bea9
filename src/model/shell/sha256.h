// SHA-256 (FIPS 180-4) of a byte string; used for the salted hash of the editing password.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tamarel {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);

}  // namespace tamarel
