/*
 * Gives the theme and card lists one view: a headerless, fixed-row-height, one-column QTableView
 * whose rows are all painted by ListRowDelegate from the ListRowLook a subclass returns. Keys go
 * through event(), which asks ListKeyActionOf what a key means; actions the list takes first are
 * claimed at ShortcutOverride, before window shortcuts, and HandleKey dispatches them to the view,
 * to window commands found by name, to signals or to subclass hooks. SelectRow, moveCursor,
 * Home/End and mouse clicks all pass through RowSelectable and SelectableFrom, so rows a subclass
 * refuses are skipped everywhere. FocusMovedTo turns the window's focus changes into single
 * Entered and Left calls.
 */
#include "ui/database/list_grid.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "model/database/jump_to_initial.h"
#include "model/shell/app_state.h"
#include "ui/database/list_models.h"
#include "ui/learning/paint_marked_text.h"

namespace tamarel {
namespace {

// Used as both the default and the minimum section size of a Fixed vertical header, so rows cannot
// be resized.
constexpr int kRowHeight = 21;
constexpr int kFontPixels = 12;
constexpr int kColumnWidth = 500;
constexpr int kTextLeft = 3;
constexpr int kExternalFileTextLeft = 17;  // the text after the "@" of an external file
constexpr int kUnwrappedWidth = 10000;     // a row is one line, cut at the row's end

// Draws every row as its list describes it (ListGrid::LookOf).
class ListRowDelegate : public QStyledItemDelegate {
  public:
    // The list is the delegate's Qt parent, so the delegate does not outlive the list it reads.
    ListRowDelegate(ListGrid& list, const AppState& state)
        : QStyledItemDelegate(&list), list_(list), state_(state) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const ListRowLook look = list_.LookOf(index.row());
        const QRect cell = option.rect;
        // The background is filled before the early return, so an empty row still shows the list
        // or selection colour.
        painter->fillRect(cell, look.background);
        if (look.text.empty() && !look.externalFile) return;
        QFont font = list_.font();
        font.setBold(look.bold);
        int left = kTextLeft;
        // The "@" is drawn before the save and clip; the text then starts at kExternalFileTextLeft
        // instead of kTextLeft.
        if (look.externalFile) {
            painter->setFont(font);
            painter->setPen(kFuchsia);
            painter->drawText(cell.adjusted(kTextLeft, look.top, 0, 0),
                              Qt::AlignLeft | Qt::AlignTop, QStringLiteral("@"));
            left = kExternalFileTextLeft;
        }
        painter->save();
        // The clip keeps the unwrapped text, laid out 10000 pixels wide, inside its own cell.
        painter->setClipRect(cell);
        if (look.marked) {
            MarkedTextSettings settings;
            settings.charset = look.charset;
            settings.secondCharset = state_.settings.secondCharset;
            settings.rowHeight = cell.height() - look.top;
            // The painter starts a line 3 pixels in.
            const QRect text(cell.left() + left - kTextLeft, cell.top() + look.top, kUnwrappedWidth,
                             cell.height() - look.top);
            // layout_ is mutable because paint is const; one layout object serves every row.
            PaintMarkedText(*painter, text, font, look.colour, settings, {}, look.text, &layout_);
        } else {
            painter->setFont(font);
            painter->setPen(look.colour);
            painter->drawText(cell.adjusted(left, look.top, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                              FromBytes(look.text, look.charset));
        }
        painter->restore();
    }

  private:
    const ListGrid& list_;
    const AppState& state_;
    mutable MarkedTextLayout layout_;  // reused from row to row
};

}  // namespace

ListGrid::ListGrid(AppState& state, ListKind kind, CommandLookup commands, const char* name,
                   QWidget* parent)
    : QTableView(parent), state_(state), kind_(kind), commands_(std::move(commands)) {
    setObjectName(QLatin1String(name));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // With the last section stretched, the single column fills the view's width whatever the
    // view's size.
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kFontPixels);
    setFont(font);
    setItemDelegate(new ListRowDelegate(*this, state_));
}

QColor ListGrid::ListColour() const {
    return active_ ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button);
}

QColor ListGrid::SelectionColour() const {
    return ColourOfWindows(static_cast<std::uint32_t>(state_.settings.selectionColour));
}

// Repaints only on a change; every row's background depends on active_.
void ListGrid::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    viewport()->update();
}

int ListGrid::RowCount() const {
    return model() ? model()->rowCount() : 0;
}

