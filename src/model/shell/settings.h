// The program-wide settings record and its two files.
//
// The settings file holds 122 fixed-width fields (1518 bytes) and the companion file 14 more
// (770 bytes): window places, options and remembered positions. The layout has no header and
// no version; `ReadSettings` and `WriteSettings` share one field table in settings.cpp, so they
// cannot drift apart. Window places are in pixels of the screen, colours are Windows colour
// numbers (0x00BBGGRR), texts are cp1251 bytes.
//
// Values marked "kept for ..." belong to windows that are built later: they are read and written
// back unchanged, and their meaning is decided by the window that owns them.
#pragma once

#include "model/database/database_file.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

inline constexpr int kSettingsFieldCount = 122;
inline constexpr std::size_t kSettingsFileSize = 1518;
inline constexpr int kCompanionFieldCount = 14;
inline constexpr std::size_t kCompanionFileSize = 770;

// Widths of the settings fields that hold paths: the database path and the sample file, and
// each entry of the recent-database list (see stored_paths.h for what fits).
inline constexpr std::size_t kStoredPathWidth = 99;
inline constexpr std::size_t kRecentDatabaseWidth = 80;

inline constexpr int kNotPlaced = -1000;  // a remembered left that was never set
inline constexpr int kDefaultBackgroundColour = 15662588;
inline constexpr int kDefaultSelectionColour = 14286539;
inline constexpr int kDefaultBookPaneColour = 15662589;

struct Settings {
    // Main window (fields 1-4, 20).
    int mainWindowTop = 0;
    int mainWindowLeft = 0;
    int mainWindowHeight = 470;
    int mainWindowWidth = 550;
    bool mainWindowMaximised = true;

    // Search window (fields 5-8, 10, 49-50). Top 0 means: place it by default at first activation.
    int searchWindowTop = 0;
    int searchWindowLeft = 0;
    int searchWindowHeight = 427;
    int searchWindowWidth = 280;
    bool searchHints = true;      // `CB_Hints`
    int searchRowHeightStep = 1;  // `CSpinEdit1`, one digit 0..9
    int searchColumn0Width = 0;   // kept for the search window
    int searchColumn1Width = 0;   // kept for the search window

    // Program options of the settings dialog.
    bool soundsOn = true;      // `CB_Music`
    bool speechOn = true;      // `CB_Voice`
    int greetingDuration = 4;  // `CSE_reptimer`, 0..99; the start-up timer waits 4 x this ticks
    bool hideWhenInactive = false;  // `CB_Hide`
    int wordColour = 128;           // font colour of the big word label
    int messageFontSizeLimit = 14;  // `CSE_messize`, 0..20, points; below 10 there is no limit
    bool boldPassed = true;         // `CB_BoldPassed`
    bool newsReminder = true;       // `CB_Remind`
    bool askBeforeSafetyCopy = true;
    bool askBeforeQuit = true;
    bool soundHints = true;                           // `CB_SoundHints`
    int backgroundColour = kDefaultBackgroundColour;  // `LabelBG`, window background of every form
    int selectionColour = kDefaultSelectionColour;    // `LabelSelection`
    int wordCharset = 204;                            // `CB_Charset`, a Windows font character set
    int secondCharset = 238;                          // the character set that "^" switches to
    int interfaceLanguage = 0;                        // 0 Russian, 1 English, 2 Ukrainian
    int greetingFontCharset = 0;                      // `EditFont2`
    std::string greetingFontName;                     // at most 30 characters
    int messageFontCharset = 0;                       // `EditFont5`
    std::string messageFontName;                      // at most 30 characters
    // The editing password as its salted hash (settings_password.h); empty = no password.
    std::string editPasswordHash;
    std::string databasePath;  // at most 99 characters; empty = the default database name
    std::string sampleFile;    // greeting lines; at most 99 characters

    // Learning grid and lists.
    bool columnSwap = false;         // F4 in the learning grid
    bool automaticComments = false;  // comments shown with the answers
    int learningColumn0Width = 0;    // 0 = split the grid evenly
    int learningGridValue52 = 0;     // kept for the learning grid
    // The rows last current in the theme list and the card list. When the settings do not belong
    // to the database being saved, the caller leaves the values read earlier in place.
    int currentThemeRow = 0;
    int currentCardRow = 0;
    bool notesPanelVisible = false;
    int notesPanelHeight = 0;

    // The input dialog. Message place: `kNotPlaced` until first shown.
    int messageLeft = kNotPlaced;
    int messageTop = kNotPlaced;
    int textAreaWidth = 0;  // message with a text area; 0 or less = from the minimum size
    int textAreaHeight = 0;
    bool textCheckBox = true;  // `CheckBoxText`: ticked shows the text, unticked the comment
    int cardEditLeft = 0;      // text mode while a card is edited
    int cardEditTop = 0;
    int cardEditWidth = 0;
    int cardEditHeight = 0;

    // Month 1..12 of the last run, as read; the writer stores the month it is given instead.
    int lastRunMonth = 0;

    // Check-date diagram, kept for it (fields 14-18).
    int diagramValue1 = 0;
    int diagramValue2 = 0;
    int diagramValue3 = 0;
    int diagramValue4 = 0;
    int diagramView = 0;

