// The commands that change the vocabulary: the editing keys of the two lists, new and edited
// themes and cards, deleting, clearing results and moving. The work is done by the model
// (model/database/editing); this file asks, calls it and puts the lists right afterwards.
#include <algorithm>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "model/database/card_commands.h"
#include "model/database/editing.h"
#include "model/database/tags.h"
#include "model/learning/card_editing.h"
#include "model/learning/training_rows.h"
#include "model/shell/file_filters.h"
#include "model/shell/user_dialogs.h"
#include "platform/keyboard_layout.h"
#include "ui/database/notes_panel.h"
#include "ui/shell/form_inpc.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kTextEditThemeCaption = 450;
constexpr int kTextNewThemeCaption = 452;
constexpr int kTextCancelCaption = 200;
constexpr int kAutomaticCommentsOffKey = 40;
constexpr int kAutomaticCommentsOnKey = 41;
constexpr int kAutomaticCommentsOffText = 440;
constexpr int kAutomaticCommentsOnText = 441;
constexpr int kNoCommentText = 442;
constexpr int kCommentCaptionText = 443;
// Where the pop-up menu of the F4 button opens, from the button's top left corner.
constexpr QPoint kF4MenuOffset(20, 40);

}  // namespace

// Every editing command below asks permission here, and the answer is wholly that of
// UnlockEditing.
bool TFormTL::EditingAllowed() {
    return UnlockEditing();
}

std::optional<std::string> TFormTL::AskCardInDialog(const std::string& caption,
                                                    const std::string& initial) {
    const Database& db = state_.db;
    CardDialogInput input;
    input.headwordValue = initial;
    // A non-empty initial headword opens the dialog for editing; only then is the first text
    // filled in from the current card.
    input.edit = !initial.empty();
    input.runOrder = db.RunOrder();
    input.textLinked = db.BookReaderAvailable();
    input.nativeCharset = db.Theme().nativeCharset;
    for (std::size_t i = 0; i < kCardTypeCaptionKeys.size(); ++i)
        input.typeCaptions[i] = Text(kCardTypeCaptionKeys[i]);
    // The eight labels take their texts by key, in order, one key per label.
    const int labelKeys[] = {651, 652, 653, 654, 653, 656, 657, 658};
    for (std::size_t i = 0; i < input.labels.size(); ++i) input.labels[i] = Text(labelKeys[i]);
    input.textCaption = Text(662);
    input.fileFilter = Text(kExchangeFileFilter);
    input.background = state_.settings.backgroundColour;
    input.selection = state_.settings.selectionColour;
    input.hints = {Text(660), Text(661)};
    input.cancelCaption = Text(kTextCancelCaption);
    input.caption = caption;
    input.databaseFolder = state_.databasePath.parent_path().string();
    if (input.edit) input.firstText = CardFirstText();
    TFormInpC dialog(std::move(input), this);
    dialog.exec();
    // A closed or cancelled dialog leaves no result, and nullopt tells the caller that nothing was
    // entered.
    if (!dialog.Result()) return std::nullopt;
    // The second text belongs to the learning grid's editing state, which takes it from here.
    if (dialog.Result()->secondTextEnabled) cardDialogFirstText = dialog.Result()->secondText;
    return dialog.Result()->headwordValue;
}

std::string TFormTL::CardFirstText() const {
    const Database& db = state_.db;
    // With no cards, or no current card line, the first text is empty; otherwise it is the first
    // side of the first row read for that line.
    if (db.CardCount() == 0 || db.CurrentCardLine() < 0) return {};
    const std::vector<CardRow> rows = ReadCardRows(db, db.CurrentCardLine());
    return rows.empty() ? std::string() : rows.front().first;
}

void TFormTL::RunCommand(const char* name) {
    // A command runs only when it exists and is enabled, so a key whose command is off does
    // nothing.
    if (QAction* action = Command(name); action && action->isEnabled()) action->trigger();
}

