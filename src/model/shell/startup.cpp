/*
 * Turns the program folder and the command line into the state the program starts with.
 * ProgramFilesIn derives every data file name from the program path, and ParseCommandLine and
 * ClassifyCommandLine read the parameters. ReadSettingsAtStartup picks and loads the settings file
 * and decides which database to open. LoadDatabaseAtStartup then fills the Database with its
 * fall-backs, and RememberOpenedDatabase updates the recent list. The later steps take what the
 * earlier ones return, so the caller runs them in this order.
 */
#include "model/shell/startup.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/database/database_file.h"
#include "model/database/format_check.h"
#include "model/database/text_fields.h"
#include "model/language/codepage.h"
#include "model/shell/file_io.h"

namespace tamarel {

namespace {

// The program path with its three-character extension replaced.
std::filesystem::path WithExtension(const std::filesystem::path& program, std::string_view extension) {
    std::string name = program.string();
    // Replaces the last three characters, so "TLmain.exe" with "tlp" gives "TLmain.tlp".
    name.replace(name.size() - 3, 3, extension);
    return name;
}

// Position of the language letter: the last character of the program file's base name.
std::size_t LanguageLetterPosition(const std::filesystem::path& program) {
    // ".exe" takes the last four characters, so size - 5 is the last letter of the base name: the
    // "n" of "TLmain.exe".
    return program.string().size() - 5;
}

std::string UpperAscii(std::string_view text) {
    // Only ASCII letters are raised, so cp1251 bytes in a path stay as they are.
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

ProgramFiles ProgramFilesIn(const std::filesystem::path& folder) {
    ProgramFiles files;
    files.folder = folder;
    files.program = folder / kProgramFileName;
    files.settings = WithExtension(files.program, "tlp");
    files.companion = WithExtension(files.program, "tli");
    files.sample = WithExtension(files.program, "smp");
    // The manual is a web page: "TLmain.htm" (the update page is "TLmaiL.htm").
    files.help = WithExtension(files.program, "htm");
    // The letter position is taken from the program path. That works because this name has the
    // same length, since WithExtension keeps three characters.
    std::string web = WithExtension(files.program, "htm").string();
    web[LanguageLetterPosition(files.program)] = 'L';
    files.webHelp = web;
    files.languageFlag = WithExtension(files.program, "ln2");
    files.news = folder / "TLnews.htm";
    files.phoneticFont = folder / "Phonetic.ttf";
    return files;
}

std::filesystem::path ProgramFiles::Sound(char code) const {
    std::string name = WithExtension(program, "wav").string();
    // Code '1' turns "TLmain.wav" into "TLmai1.wav".
    name[LanguageLetterPosition(program)] = code;
    return name;
}

std::filesystem::path ProgramFiles::Language(int n) const {
    std::string name = program.string();
    // Cutting the last eight characters leaves the folder and "TL" of "TLmain.exe", so n = 2 gives
    // "TL2.lng".
    name.resize(name.size() - 8);
    return name + std::to_string(n) + ".lng";
}

CommandLine ParseCommandLine(const std::vector<std::string>& parameters) {
    CommandLine line;
    // Each parameter that is not "/T=" replaces `file` and its index, so the last such parameter
    // is the one kept.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string& parameter = parameters[i];
        const int index = static_cast<int>(i) + 1;
        // The prefix is matched without regard to case, so "/t=5" counts too.
        if (UpperAscii(parameter.substr(0, 3)) == "/T=") {
            // At most four characters after "/T=" are looked at: "/T=123456" gives 1234, and
            // "/T=12x" gives 12.
            std::string_view rest = std::string_view(parameter).substr(3, 4);
            if (rest.empty()) {
                line.timerParameter = 1;
                line.quiet = true;
            } else {
                int value = 0;
                for (std::size_t k = 0; k < rest.size() && rest[k] >= '0' && rest[k] <= '9'; ++k)
                    value = value * 10 + (rest[k] - '0');
                line.timerParameter = value;
            }
            // A number of 0, or no leading digit as in "/T=abc", leaves the timer off.
            line.hasTimerParameter = line.timerParameter >= 1;
            // When "/T=" is parameter 2 the file index becomes 1, otherwise 2. A file parameter
            // that comes later overwrites this with its own index.
            line.fileParameterIndex = index == 2 ? 1 : 2;
        } else {
            line.file = parameter;
            line.fileParameterIndex = index;
        }
    }
    if (!parameters.empty()) {
        // The appended "#" marks the end of the text, so only a first parameter that ends in
        // "BOOKS/DEMO.TL" matches, in any case and with either slash. For example,
        // "C:\Books\Demo.tl" becomes "C:/BOOKS/DEMO.TL#".
        std::string first = UpperAscii(parameters[0]) + "#";
        std::replace(first.begin(), first.end(), '\\', '/');
        line.demoMode = first.find("BOOKS/DEMO.TL#") != std::string::npos;
        if (parameters.size() > 1) line.demoStepParameter = parameters[1];
    }
    return line;
}

namespace {

// "--import FILE... --into DATABASE", with "--update" anywhere after "--import".
ProgramRequest ClassifyImport(const std::vector<std::string>& parameters) {
    ProgramRequest request{ProgramAction::Import, "", "", {}, false};
    bool into = false;
    // The loop starts after "--import". A second "--into", or one with nothing after it, falls to
    // the option branch and is refused; after the database has been named, anything but "--update"
    // is refused.
    for (std::size_t i = 1; i < parameters.size(); ++i) {
        const std::string& parameter = parameters[i];
        if (parameter == "--update") {
            request.update = true;
        } else if (parameter == "--into" && !into && i + 1 < parameters.size()) {
            into = true;
            request.file = parameters[++i];
        } else if (parameter.starts_with("-") || into) {
            return {ProgramAction::Refuse, "", "unexpected " + parameter + " after --import", {},
                    false};
        } else {
            request.imports.push_back(parameter);
        }
    }
    // For example, "--import a.csv --into db.tl --update" gives imports {a.csv}, file db.tl and
    // update set, while "--import --into db.tl" is refused for having no file.
    if (request.imports.empty() || !into)
        return {ProgramAction::Refuse, "", "--import needs FILE... --into DATABASE", {}, false};
    return request;
}

}  // namespace

ProgramRequest ClassifyCommandLine(const std::vector<std::string>& parameters) {
    // "--check" is tested first and only as the whole command line; "--check" anywhere else is
    // refused below.
    if (parameters.size() == 2 && parameters[0] == "--check")
        return {ProgramAction::Check, parameters[1], "", {}, false};
    // "--import" starts an import only as the first parameter; elsewhere it is an unknown option.
    if (!parameters.empty() && parameters[0] == "--import") return ClassifyImport(parameters);
    // Help and version are looked for before any refusal, so "--bogus --help" still gives Help.
    for (const std::string& parameter : parameters) {
        if (parameter == "--help" || parameter == "-h") return {ProgramAction::Help, "", "", {}, false};
        if (parameter == "--version") return {ProgramAction::Version, "", "", {}, false};
    }
    for (const std::string& parameter : parameters) {
        if (parameter == "--check")
            return {ProgramAction::Refuse, "", "--check needs exactly one FILE and nothing else",
                    {}, false};
        // A lone "-" begins with '-' and is refused as well.
        if (!parameter.empty() && parameter[0] == '-')
            return {ProgramAction::Refuse, "", "unknown option " + parameter, {}, false};
    }
    // With no options the result is Start, and ParseCommandLine reads the same parameters; an
    // empty list also starts.
    return {};
}

std::string UsageText() {
    return "Usage: tamarel [FILE] [/T=N]\n"
           "       tamarel --check FILE\n"
           "       tamarel --import FILE... --into DATABASE [--update]\n"
           "Starts the vocabulary trainer. FILE is a database to open, or a settings file\n"
           "to use instead of the program's own.\n"
           "  /T=N          start hidden for the prompter (N at least 1; \"/T=\" alone: quietly)\n"
           "  --check FILE  check a database file and print what is wrong with it\n"
           "  --import FILE... --into DATABASE\n"
           "                add the themes and cards of exchange files, KVTML files or\n"
           "                TAB- or comma-separated word lists to DATABASE (created when\n"
           "                missing); existing cards stay as they are unless --update;\n"
           "                exit code 0 all imported, 1 a damaged file's broken parts were\n"
           "                skipped, 2 a file or the database could not be read or written\n"
           "  -h, --help    show this text\n"
           "  --version     show the program's version\n";
}

StartupSettings ReadSettingsAtStartup(const ProgramFiles& files, const CommandLine& line,
                                      bool commandLineInForce, InterfaceLanguage desktopLanguage,
                                      const Settings& current, const CompanionSettings& currentCompanion) {
    StartupSettings result;
    Settings start = current;
    std::error_code ignored;
    // The flag file is deleted once seen, so it selects English for one start only. Errors from
    // exists and remove are dropped into `ignored`.
    const bool languageFlag = std::filesystem::exists(files.languageFlag, ignored);
    if (languageFlag) {
        start.interfaceLanguage = static_cast<int>(InterfaceLanguage::English);
        std::filesystem::remove(files.languageFlag, ignored);
    }
    result.settingsFile = line.file ? std::filesystem::path(*line.file) : files.settings;
    SettingsLoad load = LoadSettingsFiles(result.settingsFile, files.companion, SettingsReadMode::TakeDatabasePath,
                                          commandLineInForce, start, currentCompanion);
    std::optional<std::filesystem::path> namedDatabase;
    StorablePath storedDatabase;
    // The named file is a database, so the settings come from the program's own file instead, and
    // the named path is kept for opening.
    if (load.namedFileIsDatabase) {
        namedDatabase = result.settingsFile;
        result.settingsFile = files.settings;
        // The settings take the named database's path, so that the next start opens it again,
        // only when they can store it unchanged; else their own path stays.
        storedDatabase = StorablePathText(*namedDatabase, kStoredPathWidth);
        if (storedDatabase.fits())
            start.databasePath = storedDatabase.text;
        else
            result.unkeptDatabasePath = *namedDatabase;
        // The program's own settings are read over `start`. When the named path fits,
        // KeepDatabasePath keeps it as the stored path. When it does not fit, the path stored in
        // the file is taken, and the named database is reached only through `namedDatabase`.
        load = LoadSettingsFiles(files.settings, files.companion,
                                 storedDatabase.fits() ? SettingsReadMode::KeepDatabasePath
                                                       : SettingsReadMode::TakeDatabasePath,
                                 commandLineInForce, start, currentCompanion);
    } else if (line.file && !load.settingsFileRead &&
               std::filesystem::exists(
                   std::filesystem::symlink_status(result.settingsFile, ignored))) {
        // Someone else's file: settings written over it would destroy it.
        result.notice =
            "The file|" + ShownPathText(result.settingsFile) +
            "|is neither a settings file nor a database, or can't be read.|It is left as it is, "
            "and the settings of this run are not saved.";
        // An empty path makes SaveSettingsFiles write nothing. symlink_status counts a link whose
        // target is missing as existing. A named file that does not exist keeps its path and is
        // written at the end.
        result.settingsFile.clear();
    }
    result.settings = std::move(load.settings);
    result.companion = std::move(load.companion);
    result.settingsFileRead = load.settingsFileRead;
    // Only a start with neither a settings file nor the language flag follows the desktop
    // language; the flag has already set English in `start`.
    if (!load.settingsFileRead && !languageFlag)
        result.settings.interfaceLanguage = static_cast<int>(desktopLanguage);
    const auto& recent = result.companion.recentDatabases;
    // For a named database, the remembered rows apply only when that database heads the recent
    // list, compared in cp1251 upper case. Otherwise they apply exactly when a settings file was
    // read.
    result.rememberedRowsApply =
        namedDatabase ? storedDatabase.fits() && !recent.empty() &&
                            UpperCp1251(recent[0]) == UpperCp1251(storedDatabase.text)
                      : load.settingsFileRead;
    const std::string& stored = result.settings.databasePath;
    // A named database is used as given. Otherwise the stored path, or the default name when that
    // path is empty, is resolved against the program folder.
    result.databasePath =
        namedDatabase ? *namedDatabase
                      : AbsoluteIn(files.folder, stored.empty() ? kDefaultDatabaseName : stored);
    return result;
}

StartupLoad LoadDatabaseAtStartup(Database& db, const std::filesystem::path& databasePath,
                                  const ProgramFiles& files, UserDialogs& dialogs) {
    StartupLoad result;
    result.databasePath = databasePath;
    // Attempt 1 reads the given path; if that fails and no file is there but one can be created,
    // an empty database starts. Attempt 2 reads the same path once more; if that fails, it shows
    // the message and switches to the default database for attempt 3. After three failures
    // loadFailed is set.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        LoadedDatabase loaded = ReadDatabaseFile(result.databasePath);
        if (loaded.ok()) {
            // The format check runs on the lines before they are moved into the database.
            result.damageNotice = DamageNotice(CheckDatabaseFormat(loaded.lines),
                                               ShownPathText(result.databasePath));
            db.ReplaceLines(std::move(loaded.lines));
            db.StartFile(true, loaded.fingerprint);
            db.RebuildThemeList();
            // A file with no themes is loaded as an empty database: its lines are cleared and the
            // theme list is rebuilt over nothing.
            if (db.ThemeCount() == 0) {
                db.Lines().Clear();
                db.RebuildThemeList();
            }
            return result;
        }
        if (attempt == 1) {
            std::error_code ignored;
            // An existing file that cannot be read is never replaced here; it falls through to
            // attempt 2.
            if (!std::filesystem::exists(result.databasePath, ignored) && CanCreateFile(result.databasePath)) {
                result.databaseExisted = false;
                db.ReplaceLines(BaseLines());
                // StartFile gets false and an empty fingerprint, since no file was read for these
                // lines.
                db.StartFile(false, FileFingerprint{});
                db.RebuildThemeList();
                return result;
            }
        } else if (attempt == 2) {
            std::string shown = ShownPathText(result.databasePath);
            dialogs.ShowError("Can't create the file|" + shown + "|Give the full path to the database!");
            result.databasePath = files.DefaultDatabase();
        }
    }
    result.loadFailed = true;
    return result;
}

std::string RememberOpenedDatabase(std::vector<std::string>& recent,
                                   const std::filesystem::path& path, bool demoMode,
                                   const std::filesystem::path& unkeptNamedDatabase) {
    // This is checked first: the settings could not keep this named database, so the message
    // speaks of the settings rather than the recent list, and the list is left as it is.
    if (!unkeptNamedDatabase.empty() && path == unkeptNamedDatabase) {
        return PathNotKeptMessage(path, "the settings",
                                  StorablePathText(path, kStoredPathWidth).problem) +
               "|The database stays open until the program ends; the next start opens the one the "
               "settings name.";
    }
    // The list has its own width. A path that does not fit there leaves the list unchanged, and in
    // demo mode gives no message either.
    StorablePath stored = StorablePathText(path, kRecentDatabaseWidth);
    if (!stored.fits()) {
        if (demoMode) return "";  // it would not be added anyway
        return PathNotKeptMessage(path, "the list of recent databases", stored.problem);
    }
    auto it = std::find(recent.begin(), recent.end(), stored.text);
    if (it != recent.end()) {
        // rotate moves the found entry to the front and the ones above it down one: with {A, B,
        // C}, opening C gives {C, A, B}. This happens in demo mode too.
        std::rotate(recent.begin(), it, it + 1);
    } else if (!demoMode) {
        // New entries are added only outside demo mode, and the list is then cut to
        // kRecentDatabaseCount, dropping the entry at the end.
        recent.insert(recent.begin(), stored.text);
        if (recent.size() > static_cast<std::size_t>(kRecentDatabaseCount)) recent.resize(kRecentDatabaseCount);
    }
    return "";
}

std::optional<FirstStartMessage> TakeFirstStartMessage(const std::filesystem::path& folder) {
    const auto path = folder / kFirstStartFileName;
    FileBytes bytes = ReadWholeFile(path);
    // When the file cannot be read, no message is returned and nothing is deleted.
    if (!bytes.ok()) return std::nullopt;
    BaseLines lines = BaseLines::FromFileBytes(std::move(bytes.data), bytes.size);
    std::error_code ignored;
    // The file is deleted after it has been read, so its message is taken once; a failed delete is
    // ignored.
    std::filesystem::remove(path, ignored);
    // A missing line gives empty text. Each line is cut to kMaxTextLength before its trailing
    // blanks are trimmed.
    auto lineAt = [&](std::size_t i) {
        return i < lines.size() ? std::string(TrimBlanksRight(lines[i].substr(0, kMaxTextLength))) : std::string();
    };
    return FirstStartMessage{lineAt(0), lineAt(1)};
}

}  // namespace tamarel
