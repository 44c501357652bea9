/*
 * Finds word pairs in the database lines that match a typed text, turns each into a two-cell hit,
 * and reads such cells back for editing. Scanner walks the lines: tag lines, one letter and ":",
 * open themes and cards and set the theme's code pages, and the lines after a card's kErrors tag
 * are read as pairs. Each pair is matched against the pattern encoded and upper-cased in the page
 * it is read in; a hit carries theme, card and line numbers and the theme's charset behind marks.
 * PlaceOfHit, CharsetOfCell and VisibleCellText read these back; PrepareHitEdit and StoreHitEdit
 * change the hit's line.
 */
#include "model/search/search.h"

#include <algorithm>
#include <charconv>

#include "model/database/database.h"
#include "model/database/dates.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/database/theme_settings.h"
#include "model/learning/training_rows.h"

namespace tamarel {
namespace {

constexpr char kUnmatchable = '\1';
constexpr std::string_view kOr = "||";
constexpr std::string_view kAnd = "&&";
// A charset value is kept to at most this many bytes.
constexpr std::size_t kCharsetDigits = 10;

bool IsSeparator(char c) {
    return kWordSeparators.find(c) != std::string_view::npos;
}

// An empty term never matches. With whole words every occurrence is tried: "CAT" in "CATS CAT"
// fails at 0, where "S" follows, and succeeds at 5.
bool ContainsTerm(std::string_view text, std::string_view term, bool wholeWords) {
    if (term.empty()) return false;
    for (std::size_t at = text.find(term); at != std::string_view::npos;
         at = text.find(term, at + 1)) {
        if (!wholeWords) return true;
        const std::size_t end = at + term.size();
        if ((at == 0 || IsSeparator(text[at - 1])) &&
            (end == text.size() || IsSeparator(text[end])))
            return true;
    }
    return false;
}

std::u16string_view TrimTyped(std::u16string_view text) {
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
    return text;
}

enum class Join { None, Or, And };

// The pattern in each code page a theme may use, made when first needed.
class PatternPages {
  public:
    explicit PatternPages(std::u16string_view typed) : typed_(typed) {}
    const std::string& In(CodePage page) {
        auto& slot = pages_[static_cast<int>(page)];
        if (!slot) slot = SearchPattern(typed_, page);
        return *slot;
    }

  private:
    std::u16string_view typed_;
    std::optional<std::string> pages_[10];
};

std::string Number(long n) {
    return std::to_string(n);
}

struct ThemeState {
    std::string charset;  // "C:" value, at most kCharsetDigits characters
    CodePage foreignPage = CodePage::Cp1251;
    CodePage nativePage = CodePage::Cp1251;
    bool textFlag = false;
};

class Scanner {
  public:
    Scanner(const Database& db, const SearchRequest& request)
        : db_(db), request_(request), patterns_(request.text) {
        // A text of only spaces makes every pair a hit.
        empty_ = TrimTyped(request.text).empty();
    }

    std::vector<SearchHit> Run() {
        const BaseLines& lines = db_.Lines();
        std::size_t i = 1;
        // With currentThemeOnly the scan starts behind the current theme's line with that theme's
        // number and stops at the next name line; otherwise each name line adds one to a count
        // starting at 0.
        if (request_.currentThemeOnly) {
            const long themeLine = db_.CurrentThemeLine();
            if (themeLine < 0) return {};
            i = static_cast<std::size_t>(themeLine) + 1;
            theme_ = db_.ThemeRow();
        }
        StartTheme();
        for (; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            // Word lines are most lines; a stored word never has ":" second, a tag line always.
            if (inWords_ && !IsTagLine(line)) {
                WordLine(lines, i);
                continue;
            }
            if (!IsTagLine(line)) continue;
            if (Is(line, tags::kName)) {
                if (request_.currentThemeOnly) break;
                ++theme_;
                card_ = 0;
                inWords_ = false;
                StartTheme();
            } else if (Is(line, tags::kCharset)) {
                // The value text is kept even when it is no number; only a number changes the
                // foreign page.
                state_.charset = std::string(line.substr(2, kCharsetDigits));
                int number = 0;
                auto [end, error] = std::from_chars(
                    state_.charset.data(), state_.charset.data() + state_.charset.size(), number);
                if (error == std::errc()) state_.foreignPage = CodePageOfCharset(number);
            } else if (Is(line, tags::kRunOrder)) {
                // A digit 1 to 9 after the tag makes the theme's cards text cards.
                state_.textFlag = line.size() > 2 && line[2] >= '1' && line[2] <= '9';
            } else if (Is(line, tags::kPacked)) {
                ThemeSettings settings;
                UnpackThemeOptions(line.substr(2), settings);
                state_.nativePage = CodePageOfCharset(settings.nativeCharset);
            } else if (Is(line, tags::kHeadword)) {
                ++card_;
                inWords_ = false;
                cardName_ = line.substr(tags::kHeadword.size());
                // A card name holding "#" stays an ordinary card even in such a theme.
                textCard_ = state_.textFlag && cardName_.find('#') == std::string_view::npos;
            } else if (Is(line, tags::kErrors)) {
                // Word lines run from here to the next name or headword tag; other tag lines
                // between them are still read as tags.
                inWords_ = true;
                templ_ = {};
                firstWordLine_ = true;
            }
        }
        return Finish();
    }

