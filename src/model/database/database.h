// The database in memory with its accessors, its two list views and the current theme.
//
// Every part of the program reads and changes the vocabulary through this class: themes and
// cards are runs of lines addressed by the 0-based index of their first line. The theme list
// and the card list are rows of line indexes, valid until lines are inserted or deleted before
// them; every operation that does so re-runs RebuildThemeList and/or LoadCurrentTheme.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/database/base_lines.h"
#include "model/database/dates.h"
#include "model/database/theme_settings.h"
#include "model/shell/file_fingerprint.h"

namespace tamarel {

class Clock;

// The windows that show the database; the model tells them what changed.
class DatabaseViews {
public:
    virtual ~DatabaseViews() = default;
    virtual void ThemeListChanged() {}
    virtual void CardListChanged() {}
    // The learning grid must show the current card again.
    virtual void ShowCurrentCard() {}
    // The unsaved-changes or the changed-since-the-safety-copy flag went on.
    virtual void ChangeFlagsChanged() {}
};

// A card's learning state: > 0 the errors of its last check, 0 fine, -1 overdue.
inline constexpr int kOverdue = -1;

// Most cards one theme lists; further cards stay in the file untouched.
inline constexpr int kCardListLimit = 10000;

struct CardListRow {
    std::uint32_t line;  // index of the headword line
    int state;           // CardState when the list was loaded
};

// The three counter labels of the main window: error cards, overdue cards, all cards.
struct CounterTexts {
    std::string errors, overdue, total;
};
CounterTexts FormatCounters(int errors, int overdue, int total);

class Database {
public:
    explicit Database(const Clock& clock);

    void SetViews(DatabaseViews* views) { views_ = views; }
    // Where "today" comes from, for the operations on the database's files.
    const Clock& DateSource() const { return clock_; }

    BaseLines& Lines() { return lines_; }
    const BaseLines& Lines() const { return lines_; }
    // Replaces every line (a load or a restore); the views are not refreshed.
    void ReplaceLines(BaseLines lines) { lines_ = std::move(lines); }

    // ---- tagged fields ----
    // The value of the first line at or after `start` that begins with `tag`, searching no
    // further than the end of the theme; with `replace`, that line gets `newValue`. A card tag
    // ("Д:", "П:", "О:") is looked for only up to the card after the first headword passed, so
    // a card that lacks the line never reads or writes its neighbour's. "" when not found.
    // A line index outside the list finds nothing and changes nothing.
    std::string_view TagValue(long start, std::string_view tag) const;
    void ReplaceTagValue(long start, std::string_view tag, std::string_view newValue);
    // TagValue as a decimal integer; an empty value reads as -1 and a negative result as 0.
    int TagNumber(long start, std::string_view tag) const;
    bool IsRecordStart(std::size_t line) const;

    // ---- theme list ----
    int ThemeCount() const { return static_cast<int>(themeRows_.size()); }
    // Line index of the theme at `row`; -1 when there is no such theme (or the lines were
    // replaced since the list was built and the row now points past their end).
    long ThemeLineOf(int row) const;
    long CurrentThemeLine() const { return ThemeLineOf(themeRow_); }
    int ThemeRow() const { return themeRow_; }
    void SelectThemeRow(int row) { themeRow_ = row; }
    // "L:" value of the theme at `row` ("" when none).
    std::string_view ThemeNameAt(int row) const;

    // ---- card list ----
    int CardCount() const { return static_cast<int>(cardRows_.size()); }
    const std::vector<CardListRow>& CardRows() const { return cardRows_; }
    // Headword line of the card at `row`: -2 when the theme has no card, -1 past the last card
    // (or past the end of lines replaced since the list was loaded).
    long CardLineOf(int row) const;
    // The selected card row when the card list has the focus, else the one remembered when it
    // lost it; clamped to 0 .. max(0, rowCount - 1), rowCount being what the list shows.
    int CurrentCardRow() const;
    long CurrentCardLine() const { return CardLineOf(CurrentCardRow()); }
    // The row the card list shows as current; without the focus it is also the remembered row.
    void SelectCardRow(int row) {
        cardRow_ = row;
        if (!cardListFocused_) rememberedCardRow_ = row;
    }
    void SetCardListFocused(bool focused);
    // Rows the card list shows: at least 100, and two more than the cards.
    int CardListRowCount() const;
    // HeadOf the headword of the card at `row` ("" past the last card).
    std::string_view CardTitleAt(int row) const;

    // ---- the current theme ----
    const ThemeSettings& Theme() const { return theme_; }
    ThemeSettings& Theme() { return theme_; }
    const CounterTexts& Counters() const { return counters_; }
    int ErrorCardCount() const { return errorCards_; }
    int OverdueCardCount() const { return overdueCards_; }
    long LastLoadedTheme() const { return lastLoadedTheme_; }
    void ForgetLoadedTheme(long sentinel = -3) { lastLoadedTheme_ = sentinel; }
    long LastShownCard() const { return lastShownCard_; }
    void SetLastShownCard(long line) { lastShownCard_ = line; }
    // Commands whose state follows the current theme.
    bool BookReaderAvailable() const;
    bool EnterErrorsAvailable() const { return errorCards_ > 0 && RunOrder() != 0; }
    bool CardRangeAvailable() const { return RunOrder() != 0 && CardCount() != 0; }
    int RunOrder() const;
    // First panel of the status bar: row + 1, ". ", the theme's name; "" without themes.
    std::string StatusText() const;

