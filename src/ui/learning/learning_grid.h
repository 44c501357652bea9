// The learning grid (StringGrid1): shows the rows of the current card under a title row, and
// trains cards. A training period asks one row (row mode) or one card (whole-card mode) at a
// time in the word label above the grid; the user answers by choosing a row with the mouse or
// the keyboard. Which card comes next and what a result writes are the training session's
// (model/learning/training_session.h); this class shows, listens and calls it.
//
// learning_grid.cpp           the display: browse and training, cells, row heights
// learning_grid_training.cpp  starting and leaving training, questions, answers, time limit
// learning_grid_input.cpp     keys and mouse
// learning_grid_editing.cpp   the editing state: the card's texts edited in place
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QFont>
#include <QString>
#include <QTableWidget>

#include "model/learning/card_editing.h"
#include "model/learning/training_session.h"

class QFrame;
class QLabel;
class QPushButton;
class QStyledItemDelegate;

namespace tamarel {

struct AppState;
class MarkedTextDelegate;
class MarkedTextLabel;
class UserDialogs;

// What the grid needs from the main window; each may stay empty.
struct LearningGridHost {
    // The training display: the lists out of view, the tool bar hidden, the commands that would
    // change data or leave the card disabled (false: all back).
    std::function<void(bool training)> ShowTrainingLayout;
    // The card list gets the focus at its selected card.
    std::function<void()> FocusCardList;
    // The card list shows `row` as its selected card.
    std::function<void(int row)> SelectCard;
    // The word label and the grid show the current card again.
    std::function<void()> ShowCurrentCard;
    // The status suffix of the window title; "" none.
    std::function<void(const QString& suffix)> SetTitleSuffix;
    std::function<void(char code)> PlaySound;
    // Runs a main window command by name (save, help, prompter, diagram ...).
    std::function<void(const std::string& name)> RunCommand;
    // A card without rows opens in the editing state; false while editing cannot start.
    std::function<bool()> StartEditing;
    // The language file is read again with shortcuts on: they were off during training.
    std::function<void()> ReloadLanguage;
    // The editing password: true when editing is allowed.
    std::function<bool()> UnlockEditing;
    // The caption of the keep question (the close command's).
    std::function<std::string()> CloseCaption;
    // The editing state ended on the card at `cardRow`: the lists and the Save command show the
    // database again.
    std::function<void(int cardRow)> EditingEnded;
    // The special-letter panel shows while editing (when the theme has special letters).
    std::function<void(bool shown)> ShowSpecialLetters;
    // A cell editor opened while editing: the Save command is offered from then on.
    std::function<void()> CellEditorOpened;
    // The prompter follows the training: a question was asked (`afterAnswer` false) or an
    // answer was checked (true; the question row is still the one answered).
    std::function<void(bool afterAnswer)> ShowInPrompter;
    // The prompter window is on the screen: it shows the answers instead of a message box.
    std::function<bool()> PrompterShowing;
    // Training was left: the prompter stops following it.
    std::function<void()> TrainingLeft;
};

class LearningGrid : public QTableWidget {
    Q_OBJECT
  public:
    LearningGrid(AppState& state, UserDialogs& dialogs, MarkedTextLabel* topWord, QLabel* phone,
                 QPushButton* buttonX, QFrame* proc, QWidget* parent);
    ~LearningGrid() override;

    LearningGridHost host;
    TrainingSession& Session() { return session_; }

    // ---- browse ----
    // Shows the rows of the current card under the title row.
    void ShowCard();
    // F4: the sides of the rows change columns.
    void ToggleColumnSwap();
    // The word label names the direction of the columns ("foreign - native" or the reverse).
    void ShowDirection();

    // ---- training ----
    // Training or editing: the lists are out of view and the keys belong to the grid.
    bool Training() const { return training_ || editing_; }
    // One second of the answer time limit: the red bar grows, and when it is full the answer
    // counts as wrong. The main window's secondary timer calls it, so it rests whenever that
    // timer rests (wait messages, questions).
    void TimeTick();
    // The Enter command with the card list focused: trains cards one after another (a run over
    // the theme, or one card); leaves training when it is on.
    void RunTraining(bool practice, bool errorsFirst);
    // Trains the current card; false when it cannot be trained.
    bool StartTraining();
    // Leaves training; leaves editing keeping the edit (closing, another database).
    void LeaveTraining();
    // True when the card has no row left to ask and the run goes on with the next card.
    bool AskNextQuestion();
    // Checks the selected row; `forced` is a time-out.
    void CheckAnswer(bool forced);

