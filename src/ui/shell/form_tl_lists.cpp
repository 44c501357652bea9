// The theme list and the card list in the main window: what their signals do here. The lists
// themselves live in ui/database.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include "ui/database/notes_panel.h"
#include "ui/learning/extra_letter_panel.h"
#include "ui/prompter/message_window.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"
#include "ui/shell/virtual_keys.h"

namespace tamarel {

namespace {
constexpr int kSwapBackKey = 42;  // the swap command's caption while the columns are swapped
constexpr int kSwapKey = 43;
}  // namespace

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

void TFormTL::StartTraining(ListKind from, bool practice) {
    // From the theme list a run starts at the theme's first card.
    if (from == ListKind::Themes) {
        DBGrid2->setFocus();
        DBGrid2->SelectRow(0);
        FollowFocus();
    }
    StringGrid1->RunTraining(practice, false);
}

void TFormTL::ActionEnter1Execute() {
    if (StringGrid1->Editing()) {
        StringGrid1->LeaveEditingAsk();
    } else if (StringGrid1->Training() || StringGrid1->hasFocus()) {
        StringGrid1->LeaveTraining();
    } else if (DBGrid2->hasFocus()) {
        StartTraining(ListKind::Cards, false);
    } else {
        DBGrid2->setFocus();
        DBGrid2->SelectRow(0);
        FollowFocus();
    }
}

void TFormTL::ActionStatExecute() {
    const auto [first, last] = DBGrid1->SelectedRows();
    DBGrid1->setFocus();
    StringGrid1->Session().ShowThemeStatistics(first, last);
    LoadLanguage(-1, false);
}

void TFormTL::WireLearningGrid() {
    LearningGridHost& host = StringGrid1->host;
    host.ShowTrainingLayout = [this](bool training) { ShowTrainingLayout(training); };
    host.FocusCardList = [this] {
        DBGrid2->setFocus();
        FollowFocus();
    };
    host.SelectCard = [this](int row) { DBGrid2->SelectRow(row); };
    host.ShowCurrentCard = [this] { ShowCurrentCard(); };
    host.SetTitleSuffix = [this](const QString& suffix) { SetTitleSuffix(suffix); };
    host.PlaySound = [this](char code) {
        if (playSound_) playSound_(code);
    };
    host.RunCommand = [this](const std::string& name) {
        if (QAction* command = Command(name); command && command->isEnabled()) command->trigger();
    };
    host.StartEditing = [this] { return StartCardEditing(); };
    host.ReloadLanguage = [this] { LoadLanguage(-1, false); };
    host.UnlockEditing = [this] { return UnlockEditing(); };
    host.CloseCaption = [this] {
        return ToBytes(WithoutAccessKey(Command("NM_Close")->text())).value_or("");
    };
    host.ShowSpecialLetters = [this](bool shown) {
        FillExtraLetterPanel(PanelSpec, state_.db.Theme(), shown);
    };
    host.CellEditorOpened = [this] { Command("ActionSave")->setEnabled(true); };
    WatchSpecialLetterClicks(PanelSpec,
                             [this](char letter) { StringGrid1->TypeSpecialLetter(letter); });
    host.EditingEnded = [this](int cardRow) {
        state_.db.RefreshViews();
        DBGrid2->Reload();
        if (state_.db.CardCount() > 0)
            DBGrid2->SelectRow(std::min(cardRow, state_.db.CardCount() - 1));
        ShowFileCommandStates();
    };
    TrainingSeams& seams = StringGrid1->Session().seams;
    seams.RetireLearnedCard = [this](long card, bool ask) { return RetireLearnedCard(card, ask); };
    seams.RunWordOrder = [this](const std::vector<int>& cards) { RunWordOrder(cards); };
    connect(Command("ActionEnterErr"), &QAction::triggered, this,
            [this] { StringGrid1->RunTraining(false, true); });
    connect(Command("pp_ShiftEnterClick"), &QAction::triggered, this,
            [this] { StringGrid1->RunTraining(true, false); });
    for (const char* swap : {"ActionNashi", "ToolButton_F4Click"})
        connect(Command(swap), &QAction::triggered, this, [this] {
            StringGrid1->ToggleColumnSwap();
            // The swap command's caption and hint say what it would do next.
            ApplyLanguageTargets({kSwapBackKey, kSwapKey}, StringGrid1->Training());
        });
}

void TFormTL::ShowTrainingLayout(bool training) {
    // The commands that would change data or leave the card wait until training is left.
    static constexpr const char* kDataCommands[] = {
        "ActionNew",           "ActionDel",          "ActionOrder",      "ActionSpell",
        "NM_TextOClick",       "pp_ShiftEnterClick", "NM_SetupClick",    "ActionStat",
        "ActionExport",        "ActionImport",       "nmDBSaveClick",    "nmDBRestoreClick",
        "nmDBClearClick",      "ActionEnterErr",     "NM_UpdateTLClick", "ActionCardRange",
        "RealCorrectionClick", "NM_SelectAllClick",  "ActionPodkid",     "ActionBook",
        "NM_RussianClick",     "NM_EnglishClick",    "NM_UkranianClick", "ActionCorr",
        "ActionDct1"};
    if (!training) messages_->CloseMessageWindow();
    ToolBar1->setVisible(!training);
    // Menu shortcuts are off while training: the keys belong to the answers. Leaving training
    // reads the language file again, which brings them back.
    if (training) LoadLanguage(-1, true);
    DBGrid1->parentWidget()->setVisible(!training);
    if (training)
        notesPanel_->hide();
    else
        notesPanel_->ShowAsSet(false);
    for (const char* name : kDataCommands) {
        QAction* command = Command(name);
        if (!command) continue;
        if (training) {
            enabledBeforeTraining_[command] = command->isEnabled();
            command->setEnabled(false);
        } else if (auto it = enabledBeforeTraining_.find(command);
                   it != enabledBeforeTraining_.end()) {
            command->setEnabled(it->second);
        }
    }
    if (!training) {
        enabledBeforeTraining_.clear();
        // Answers given in training may have added or cleared error cards.
        ShowEnterErrorsState();
    }
    ButtonX->setVisible(training);
}

void TFormTL::SelectAllRows() {
    if (DBGrid2->hasFocus())
        DBGrid2->SelectAllRows();
    else
        DBGrid1->SelectAllRows();
}

}  // namespace tamarel
