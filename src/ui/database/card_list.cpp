/*
 * Runs the card list of the current theme. A TextListModel reads each row's headword live from the
 * database, and LookOf turns the same headword into the row's text, colour and marks for the
 * shared row delegate. Reload, Freeze, Entered and Left move the list between a frozen state (top
 * row current, no scrolling) and an active state (the database's card row current). A change of
 * current row goes to the database through SelectCardRow; UpdateCurrentCard then refreshes the
 * tooltip, the card-dependent commands and the card-type caption.
 */
#include "ui/database/card_list.h"

#include <QWheelEvent>

#include "model/database/card_commands.h"
#include "model/database/list_rows.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/shell/app_state.h"
#include "model/shell/window_layout.h"
#include "ui/database/list_models.h"
#include "ui/database/theme_list.h"
#include "ui/learning/marked_text_label.h"

namespace tamarel {
namespace {

// Pixels from a card row's top to its text; the ListRowLook default is 1.
constexpr int kTextTop = 2;

std::string_view HeadwordValue(const Database& db, long cardLine) {
    return db.TagValue(cardLine, tags::kHeadword);
}

// The headword as a list row shows it: without transcriptions, and its character set.
struct ShownWord {
    std::string text;
    int charset;
};
// The character set is judged on the text TakeBrackets leaves, so bracketed parts do not sway it.
// The model, LookOf and UpdateCurrentCard all go through here, so a row's text and its tooltip's
// first line use the same set.
ShownWord ShownWordOf(const Database& db, std::string_view headwordValue) {
    std::string text = TakeBrackets(ShownHeadword(headwordValue)).text;
    const int charset = ShownCharset(text, db.Theme().wordCharset, db.Theme().nativeCharset);
    return {std::move(text), charset};
}

}  // namespace

CardList::CardList(AppState& state, CommandLookup commands, QWidget* parent)
    : ListGrid(state, ListKind::Cards, std::move(commands), "DBGrid2", parent) {
    const Database& db = state_.db;
    // Both callbacks capture the database by reference and read it on each call, so rows show its
    // current contents after model_->Reload().
    model_ = new TextListModel([&db] { return db.CardCount(); },
                               [&db](int row) {
                                   const ShownWord word =
                                       ShownWordOf(db, HeadwordValue(db, db.CardLineOf(row)));
                                   return FromBytes(word.text, word.charset);
                               },
                               this);
    setModel(model_);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

ListRowLook CardList::LookOf(int row) const {
    const Database& db = state_.db;
    ListRowLook look;
    // Card rows always use the marked-text painter, even a row with no card, which has no text to
    // draw.
    look.marked = true;
    look.top = kTextTop;
    look.background = ListColour();
    look.colour = Qt::black;
    const long line = db.CardLineOf(row);
    if (line < 0) return look;
    const std::string_view value = HeadwordValue(db, line);
    ShownWord word = ShownWordOf(db, value);
    look.text = std::move(word.text);
    look.charset = word.charset;
    // A positive state is checked before kOverdue, and a bookmark overrides both: a bookmarked
    // card with errors is drawn blue and bold.
    const int cardState = db.CardState(line);
    if (cardState > 0)
        look.colour = kErrorRed;
    else if (cardState == kOverdue)
        look.colour = kFuchsia;
    if (IsBookmarked(value)) {
        look.colour = kBookmarkBlue;
        look.bold = true;
    }
    look.externalFile = HasExternalFile(value);
    // Frozen, no row gets the selection colour, although row 0 is current.
    if (!frozen_ && IsActive() && IsRowHighlighted(row)) look.background = SelectionColour();
    return look;
}

std::string_view CardList::JumpTextOf(int row) const {
    return state_.db.CardTitleAt(row);
}

bool CardList::Closed() const {
    return state_.db.ThemeCount() == 0;
}

// The model is reloaded first so RowCount counts the new theme's cards. With no rows no
// currentChanged follows, so the card facts and the signal are sent here.
void CardList::Reload() {
    model_->Reload();
    const int count = RowCount();
    if (count == 0) {
        UpdateCurrentCard();
        emit CurrentCardChanged();
        return;
    }
    // Example: active, the database's card row 12 in a theme of 8 cards is clamped to 7; frozen,
    // row 0 whatever the database holds.
    SelectRow(frozen_ ? 0 : std::clamp(state_.db.CurrentCardRow(), 0, count - 1));
    if (frozen_)
        scrollToTop();
    else
        scrollTo(currentIndex());
}

// frozen_ is set before SelectRow, so the currentChanged it causes does not overwrite the
// remembered active row.
void CardList::Freeze() {
    SetActive(false);
    frozen_ = true;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (RowCount() > 0) SelectRow(0);
    scrollToTop();
    viewport()->update();
}

void CardList::Entered() {
    Database& db = state_.db;
    if (db.ThemeCount() == 0) {  // nothing to list: the theme list keeps the focus
        if (themes_) themes_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (themes_) themes_->SetActive(false);
    db.SetCardListFocused(true);
    db.LoadCurrentTheme();
    if (db.CardCount() > 0) SetCommandEnabled("ActionEnter1", true);
    SetActive(true);
    // Active and unfrozen before SelectRow, so a row selected below counts as the active row in
    // currentChanged.
    frozen_ = false;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    db.SetLastShownCard(-1);
    for (const char* command : kFocusCommands) SetCommandEnabled(command, true);
    if (CurrentRow() < 0 && RowCount() > 0) SelectRow(0);
    // Also needed when the current row did not change and no currentChanged ran.
    RememberActiveRow();
    UpdateCurrentCard();
    viewport()->update();
    emit BecameActive();
}

void CardList::Left() {
    state_.db.SetCardListFocused(false);
    for (const char* command : kFocusCommands) SetCommandEnabled(command, false);
}

void CardList::Escape() {
    // In the training display the lists are out of view: Esc leaves training as it does in the
    // grid, rather than sending the focus to a theme list nobody sees, where a second Esc
    // would close the program.
    if (themes_ && !themes_->isVisible()) {
        emit TrainingRequested(false);
        return;
    }
    if (themes_) themes_->setFocus(Qt::OtherFocusReason);
}

void CardList::EnterKey(bool shift) {
    emit TrainingRequested(shift);
}

void CardList::DoubleClicked(int) {
    emit TrainingRequested(false);
}

// Frozen, the wheel does nothing, as the hidden scroll bar offers nothing.
void CardList::wheelEvent(QWheelEvent* event) {
    if (frozen_) return;
    ListGrid::wheelEvent(event);
}

void CardList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    ListGrid::currentChanged(current, previous);
    // An invalid index (no current row) leaves the database's card row untouched.
    if (!current.isValid()) return;
    state_.db.SelectCardRow(current.row());
    if (!frozen_ && IsActive()) RememberActiveRow();
    UpdateCurrentCard();
    emit CurrentCardChanged();
}

void CardList::RememberActiveRow() {
    activeThemeRow_ = state_.db.ThemeRow();
    activeCardRow_ = CurrentCardRow();
}

// Example: activated on theme row 3 at card row 5, then theme row 4 shown: gives 0; back on theme
// row 3: gives 5.
int CardList::RowForSettings() const {
    return activeThemeRow_ == state_.db.ThemeRow() ? activeCardRow_ : 0;
}

void CardList::UpdateCurrentCard() {
    const Database& db = state_.db;
    const int row = CurrentRow();
    const long line = db.CardLineOf(row);
    if (line >= 0) {
        const ShownWord word = ShownWordOf(db, HeadwordValue(db, line));
        const std::string hint = CardRowHint(
            row, word.text, db.TagValue(line, tags::kDate), db.TagNumber(line, tags::kPassed),
            db.TagNumber(line, tags::kErrors), db.Today(), state_.texts);
        // The first line holds the word; the lines after it are language texts.
        const std::size_t firstBreak = std::min(hint.find('\n'), hint.size());
        // Only the word line is read in the word's character set; the language texts after it are
        // read in the default one.
        const QString tip = FromBytes(std::string_view(hint).substr(0, firstBreak), word.charset) +
                            FromBytes(std::string_view(hint).substr(firstBreak));
        setToolTip(tip);
        // The tooltip stays up for a time HintHidePause derives from its length in characters.
        setToolTipDuration(HintHidePause(static_cast<int>(tip.size())));
    } else {
        setToolTip(QString());
    }
    // These facts are about the theme as a whole, including the first card's title, so the result
    // does not depend on the current row.
    CurrentCardFacts facts;
    facts.runOrder = db.RunOrder();
    facts.cardKind = db.CardKind();
    facts.textLinked = db.BookReaderAvailable();
    facts.firstCardLatin = LatinMajority(db.CardTitleAt(0));
    facts.cardCount = db.CardCount();
    const CardCommandStates states = CardCommandStatesOf(facts);
    SetCommandEnabled("ActionOrder", states.wordOrder);
    SetCommandEnabled("ActionSpell", states.spelling);
    const int captionKey = kCardTypeCaptionKeys[static_cast<std::size_t>(states.typeIndex)];
    emit CardTypeShown(FromBytes(state_.texts.Text(captionKey)));
}

// Unlike the list row, the label shows the transcriptions; the character set is still chosen from
// the text without brackets, as in ShownWordOf.
void ShowHeadword(const Database& db, long cardLine, MarkedTextLabel& label) {
    if (cardLine < 0) {
        label.SetText({});
        return;
    }
    const std::string_view shown = ShownHeadword(HeadwordValue(db, cardLine));
    MarkedTextSettings settings = label.Settings();
    settings.charset =
        ShownCharset(TakeBrackets(shown).text, db.Theme().wordCharset, db.Theme().nativeCharset);
    label.SetSettings(settings);
    label.SetText(std::string(shown));
}

}  // namespace tamarel