// Each handled key runs its command and returns. Unhandled keys, and A without Ctrl, fall through
// to ShowCurrentCard.
void TFormTL::DispatchListKey(ListKind mode, int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    // A plain F acts as F7, the find command.
    if (key == Qt::Key_F) key = Qt::Key_F7;
    switch (key) {
        case Qt::Key_Insert:
        case Qt::Key_F2: {
            // Insert makes a new entry and F2 edits the current one. Alt asks for insert-before.
            // On the card list, Ctrl+F2 keeps the headword and goes straight to editing.
            const bool insert = key == Qt::Key_Insert;
            if (!EditingAllowed()) return;
            if (mode == ListKind::Themes)
                ShowSettings(insert, alt);
            else
                EditCard(insert, alt, !insert && ctrl);
            return;
        }
        case Qt::Key_Delete:
            // Mode 0 makes the delete check the editing lock itself and ask before deleting.
            DeleteEntryCommand(0);
            return;
        case Qt::Key_A:
            if (ctrl) {
                SelectAllRows();
                return;
            }
            break;
        case Qt::Key_P:
            // Printing goes through the editing lock like the other changing commands.
            if (EditingAllowed()) RunCommand("nmPrintClick");
            return;
        case Qt::Key_F1:
            RunCommand("ActionHelp");
            return;
        case Qt::Key_F3:
            RunCommand(ctrl ? "NM_CtrlF3Click" : "ActionComments");
            return;
        case Qt::Key_F4:
            SwapLearningGridColumns();
            return;
        case Qt::Key_F5:
            RunCommand("ActionExport");
            return;
        case Qt::Key_F6:
            RunCommand("ActionImport");
            return;
        case Qt::Key_F7:
            RunCommand("ActionFind");
            return;
        case Qt::Key_F8:
            RunCommand(ctrl ? "ActionPodkid" : "ActionSufler");
            return;
        case Qt::Key_F9:
            RunCommand("ActionDiag");
            return;
        default:
            break;
    }
    ShowCurrentCard();
}

void TFormTL::EditCard(bool insert, bool insertBefore, bool keepHeadword) {
    Database& db = state_.db;
    if (db.ThemeCount() == 0) return;
    // With no cards there is nothing to edit, so the command becomes an insert.
    if (db.CardCount() == 0) insert = true;
    const std::string old(insert ? std::string_view()
                                 : db.TagValue(db.CurrentCardLine(), tags::kHeadword));
    std::optional<std::string> headword = old;
    const std::string caption = Text(insert ? kTextNewThemeCaption : kTextEditThemeCaption);
    const std::string firstText = CardFirstText();
    // The keyboard after the dialog is the one the card's first text was typed on.
    const bool latinFirst = StartsWithLatinKey(firstText);
    // The dialog's second text arrives through cardDialogFirstText. Clearing it first leaves
    // nullopt when the dialog supplies none.
    cardDialogFirstText.reset();
    // When the headword is kept (Ctrl+F2 on an existing card), no dialog is shown and the old
    // headword is used.
    if (!keepHeadword || insert) headword = AskCardHeadword(caption, old);
    // A cancelled dialog or an empty headword stores nothing and just shows the current card
    // again.
    if (!headword || headword->empty()) {
        ShowCurrentCard();
        return;
    }
    // The caption and the keyboard switch only happen when the dialog was shown.
    if (!keepHeadword || insert) {
        StatusPanel1->setText(FromBytes(caption));
        platform::KeyboardLayout::SetLayout(latinFirst);
    }
    // Leaving the edit without keeping it puts the headword and the change flags back; a new
    // card stays, with the flags it set.
    PendingCardEdit pending;
    pending.active = true;
    pending.firstText = cardDialogFirstText;
    // For example, editing a card whose headword and first text both come back unchanged gives
    // false. A new card always gives true.
    pending.dialogChange =
        insert || *headword != old || (pending.firstText && *pending.firstText != firstText);
    pending.headwordChanged = !insert && *headword != old;
    pending.oldHeadword = old;
    // The flags are taken before storing, so that leaving the edit can restore them.
    pending.unsavedChanges = db.UnsavedChanges();
    pending.changedSinceSafetyCopy = db.ChangedSinceSafetyCopy();
    const int row = StoreCard(db, dialogs_, state_.texts, insert, *headword, insertBefore);
    // A negative row means nothing was stored; the lists are left as they were.
    if (row < 0) return;
    // Reading the flags again after an insert makes a later restore keep the flags the insert set.
    if (insert) {
        pending.unsavedChanges = db.UnsavedChanges();
        pending.changedSinceSafetyCopy = db.ChangedSinceSafetyCopy();
    }
    ShowFileCommandStates();
    DBGrid2->setFocus(Qt::OtherFocusReason);
    // The list is reloaded before selecting, so the stored row is there to select.
    DBGrid2->Reload();
    DBGrid2->SelectRow(row);
    StartCardEditing(pending);
}

