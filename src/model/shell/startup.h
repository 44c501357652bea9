// The start-up of the program: the file names derived from the program path, the command line,
// the database load with its fall-backs, and the first-start message.
//
// The window side (src/ui/shell/form_tl) runs these steps in order; everything that decides
// something lives here, so it can be tested without a window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/database/database_file.h"
#include "model/shell/settings_file.h"
#include "model/shell/stored_paths.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {

class Database;

// The program file's name inside the program folder. Every derived file name replaces its
// extension (or, for the language files, its last eight characters), exactly as the names the
// program's data files carry: "TLmain.tlp", "TL1.lng", "TLmai1.wav", "TLmaiL.htm".
inline constexpr std::string_view kProgramFileName = "TLmain.exe";
inline constexpr std::string_view kFirstStartFileName = "start_tl.1st";

struct ProgramFiles {
    std::filesystem::path folder;
    std::filesystem::path program;     // folder / kProgramFileName
    std::filesystem::path settings;    // "tlp"
    std::filesystem::path companion;   // "tli"
    std::filesystem::path sample;      // "smp": greeting lines
    std::filesystem::path help;        // "htm": the manual
    std::filesystem::path webHelp;     // "htm", language letter "L": the update page
    std::filesystem::path news;        // the news page, shown at the first close of a month
    std::filesystem::path languageFlag;  // "ln2": the installer asks for the second language
    std::filesystem::path phoneticFont;  // "Phonetic.ttf"
    // Sound file of a one-character code: "1" start, "2" message, "3" warning.
    std::filesystem::path Sound(char code) const;
    // Language file n (1 Russian, 2 English, 3 Ukrainian).
    std::filesystem::path Language(int n) const;
    std::filesystem::path DefaultDatabase() const { return folder / kDefaultDatabaseName; }
};

ProgramFiles ProgramFilesIn(const std::filesystem::path& folder);

struct CommandLine {
    // A "/T=" parameter starts the program hidden for the prompter: its leading number is at
    // least 1, or nothing follows "/T=". Any other "/T=" (such as "/T=abcd" or "/T=0") starts
    // the program as if it were not there.
    bool hasTimerParameter = false;
    int timerParameter = 0;           // the leading number after "/T="; 1 when nothing follows it
    bool quiet = false;               // "/T=" with nothing after it: no wait messages
    std::optional<std::string> file;  // a settings or database file named on the command line
    int fileParameterIndex = 0;
    bool demoMode = false;            // parameter 1 is the demonstration database
    std::string demoStepParameter;    // parameter 2, whose number from its 4th character on
                                      // is the demonstration step interval
};

// `parameters` are the command-line parameters without the program itself (parameter 1 first).
CommandLine ParseCommandLine(const std::vector<std::string>& parameters);

// What the command line asks for before any window exists.
enum class ProgramAction {
    Start,    // the program itself, with the parameters for ParseCommandLine
    Help,     // "--help" or "-h": print UsageText, exit 0
    Version,  // "--version": print the version, exit 0
    Check,    // "--check FILE": check a database file without a window
    Import,   // "--import FILE... --into DATABASE [--update]": import without a window
    Refuse,   // an option the program does not know: print `error` and UsageText, exit 2
};
struct ProgramRequest {
    ProgramAction action = ProgramAction::Start;
    std::string file;   // Check: the file; Import: the database
    std::string error;  // Refuse: what was wrong
    std::vector<std::string> imports;  // Import: the files to import, in order
    bool update = false;               // Import: existing cards take the files' state
};
// A parameter that begins with "-" is an option: "--help", "-h" or "--version" anywhere, or
// "--check" with exactly one FILE after it as the whole command line; any other is refused
// (so that no option is ever taken for a file name). A file whose name begins with "-" is
// given as "./-name".
ProgramRequest ClassifyCommandLine(const std::vector<std::string>& parameters);
std::string UsageText();

enum class InterfaceLanguage { Russian = 0, English = 1, Ukrainian = 2 };

struct StartupSettings {
    Settings settings;
    CompanionSettings companion;
    // The file that was read, and is written at the end. Empty when the file named on the
    // command line exists but is neither settings nor a database: it is never written over.
    std::filesystem::path settingsFile;
    bool settingsFileRead = false;
    // A database named on the command line whose path the settings cannot store
    // (StorablePathText): it is open, but the stored database path stays the one read.
    std::filesystem::path unkeptDatabasePath;
    std::string notice;  // cp1251; a message for the user, or empty
    // The theme and card rows remembered in the settings belong to the database now opened.
    bool rememberedRowsApply = false;
    std::filesystem::path databasePath;  // absolute
};

// Reads the settings for a start: the file named on the command line (its path must already be
// absolute) or the program's own; when the named file is a database, the program's own settings
// with that database, whose path the settings store when they can. A named file that exists
// and is neither gives the defaults, is never written, and a notice says so. The installer's
// language flag file selects English and is deleted; with no settings file at all the
// interface takes `desktopLanguage`.
StartupSettings ReadSettingsAtStartup(const ProgramFiles& files, const CommandLine& line,
                                      bool commandLineInForce, InterfaceLanguage desktopLanguage,
                                      const Settings& current, const CompanionSettings& currentCompanion);

struct StartupLoad {
    bool loadFailed = false;        // no database could be read or created
    bool databaseExisted = true;    // false: the file was missing and an empty database started
    std::filesystem::path databasePath;  // the path in force after the fall-backs
    // For a database that breaks the format rules, what to tell the learner once it is open
    // (DamageNotice); "" for a clean one. Its lines are loaded as they are.
    std::string damageNotice;
};

// Loads the database with at most three attempts: the named file; when it does not exist and
// its folder is writable, an empty database (the file is written at the first save); else, after
// a message, the default "DBEngl.tl" in the program folder. A file that exists but cannot be
// read is never created over or deleted. The database's file state (Database::StartFile) is
// reset for the file that was loaded.
StartupLoad LoadDatabaseAtStartup(Database& db, const std::filesystem::path& databasePath,
                                  const ProgramFiles& files, UserDialogs& dialogs);

// The database now open goes to the top of the recent list (stored texts, cp1251): an entry
// already there moves up (the ones above it move down one); a new one pushes the eighth out,
// except in demo mode. A path that the list cannot store unchanged leaves the list as it is.
// Returns the message that the settings cannot keep `path`, or "": about the database path
// when it is `unkeptNamedDatabase` (StartupSettings), else about the recent list.
std::string RememberOpenedDatabase(std::vector<std::string>& recent,
                                   const std::filesystem::path& path, bool demoMode,
                                   const std::filesystem::path& unkeptNamedDatabase = {});

struct FirstStartMessage {
    std::string caption, text;  // cp1251
};

// Reads and deletes "start_tl.1st" in `folder`: its first line is the caption, its second the
// text, each at most 5000 characters with trailing blanks cut. Nothing when there is no file.
std::optional<FirstStartMessage> TakeFirstStartMessage(const std::filesystem::path& folder);

// Longest text or headword the program keeps.
inline constexpr std::size_t kMaxTextLength = 5000;

}  // namespace tamarel
