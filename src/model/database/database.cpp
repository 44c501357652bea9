/*
 * Keeps the vocabulary as one list of lines, where a theme is a run starting at a name line and a
 * card is a run starting at a headword line, and derives from it a theme list and a card list of
 * line indexes. RebuildThemeList collects the name lines. LoadCurrentTheme reads the current
 * theme's header into the theme settings, then scans its cards for their states and counters. Tag
 * lookups go through FindTag, bounded by the theme and, for card tags, by the next card. Edits
 * replace or insert lines, set the change flags and notify the attached views.
 */
#include "model/database/database.h"

#include <algorithm>

#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/shell/clock.h"

namespace tamarel {

namespace {

// Lower bound on the rows the card list shows, so a theme with few cards still fills the list; see
// CardListRowCount.
constexpr int kCardListMinimumRows = 100;

// A tagged line; a line break in the value would split it in the file, so it becomes a blank.
std::string Tagged(std::string_view tag, std::string_view value) {
    std::string line(tag);
    line += value;
    // Only the value part, after the tag, is scanned, so the tag is kept as given; tag "L:" with
    // value "a\r\nb" gives "L:a  b".
    std::replace(line.begin() + tag.size(), line.end(), '\r', ' ');
    std::replace(line.begin() + tag.size(), line.end(), '\n', ' ');
    return line;
}

}  // namespace

// Builds the labels as a comma-joined list with zero error and overdue counts left out. Errors 2,
// overdue 0, total 7 give "2", "", ",7"; errors 0, overdue 3, total 7 give "", "3", ",7". The
// total is filled even when it is 0.
CounterTexts FormatCounters(int errors, int overdue, int total) {
    CounterTexts texts;
    if (errors != 0) texts.errors = std::to_string(errors);
    if (overdue != 0) texts.overdue = (errors != 0 ? "," : "") + std::to_string(overdue);
    texts.total = (errors != 0 || overdue != 0 ? "," : "") + std::to_string(total);
    return texts;
}

std::string StorableContentText(std::string_view text) {
    std::string stored = WithoutLineBreaks(text);
    // Trims by shortening the string to the length of its right-trimmed view, so no second copy is
    // made.
    stored.resize(TrimBlanksRight(stored).size());
    // Content that begins like a two-character tag such as "L:" would be taken for a tag when read
    // back, so "a:b" becomes "a b".
    if (stored.size() >= 2 && stored[1] == ':') stored[1] = ' ';
    return stored;
}

Database::Database(const Clock& clock) : clock_(clock) {}

CivilDate Database::Today() const { return clock_.Today(); }

std::string_view Database::LineAt(long i) const {
    return i >= 0 && i < static_cast<long>(lines_.size()) ? lines_[i] : std::string_view();
}

// A negative index, such as the -1 or -2 of a failed row lookup, gives "" before StartsWith is
// asked.
std::string_view Database::ValueAt(long i, std::string_view tag) const {
    return i >= 0 && lines_.StartsWith(i, tag) ? lines_[i].substr(tag.size()) : std::string_view();
}

// ---- tagged fields ----

long Database::FindTag(long start, std::string_view tag) const {
    if (start < 0) return -1;
    const long count = static_cast<long>(lines_.size());
    // For card tags the first headword met is allowed (the card's own when start is its headword
    // line), and the second ends the search.
    const bool cardTag = tags::IsCardTag(tag);
    int headwordsSeen = 0;
    for (long i = start; i < count;) {
        if (cardTag && lines_.StartsWith(i, tags::kHeadword) && ++headwordsSeen > 1) return -1;
        if (lines_.StartsWith(i, tag)) return i;
        ++i;
        if (i >= count || lines_.StartsWith(i, tags::kName)) return -1;
    }
    return -1;
}

std::string_view Database::TagValue(long start, std::string_view tag) const {
    long i = FindTag(start, tag);
    return i < 0 ? std::string_view() : lines_[i].substr(tag.size());
}

void Database::ReplaceTagValue(long start, std::string_view tag, std::string_view newValue) {
    long i = FindTag(start, tag);
    // When the tag is not found nothing is written; a missing line is never added.
    if (i >= 0) lines_.Replace(i, Tagged(tag, newValue));
}

int Database::TagNumber(long start, std::string_view tag) const {
    return std::max(0, LeadingInteger(TagValue(start, tag)).value_or(-1));
}

bool Database::IsRecordStart(std::size_t line) const {
    // Where RewriteCardContent stops erasing content.
    return lines_.StartsWith(line, tags::kHeadword) || lines_.StartsWith(line, tags::kName);
}

// ---- theme list ----

long Database::ThemeLineOf(int row) const {
    // After the lines were replaced or cleared without a rebuild, a row may point past the end.
    if (row < 0 || row >= ThemeCount() || themeRows_[row] >= lines_.size()) return -1;
    return themeRows_[row];
}

std::string_view Database::ThemeNameAt(int row) const {
    return ValueAt(ThemeLineOf(row), tags::kName);
}

int Database::RunOrder() const { return TagNumber(CurrentThemeLine(), tags::kRunOrder); }

bool Database::BookReaderAvailable() const {
    // Searches the whole name line, tag included; with no current theme LineAt gives "" and the
    // result is false.
    return LineAt(CurrentThemeLine()).find('#') != std::string_view::npos;
}

std::string Database::StatusText() const {
    if (ThemeCount() == 0) return {};
    // The 0-based row plus one: row 0 gives "1. " followed by HeadOf of its name.
    return std::to_string(themeRow_ + 1) + ". " + std::string(HeadOf(ThemeNameAt(themeRow_)));
}

// ---- card list ----

long Database::CardLineOf(int row) const {
    // An empty list is told apart from a row past the end, so callers can see that the theme has
    // no card at all.
    if (cardRows_.empty()) return -2;
    if (row < 0 || row >= CardCount() || cardRows_[row].line >= lines_.size()) return -1;
    return cardRows_[row].line;
}

int Database::CardListRowCount() const {
    // 30 cards show 100 rows; 150 cards show 152.
    return std::max(kCardListMinimumRows, CardCount() + 2);
}

int Database::CurrentCardRow() const {
    // The clamp uses the shown row count, so the row can lie past the last card, and
    // CurrentCardLine is then -1.
    int row = cardListFocused_ ? cardRow_ : rememberedCardRow_;
    return std::clamp(row, 0, CardListRowCount() - 1);
}

void Database::SetCardListFocused(bool focused) {
    // Only a change of focus moves the row between the two fields; setting the same state again
    // leaves both unchanged.
    if (cardListFocused_ && !focused) rememberedCardRow_ = cardRow_;
    if (!cardListFocused_ && focused) cardRow_ = rememberedCardRow_;
    cardListFocused_ = focused;
}

std::string_view Database::CardTitleAt(int row) const {
    return HeadOf(ValueAt(CardLineOf(row), tags::kHeadword));
}

// ---- operations ----

void Database::RebuildThemeList() {
    const int remembered = themeRow_;
    themeRows_.clear();
    const std::size_t count = lines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (lines_.StartsWith(i, tags::kName)) themeRows_.push_back(static_cast<std::uint32_t>(i));
    }
    // The old selection is kept if it is still a row, else it becomes 0: with 3 themes, row 5
    // becomes 0. With no themes, max(1, 0) lets row 0 stand.
    themeRow_ = remembered >= 0 && remembered < std::max(1, ThemeCount()) ? remembered : 0;
    if (views_) views_->ThemeListChanged();
}

