// The card list (DBGrid2): one row per card of the current theme, drawn with the marked-text
// painter in the colours of the card's state. While the theme list is the active list it is
// frozen: scrolled to its top, its first card current but not shown as such, no scrolling.
#pragma once

#include "ui/database/list_grid.h"

namespace tamarel {

class Database;
class MarkedTextLabel;
class ThemeList;

class CardList : public ListGrid {
    Q_OBJECT
  public:
    // Commands that act on the cards of the card list: enabled only while it has the focus.
    static constexpr const char* kFocusCommands[] = {"NM_SelectAllClick", "NM_ClearAllClick",
                                                     "pp_ChangeWordsClick"};

    CardList(AppState& state, CommandLookup commands, QWidget* parent);
    void SetThemeList(ThemeList* themes) { themes_ = themes; }

    // The cards of the current theme were loaded: every row is read again; the database's card
    // row (the first one while frozen) becomes current and is scrolled into view.
    void Reload();
    // The theme list became active.
    void Freeze();
    bool IsFrozen() const { return frozen_; }

    // The headword without transcriptions, bookmark and external file; red for a card with
    // errors, fuchsia for an overdue one, blue and bold when bookmarked, a fuchsia "@" before
    // it when it has an external file. The current and selected rows are drawn in the
    // selection colour while the list is active; frozen, no row is.
    ListRowLook LookOf(int row) const override;

    // The row of the card the learning grid shows: the current row, 0 when there is none.
    int CurrentCardRow() const { return std::max(0, CurrentRow()); }
    // The card row the settings file keeps: the row last current while the list was active,
    // when it belongs to the current theme; else 0.
    int RowForSettings() const;

  signals:
    // Another card is current (also: the theme has no card any more).
    void CurrentCardChanged();
    // The card list became the active list.
    void BecameActive();
    // Tab, Enter, Space or a double click: a training run from the current card; `practice`
    // with Shift and Enter or Space.
    void TrainingRequested(bool practice);
    // The card-type item of the current card, for the status bar.
    void CardTypeShown(const QString& caption);

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void wheelEvent(QWheelEvent* event) override;
    std::string_view JumpTextOf(int row) const override;
    bool Closed() const override;
    void Entered() override;
    void Left() override;
    void Escape() override;
    void EnterKey(bool shift) override;
    void DoubleClicked(int row) override;

  private:
    // The row's hint, the commands that follow the card and the card type.
    void UpdateCurrentCard();
    void RememberActiveRow();

    ThemeList* themes_ = nullptr;
    bool frozen_ = true;
    int activeThemeRow_ = -1;
    int activeCardRow_ = 0;
};

// Shows the headword of the card at `cardLine` in `label` as the card list reads it, with its
// transcriptions (drawn in the phonetic font); nothing when there is no such card.
void ShowHeadword(const Database& db, long cardLine, MarkedTextLabel& label);

}  // namespace tamarel
