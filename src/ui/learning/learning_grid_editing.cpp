// LearningGrid: the editing state, in which the grid edits the current card's texts in place.
#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

#include "model/database/list_rows.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/language/keyboard_conversion.h"
#include "model/learning/training_rows.h"
#include "model/shell/app_state.h"
#include "model/shell/user_dialogs.h"
#include "platform/keyboard_layout.h"
#include "ui/learning/learning_grid.h"
#include "ui/learning/marked_text_delegate.h"
#include "ui/learning/marked_text_label.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {
// Keys for Text(): the caption of the keep question is the host's, and this is its question text.
constexpr int kKeepQuestionText = 404;
// Caption of both comment dialogs: the editable one while editing, the message one otherwise.
constexpr int kCommentCaption = 443;
// Shown instead of a comment that is missing or shorter than three bytes.
constexpr int kNoComment = 442;
// With more editor rows than this, the vertical scroll bar is always on and kScrollBarRoom pixels
// of width are kept for it. For example, a 500-pixel grid with 25 rows leaves 500 - 8 - 18 = 474
// pixels, so each column is 237 wide.
constexpr int kEditingRowsWithoutScrollBar = 20;
constexpr int kScrollBarRoom = 18;
// Set on every editor cell by FillEditorCells and SetCellText. CellText encodes the cell's text
// back to bytes in this character set, and TypeSpecialLetter decodes typed bytes with it.
constexpr int kCharsetRole = Qt::UserRole + 40;  // the character set a cell's text is read in
// The colour the word label takes back when editing is left.
const QColor kQuestionNavy(0, 0, 128);

// Cells are edited as plain text; a typed numero sign becomes "#", the comment separator, which
// shares its key on a Russian keyboard. Ctrl+Z in an open cell types the extra letters instead
// of undoing.
class CellTextDelegate : public QStyledItemDelegate {
  public:
    // The grid is the QObject parent, so the delegate lives as long as the grid. EnterEditing
    // creates it once and reuses it on later entries.
    explicit CellTextDelegate(LearningGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // Both Ctrl+Z events are accepted and stopped here. Accepting the ShortcutOverride keeps any
    // Ctrl+Z shortcut and the line edit's own undo from taking the key, so the KeyPress still
    // arrives. The letters are typed only on the KeyPress, so they come once.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier) {
                if (event->type() == QEvent::KeyPress) grid_->TypeExtraLetters();
                event->accept();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Only a QLineEdit editor gets the numero replacement; any other editor is returned as
        // created.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // textEdited fires only on the user's typing, never on setText, so the setText below
            // does not call this handler again. The numero sign and "#" are one character each, so
            // the saved cursor position stays valid: typing "№5" leaves "#5" with the cursor where
            // it was.
            QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
                const QChar numero(0x2116);
                if (!text.contains(numero)) return;
                const int cursor = line->cursorPosition();
                QString replaced = text;
                replaced.replace(numero, QLatin1Char('#'));
                line->setText(replaced);
                line->setCursorPosition(cursor);
            });
        }
        return editor;
    }

  private:
    LearningGrid* grid_;
};
}  // namespace