int ListGrid::CurrentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool ListGrid::RowSelectable(int row) const {
    return row >= 0 && row < RowCount();
}

// A start outside 0..RowCount()-1 returns -1 at once. Example: 5 rows with row 4 refused by a
// subclass: SelectableFrom(4, 1) is -1, SelectableFrom(4, -1) is 3.
int ListGrid::SelectableFrom(int row, int step) const {
    for (; row >= 0 && row < RowCount(); row += step)
        if (RowSelectable(row)) return row;
    return -1;
}

// Forward first, then backward. A row outside the list selects nothing, because both searches
// start out of range and return -1.
void ListGrid::SelectRow(int row) {
    int target = SelectableFrom(row, 1);
    if (target < 0) target = SelectableFrom(row, -1);
    if (target < 0) return;
    setCurrentIndex(model()->index(target, 0));  // the current row alone is selected
    scrollTo(currentIndex());
}

// The current row is folded in, so the range covers it even when it lies outside the selected
// rows. Example: current 7 with rows 2..4 selected gives {2, 7}.
std::pair<int, int> ListGrid::SelectedRows() const {
    const int current = CurrentRow();
    if (current < 0) return {-1, -1};
    int first = current, last = current;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        first = std::min(first, index.row());
        last = std::max(last, index.row());
    }
    return {first, last};
}

bool ListGrid::IsRowHighlighted(int row) const {
    return row == CurrentRow() || selectionModel()->isRowSelected(row, QModelIndex());
}

// NoUpdate moves the current row to the last selectable row without touching the selection;
// SelectBlock then selects 0..last.
void ListGrid::SelectAllRows() {
    const int last = SelectableFrom(RowCount() - 1, -1);
    if (last < 0) return;
    selectionModel()->setCurrentIndex(model()->index(last, 0), QItemSelectionModel::NoUpdate);
    SelectBlock(0, last);
    setFocus();
}