    // Prompter window and Podkid mode, kept for them (fields 30-39, 96, 102, 105).
    int prompterLeft = 0;
    int prompterTop = 0;
    int prompterHeight = 0;
    int prompterWidth = 0;
    // Fields 34-38 and 96, 102, the last digit of 105 and the companion file's prompter text and
    // values hold the Podkid mode's settings (model/prompter/podkid_settings.h); the defaults
    // are its sound on, 20 s on screen and 10 min of pause.
    bool prompterFlag34 = true;
    int prompterStartDelayHours = 0;
    int prompterStartDelayMinutes = 20;
    int prompterStopAfterHours = 10;
    int prompterStopAfterMinutes = 0;
    int prompterStartOption = 0;  // also lets the greeting appear with a "/T=" parameter
    int prompterValue96 = 0;
    int prompterListPrint = 0;  // enables the two print commands of the prompter list
    int prompterDigit105 = 0;   // one digit 0..9

    // Book reader, kept for it (fields 19, 25-27, 40, 44, 53-55, 69, 82, 107-108, 110-112, 114).
    int bookWordListFontSize = 9;  // taken from the file only when above 5
    int bookValue26 = 0;
    int bookValue27 = 0;
    bool bookFlag54 = false;
    bool bookFlag55 = false;
    int bookValue69 = 0;  // taken from the file only when above 0
    int bookValue82 = 0;
    int bookMarkColour = 32768;  // taken from the file only when not 0
    int bookExtraColour1 = 0;
    int bookExtraColour2 = 0;
    int bookExtraColour3 = 0;
    int bookLeftPaneColour = kDefaultBookPaneColour;
    int bookRightPaneColour = kDefaultBookPaneColour;
    std::array<int, 6> bookValues110to112{};  // three pairs a, b, each 0..9999
    int bookPairValue1 = 0;                   // blank pair halves read as -1
    int bookPairValue2 = 0;
    int wordEntryCheckFromBook = 0;  // one digit 0..9

    // Exercises, kept for them.
    int printOption = 0;
    std::string testFileName;             // at most 80 characters
    std::array<bool, 6> testSelection{};  // all rows, marks 2 to 5, this theme
    int testWindowLeft = 0;
    int testWindowTop = 0;
    int testWindowWidth = 0;
    int testWindowHeight = 0;
    int wordOrderLeft = 0;
    int wordOrderTop = 0;
    int wordOrderHeight = 0;  // 0 = centre the window instead
    int wordOrderWidth = 0;
    bool wordOrderOneClick = false;  // `CB_OneClick`
    int wordOrderTries = 1;          // `CSE_OrderTries`, 1..3
    int orderHints = 3;              // `CSE_OrderHints`
    int pickThemeRow = 0;
    int pickNativeFirst = 0;
    int pickLowerCase = 0;
    int pickCardTypePlusOne = 0;
    int dictionaryDrillStart = 0;  // per cent, 0..99
    int dictionaryDrillSize = 0;   // per cent, 1..100; 0 = never chosen
    int dictionaryDrillPodkid = 0;
    int spellingValue103 = 0;
    int spellingValue104 = 0;
    int textOrderOption = 0;  // one digit 0..9
    int exchangeOption = 0;   // one digit 0..9
    int textOrderValueA = 0;  // 0..9999
    int textOrderValueB = 0;  // 0..9999
    int textOrderMode = 0;
    int comparisonCount1 = 0;
    int comparisonCount2 = 0;
    float comparisonSum1 = 0;  // stored with one decimal
    float comparisonSum2 = 0;

    // Dictionary window (fields 88-91); height and width taken from the file only when not 0.
    int dictionaryWindowHeight = 335;
    int dictionaryWindowWidth = 430;
    int dictionaryWindowTop = 0;
    int dictionaryWindowLeft = 0;

    friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr int kRecentDatabaseCount = 8;
inline constexpr int kEmptyPrompterValue = -1;

struct CompanionSettings {
    // The visible entries of the recent-database list, most recent first; at most 8 are stored,
    // each at most 80 characters.
    std::vector<std::string> recentDatabases;
    std::string prompterListText;  // at most 80 characters
    std::array<int, 5> prompterValues{kEmptyPrompterValue, kEmptyPrompterValue, kEmptyPrompterValue,
                                      kEmptyPrompterValue, kEmptyPrompterValue};

    friend bool operator==(const CompanionSettings&, const CompanionSettings&) = default;
};

// True when the bytes are a settings file: the first byte is a digit (or a "-" and a digit,
// which is what a main window above the screen's top writes).
bool IsSettingsFile(std::string_view bytes);


// Reads a settings file over `current`: a field that is cut short, unreadable, or refused by
// its adjustment keeps the value of `current`. Bytes that are not a settings file leave every
// field as it was. Always applies the book pane colour rule.
Settings ReadSettings(std::string_view bytes, const Settings& current = {});

// The 1518 bytes of a settings file. `currentMonth` (1..12) is stored as the month of the run.
std::string WriteSettings(const Settings& settings, int currentMonth);

// The companion file; fields cut short keep the values of `current`.
CompanionSettings ReadCompanionSettings(std::string_view bytes,
                                        const CompanionSettings& current = {});
std::string WriteCompanionSettings(const CompanionSettings& companion);

// Both book pane colours become the default when the left one is 0 or the window background
// default (so that the panes stand out from the windows).
void ApplyBookPaneColourRule(Settings& settings);

// Moves the main window so that its bottom and right edges stay 4 pixels inside the screen.
void KeepMainWindowOnScreen(Settings& settings, int screenWidth, int screenHeight);

}  // namespace tamarel
