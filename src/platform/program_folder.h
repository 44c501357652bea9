// The program folder: where settings, the database, trash and reports live.
#pragma once

#include <filesystem>
#include <string>

namespace tamarel::platform {

// $TAMAREL_HOME when set, else $XDG_DATA_HOME/tamarel, else ~/.local/share/tamarel.
std::filesystem::path ProgramFolder();

// The folder of the data files that ship with the program: share/tamarel beside the program's
// bin folder (an install under any prefix), else that of the configured install prefix, else
// data/ of the source tree for a program started from its build folder.
std::filesystem::path ShippedDataFolder();

// Creates `folder` and copies in every shipped file that is missing there; files the user
// already has are never touched. Returns "" or what went wrong.
std::string PrepareProgramFolder(const std::filesystem::path& folder,
                                 const std::filesystem::path& shipped = ShippedDataFolder());

}  // namespace tamarel::platform