void ListGrid::SelectBlock(int first, int last) {
    // ClearAndSelect with Rows replaces any earlier selection by whole rows.
    selectionModel()->select(QItemSelection(model()->index(first, 0), model()->index(last, 0)),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// focused_ makes repeated calls with the same widget do nothing, so Entered and Left each run once
// per change.
void ListGrid::FocusMovedTo(const QWidget* focused) {
    if (focused == this && !focused_) {
        focused_ = true;
        Entered();
    } else if (focused != this && focused_) {
        focused_ = false;
        Left();
    }
}

// An unknown command name does nothing.
void ListGrid::RunCommand(const char* name) const {
    if (QAction* action = commands_(name)) action->trigger();
}

void ListGrid::SetCommandEnabled(const char* name, bool enabled) const {
    if (QAction* action = commands_(name)) action->setEnabled(enabled);
}

// ---- events ----

bool ListGrid::event(QEvent* event) {
    // ShortcutOverride comes before a window shortcut fires; accepting it stops the shortcut and
    // lets the key arrive here as a KeyPress.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const ListKeyAction action = ListKeyActionOf(kind_, key->key(), key->modifiers());
        if (event->type() == QEvent::ShortcutOverride) {
            if (!ListTakesKeyFirst(action)) return QTableView::event(event);
            event->accept();
            return true;
        }
        // Here also Tab, which a widget would otherwise spend on moving the focus.
        HandleKey(key, action);
        return true;
    }
    return QTableView::event(event);
}

void ListGrid::ViewKey(QKeyEvent* event, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent renamed(QEvent::KeyPress, key, modifiers, event->text());
    QTableView::keyPressEvent(&renamed);
}

void ListGrid::HandleKey(QKeyEvent* event, ListKeyAction action) {
    // Accepted before the Closed check: in a closed list every key is taken and nothing happens.
    event->accept();
    if (Closed()) return;
    const Qt::KeyboardModifiers shift = event->modifiers() & Qt::ShiftModifier;
    switch (action) {
        case ListKeyAction::View: {
            int key = event->key();
            // ListKeyActionOf remaps Left and Right only for its lookup; the raw key needs the
            // same remap before the view sees it.
            if (key == Qt::Key_Left) key = Qt::Key_Up;
            if (key == Qt::Key_Right) key = Qt::Key_Down;
            ViewKey(event, key, event->modifiers());
            break;
        }
        // Home and End go to the first and the last row (moveCursor); Shift extends.
        case ListKeyAction::First:
            // Only Shift is passed on; Ctrl and Alt are dropped before the view's Home and End
            // handling.
            ViewKey(event, Qt::Key_Home, shift);
            break;
        case ListKeyAction::Last:
            ViewKey(event, Qt::Key_End, shift);
            break;
        case ListKeyAction::Enter:
        case ListKeyAction::ShiftEnter:
            EnterKey(action == ListKeyAction::ShiftEnter);
            break;
        case ListKeyAction::Escape:
            Escape();
            break;
        case ListKeyAction::Save:
            RunCommand("ActionSave");
            break;
        case ListKeyAction::BookReader:
            RunCommand("ActionBook");
            break;
        // Two commands, run in this order.
        case ListKeyAction::Statistics:
            RunCommand("ActionStat");
            RunCommand("NM_SetupClick");
            break;
        case ListKeyAction::WordOrder:
            RunCommand("ActionOrder");
            break;
        case ListKeyAction::MoveUp:
        case ListKeyAction::MoveDown:
        case ListKeyAction::MoveTextUp:
        case ListKeyAction::MoveTextDown: {
            const bool up = action == ListKeyAction::MoveUp || action == ListKeyAction::MoveTextUp;
            const bool text =
                action == ListKeyAction::MoveTextUp || action == ListKeyAction::MoveTextDown;
            // The step is -1 for up and +1 for down, handled by whoever listens.
            emit MoveRequested(kind_, up ? -1 : 1, text);
            break;
        }
        case ListKeyAction::EditingKey:
            emit EditingKeyPressed(kind_, event->key(), event->modifiers());
            break;
        case ListKeyAction::Jump:
            Jump(event->text());
            break;
        case ListKeyAction::Nothing:
            event->ignore();
            break;
    }
}

void ListGrid::Jump(const QString& typed) {
    // Only one typed character at code 0x20 or above is used, and only when ToBytes turns it into
    // exactly one byte; otherwise the key does nothing.
    if (typed.size() != 1 || typed.at(0).unicode() < 0x20) return;
    const std::optional<std::string> bytes = ToBytes(typed);
    if (!bytes || bytes->size() != 1) return;
    // JumpToInitial searches from the current row, reading each row's text through JumpTextOf.
    const std::optional<int> row = JumpToInitial((*bytes)[0], CurrentRow(), RowCount(), 0,
                                                 [this](int r) { return JumpTextOf(r); });
    if (row) SelectRow(*row);
}

// Home and End go straight to the first and last selectable rows. Other moves take QTableView's
// target and, when that row is refused, search on in the move's direction. Example: 10 rows, row 9
// refused, PageDown lands on 9: the forward search finds nothing, so the backward search gives 8.
// No row found keeps the current index.
QModelIndex ListGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    int row = -1;
    if (action == MoveHome) {
        row = SelectableFrom(0, 1);
    } else if (action == MoveEnd) {
        row = SelectableFrom(RowCount() - 1, -1);
    } else {
        const QModelIndex target = QTableView::moveCursor(action, modifiers);
        if (!target.isValid() || RowSelectable(target.row())) return target;
        const bool upwards = action == MoveUp || action == MovePageUp || action == MovePrevious;
        row = SelectableFrom(target.row(), upwards ? -1 : 1);
        // A page move that found nothing beyond stops at the nearest row on the way back.
        if (row < 0 && (action == MovePageUp || action == MovePageDown))
            row = SelectableFrom(target.row(), upwards ? 1 : -1);
    }
    return row < 0 ? currentIndex() : model()->index(row, 0);
}

void ListGrid::paintEvent(QPaintEvent* event) {
    {
        // The painter is scoped to end before QTableView paints the same viewport; the fill covers
        // the space below the last row too.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), ListColour());
    }
    QTableView::paintEvent(event);
}

void ListGrid::mousePressEvent(QMouseEvent* event) {
    // The row under the pointer is selected at once, by any button, so that a right click
    // selects the row its pop-up menu will act on. Empty space and rows that cannot be
    // selected take no click.
    if (Closed()) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || !RowSelectable(index.row())) return;
    QTableView::mousePressEvent(event);
}

// Clicks on empty space or refused rows are dropped; a double click with any other button than the
// left one reaches the view but not DoubleClicked.
void ListGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (Closed()) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || !RowSelectable(index.row())) return;
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) DoubleClicked(index.row());
}

}  // namespace tamarel
