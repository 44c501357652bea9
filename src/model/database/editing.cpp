/*
 * Carries out the main window's editing commands on the database's lines. Themes and cards are
 * found by row through the Database (ThemeLineOf, CardLineOf, the current rows), and RecordEnd and
 * ThemeEnd give their line ranges. The lines are then erased, inserted or rotated in place through
 * BaseLines, after which the loaded theme is reloaded or the views refreshed. Most commands end
 * with SetChangeFlags. Refusals (empty input, a duplicate, a No answer, a row out of range) return
 * before any line is touched.
 */
#include "model/database/editing.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/database/list_rows.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/exchange/exchange_writer.h"
#include "model/language/language_texts.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {

namespace {

// Numbers of language texts passed to texts.Text for the messages and questions below.
constexpr int kTextDuplicateHeadword = 453;
constexpr int kTextDuplicateTheme = 454;
constexpr int kTextNothingToDelete = 410;
constexpr int kTextDeleteTheme = 411;
constexpr int kTextDeleteThemeEnd = 412;
constexpr int kTextDeleteCard = 413;
constexpr int kTextClearResults = 49;
constexpr std::size_t kDeletedNameLength = 80;

// Both duplicate checks compare through this, so two names that differ only after their HeadOf
// part or in trailing blanks count as equal.
std::string_view ComparedName(std::string_view value) {
    return TrimBlanksRight(HeadOf(value));
}

// Sets both the changed-since-safety-copy flag and the changed mark; the commands below call it
// after their lines change.
void SetChangeFlags(Database& db) {
    db.SetChangedSinceSafetyCopy(true);
    db.MarkChanged();
}

// The first line after `start` that begins a card or a theme (or the end).
long RecordEnd(const Database& db, long start) {
    const long count = static_cast<long>(db.Lines().size());
    long i = start + 1;
    while (i < count && !db.IsRecordStart(i)) ++i;
    return i;
}

long ThemeEnd(const Database& db, int row) {
    // A negative line for the next row means there is no later theme, so the last theme runs to
    // the end of the file.
    long next = db.ThemeLineOf(row + 1);
    return next >= 0 ? next : static_cast<long>(db.Lines().size());
}

// Lines [first, middle) and [middle, end) change places.
void ExchangeRuns(Database& db, long first, long middle, long end) {
    BaseLines& lines = db.Lines();
    std::vector<std::string> run;
    for (long i = first; i < end; ++i) run.emplace_back(lines[i]);
    std::rotate(run.begin(), run.begin() + (middle - first), run.end());
    for (long i = first; i < end; ++i) {
        if (lines[i] != run[i - first]) lines.Replace(i, run[i - first]);
    }
}

// The first content line of the card at `card`: the line after its "О:" line.
long FirstContentLine(const Database& db, long card) {
    // Date, passed and errors lines are skipped in whatever order they come; a card with none of
    // them gets card + 1, which may be the next record's start or the line count.
    long i = card + 1;
    const BaseLines& lines = db.Lines();
    while (i < static_cast<long>(lines.size()) &&
           (lines.StartsWith(i, tags::kDate) || lines.StartsWith(i, tags::kPassed) ||
            lines.StartsWith(i, tags::kErrors)))
        ++i;
    return i;
}

void ReloadCards(Database& db, int row) {
    // The loaded theme is forgotten before loading, so its cards are read again from the changed
    // lines; the row is then clamped to 0..CardCount()-1, giving 0 when the theme has no cards.
    db.ForgetLoadedTheme();
    db.LoadCurrentTheme();
    db.SelectCardRow(std::clamp(row, 0, std::max(0, db.CardCount() - 1)));
}

}  // namespace

void ApplyFirstThemeSchedule(ThemeSettings& theme) {
    // All four schedule settings get the same value.
    theme.interval = theme.increment = theme.repetitionsToLearn = theme.removeWithoutAsking =
        kFirstThemeSchedule;
}

bool ThemeNameTaken(const Database& db, std::string_view name) {
    // No theme is excepted, so an edited theme keeping its own name would match itself; StoreTheme
    // checks only new themes.
    for (int row = 0; row < db.ThemeCount(); ++row) {
        if (ComparedName(db.ThemeNameAt(row)) == ComparedName(name)) return true;
    }
    return false;
}

bool HeadwordTaken(const Database& db, std::string_view headword, int exceptRow) {
    // An exceptRow of -1 excepts nothing, as rows start at 0.
    for (int row = 0; row < db.CardCount(); ++row) {
        if (row != exceptRow && ComparedName(db.CardTitleAt(row)) == ComparedName(headword))
            return true;
    }
    return false;
}