void Database::ReadThemeHeader(long t) {
    std::string_view font = TagValue(t, tags::kFont);
    theme_.wordFontValue.assign(font);
    theme_.wordFontName.assign(HeadOf(font));
    auto hash = font.find('#');
    auto doubleHash = font.find("##");
    // Positions are 1-based, with 0 for none: "ab##c" has '#' and "##" at index 2, both stored as
    // 3.
    theme_.hashPosition = hash == std::string_view::npos ? 0 : static_cast<int>(hash) + 1;
    theme_.doubleHashPosition = doubleHash == std::string_view::npos ? 0 : static_cast<int>(doubleHash) + 1;
    theme_.wordFontSize = TagNumber(t, tags::kFontSize);
    theme_.wordCharset = TagNumber(t, tags::kCharset);
    std::string_view interval = TagValue(t, tags::kInterval);
    theme_.interval = std::max(0, LeadingInteger(interval).value_or(0));
    // Notes are taken only when the value has a '#', matching StoreThemeNotes, which writes
    // interval, '#', notes.
    theme_.notes.assign(interval.find('#') == std::string_view::npos ? std::string_view() : TailOf(interval));
    theme_.increment = TagNumber(t, tags::kIncrement);
    theme_.repetitionsToLearn = TagNumber(t, tags::kToLearn);
    theme_.removeWithoutAsking = TagNumber(t, tags::kRemoveLearned);
    theme_.runOrder = TagNumber(t, tags::kRunOrder);
    theme_.gridRows = TagNumber(t, tags::kGridRows);
    UnpackThemeOptions(TagValue(t, tags::kPacked), theme_);
}

