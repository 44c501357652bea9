/*
 * Shows the database's themes as rows of a TextListModel whose texts come from LookOf, and turns a
 * change of current row into loading that theme. Reload sets reloading_ around the model reset and
 * the re-selection, so currentChanged does not load the theme a second time. Outside a reload, a
 * move onto a separator is passed to SelectRow instead. The card list given by SetCardList is
 * frozen when this list is entered, and takes the focus on Enter or a double click.
 */
#include "ui/database/theme_list.h"

#include "model/database/list_rows.h"
#include "model/database/tags.h"
#include "model/shell/app_state.h"
#include "ui/database/card_list.h"
#include "ui/database/list_models.h"

namespace tamarel {

ThemeList::ThemeList(AppState& state, CommandLookup commands, QWidget* parent)
    : ListGrid(state, ListKind::Themes, std::move(commands), "DBGrid1", parent) {
    const Database& db = state_.db;
    // Without themes the list keeps one empty row.
    model_ = new TextListModel([&db] { return std::max(1, db.ThemeCount()); },
                               [this](int row) {
                                   const ListRowLook look = LookOf(row);
                                   return FromBytes(look.text, look.charset);
                               },
                               this);
    setModel(model_);
}

bool ThemeList::IsSeparator(int row) const {
    return IsSeparatorTheme(state_.db.ThemeNameAt(row));
}

bool ThemeList::RowSelectable(int row) const {
    return ListGrid::RowSelectable(row) && !IsSeparator(row);
}

std::string_view ThemeList::JumpTextOf(int row) const {
    const std::string_view name = state_.db.ThemeNameAt(row);
    // Separators offer no text to jump by.
    return IsSeparatorTheme(name) ? std::string_view() : ThemeListName(name);
}

ListRowLook ThemeList::LookOf(int row) const {
    const Database& db = state_.db;
    ListRowLook look;
    look.background = ListColour();
    look.colour = Qt::black;
    // Rows outside the themes, such as the one row of a database without themes, keep the list's
    // colours and get no text.
    if (row < 0 || row >= db.ThemeCount()) return look;
    const std::string_view name = db.ThemeNameAt(row);
    if (IsSeparatorTheme(name)) {
        look.background = kSeparatorGrey;
        return look;
    }
    // An inactive list keeps its background and marks highlighted rows with navy text instead.
    if (IsRowHighlighted(row)) {
        if (IsActive())
            look.background = SelectionColour();
        else
            look.colour = kNavy;
    }
    look.text.assign(ThemeListName(name));
    look.charset = NameCharset(row);
    return look;
}

int ThemeList::NameCharset(int row) const {
    const Database& db = state_.db;
    return ShownCharset(ThemeListName(db.ThemeNameAt(row)),
                        db.TagNumber(db.ThemeLineOf(row), tags::kCharset), kNativeCharset);
}

void ThemeList::Reload() {
    reloading_ = true;
    model_->Reload();
    // The database's theme row is clamped into the view's rows; with no themes the model still has
    // one row, so row 0 is made current.
    setCurrentIndex(model_->index(std::clamp(state_.db.ThemeRow(), 0, RowCount() - 1), 0));
    reloading_ = false;
}

void ThemeList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    ListGrid::currentChanged(current, previous);
    if (!current.isValid() || reloading_) return;
    if (!RowSelectable(current.row())) {  // put there from outside: the next theme instead
        SelectRow(current.row());
        return;
    }
    // Records the row, loads that theme's cards, and only then tells listeners.
    state_.db.SelectThemeRow(current.row());
    state_.db.LoadCurrentTheme();
    emit ThemeChanged();
}

void ThemeList::Entered() {
    SetActive(true);
    if (cards_) cards_->Freeze();
    // The three commands are enabled only when there is a theme to act on.
    if (state_.db.ThemeCount() > 0)
        for (const char* command : {"ActionEnter1", "ActionCorr", "ActionDct1"})
            SetCommandEnabled(command, true);
    emit BecameActive();
}

void ThemeList::Escape() {
    emit CloseRequested();
}

void ThemeList::EnterKey(bool shift) {
    if (shift) {
        emit TrainingRequested();
        return;
    }
    if (!cards_) return;
    // Enter starts the card list at its first row before handing it the focus.
    cards_->SelectRow(0);
    cards_->setFocus(Qt::OtherFocusReason);
}

void ThemeList::DoubleClicked(int) {
    // Unlike Enter, a double click only moves the focus and leaves the card list's row as it is.
    if (cards_) cards_->setFocus(Qt::OtherFocusReason);
}

}  // namespace tamarel