bool StoreTheme(Database& db, UserDialogs& dialogs, const LanguageTexts& texts, bool insert,
                std::string_view name, std::string_view font, bool insertBefore) {
    const std::string nameText(name), fontText(font);
    // An empty name is refused without a message.
    if (nameText.empty()) return false;
    if (insert && ThemeNameTaken(db, nameText)) {
        dialogs.ShowError(texts.Text(kTextDuplicateTheme));
        return false;
    }
    // Editing when no theme exists adds one instead, as there is no current theme to store into.
    if (insert || db.ThemeCount() == 0) {
        db.AddThemeHeader(nameText, fontText, insertBefore);
    } else {
        db.StoreThemeSettings(nameText, fontText);
    }
    db.SetLastShownCard(-3);
    db.RefreshViews();
    return true;
}

int StoreCard(Database& db, UserDialogs& dialogs, const LanguageTexts& texts, bool insert,
              std::string_view headword, bool insertBefore) {
    const std::string value(TrimBlanksRight(headword));
    // Trailing blanks are cut before any check; a card can only be stored when a theme is current.
    if (value.empty() || db.CurrentThemeLine() < 0) return -1;
    // With no cards in the theme, an edit becomes an insert.
    insert = insert || db.CardCount() == 0;
    // An edit excepts the current row, so keeping a card's own headword is not a duplicate.
    if (HeadwordTaken(db, value, insert ? -1 : db.CurrentCardRow())) {
        dialogs.ShowError(texts.Text(kTextDuplicateHeadword));
        return -1;
    }
    if (insert) {
        db.AddCard(value, db.ThemeRow(), insertBefore, "", true);
        SetChangeFlags(db);
    } else if (value != db.TagValue(db.CurrentCardLine(), tags::kHeadword)) {
        // An unchanged headword (the words are edited, Ctrl+F2) is not a change of the file.
        db.SetCardHeadword(value);
        ReloadCards(db, db.CurrentCardRow());
    }
    // The current row is returned in every accepted case, also when the headword did not change.
    return db.CurrentCardRow();
}

std::string DeletedCardName(std::string_view headwordValue) {
    std::string name(ShownHeadword(headwordValue));
    // Cut by bytes: a 100-byte name becomes its first 80 bytes plus "...", 83 bytes in all.
    if (name.size() > kDeletedNameLength) name = name.substr(0, kDeletedNameLength) + "...";
    return name;
}

bool DeleteEntry(Database& db, UserDialogs& dialogs, const LanguageTexts& texts,
                 DeleteTarget target, bool ask, const std::filesystem::path& databaseFolder) {
    const bool theme = target == DeleteTarget::Theme;
    const long first = theme ? db.CurrentThemeLine() : db.CurrentCardLine();
    // Refused when there are no themes or when no theme or card is current (a negative line).
    if (db.ThemeCount() == 0 || first < 0) {
        dialogs.ShowError(texts.Text(kTextNothingToDelete));
        return false;
    }
    // The card row is read now, because the selection is restored only after the lines are gone.
    const int cardRow = db.CurrentCardRow();
    std::string name;
    std::string question;
    if (theme) {
        name = db.ThemeNameAt(db.ThemeRow());
        question = std::string(texts.Text(kTextDeleteTheme)) + name +
                   std::string(texts.Text(kTextDeleteThemeEnd));
    } else {
        name = DeletedCardName(db.TagValue(first, tags::kHeadword));
        question = std::string(texts.Text(kTextDeleteCard)) + name + "\" ?";
    }
    // Any answer but Yes cancels; with ask false no question is shown.
    if (ask && dialogs.AskQuestion(kErrorCaption, question, QuestionButtons::YesNoNoFocused) !=
                   Answer::Yes)
        return false;
    // The copy is written before the erase, while the lines still hold the entry; its result is
    // not checked.
    WriteTrashCopy(db, theme ? ExportScope::CurrentTheme : ExportScope::CurrentCard, databaseFolder,
                   name);
    // A theme runs to the next theme's line, a card to the next card or theme.
    const long end = theme ? ThemeEnd(db, db.ThemeRow()) : RecordEnd(db, first);
    db.Lines().Erase(first, end - first);
    SetChangeFlags(db);
    if (theme) db.SelectThemeRow(0);
    db.RefreshViews();
    // Clamped against the count read after the erase and refresh: deleting the last of five cards
    // (row 4) selects row 3, and an emptied theme selects row 0.
    if (!theme) db.SelectCardRow(std::max(0, std::min(cardRow, db.CardCount() - 1)));
    return true;
}

bool ClearResults(Database& db, UserDialogs& dialogs, const LanguageTexts& texts,
                  const std::vector<int>& rows) {
    // An empty selection is refused without asking.
    if (rows.empty()) return false;
    const std::string question =
        std::string(texts.Text(kTextClearResults)) + std::to_string(rows.size()) + ") ?";
    if (dialogs.AskQuestion(kErrorCaption, question, QuestionButtons::YesNoNoFocused) !=
        Answer::Yes)
        return false;
    dialogs.ShowWaitMessage(true);
    const int row = db.CurrentCardRow();
    // Rows without a card line (negative) are skipped; an empty date and zero counts clear each
    // card's results.
    for (int r : rows) {
        const long card = db.CardLineOf(r);
        if (card >= 0) db.SetCardProgress(card, "", 0, 0);
    }
    ReloadCards(db, row);
    SetChangeFlags(db);
    dialogs.ShowWaitMessage(false);
    return true;
}

