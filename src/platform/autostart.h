// The automatic start at log-on: an XDG autostart entry, "tamarel.desktop" in the autostart
// folder of the user's configuration ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart).
// Tests point XDG_CONFIG_HOME at a folder of their own.
#pragma once

#include <filesystem>
#include <string>

namespace tamarel::platform {

std::filesystem::path AutostartEntryPath();
bool AutostartEntryExists();
// Writes the entry's text (creating the folder); "" or what went wrong.
std::string WriteAutostartEntry(const std::string& text);
// Removes the entry when there is one; "" or what went wrong.
std::string RemoveAutostartEntry();

}  // namespace tamarel::platform