  private:
    static bool IsTagLine(std::string_view line) { return line.size() >= 2 && line[1] == ':'; }
    // Every tag is one letter and ":"; the caller has seen the ":".
    static bool Is(std::string_view tagLine, std::string_view tag) { return tagLine[0] == tag[0]; }
    static bool StartsRecord(std::string_view line) {
        return IsTagLine(line) && (Is(line, tags::kHeadword) || Is(line, tags::kName));
    }

    // Line i starts a pair; the line after it is its second line unless a card or a theme starts
    // there. Advances i past the pair.
    void WordLine(const BaseLines& lines, std::size_t& i) {
        const std::string_view line = lines[i];
        // A text card's "~" template is its first word line; the pairs follow it.
        const bool isTemplate =
            textCard_ && firstWordLine_ && line.find('~') != std::string_view::npos;
        firstWordLine_ = false;
        if (isTemplate) {
            templ_ = std::string(line);
            return;
        }
        // The next line is the pair's second unless it starts a card or theme; then the second is
        // empty and i stays, so that line is read next.
        const bool hasSecond = i + 1 < lines.size() && !StartsRecord(lines[i + 1]);
        const std::string_view second = hasSecond ? lines[i + 1] : std::string_view();
        const long index = static_cast<long>(i);
        if (hasSecond) ++i;
        if (textCard_)
            TextPair(line, second, index);
        else
            Pair(line, second, index);
    }

    void StartTheme() {
        state_ = {};
        // Each theme starts from the request's foreign charset, as both charset text and foreign
        // page, and a cp1251 native page, until its own tags change them.
        state_.charset = std::to_string(request_.foreignCharset);
        state_.foreignPage = CodePageOfCharset(request_.foreignCharset);
    }

    bool Matches(std::string_view text, CodePage page) {
        UpperInPageInto(page, text, upper_);
        return MatchUpperPattern(upper_, patterns_.In(page), request_.wholeWords);
    }

    // `first` is read in `firstPage`, `second` in `secondPage`.
    void Check(std::string_view first, std::string_view second, long index, CodePage firstPage,
               CodePage secondPage) {
        const std::string_view firstText = HeadOf(first);
        const std::string_view secondText = HeadOf(second);
        // The visible heads are matched first; with comments on, the text from the first line's
        // "#" is tried, or, only when it has none, the second line's.
        bool match = empty_ || Matches(firstText, firstPage) || Matches(secondText, secondPage);
        if (!match && request_.comments) {
            const std::size_t hash = first.find('#');
            if (hash != std::string_view::npos)
                match = Matches(first.substr(hash), firstPage);
            else if (const std::size_t h2 = second.find('#'); h2 != std::string_view::npos)
                match = Matches(second.substr(h2), secondPage);
        }
        if (match) Add(firstText, secondText, index);
    }

    void Pair(std::string_view first, std::string_view second, long index) {
        Check(first, second, index, state_.nativePage, state_.foreignPage);
    }

    // A text card's lines are texts of the card's name: a pair stands for the one of its lines
    // that has a comment, filled into the card's "~" template when it has one.
    void TextPair(std::string_view first, std::string_view second, long index) {
        std::string_view text = first;
        if (first.find('#') == std::string_view::npos) {
            if (second.find('#') == std::string_view::npos) return;
            text = second;
            // When only the second line has a comment, the hit points at that line.
            ++index;
        }
        std::string filled;
        if (!templ_.empty()) {
            filled = FillTemplate(templ_, text).text;
            text = filled;
        }
        // A card name with mostly Latin letters goes to the second cell and both are read in the
        // foreign page; otherwise it is the first cell, read in the native page.
        if (LatinMajority(cardName_))
            Check(text, cardName_, index, state_.foreignPage, state_.foreignPage);
        else
            Check(cardName_, text, index, state_.nativePage, state_.foreignPage);
    }