// Refuses while training, while already editing, with no cards, or with no current card. The
// card's line and row are remembered so that EndEditing can select it again and write only to that
// card.
bool LearningGrid::EnterEditing(const PendingCardEdit& pending) {
    Database& db = state_.db;
    if (training_ || editing_ || db.CardCount() == 0 || db.CurrentCardLine() < 0) return false;
    pending_ = pending;
    editedCard_ = db.CurrentCardLine();
    editedCardRow_ = db.CurrentCardRow();
    editing_ = true;
    keep_ = false;
    // Restored by LeaveEditing, which puts the browse font back on the word label.
    browseWordFont_ = topWord_->font();
    if (host.ShowTrainingLayout) host.ShowTrainingLayout(true);
    setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
    buttonX_->show();
    if (!plainDelegate_) plainDelegate_ = new CellTextDelegate(this);
    // EndEditing puts delegate_ back, so cell painting returns to the browse delegate.
    setItemDelegate(plainDelegate_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing in a selected cell open its editor. TypeCharacter relies on this
    // when no editor is open.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setCursor(Qt::IBeamCursor);
    viewport()->setCursor(Qt::IBeamCursor);
    // Cards trained as a whole have no sides to follow the keyboard layout or change places.
    wholeCard_ = session_.WholeCardMode();
    oneColumn_ = EditedInOneColumn(wholeCard_, db.CardKind());
    std::vector<CardRow> cardRows = ReadCardRows(db, editedCard_);
    // The theme's grid rows and the card's row count decide how many editor rows there are. The
    // rows are laid out before editCopy_ is taken, so an edit left untouched compares equal to it.
    const int count = EditorRowCount(db.Theme().gridRows, static_cast<int>(cardRows.size()));
    EditorRows rows = MakeEditorRows(std::move(cardRows), count);
    if (oneColumn_) LayOutOneColumn(rows, pending.firstText);
    FillEditorCells(rows);
    editCopy_ = rows;
    topWord_->SetText(std::string(ShownHeadword(db.TagValue(editedCard_, tags::kHeadword))));
    if (host.ShowSpecialLetters) host.ShowSpecialLetters(true);
    setFocus();
    setCurrentCell(0, 0);
    // The layout is also set here because setCurrentCell raises currentChanged only when the
    // current cell actually moves. A whole card has no sides, so its layout is left as it is.
    if (!wholeCard_) platform::KeyboardLayout::SetLayout(LatinLayoutForColumn(0, false));
    ShowTitleSuffix();
    if (host.PlaySound) host.PlaySound('1');
    return true;
}

// Rebuilds every cell from `rows`. In one-column mode column 1 is hidden, not removed, so each row
// still carries both texts and EditorRowsShown reads both back.
void LearningGrid::FillEditorCells(const EditorRows& rows) {
    const int count = static_cast<int>(rows.size());
    clearContents();
    setRowCount(count);
    setColumnCount(2);
    setColumnHidden(1, oneColumn_);
    // Scroll bar always on or always off, never automatic, so the column widths computed below
    // stay right.
    const bool scrolled = count > kEditingRowsWithoutScrollBar;
    setVerticalScrollBarPolicy(scrolled ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int room = width() - 8 - (scrolled ? kScrollBarRoom : 0);
    const int half = std::max(20, room / 2);
    setColumnWidth(0, oneColumn_ ? std::max(20, room) : half);
    setColumnWidth(1, half);
    // Every editor row gets the same height: the grid font's line height plus six pixels.
    const int height = fontMetrics().height() + 6;
    for (int r = 0; r < count; ++r) {
        setRowHeight(r, height);
        const std::string* sides[] = {&rows[r].first, &rows[r].second};
        for (int c = 0; c < 2; ++c) {
            // An empty side reads as the native character set; any other side is decoded in the
            // set CellCharset finds for its bytes. That set is kept in kCharsetRole for later
            // encoding.
            const int charset = sides[c]->empty() ? kNativeCharset : CellCharset(*sides[c]);
            auto* cell = new QTableWidgetItem(FromBytes(*sides[c], charset));
            cell->setData(kCharsetRole, charset);
            cell->setData(Qt::FontRole, CellFont(*sides[c]));
            setItem(r, c, cell);
        }
    }
}

// A missing cell, or one without the role, counts as the native character set.
int LearningGrid::CellCharsetAt(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell && cell->data(kCharsetRole).isValid() ? cell->data(kCharsetRole).toInt()
                                                      : kNativeCharset;
}

// Returns an empty string for a missing cell, and also when ToBytes still gives nothing.
std::string LearningGrid::CellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    if (!cell) return {};
    const int charset = CellCharsetAt(row, column);
    QString text = cell->text();
    // A character the cell's code page cannot hold is stored as "?" rather than losing the text.
    for (qsizetype at = FirstUnencodable(text, charset); at >= 0;
         at = FirstUnencodable(text, charset))
        text[at] = QLatin1Char('?');
    return ToBytes(text, charset).value_or(std::string());
}

// Creates the item when the row has none, for example a cell that was never filled.
void LearningGrid::SetCellText(int row, int column, const std::string& text) {
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    // The cell's character set follows the text it now holds.
    const int charset = text.empty() ? kNativeCharset : CellCharset(text);
    cell->setData(kCharsetRole, charset);
    cell->setData(Qt::FontRole, CellFont(text));
    cell->setText(FromBytes(text, charset));
}

// Column 1 is read even when it is hidden, so one-column edits keep both sides of each row.
EditorRows LearningGrid::EditorRowsShown() const {
    EditorRows rows(static_cast<std::size_t>(rowCount()));
    for (int r = 0; r < rowCount(); ++r) rows[r] = {CellText(r, 0), CellText(r, 1)};
    return rows;
}

// Does nothing unless a cell editor is open. When the current index has no index widget, the
// focused widget is taken, but only if it lies inside the viewport.
void LearningGrid::CommitCellEditor() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) {
        editor = QApplication::focusWidget();
        if (!editor || !viewport()->isAncestorOf(editor)) return;
    }
    commitData(editor);
    // The base class's closeEditor is called directly, bypassing this class's override. That way
    // the commit neither asks the keep question nor moves on to the next cell.
    QAbstractItemView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// CellEditorOpened is reported only when an editor opens while editing and none was open before.