void Database::LoadCurrentTheme() {
    const int rememberedCardRow = cardRow_;
    const long t = CurrentThemeLine();
    // The scan runs only when the current theme line differs from the last loaded one;
    // RefreshViews forces it with -3, which neither a line index nor -1 can equal.
    if (t != lastLoadedTheme_) {
        // The header must be read before the scan, because CardState uses the theme's interval,
        // increment and repetitions to learn. With no theme (t < 0) the loop starts at the end and
        // the list stays empty.
        if (t >= 0) ReadThemeHeader(t);
        cardRows_.clear();
        errorCards_ = overdueCards_ = 0;
        const long count = static_cast<long>(lines_.size());
        // The theme ends at the next "L:" line, even when a damaged header is shorter than twelve.
        for (long k = t < 0 ? count : t + 1; k < count && CardCount() < kCardListLimit; ++k) {
            if (lines_.StartsWith(k, tags::kName)) break;
            if (!lines_.StartsWith(k, tags::kHeadword)) continue;
            int state = CardState(k);
            cardRows_.push_back({static_cast<std::uint32_t>(k), state});
            // A card with errors counts only as an error card, even when it is also late, because
            // CardState returns its errors first.
            if (state > 0) ++errorCards_;
            else if (state == kOverdue) ++overdueCards_;
        }
        counters_ = FormatCounters(errorCards_, overdueCards_, CardCount());
        // The old row survives when it still names a card; row 8 in a theme of 5 cards, or a
        // negative row, goes to 0.
        SelectCardRow(rememberedCardRow < CardCount() ? std::max(0, rememberedCardRow) : 0);
        if (views_) views_->CardListChanged();
    }
    // Stored even when unchanged, so a repeat call for the same theme does nothing.
    lastLoadedTheme_ = t;
}

void Database::RefreshViews(bool quiet) {
    // While suppressed, only quiet refreshes run.
    if (refreshSuppressed_ && !quiet) return;
    lastLoadedTheme_ = lastShownCard_ = -3;
    RebuildThemeList();
    LoadCurrentTheme();
    if (quiet) return;
    // A focused row now past the last card is pulled back to the last card, or to 0 when the theme
    // has none.
    if (cardListFocused_) cardRow_ = std::min(cardRow_, std::max(0, CardCount() - 1));
    if (views_) views_->ShowCurrentCard();
}

void Database::AddThemeHeader(std::string_view name, std::string_view font, bool insertBefore) {
    const long at = insertBefore ? CurrentThemeLine() : -1;
    if (at >= 0) {
        // Each header line goes in at the next index, so the lines keep kThemeHeader's order and
        // the current theme moves down past them; the unchanged current row then names the new
        // header.
        for (std::size_t i = 0; i < tags::kThemeHeader.size(); ++i)
            lines_.Insert(at + i, tags::kThemeHeader[i]);
    } else {
        for (auto tag : tags::kThemeHeader) lines_.Append(tag);
        // This row equals the count before the rebuild, which after it is the new last theme's
        // row.
        themeRow_ = ThemeCount();
    }
    RebuildThemeList();
    StoreThemeSettings(name, font);
}