    void Add(std::string_view firstText, std::string_view secondText, long index) {
        std::string place;
        place.reserve(24);
        place += kHitPlaceMark;
        place += Number(theme_);
        place += kHitPlaceMark;
        place += Number(card_);
        place += kHitPlaceMark;
        place += Number(index);
        std::string charset = kHitCharsetMark + state_.charset;
        SearchHit hit;
        if (request_.columnSwap) {
            hit.cell0 = std::string(secondText) + place + charset;
            hit.cell1 = std::string(firstText);
        } else {
            hit.cell0 = std::string(firstText) + place;
            hit.cell1 = std::string(secondText) + charset;
        }
        hits_.push_back(std::move(hit));
    }

    // Keys include the hidden place and charset, so only hits equal in those too collapse; the
    // stable sort keeps database order among equal keys and the first of each run is kept.
    std::vector<SearchHit> Finish() {
        if (!request_.sorted) return std::move(hits_);
        // The whole hit, upper-cased, orders the list; equal ones are listed once. The keys
        // share one buffer and the sort moves only indexes.
        std::string keyBytes;
        std::vector<std::pair<std::size_t, std::size_t>> keySpans;
        keySpans.reserve(hits_.size());
        std::string upper;
        for (const SearchHit& hit : hits_) {
            const std::size_t from = keyBytes.size();
            UpperInPageInto(CodePage::Cp1251, hit.cell0, upper);
            keyBytes += upper;
            // Byte 1 sorts below every printable byte, so a cell0 that is a prefix of another
            // sorts before it.
            keyBytes += '\1';
            UpperInPageInto(CodePage::Cp1251, hit.cell1, upper);
            keyBytes += upper;
            keySpans.emplace_back(from, keyBytes.size() - from);
        }
        auto key = [&](std::size_t k) {
            return std::string_view(keyBytes).substr(keySpans[k].first, keySpans[k].second);
        };
        std::vector<std::size_t> order(hits_.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
        std::vector<SearchHit> sorted;
        sorted.reserve(hits_.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k > 0 && key(order[k]) == key(order[k - 1])) continue;
            sorted.push_back(std::move(hits_[order[k]]));
        }
        return sorted;
    }