bool TFormTL::StartCardEditing(const PendingCardEdit& pending) {
    // No editing starts during training. Otherwise the database's current card follows the card
    // list's row before the grid enters editing.
    if (StringGrid1->Training()) return false;
    state_.db.SelectCardRow(DBGrid2->CurrentRow());
    return StringGrid1->EnterEditing(pending);
}

void TFormTL::ActionCommentsExecute() {
    StringGrid1->CommentCommand();
}

void TFormTL::NM_CtrlF3Click() {
    bool& on = state_.settings.automaticComments;
    // The setting is flipped in place through the reference, so the captions and the message below
    // see the new value.
    on = !on;
    // The captions of the switch say which way it stands.
    ApplyLanguageTargets({kAutomaticCommentsOffKey, kAutomaticCommentsOnKey},
                         StringGrid1->Training());
    std::string text = Text(on ? kAutomaticCommentsOnText : kAutomaticCommentsOffText);
    // A text shorter than three bytes counts as missing, and the no-comment text is shown instead.
    if (text.size() < 3) text = Text(kNoCommentText);
    dialogs_.ShowMessageText(Text(kCommentCaptionText), SentenceForm(text));
}

void TFormTL::DeleteEntryCommand(int mode) {
    if (mode == 0 && !EditingAllowed()) return;
    // Mode 0 (the key and the command) deletes the theme only when the theme list is active and
    // the card list lacks focus. Mode 1 always deletes the theme, and any other mode deletes the
    // card. Only mode 0 asks first.
    const bool theme = mode == 1 || (mode == 0 && DBGrid1->IsActive() && !DBGrid2->hasFocus());
    const int cardRow = DBGrid2->CurrentRow();
    // The database's current card is set from the list first, so the delete acts on the selected
    // row.
    if (!theme && cardRow >= 0) state_.db.SelectCardRow(cardRow);
    if (!DeleteEntry(state_.db, dialogs_, state_.texts,
                     theme ? DeleteTarget::Theme : DeleteTarget::Card, mode == 0,
                     state_.databasePath.parent_path()))
        return;
    if (theme) {
        // After a theme delete, the theme list goes back to its first row.
        DBGrid1->SelectRow(0);
        return;
    }
    DBGrid2->setFocus(Qt::OtherFocusReason);
    DBGrid2->Reload();
    // The card list is reloaded and, if cards remain, selects the row the database now calls
    // current.
    if (state_.db.CardCount() > 0) DBGrid2->SelectRow(state_.db.CurrentCardRow());
}

bool TFormTL::RetireLearnedCard(long cardLine, bool ask) {
    Database& db = state_.db;
    const std::vector<CardListRow>& rows = db.CardRows();
    // The card is found by its line number; the row index in CardRows is its place in the list.
    const auto it = std::find_if(rows.begin(), rows.end(), [cardLine](const CardListRow& row) {
        return long(row.line) == cardLine;
    });
    // An unknown line returns false with nothing changed.
    if (it == rows.end()) return false;
    // Asking is the delete command's ask mode, which the editing lock guards.
    if (ask && !EditingAllowed()) return false;
    db.SelectCardRow(static_cast<int>(it - rows.begin()));
    if (!DeleteEntry(db, dialogs_, state_.texts, DeleteTarget::Card, ask,
                     state_.databasePath.parent_path()))
        return false;
    DBGrid2->Reload();
    if (db.CardCount() > 0) DBGrid2->SelectRow(db.CurrentCardRow());
    return true;
}