bool MoveThemes(Database& db, int first, int last, bool up) {
    const int count = db.ThemeCount();
    // The block must lie inside 0..count-1 and have a neighbour on the side it moves toward.
    if (first < 0 || last < first || last >= count) return false;
    if (up ? first == 0 : last == count - 1) return false;
    const int current = db.ThemeRow();
    // Example, up with first 2 and last 3: a is theme 1's line, middle theme 2's and end the line
    // after theme 3, so themes 2 and 3 trade places with theme 1. Down with the same block: a is
    // theme 2's line, middle theme 4's and end the line after theme 4.
    const long a = db.ThemeLineOf(up ? first - 1 : first);
    const long middle = db.ThemeLineOf(up ? first : last + 1);
    const long end = ThemeEnd(db, up ? last : last + 1);
    ExchangeRuns(db, a, middle, end);
    // The selection moves one row in the direction of the move, clamped to the rows; the theme
    // list is then rebuilt from the reordered lines.
    db.SelectThemeRow(std::clamp(current + (up ? -1 : 1), 0, count - 1));
    db.RebuildThemeList();
    SetChangeFlags(db);
    db.RefreshViews();
    return true;
}

bool MoveCards(Database& db, int first, int last, bool up) {
    const int count = db.CardCount();
    if (first < 0 || last < first || last >= count) return false;
    if (up ? first == 0 : last == count - 1) return false;
    const int current = db.CurrentCardRow();
    const long a = db.CardLineOf(up ? first - 1 : first);
    const long middle = db.CardLineOf(up ? first : last + 1);
    // The ranges are found as in MoveThemes, but a card's end comes from RecordEnd, which also
    // stops at the next theme.
    const long end = RecordEnd(db, db.CardLineOf(up ? last : last + 1));
    ExchangeRuns(db, a, middle, end);
    ReloadCards(db, current + (up ? -1 : 1));
    SetChangeFlags(db);
    return true;
}

bool MoveTextBetweenCards(Database& db, bool up) {
    const int row = db.CurrentCardRow();
    const long card = db.CardLineOf(row);
    // CardLineOf is negative for a row outside the theme, so the first or last card cannot pass
    // text beyond it.
    const long neighbour = db.CardLineOf(up ? row - 1 : row + 1);
    if (card < 0 || neighbour < 0) return false;
    const long content = FirstContentLine(db, card);
    // There is no content line when the line after the card's head lines is the end of the file or
    // a new record.
    if (content >= static_cast<long>(db.Lines().size()) || db.IsRecordStart(content)) return false;
    BaseLines& lines = db.Lines();
    if (up) {
        const std::string text(lines[content]);
        lines.Erase(content);
        // Inserting at the card's own headword line puts the text at the end of the card above.
        lines.Insert(card, text);
    } else {
        // The last content line is the line just before the next record.
        const long lastContent = RecordEnd(db, card) - 1;
        const std::string text(lines[lastContent]);
        lines.Erase(lastContent);
        // After the erase the neighbour's headword line sits one line higher, hence neighbour - 1;
        // the text goes right after its head lines.
        lines.Insert(FirstContentLine(db, neighbour - 1), text);
    }
    ReloadCards(db, row);
    SetChangeFlags(db);
    db.RefreshViews();
    return true;
}

std::string NotesShown(std::string_view stored) {
    std::string shown(stored);
    std::replace(shown.begin(), shown.end(), '|', '\n');
    return shown;
}

char TypedNotesCharacter(char typed) {
    return typed == '#' || typed == '|' ? ' ' : typed;
}

bool StoreNotesText(Database& db, std::string_view text) {
    std::string notes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "\r\n" pair counts as one break: its '\r' is skipped and the '\n' becomes '|', so
        // "a\r\nb" is stored as "a|b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        notes += text[i] == '\r' || text[i] == '\n' ? '|' : text[i];
    }
    notes = std::string(TrimBlanksRight(notes));
    const long theme = db.CurrentThemeLine();
    // Refused when no theme is current or the notes are unchanged, so an untouched panel sets no
    // flags.
    if (theme < 0 || notes == db.Theme().notes) return false;
    // The notes are set in db.Theme() first, and StoreThemeNotes then writes them to the theme's
    // lines.
    db.Theme().notes = notes;
    db.StoreThemeNotes(theme);
    SetChangeFlags(db);
    return true;
}

}  // namespace tamarel