    const Database& db_;
    const SearchRequest& request_;
    PatternPages patterns_;
    bool empty_ = false;
    int theme_ = 0;
    int card_ = 0;
    bool inWords_ = false;
    bool textCard_ = false;
    bool firstWordLine_ = false;
    std::string_view cardName_;
    std::string templ_;
    ThemeState state_;
    std::string upper_;
    std::vector<SearchHit> hits_;
};

}  // namespace

// The typed text is trimmed, encoded in `page` and upper-cased there, the form MatchUpperPattern
// expects.
std::string SearchPattern(std::u16string_view typed, CodePage page) {
    return UpperInPage(page, EncodeFromUtf16(page, TrimTyped(typed), kUnmatchable).bytes);
}

// Terms split at "||" first and at "&&" only when no "||" is left; each term's join is the one
// after it, the last keeps the one before it. A found term returns true unless its join is And, a
// missing one false unless its join is Or; after the last term only And gives true. "CAT&&DOG" on
// "CAT DOG" gives true, on "CAT" false; "CAT||DOG" on "DOG" gives true.
bool MatchUpperPattern(std::string_view text, std::string_view pattern, bool wholeWords) {
    std::string_view rest = pattern;
    Join join = Join::None;
    for (bool termsLeft = true; termsLeft;) {
        std::string_view term;
        if (const std::size_t at = rest.find(kOr); at != std::string_view::npos) {
            term = rest.substr(0, at);
            rest = rest.substr(at + kOr.size());
            join = Join::Or;
        } else if (const std::size_t at2 = rest.find(kAnd); at2 != std::string_view::npos) {
            term = rest.substr(0, at2);
            rest = rest.substr(at2 + kAnd.size());
            join = Join::And;
        } else {
            term = rest;
            termsLeft = false;  // the last term keeps the join before it
        }
        const bool found = ContainsTerm(text, term, wholeWords);
        if (found && join != Join::And) return true;
        if (!found && join != Join::Or) return false;
        if (!termsLeft) break;
        // A pattern ending in "||" or "&&" stops after its last nonempty term.
        if (rest.empty()) break;
    }
    return join == Join::And;
}

bool MatchPattern(std::string_view text, std::string_view pattern, bool wholeWords, CodePage page) {
    return MatchUpperPattern(UpperInPage(page, text), pattern, wholeWords);
}

std::vector<SearchHit> RunSearch(const Database& db, const SearchRequest& request) {
    return Scanner(db, request).Run();
}

// Cuts at the first "#" and at the charset mark, drops leading blanks and ends before the place
// mark.
std::string_view VisibleCellText(std::string_view cell) {
    cell = cell.substr(0, cell.find('#'));
    cell = cell.substr(0, cell.find(kHitCharsetMark));
    while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
    return cell.substr(0, cell.find(kHitPlaceMark));
}

// Everything from the first byte \3 or \2 on; empty when the cell has neither.
std::string_view HiddenCellSuffix(std::string_view cell) {
    const std::size_t at = cell.find_first_of(std::string_view("\3\2", 2));
    return at == std::string_view::npos ? std::string_view() : cell.substr(at);
}

std::optional<HitPlace> PlaceOfHit(std::string_view cell0) {
    cell0 = cell0.substr(0, cell0.find(kHitCharsetMark));
    std::size_t at = cell0.find(kHitPlaceMark);
    if (at == std::string_view::npos) return std::nullopt;
    long numbers[3] = {0, 0, 0};
    for (long& n : numbers) {
        if (at == std::string_view::npos || at >= cell0.size()) return std::nullopt;
        const char* begin = cell0.data() + at + 1;
        const char* end = cell0.data() + cell0.size();
        auto [next, error] = std::from_chars(begin, end, n);
        if (error != std::errc() || (next != end && *next != kHitPlaceMark)) return std::nullopt;
        at = next == end ? std::string_view::npos : static_cast<std::size_t>(next - cell0.data());
    }
    return HitPlace{static_cast<int>(numbers[0]), static_cast<int>(numbers[1]), numbers[2]};
}

int CharsetOfCell(std::string_view cell) {
    const std::size_t at = cell.find(kHitCharsetMark);
    if (at == std::string_view::npos) return -1;
    int number = -1;
    // from_chars leaves `number` unchanged on failure, so a mark without digits also gives -1.
    std::from_chars(cell.data() + at + 1, cell.data() + cell.size(), number);
    return number;
}


HitEdit PrepareHitEdit(const Database& db, std::string_view cell0, std::string_view clickedCell) {
    HitEdit edit;
    const auto place = PlaceOfHit(cell0);
    const BaseLines& lines = db.Lines();
    if (!place || place->line < 1 || static_cast<std::size_t>(place->line) >= lines.size()) return edit;
    long index = place->line;
    const std::string_view cellText = VisibleCellText(clickedCell);
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    // The hit's line is the pair's first; when the next line begins with the clicked cell's
    // visible text, that second line is edited instead.
    if (next < lines.size() && lines[next].starts_with(cellText)) ++index;
    const std::string_view line = lines[static_cast<std::size_t>(index)];
    // A tag line is never edited; the edit keeps its defaults.
    if (line.size() >= 2 && line[1] == ':') return edit;
    edit.line = index;
    // When the cell shows exactly the line's head the whole line is edited; otherwise the edit
    // starts from the shown text with the rest of the line behind the head.
    edit.writable = cellText == HeadOf(line);
    edit.initial = edit.writable ? std::string(line) : std::string(cellText) + std::string(line.substr(HeadOf(line).size()));
    return edit;
}

std::string StoreHitEdit(Database& db, long line, std::string_view newText, std::string_view clickedCell) {
    const std::string stored = StorableContentText(WithoutLineBreaks(newText));
    db.Lines().Replace(static_cast<std::size_t>(line), stored);
    long card = line;
    while (card > 0 && !db.Lines().StartsWith(static_cast<std::size_t>(card), tags::kHeadword)) --card;
    if (db.Lines().StartsWith(static_cast<std::size_t>(card), tags::kHeadword))
        db.SetCardProgress(card, TodayText(db.Today()), 0, 0);
    db.MarkChanged();
    // The new cell keeps the clicked cell's hidden tail after the new head.
    return std::string(HeadOf(stored)) + std::string(HiddenCellSuffix(clickedCell));
}

}  // namespace tamarel
