// The theme list (DBGrid1): one row per theme of the database, separators drawn empty and grey.
// Moving its current row loads that theme's cards; while it is the active list, the card list
// is frozen and shows no current row.
#pragma once

#include "ui/database/list_grid.h"

namespace tamarel {

class CardList;

class ThemeList : public ListGrid {
    Q_OBJECT
  public:
    ThemeList(AppState& state, CommandLookup commands, QWidget* parent);
    void SetCardList(CardList* cards) { cards_ = cards; }

    // The theme rows were rebuilt: every row is read again and the database's theme row made
    // current in the view. The database is left as it is: its caller loads the theme.
    void Reload();

    // The theme's name before its "#" tail; a separator row is empty and light grey. The current
    // and selected rows are drawn in the selection colour while the list is active, else in the
    // list's colour with navy text. A name with a Latin majority is read with its theme's word
    // character set ("C:").
    ListRowLook LookOf(int row) const override;
    // The character set the name of the theme at `row` is read with.
    int NameCharset(int row) const;

  signals:
    // Another theme is current and its cards are loaded.
    void ThemeChanged();
    // The theme list became the active list.
    void BecameActive();
    // Esc: the user closes the program from the theme list.
    void CloseRequested();
    // Shift with Tab, Enter or Space: a training run over the theme.
    void TrainingRequested();

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool RowSelectable(int row) const override;
    std::string_view JumpTextOf(int row) const override;
    void Entered() override;
    void Escape() override;
    void EnterKey(bool shift) override;
    void DoubleClicked(int row) override;

  private:
    bool IsSeparator(int row) const;

    CardList* cards_ = nullptr;
    bool reloading_ = false;  // the rows are read again: the database already has its theme
};

}  // namespace tamarel