// Moving from one open cell to the next does not report it again.
bool LearningGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool wasEditing = state() == QAbstractItemView::EditingState;
    const bool opened = QTableWidget::edit(index, trigger, event);
    if (opened && editing_ && !wasEditing && host.CellEditorOpened) host.CellEditorOpened();
    return opened;
}

// Outside editing, editors close the default way.
void LearningGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (!editing_) {
        QTableWidget::closeEditor(editor, hint);
        return;
    }
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        // Esc in a cell keeps what was typed there and asks whether to keep the whole edit.
        commitData(editor);
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The question is asked after the editor has closed and the key event has finished. If
        // editing has ended by then, nothing is asked.
        QTimer::singleShot(0, this, [this] {
            if (editing_) LeaveEditingAsk();
        });
        return;
    }
    // Enter goes on to the next cell as Tab does; selecting another cell only closes the editor.
    if (hint == QAbstractItemDelegate::SubmitModelCache && !movingCurrent_)
        hint = QAbstractItemDelegate::EditNextItem;
    QTableWidget::closeEditor(editor, hint);
}

// While editing, only MoveNext is redirected; this covers Tab and EditNextItem from an Enter. With
// two columns, (3,0) goes to (3,1) and (3,1) goes to (4,0). From column 1 of the last row it plays
// sound 2 and goes to (0,0).
QModelIndex LearningGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (!editing_ || action != MoveNext) return QTableWidget::moveCursor(action, modifiers);
    const int column = NextEditorColumn();
    return model()->index(NextEditorCell(), column);
}

int LearningGrid::NextEditorColumn() const {
    return !oneColumn_ && currentColumn() == 0 ? 1 : 0;
}

// With no current row, row 0 is used.
int LearningGrid::NextEditorCell() {
    const int row = std::max(0, currentRow());
    if (NextEditorColumn() == 1) return row;
    if (row + 1 < rowCount()) return row + 1;
    if (host.PlaySound) host.PlaySound('2');
    return 0;
}

// Compares every text, both columns, with the copy taken at entry or at the last save.
bool LearningGrid::EditorChanged() const {
    return EditorRowsShown() != editCopy_;
}

// Any open editor is committed first, so `change` sees the typed text. When `change` returns false
// nothing is rewritten and the selection stays. Otherwise every cell is rewritten, and the
// selection lands on `selectRow` clamped to the rows, in the same column.
void LearningGrid::ApplyToEditorRows(const std::function<bool(EditorRows&, int row)>& change,
                                     int selectRow) {
    CommitCellEditor();
    EditorRows rows = EditorRowsShown();
    const int column = std::max(0, currentColumn());
    if (!change(rows, currentRow())) return;
    for (int r = 0; r < rowCount(); ++r) {
        SetCellText(r, 0, rows[r].first);
        SetCellText(r, 1, rows[r].second);
    }
    setCurrentCell(std::clamp(selectRow, 0, rowCount() - 1), column);
}

