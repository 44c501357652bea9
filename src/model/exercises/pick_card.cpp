/*
 * Turns the pick dialog's choices into a new card. PickCardTypesFor derives the offered card types
 * from a theme's run order, and PickTypeMarker turns the chosen row into a headword suffix.
 * AddPickedCard either appends a plain card with that suffix or, when the current theme's last
 * card carries a "#", has CloseFragment end the old fragment before the selections and start a new
 * one there. Either way the card is dated today, the views are refreshed and both change flags are
 * set. A refused fragment returns before anything changes, and PickResultTag reports the outcome
 * as the dialog's number.
 */
#include "model/exercises/pick_card.h"

#include "model/database/database.h"
#include "model/database/dates.h"
#include "model/database/list_rows.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"

namespace tamarel {

namespace {

constexpr long kFragmentLength = 100000;  // a new fragment runs this far; the next one closes it

std::string Range(long from, long to) {
    return std::to_string(from) + "-" + std::to_string(to);
}

// The fragment step: the previous fragment (the headword line `line`) ends before the two
// selections, and the new headword starts a fragment there. Nothing when it would not start
// after the previous one.
bool CloseFragment(Database& db, long cardLine, std::string_view line, const PickRequest& request,
                   std::string& headword) {
    // The fragment line reads name#leftFrom-…#rightFrom-…, optionally followed by "#" and more.
    // Only each range's leading number is read.
    const std::string_view name = HeadOf(line);
    const std::string_view rest = TailOf(line);
    const long leftFrom = LeadingInteger(HeadOf(rest)).value_or(-1);
    // Refused unless the old fragment's left start lies before the new left selection. The right
    // start is not checked.
    if (leftFrom >= request.leftStart) return false;
    const std::string_view rest2 = TailOf(rest);
    const long rightFrom = LeadingInteger(HeadOf(rest2)).value_or(0);
    std::string tail;
    if (rest2.find('#') != std::string_view::npos) tail = "#" + std::string(TailOf(rest2));
    // For example, "Book#500-100500#300-100300" with selections at 800 and 420 becomes
    // "Book#500-799#300-419". The new headword then gets "#800-100800#420-100420".
    const std::string closed = std::string(name) + "#" + Range(leftFrom, request.leftStart - 1) +
                               "#" + Range(rightFrom, request.rightStart - 1) + tail;
    // The closed line replaces the old fragment card in place, before the new card is added after
    // it.
    db.Lines().Replace(static_cast<std::size_t>(cardLine), closed);
    headword = request.headword + "#" +
               Range(request.leftStart, request.leftStart + kFragmentLength) + "#" +
               Range(request.rightStart, request.rightStart + kFragmentLength);
    return true;
}

}  // namespace

std::vector<std::string> PickThemeNames(const Database& db) {
    std::vector<std::string> names;
    for (int row = 0; row < db.ThemeCount(); ++row) names.emplace_back(HeadOf(db.ThemeNameAt(row)));
    return names;
}

PickCardTypes PickCardTypesFor(std::string_view themeName, int runOrder, int rememberedType) {
    PickCardTypes types;
    // A separator theme offers no type: empty texts and selected row −1.
    if (IsSeparatorTheme(themeName)) return types;
    switch (runOrder) {
        case 0:
            // With run order 0, a "#" in the theme name marks a book theme, which offers only the
            // book-with-translation type.
            if (themeName.find('#') != std::string_view::npos)
                types.texts = {kBookWithTranslationText};
            else
                types.texts = {kWordsOnScheduleText, kPhrasesShuffledText, kWordOrderText};
            types.selectedRow = 0;
            types.forgetRemembered = true;
            break;
        case 1:
        case 2:
            types.texts = {kWordsOnScheduleText,
                           runOrder == 1 ? kPhrasesShuffledText : kPhrasesInOrderText,
                           kWordOrderText};
            // A remembered type row 0 to 2 is selected again. Anything else selects row 1.
            types.selectedRow = rememberedType > 0 && rememberedType <= 3 ? rememberedType - 1 : 1;
            types.forgetRemembered = true;
            break;
        // Run order 4 offers only word order, with the native text as the headword. Run order 3
        // and any other value offer no type.
        case 4:
            types.texts = {kWordOrderText};
            types.selectedRow = 0;
            types.headwordNative = true;
            break;
        default:
            break;
    }
    return types;
}

std::string_view PickHeadwordText(std::string_view text) {
    return HeadOf(text);
}

std::string_view PickTypeMarker(int typeRows, int typeRow, int runOrder) {
    // With one type row or none, the headword gets no marker.
    if (typeRows <= 1) return "";
    switch (typeRow) {
        case 0:
            return runOrder != 0 ? "#" : "";
        case 1:
            return runOrder != 0 ? "#" : "#t";
        case 2:
            return "#1";
        default:
            return "";
    }
}

PickOutcome AddPickedCard(Database& db, const PickRequest& request) {
    const long themeLine = db.ThemeLineOf(request.themeRow);
    const int runOrder = db.TagNumber(themeLine, tags::kRunOrder);
    // A book theme without cards has no fragment to close: its first pick is a plain card.
    const long lastCard = db.CardCount() > 0 ? db.CardLineOf(db.CardCount() - 1) : -1;
    const std::string lastLine =
        lastCard >= 0 ? std::string(db.Lines()[static_cast<std::size_t>(lastCard)]) : "";
    // Only a pick into the current theme can be a fragment, and only when its last card's line
    // holds a "#".
    const bool fragment =
        request.themeRow == db.ThemeRow() && lastLine.find('#') != std::string::npos;
    std::string headword;
    if (fragment) {
        if (!CloseFragment(db, lastCard, lastLine, request, headword)) return PickOutcome::Refused;
    } else {
        headword = request.headword +
                   std::string(PickTypeMarker(request.typeRows, request.typeRow, runOrder));
    }
    const long card =
        db.AddCard(headword, request.themeRow, false, StorableContentText(request.content), false);
    db.ReplaceTagValue(card, tags::kDate, TodayText(db.Today()));
    db.RefreshViews(false);
    db.SetChangedSinceSafetyCopy(true);
    db.MarkChanged();
    return fragment ? PickOutcome::FragmentAdded : PickOutcome::CardAdded;
}

// Refused, and any other value, give 0.
int PickResultTag(PickOutcome outcome) {
    switch (outcome) {
        case PickOutcome::CardAdded:
            return 1;
        case PickOutcome::FragmentAdded:
            return 2;
        default:
            return 0;
    }
}

}  // namespace tamarel