void TFormTL::MoveSelectedRows(ListKind list, int step, bool textBetweenCards) {
    if (!EditingAllowed()) return;
    Database& db = state_.db;
    const bool up = step < 0;
    // Moving text between cards acts on the current card only, whatever the list or selection.
    if (textBetweenCards) {
        if (DBGrid2->CurrentRow() >= 0) db.SelectCardRow(DBGrid2->CurrentRow());
        if (MoveTextBetweenCards(db, up)) DBGrid2->Reload();
        return;
    }
    ListGrid* grid = list == ListKind::Themes ? static_cast<ListGrid*>(DBGrid1) : DBGrid2;
    const auto [first, last] = grid->SelectedRows();
    // A negative first row means nothing is selected.
    if (first < 0) return;
    const int current = grid->CurrentRow();
    if (list == ListKind::Themes) {
        db.SelectThemeRow(current);
        if (!MoveThemes(db, first, last, up)) return;
    } else {
        db.SelectCardRow(current);
        // Only a card move reloads the card list here.
        if (!MoveCards(db, first, last, up)) return;
        DBGrid2->Reload();
    }
    // After a move both the current row and the block shift by step. For example, cards 3–5 moved
    // up with 4 current leave block 2–4 with 3 current.
    grid->SelectRow(current + step);
    grid->SelectBlock(first + step, last + step);
}

void TFormTL::ActionNewExecute() {
    // The focus of the card list alone decides which list the new entry goes to.
    DispatchListKey(DBGrid2->hasFocus() ? ListKind::Cards : ListKind::Themes, Qt::Key_Insert, {});
}

void TFormTL::ActionDelExecute() {
    DeleteEntryCommand(0);
}

void TFormTL::NM_ClearAllClick() {
    if (!EditingAllowed()) return;
    const auto [first, last] = DBGrid2->SelectedRows();
    if (first < 0) return;
    std::vector<int> rows;
    // Every row from first to last inclusive has its results cleared.
    for (int row = first; row <= last; ++row) rows.push_back(row);
    const int current = DBGrid2->CurrentRow();
    // The database's current card is set from the list before the rows are cleared, and the same
    // row is selected again after the reload.
    state_.db.SelectCardRow(current);
    if (!ClearResults(state_.db, dialogs_, state_.texts, rows)) return;
    DBGrid2->Reload();
    DBGrid2->SelectRow(current);
}

void TFormTL::RealCorrectionClick() {
    DispatchListKey(DBGrid2->hasFocus() ? ListKind::Cards : ListKind::Themes, Qt::Key_F2, {});
}

void TFormTL::pp_ChangeWordsClick() {
    // Ctrl+F2 on the card list keeps the headword and starts editing without the dialog.
    DispatchListKey(DBGrid2->hasFocus() ? ListKind::Cards : ListKind::Themes, Qt::Key_F2,
                    Qt::ControlModifier);
}

void TFormTL::ToolButton_F4Click() {
    QToolButton* button = ToolButton("ToolButton_F4");
    if (!button || !PopupMenu3) return;
    // The menu's first item takes the current text of NMItem_Nashi, but only when both exist.
    if (QAction* first = PopupMenu3->actions().value(0); first && Command("NMItem_Nashi"))
        first->setText(Command("NMItem_Nashi")->text());
    PopupMenu3->popup(button->mapToGlobal(kF4MenuOffset));
}

void TFormTL::ActionNotesExecute() {
    state_.settings.notesPanelVisible = !state_.settings.notesPanelVisible;
    // Showing the notes after the toggle also asks for focus.
    ShowNotesAsSet(true);
}

void TFormTL::ShowNotesAsSet(bool focus) {
    // Each of the three menu items that exist is made checkable and follows the setting before the
    // panel is shown or hidden.
    for (const char* name : {"NMNotes", "pp_Notes", "pp3_Notes"}) {
        if (QAction* item = Command(name)) {
            item->setCheckable(true);
            item->setChecked(state_.settings.notesPanelVisible);
        }
    }
    notesPanel_->ShowAsSet(focus);
}

}  // namespace tamarel
