// The theme list and the card list in the main window: what their signals do here. The lists
// themselves live in ui/database.
#include <QApplication>
#include <QLabel>

#include "ui/database/notes_panel.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

void TFormTL::WireLists() {
    // The word label and the status bar follow the current card. Until the first activation
    // has shown the first card, there is no card to replace.
    auto showCard = [this] {
        if (!state_.firstActivationPending) ShowCurrentCard();
    };
    connect(DBGrid1, &ThemeList::ThemeChanged, this, showCard);
    connect(DBGrid1, &ThemeList::ThemeChanged, notesPanel_, &NotesPanel::ShowThemeNotes);
    connect(DBGrid2, &CardList::CurrentCardChanged, this, showCard);
    connect(DBGrid1, &ThemeList::BecameActive, this, [this] {
        PlaceArrows();
        ShowCurrentCard();
    });
    connect(DBGrid2, &CardList::BecameActive, this, &TFormTL::PlaceArrows);
    connect(DBGrid2, &CardList::CardTypeShown, StatusPanel1, &QLabel::setText);
    // Esc in the theme list closes the program as the close box does, with the quit question.
    connect(DBGrid1, &ThemeList::CloseRequested, this, &QWidget::close);
    connect(DBGrid1, &ThemeList::TrainingRequested, this,
            [this] { StartTraining(ListKind::Themes, false); });
    connect(DBGrid2, &CardList::TrainingRequested, this,
            [this](bool practice) { StartTraining(ListKind::Cards, practice); });
    for (ListGrid* list : {static_cast<ListGrid*>(DBGrid1), static_cast<ListGrid*>(DBGrid2)}) {
        connect(list, &ListGrid::EditingKeyPressed, this, &TFormTL::DispatchListKey);
        connect(list, &ListGrid::MoveRequested, this, &TFormTL::MoveSelectedRows);
    }
    // The focus moving inside this window decides the active list; focus that goes to a menu
    // or another window leaves it as it is.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this) FollowFocus();
    });
}

void TFormTL::FollowFocus() {
    // The window's focus widget, also while the window is inactive: the list that gets the
    // focus back when the user returns. Entering a list may hand the focus on at once.
    DBGrid2->FocusMovedTo(focusWidget());
    DBGrid1->FocusMovedTo(focusWidget());
    PlaceArrows();
}

void TFormTL::StartTraining(ListKind, bool) {
    // Training runs come with the learning grid.
}

void TFormTL::SelectAllRows() {
    if (DBGrid2->hasFocus())
        DBGrid2->SelectAllRows();
    else
        DBGrid1->SelectAllRows();
}

}  // namespace tamarel