    // ---- operations ----
    // Every value written by these operations is stored as one line: a CR or LF in it becomes
    // a blank. Views into the lines may be passed as values.
    void RebuildThemeList();
    void LoadCurrentTheme();
    // Rebuilds both lists from the lines; `quiet` leaves the selection and the grid alone.
    void RefreshViews(bool quiet = false);
    void SetRefreshSuppressed(bool suppressed) { refreshSuppressed_ = suppressed; }
    // A new theme directly before the current one (insertBefore and a current theme exists),
    // else at the end, made current; then StoreThemeSettings.
    void AddThemeHeader(std::string_view name, std::string_view font, bool insertBefore);
    void StoreThemeSettings(std::string_view name, std::string_view font);
    void StoreThemeNotes(long themeLine);
    // Returns the index of the new headword line.
    long AddCard(std::string_view headword, int themeRow, bool insertBefore,
                 std::string_view contentLine, bool refresh);
    void SetCardHeadword(std::string_view value);
    void SetCardProgress(long cardLine, std::string_view dateText, int repetitions, int errors);
    // Replaces the current card's content by `rows` (first side, second side), first to last.
    // Rows are read back in strict alternation and an empty line ends the content, so an empty
    // side of a row whose other side has a text is stored as kEmptySideLine; a row with both
    // sides empty is not stored. Only the first `replacedLines` content lines give way (all of
    // them by default): lines an editor did not show stay after the new rows.
    void RewriteCardContent(const std::vector<std::pair<std::string, std::string>>& rows,
                            std::size_t replacedLines = static_cast<std::size_t>(-1));
    int CardKind() const;
    int CardState(long cardLine) const;
    void MarkChanged();

    // ---- change flags ----
    // Set by MarkChanged and every edit; cleared by a successful save of the database file and
    // by opening a database. Drives the Save command.
    bool UnsavedChanges() const { return unsavedChanges_; }
    // Set by content edits and by a failed save; cleared by writing the safety copy and by
    // opening a database. Drives the safety-copy question at the end.
    bool ChangedSinceSafetyCopy() const { return changedSinceSafetyCopy_; }
    void SetChangedSinceSafetyCopy(bool on);
    void ClearUnsavedChanges() { unsavedChanges_ = false; }

    // ---- the file behind the lines ----
    // Opening a database file: the change flags are cleared, `existed` (false when the file was
    // missing and an empty database started) and the fingerprint of the file as read are kept.
    void StartFile(bool existed, const FileFingerprint& onDisk);
    // A database that did not exist and still has no theme is never written.
    bool DatabaseExisted() const { return databaseExisted_; }
    // The file as this program last read or wrote it; a save compares the disk with it.
    FileFingerprint& FileOnDisk() { return fileOnDisk_; }
    void SetFileOnDisk(const FileFingerprint& onDisk) { fileOnDisk_ = onDisk; }
    // The backup "P" + "B" is made at the first save of each database file in a program run,
    // so it holds the file as it was before this run changed it; opening another database and
    // coming back does not refresh it.
    bool FirstSaveOfRun(const std::filesystem::path& file) const {
        return !savedThisRun_.contains(file);
    }
    void MarkSavedThisRun(const std::filesystem::path& file) { savedThisRun_.insert(file); }
    // The lines came from a recovery copy, which the next successful save removes.
    bool RecoveryCopyTaken() const { return recoveryCopyTaken_; }
    void SetRecoveryCopyTaken(bool taken) { recoveryCopyTaken_ = taken; }

    CivilDate Today() const;

private:
    long FindTag(long start, std::string_view tag) const;
    // Line i, "" when there is no such line.
    std::string_view LineAt(long i) const;
    // The value of line i when it exists and begins with `tag`, else "".
    std::string_view ValueAt(long i, std::string_view tag) const;
    void ReadThemeHeader(long themeLine);

    const Clock& clock_;
    DatabaseViews* views_ = nullptr;
    BaseLines lines_;
    std::vector<std::uint32_t> themeRows_;
    std::vector<CardListRow> cardRows_;
    int themeRow_ = 0;
    int cardRow_ = 0;
    int rememberedCardRow_ = 0;
    bool cardListFocused_ = false;
    long lastLoadedTheme_ = -1;
    long lastShownCard_ = -1;
    bool refreshSuppressed_ = false;
    ThemeSettings theme_;
    CounterTexts counters_;
    int errorCards_ = 0;
    int overdueCards_ = 0;
    bool unsavedChanges_ = false;
    bool changedSinceSafetyCopy_ = false;
    bool databaseExisted_ = true;
    FileFingerprint fileOnDisk_;
    std::set<std::filesystem::path> savedThisRun_;
    bool recoveryCopyTaken_ = false;
};

// Content text as stored: trailing blanks cut, a ":" in position 2 replaced by a blank.
std::string StorableContentText(std::string_view text);

// The content line of an empty side: an empty text with an empty comment, which the learning
// grid shows as nothing, and which keeps the other side of its row and the rows after it in
// place when the card is read back.
inline constexpr std::string_view kEmptySideLine = "#";

}  // namespace tamarel