    // ---- editing ----
    bool Editing() const { return editing_; }
    // The current card's texts are edited in the grid; `pending` is what leaving without
    // keeping puts back. False when no card can be edited now.
    bool EnterEditing(const PendingCardEdit& pending);
    // Esc, the close button: asks whether to keep a changed edit (Yes, No, Cancel) and leaves.
    void LeaveEditingAsk();
    // F3: the comment of the current cell (the first cell outside the grid); while editing it
    // is edited and written back into the cell.
    void CommentCommand();
    // The editor's texts as they stand, row by row.
    EditorRows EditorRowsShown() const;
    // A special letter (cp1251 byte) typed into the cell being edited.
    void TypeSpecialLetter(char letter);
    // Ctrl+Z: the letters a Russian keyboard lacks (Є є Ї ї, the delete character, the numero
    // and the section sign) typed into the grid one after another, in any state of the grid.
    void TypeExtraLetters();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    using QTableWidget::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    // learning_grid.cpp
    void FillCells();
    void PaintStates();
    void SetRowHeights();
    // Outside training two halves, or column 0 as wide as the user dragged it; in training
    // the one column spans the grid.
    void SetColumnWidths();
    bool NearColumnEdge(int x) const;
    QFont CellFont(std::string_view text) const;
    int CellCharset(std::string_view text) const;
    int CellCharsetAt(int row, int column) const;
    void ShowTitleSuffix();
    std::string Text(int key) const;
    int DataRow(int gridRow) const { return training_ ? gridRow : gridRow - 1; }

    // learning_grid_training.cpp
    bool TrainNextCard();
    void EnterTrainingDisplay();
    void RecordCard();
    void ShowRightAnswer(const std::string& text, bool wrong);
    void ShowMessage(std::string_view caption, const std::string& text);
    void AfterCheck();
    void SelectRow(int row);
    // The mouse in the top (-1) or bottom (1) edge zone: the selection moves one page.
    void PageStep(int direction);

    // learning_grid_editing.cpp
    void FillEditorCells(const EditorRows& rows);
    std::string CellText(int row, int column) const;
    void SetCellText(int row, int column, const std::string& text);
    // The text typed in an open cell editor goes into its cell, and the editor closes.
    void CommitCellEditor();
    // Tab and Enter: the row of the next cell (column 0 goes to column 1 of its row, column 1 to
    // the next row; from the last row sound 2 and row 0).
    int NextEditorCell();
    // The column the next cell is in: column 1 after column 0 of a two-column editor, else 0.
    int NextEditorColumn() const;
    // F4 in a one-column editor, Shift+F4 in any: the current cell typed in the wrong layout is
    // converted, and the layout it wants becomes active.
    void ConvertEditorCell(int row, int column);
    // `character` reaches the grid as typed: while editing, the open cell editor, or the grid,
    // which opens one.
    void TypeCharacter(const QString& character);
    bool EditorChanged() const;
    void ApplyToEditorRows(const std::function<bool(EditorRows&, int row)>& change, int selectRow);
    void EditingKeyPress(QKeyEvent* event);
    // Ctrl+S: a changed edit is written without touching the card's learning, then saved.
    void SaveEditedCard();
    // keep_ decides what becomes of the edit.
    void EndEditing();
    void LeaveEditing();

    AppState& state_;
    UserDialogs& dialogs_;
    MarkedTextLabel* topWord_;
    QLabel* phone_;
    QPushButton* buttonX_;
    QFrame* proc_;
    MarkedTextDelegate* delegate_;
    TrainingSession session_;
    std::vector<CardRow> browseRows_;
    bool training_ = false;
    bool columnSwap_ = false;
    int clickGuard_ = 0;
    int timeTick_ = 0;
    bool messageOpen_ = false;
    long trainedCard_ = -1;
    QFont browseWordFont_;   // the word label's font outside training
    int widenedColumn_ = 0;  // column 0's width as the user dragged it; 0 = halves
    bool columnDrag_ = false;
    bool editing_ = false;
    bool keep_ = false;
    PendingCardEdit pending_;
    EditorRows editCopy_;  // the editor's texts when editing began or was last saved
    long editedCard_ = -1;
    int editedCardRow_ = -1;
    // The edited card is trained as a whole, and is edited one text a row.
    bool wholeCard_ = false;
    bool oneColumn_ = false;
    bool movingCurrent_ = false;  // another cell is being selected (a cell editor may close)
    QStyledItemDelegate* plainDelegate_ = nullptr;  // cells edited as plain text
};

}  // namespace tamarel
