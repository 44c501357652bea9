#pragma once

#include <filesystem>

namespace tamarel::platform {

// Makes a font file usable by this program until it ends; a missing or broken file is not
// reported (text then falls back to another font).
void RegisterFontFile(const std::filesystem::path& file);

}  // namespace tamarel::platform