void LearningGrid::EditingKeyPress(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool alt = mods & Qt::AltModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const int row = currentRow();
    const int last = rowCount() - 1;
    // Alt keys move, insert or delete editor rows; any other Alt key is swallowed.
    if (alt) {
        switch (key) {
            case Qt::Key_Down:
            case Qt::Key_Up: {
                const int step = key == Qt::Key_Down ? 1 : -1;
                const int target = row + step;
                // At the first or last row, Alt+Up or Alt+Down only wraps the selection to the
                // other end. For example, Alt+Up on row 0 selects the last row and moves nothing.
                if (target < 0 || target > last) {
                    setCurrentCell(target < 0 ? last : 0, std::max(0, currentColumn()));
                    return;
                }
                ApplyToEditorRows(
                    [step](EditorRows& rows, int r) { return MoveEditorRow(rows, r, step); },
                    target);
                return;
            }
            case Qt::Key_Insert:
                ApplyToEditorRows(
                    [](EditorRows& rows, int r) {
                        InsertEditorRow(rows, r);
                        return true;
                    },
                    row);
                return;
            case Qt::Key_Delete:
                ApplyToEditorRows(
                    [](EditorRows& rows, int r) {
                        DeleteEditorRow(rows, r);
                        return true;
                    },
                    row);
                return;
            default:
                return;
        }
    }
    if (ctrl) {
        switch (key) {
            case Qt::Key_S:
                SaveEditedCard();
                return;
            case Qt::Key_F2:
                // Ctrl+F2 keeps the edit and leaves without the question. EndEditing still writes
                // only when the texts or the dialog changed.
                keep_ = true;
                LeaveEditing();
                return;
            case Qt::Key_F3:
                if (host.RunCommand) host.RunCommand("NM_CtrlF3Click");
                return;
            case Qt::Key_F4:
                // A card trained as a whole has no sides to swap. Otherwise only the current row's
                // two texts change places.
                if (wholeCard_) return;
                ApplyToEditorRows(
                    [](EditorRows& rows, int r) {
                        std::swap(rows[r].first, rows[r].second);
                        return true;
                    },
                    row);
                return;
            default:
                // Ctrl keys not listed above get the table's default handling.
                QTableWidget::keyPressEvent(event);
                return;
        }
    }
    switch (key) {
        case Qt::Key_Escape:
            LeaveEditingAsk();
            return;
        case Qt::Key_F3:
            CommentCommand();
            return;
        case Qt::Key_F4:
            if (shift || oneColumn_) {
                // Typed in the wrong layout: the cell is converted, and (unless the card is
                // trained as a whole) the row's texts change columns; the selection goes with
                // the converted text.
                CommitCellEditor();
                const int column = std::max(0, currentColumn());
                ConvertEditorCell(row, column);
                if (wholeCard_) return;
                ApplyToEditorRows(
                    [](EditorRows& rows, int r) {
                        std::swap(rows[r].first, rows[r].second);
                        return true;
                    },
                    row);
                // After the swap the converted text sits in the other column, so the selection
                // moves with it, from column 0 to 1 or from 1 to 0.
                setCurrentCell(row, 1 - column);
                return;
            }
            // Without an UnlockEditing callback the sides are exchanged with no password.
            // ExchangeEditorSides gets the rows as a whole; the lambda ignores the row.
            if (host.UnlockEditing && !host.UnlockEditing()) return;
            ApplyToEditorRows(
                [](EditorRows& rows, int) {
                    ExchangeEditorSides(rows);
                    return true;
                },
                row);
            return;
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter in an open cell comes on here after the cell editor has seen it; the
            // editor then closes and moves on by itself (closeEditor).
            if (state() == QAbstractItemView::EditingState) return;
            const int column = NextEditorColumn();
            setCurrentCell(NextEditorCell(), column);
            return;
        }
        case Qt::Key_Up:
            // Up on the first row wraps to the last row, and Down on the last row wraps to the
            // first, keeping the column. Other keys fall through to the default handling.
            if (row == 0) {
                setCurrentCell(last, std::max(0, currentColumn()));
                return;
            }
            break;
        case Qt::Key_Down:
            if (row == last) {
                setCurrentCell(0, std::max(0, currentColumn()));
                return;
            }
            break;
        default:
            break;
    }
    QTableWidget::keyPressEvent(event);
    ShowTitleSuffix();
}

void LearningGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base class may close an open editor with SubmitModelCache while the current cell
    // changes. The flag tells closeEditor not to advance.
    movingCurrent_ = true;
    QTableWidget::currentChanged(current, previous);
    movingCurrent_ = false;
    if (!editing_ || !current.isValid()) return;
    // The layout follows the column only when the column changes or when there was no previous
    // cell.
    if (!wholeCard_ && (current.column() != previous.column() || !previous.isValid()))
        platform::KeyboardLayout::SetLayout(LatinLayoutForColumn(current.column(), false));
    if (hasFocus()) ShowTitleSuffix();
}

// CorrectWrongLayout gives both the corrected text and the layout to switch to.
void LearningGrid::ConvertEditorCell(int row, int column) {
    const LayoutCorrection fixed = CorrectWrongLayout(CellText(row, column));
    SetCellText(row, column, fixed.text);
    platform::KeyboardLayout::SetLayout(fixed.latinLayout);
}

// The byte is decoded in the character set of the current cell, so one byte can give different
// letters in different cells.
void LearningGrid::TypeSpecialLetter(char letter) {
    if (!editing_) return;
    const int column = std::max(0, currentColumn());
    TypeCharacter(
        FromBytes(std::string_view(&letter, 1), CellCharsetAt(std::max(0, currentRow()), column)));
}

// Each byte is decoded in the native character set, whatever the current cell's set, and sent as
// its own key press, in the order listed.
void LearningGrid::TypeExtraLetters() {
    // Cyrillic code page bytes, whatever the cell's character set.
    for (const char* letter : {"\xAA", "\xBA", "\xAF", "\xBF", "\x7F", "\xB9", "\xA7"})
        TypeCharacter(FromBytes(letter, kNativeCharset));
}