void Database::StoreThemeSettings(std::string_view name, std::string_view font) {
    // The name and the font may be views into the lines, which a replacement can move.
    const std::string nameText(name), fontText(font);
    const long p = CurrentThemeLine();
    // Each field is written only when the header has its tag, since FindTag stops at the next name
    // line; fields whose tag is absent are not written.
    ReplaceTagValue(p, tags::kName, nameText);
    ReplaceTagValue(p, tags::kFont, fontText);
    ReplaceTagValue(p, tags::kFontSize, std::to_string(theme_.wordFontSize));
    ReplaceTagValue(p, tags::kCharset, std::to_string(theme_.wordCharset));
    ReplaceTagValue(p, tags::kRunOrder, std::to_string(theme_.runOrder));
    ReplaceTagValue(p, tags::kGridRows, std::to_string(theme_.gridRows));
    StoreThemeNotes(p);
    ReplaceTagValue(p, tags::kIncrement, std::to_string(theme_.increment));
    ReplaceTagValue(p, tags::kToLearn, std::to_string(theme_.repetitionsToLearn));
    ReplaceTagValue(p, tags::kPacked, theme_.packedOptions);
    ReplaceTagValue(p, tags::kRemoveLearned, std::to_string(theme_.removeWithoutAsking));
    SetChangedSinceSafetyCopy(true);
    MarkChanged();
}

void Database::StoreThemeNotes(long themeLine) {
    // Interval 3 and notes "ab  " give "3#ab", which ReadThemeHeader splits back into 3 and "ab".
    ReplaceTagValue(themeLine, tags::kInterval,
                    std::to_string(theme_.interval) + "#" + std::string(TrimBlanksRight(theme_.notes)));
}

long Database::AddCard(std::string_view headword, int themeRow, bool insertBefore,
                       std::string_view contentLine, bool refresh) {
    int remembered = -1;
    long p = -1;
    if (insertBefore || themeRow != ThemeCount() - 1) {
        if (insertBefore && CardCount() > 0 && CurrentCardLine() >= 0) {
            p = CurrentCardLine();
            remembered = CurrentCardRow();
        } else {
            p = ThemeLineOf(themeRow + 1);
            if (p < 0) p = static_cast<long>(lines_.size());
        }
    } else {
        p = static_cast<long>(lines_.size());
    }
    // The date, passed and errors lines are written as bare tags with empty values.
    lines_.Insert(p, {Tagged(tags::kHeadword, headword), tags::kDate, tags::kPassed, tags::kErrors,
                      WithoutLineBreaks(contentLine)});
    if (refresh) {
        RefreshViews(false);
        // Without an insertion point from the current card, the selection moves to the last row.
        if (remembered < 0) remembered = std::max(0, CardCount() - 1);
        cardRow_ = rememberedCardRow_ = remembered;
        // Sets the date to today with zero progress, and marks the change.
        SetCardProgress(p, TodayText(Today()), 0, 0);
    }
    return p;
}

void Database::SetCardHeadword(std::string_view value) {
    long c = CurrentCardLine();
    // Does nothing when there is no current card, or when its line no longer begins with the
    // headword tag.
    if (c < 0 || !lines_.StartsWith(c, tags::kHeadword)) return;
    lines_.Replace(c, Tagged(tags::kHeadword, value));
    SetChangedSinceSafetyCopy(true);
    MarkChanged();
}

void Database::SetCardProgress(long cardLine, std::string_view dateText, int repetitions, int errors) {
    const std::string date(dateText);  // may be a view into the lines, which a replacement can move
    // Zero repetitions and zero errors are stored as empty values, which CardState reads back as
    // 0.
    ReplaceTagValue(cardLine, tags::kPassed, repetitions > 0 ? std::to_string(repetitions) : "");
    ReplaceTagValue(cardLine, tags::kErrors, errors >= 1 ? std::to_string(errors) : "");
    ReplaceTagValue(cardLine, tags::kDate, date);
    MarkChanged();
}

void Database::RewriteCardContent(const std::vector<std::pair<std::string, std::string>>& rows,
                                  std::size_t replacedLines) {
    SetChangedSinceSafetyCopy(true);
    const long c = CurrentCardLine();
    if (c < 0) return;
    const std::size_t count = lines_.size();
    std::size_t q = static_cast<std::size_t>(c) + 1;
    // Content starts after the headword and any run of date, passed and errors lines, in any
    // order.
    while (q < count && (lines_.StartsWith(q, tags::kDate) || lines_.StartsWith(q, tags::kPassed) ||
                         lines_.StartsWith(q, tags::kErrors)))
        ++q;
    std::size_t end = q;
    while (end < count && !IsRecordStart(end) && end - q < replacedLines) ++end;
    lines_.Erase(q, end - q);
    // Rows are inserted in reverse, each at the same index q, and the second side before the
    // first: rows (a,b),(c,d) insert d, c, then b, a, leaving a, b, c, d.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::string first = StorableContentText(row->first);
        std::string second = StorableContentText(row->second);
        if (first.empty() && second.empty()) continue;
        for (std::string* text : {&second, &first})
            lines_.Insert(q, text->empty() ? std::string(kEmptySideLine) : std::move(*text));
    }
}

// Gives 0 for a text-linked theme or a headword without '#', and 3 when "#t" appears anywhere in
// it. Otherwise it gives 1 plus the digit after the first '#', or 1 without one: "x#2" gives 3,
// "x#" gives 1.
int Database::CardKind() const {
    if (BookReaderAvailable()) return 0;  // a text-linked theme
    std::string_view headword = ValueAt(CurrentCardLine(), tags::kHeadword);
    auto hash = headword.find('#');
    if (hash == std::string_view::npos) return 0;
    if (headword.find("#t") != std::string_view::npos) return 3;
    char d = hash + 1 < headword.size() ? headword[hash + 1] : '\0';
    return d >= '0' && d <= '9' ? d - '0' + 1 : 1;
}

int Database::CardState(long cardLine) const {
    int errors = std::max(0, LeadingInteger(TagValue(cardLine, tags::kErrors)).value_or(0));
    // Any positive error count is the state, whatever the date.
    if (errors != 0) return errors;
    // A theme with no repetitions to learn never makes a card overdue.
    if (theme_.repetitionsToLearn == 0) return 0;
    const CivilDate today = Today();
    // An empty or unreadable date counts as today, so days is 0.
    long days = DaysFromCivil(today) - DaysFromCivil(StoredDateOr(TagValue(cardLine, tags::kDate), today));
    long passed = std::max(0, LeadingInteger(TagValue(cardLine, tags::kPassed)).value_or(0));
    long limit = passed * theme_.increment + theme_.interval;
    // Passed 2, increment 3 and interval 1 give limit 7: a date 7 days back is fine, 8 days back
    // is overdue.
    return limit >= days ? 0 : kOverdue;
}

void Database::MarkChanged() {
    unsavedChanges_ = true;
    // The views are told on every call, even when the flag was already on.
    if (views_) views_->ChangeFlagsChanged();
}

void Database::SetChangedSinceSafetyCopy(bool on) {
    changedSinceSafetyCopy_ = on;
    // The views are told only when the flag goes on.
    if (on && views_) views_->ChangeFlagsChanged();
}

void Database::StartFile(bool existed, const FileFingerprint& onDisk) {
    unsavedChanges_ = false;
    changedSinceSafetyCopy_ = false;
    databaseExisted_ = existed;
    fileOnDisk_ = onDisk;
    // The recovery flag is cleared here too, so a load from a recovery copy must set it after this
    // call.
    recoveryCopyTaken_ = false;
}

}  // namespace tamarel