// While editing, the key goes to the focused widget when that is the grid or an open cell editor
// inside the viewport. Otherwise the grid gets the focus and the key. Outside editing it always
// goes to the grid.
void LearningGrid::TypeCharacter(const QString& text) {
    QWidget* target = editing_ ? QApplication::focusWidget() : this;
    if (!target || (target != this && !viewport()->isAncestorOf(target))) {
        setFocus();
        target = this;
    }
    // The key code is the upper-case value of the first character; the event's text carries the
    // character as typed. sendEvent delivers it before returning.
    QKeyEvent press(QEvent::KeyPress, static_cast<int>(text.at(0).toUpper().unicode()),
                    Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// Changed texts are written only while the current card is still the edited one. editCopy_ then
// becomes the saved texts, so leaving afterwards without further changes asks nothing. The Save
// command runs either way.
void LearningGrid::SaveEditedCard() {
    CommitCellEditor();
    Database& db = state_.db;
    const EditorRows rows = EditorRowsShown();
    if (rows != editCopy_ && db.CurrentCardLine() == editedCard_) {
        StoreEditedRows(db, rows);
        db.MarkChanged();
        editCopy_ = rows;
    }
    if (host.RunCommand) host.RunCommand("ActionSave");
}

// Asks only when the texts differ from editCopy_ or the pending edit reports a dialog change.
// Answer::Closed keeps editing and gives the grid the focus back. Yes sets keep_; any other answer
// leaves without keeping.
void LearningGrid::LeaveEditingAsk() {
    if (!editing_) return;
    keep_ = false;
    CommitCellEditor();
    if (EditorChanged() || pending_.dialogChange) {
        const Answer answer =
            dialogs_.AskQuestion(host.CloseCaption ? host.CloseCaption() : std::string(),
                                 Text(kKeepQuestionText), QuestionButtons::YesNoCancel);
        if (answer == Answer::Closed) {
            setFocus();
            return;
        }
        keep_ = answer == Answer::Yes;
    }
    LeaveEditing();
}

// The texts are read before editing_ goes false. If the card list moved to another card, the
// edited card's row is selected again, so the keep or discard below reaches the card that was
// edited.
void LearningGrid::EndEditing() {
    if (!editing_) return;
    CommitCellEditor();
    const EditorRows rows = EditorRowsShown();
    editing_ = false;
    Database& db = state_.db;
    if (db.CurrentCardLine() != editedCard_) db.SelectCardRow(editedCardRow_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setItemDelegate(delegate_);
    setCursor(Qt::PointingHandCursor);
    viewport()->setCursor(Qt::PointingHandCursor);
    if (db.CurrentCardLine() == editedCard_) {
        // Keeping starts the card's learning over; an edit left unchanged (Ctrl+F2 in and out)
        // keeps the learning state, as leaving it by Esc does.
        if (keep_ && (rows != editCopy_ || pending_.dialogChange))
            KeepCardEdit(db, rows);
        else
            DiscardCardEdit(db, pending_);
    }
    // editedCardRow_ is not reset here; it is still passed to EditingEnded below.
    pending_ = {};
    editedCard_ = -1;
    wholeCard_ = oneColumn_ = false;
    setColumnHidden(1, false);
    if (host.ShowSpecialLetters) host.ShowSpecialLetters(false);
    if (host.EditingEnded) host.EditingEnded(editedCardRow_);
}

// EndEditing writes or discards first; only then are the browse display, the language shortcuts,
// the current card and the card list's focus restored.
void LearningGrid::LeaveEditing() {
    EndEditing();
    buttonX_->hide();
    setStyleSheet(QString());
    topWord_->setFont(browseWordFont_);
    topWord_->SetColour(kQuestionNavy);
    if (host.ShowTrainingLayout) host.ShowTrainingLayout(false);
    ShowCard();
    if (host.SetTitleSuffix) host.SetTitleSuffix(QString());
    if (host.ReloadLanguage) host.ReloadLanguage();
    if (host.ShowCurrentCard) host.ShowCurrentCard();
    if (host.FocusCardList) host.FocusCardList();
    ShowDirection();
}

void LearningGrid::CommentCommand() {
    // Outside editing, with the focus elsewhere, the first cell is used: row 0, column 0. In
    // training the row is read from the session's rows; in browse it is read from browseRows_ in
    // the current column.
    const bool inGrid = editing_ || hasFocus();
    const int row = inGrid ? std::max(0, currentRow()) : 0;
    const int column = inGrid ? std::max(0, currentColumn()) : 0;
    std::string whole;
    if (editing_) {
        CommitCellEditor();
        whole = CellText(row, column);
    } else if (training_) {
        const auto& rows = session_.Rows();
        if (row < static_cast<int>(rows.size())) whole = rows[row].first;
    } else if (row < static_cast<int>(browseRows_.size())) {
        whole = column == 0 ? browseRows_[row].first : browseRows_[row].second;
    }
    // HeadOf and TailOf split a text at '#'. With no '#', the comment starts empty.
    const bool hasComment = whole.find('#') != std::string::npos;
    std::string comment = hasComment ? std::string(TailOf(whole)) : std::string();
    if (editing_) {
        // The comment is edited in the dialog and goes back after the cell's text.
        const std::optional<std::string> edited =
            dialogs_.AskText(Text(kCommentCaption), "", comment, false);
        if (!edited) return;
        // An empty edited comment drops the '#'. Otherwise the new comment follows the cell's head
        // text after a '#'.
        std::string result(HeadOf(whole));
        if (!edited->empty()) result += "#" + *edited;
        SetCellText(row, column, result);
        return;
    }
    // Only the head part of the comment is shown, and a shown comment shorter than three bytes is
    // replaced by the no-comment text.
    comment = std::string(HeadOf(comment));
    if (comment.size() < 3) comment = Text(kNoComment);
    dialogs_.ShowMessageText(Text(kCommentCaption), SentenceForm(comment));
}

}  // namespace tamarel
