/*
 * Builds the notes panel from a navy caption bar over a plain-text editor, and keeps it placed by
 * hand over the grid by watching the grid's move and resize events. Text goes from the theme's
 * stored notes into the editor in ShowThemeNotes, and every edit goes back at once through
 * StoreTyped. Dragging the bar rewrites the stored bar top and calls Arrange again. Arrange and
 * ShowThemeNotes do nothing while the panel is hidden, so ShowAsSet makes it visible before
 * calling them.
 */
#include "ui/database/notes_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include "model/database/editing.h"
#include "model/shell/app_state.h"
#include "model/shell/window_layout.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {
// Height of the caption bar in pixels; it is also the least height Arrange gives the whole panel.
constexpr int kBarHeight = 11;
constexpr int kGapAboveGridBottom = 2;  // the notes end this far above the grid's bottom
}  // namespace

NotesPanel::NotesPanel(AppState& state, QWidget* grid, std::function<int()> defaultTop,
                       std::function<void()> leave, QWidget* parent)
    : QWidget(parent),
      state_(state),
      grid_(grid),
      defaultTop_(std::move(defaultTop)),
      leave_(std::move(leave)) {
    setObjectName(QStringLiteral("NotesPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new QLabel(this);
    bar_->setObjectName(QStringLiteral("PanelNotes"));
    bar_->setFixedHeight(kBarHeight);
    bar_->setStyleSheet(QStringLiteral("background: navy; color: white; font-size: 9px;"));
    bar_->setAlignment(Qt::AlignCenter);
    bar_->setCursor(Qt::SplitVCursor);
    // The bar's mouse events reach BarMouse through eventFilter.
    bar_->installEventFilter(this);
    memo_ = new QTextEdit(this);
    memo_->setObjectName(QStringLiteral("MemoNotes"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    memo_->setFont(font);
    memo_->setAcceptRichText(false);
    memo_->installEventFilter(this);
    // While unfocused, the editor's base takes the button colour; eventFilter switches it to the
    // window background on focus in and back on focus out.
    QPalette palette = memo_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    memo_->setPalette(palette);
    KeepOwnColour(memo_);
    // Every change of the text is stored at once; the notes of another theme put in compare
    // equal and store nothing.
    connect(memo_, &QTextEdit::textChanged, this, &NotesPanel::StoreTyped);
    layout->addWidget(bar_);
    layout->addWidget(memo_, 1);
    // The panel is placed by hand over the grid and follows it.
    if (grid_) grid_->installEventFilter(this);
    // The panel starts hidden; ShowAsSet decides its visibility from the settings.
    hide();
}

void NotesPanel::ShowAsSet(bool focus) {
    const bool shown = state_.settings.notesPanelVisible;
    setVisible(shown);
    if (shown) {
        Arrange();
        ShowThemeNotes();
        if (focus) memo_->setFocus(Qt::OtherFocusReason);
    } else if (focus && leave_) {
        leave_();
    }
}

void NotesPanel::ShowThemeNotes() {
    // A hidden panel skips the read; ShowAsSet calls this again once the panel is shown.
    if (isHidden()) return;
    const QString text =
        FromBytes(NotesShown(state_.db.Theme().notes), state_.db.Theme().nativeCharset);
    // The text is set only when it differs, so there is no textChanged that would store the same
    // notes again, and the editor's cursor is not reset.
    if (memo_->toPlainText() != text) memo_->setPlainText(text);
}

int NotesPanel::WindowOffset() const {
    // The parent's origin in the window's coordinates; its y converts between parent tops and
    // window tops.
    return parentWidget()->mapTo(window(), QPoint(0, 0)).y();
}

void NotesPanel::Arrange() {
    if (!grid_ || isHidden()) return;
    const QRect grid = grid_->geometry();
    const int offset = WindowOffset();
    const int gridBottom = grid.top() + grid.height();
    // NotesBarTop works in window coordinates, so the grid bottom is shifted by the offset going
    // in and the result is shifted back. Example: offset 30 and grid bottom 400 in the parent:
    // NotesBarTop sees 430, and a returned 330 gives a top of 300.
    const int top = NotesBarTop(state_.settings.notesPanelHeight, defaultTop_ ? defaultTop_() : 0,
                                kBarHeight, gridBottom + offset) -
                    offset;
    // The panel spans the grid's width and runs from the bar top to 2 pixels above the grid's
    // bottom, never shorter than the bar: top 300 and grid bottom 400 give height 98.
    setGeometry(grid.left(), top, grid.width(),
                std::max(kBarHeight, gridBottom - kGapAboveGridBottom - top));
    // Raised so that the panel lies over its sibling grid.
    raise();
}

bool NotesPanel::BarMouse(QEvent* event) {
    const QEvent::Type type = event->type();
    // Only press, release and move are handled here; other events go on to the bar.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseMove)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int y = static_cast<int>(mouse->position().y());
    switch (type) {
        case QEvent::MouseButtonPress:
            // Remembers where in the bar the press landed, so the bar keeps that point under the
            // cursor during the drag.
            pressY_ = y;
            return true;
        case QEvent::MouseButtonRelease:
            pressY_ = -1;
            return true;
        case QEvent::MouseMove: {
            // A move without a press, without a held button or without a grid is eaten but changes
            // nothing.
            if (pressY_ < 0 || mouse->buttons() == Qt::NoButton || !grid_) return true;
            const int offset = WindowOffset();
            // The new bar top in window coordinates is the cursor's y in the bar, plus the panel's
            // y, plus the offset, minus where the press took hold. Example: press at 4, move to
            // 10, panel at 300, offset 30: top 336.
            const int top = y + this->y() + offset - pressY_;
            const QRect grid = grid_->geometry();
            // A top that NotesBarFits rejects for the grid's span leaves the bar where it is.
            if (!NotesBarFits(top, kBarHeight, grid.top() + offset,
                              grid.top() + grid.height() + offset))
                return true;
            // The stored top is in window coordinates, the same ones that NotesBarTop reads back
            // in Arrange.
            state_.settings.notesPanelHeight = top;
            Arrange();
            return true;
        }
        default:
            return false;
    }
}

bool NotesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_) {
        // The grid's events are only watched, never eaten.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) Arrange();
        return QWidget::eventFilter(watched, event);
    }
    if (watched == bar_) {
        if (BarMouse(event)) return true;
        return QWidget::eventFilter(watched, event);
    }
    if (watched != memo_) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The notes being written show the window background, else the button face.
        QPalette palette = memo_->palette();
        palette.setColor(
            QPalette::Base,
            event->type() == QEvent::FocusIn
                ? ColourOfWindows(static_cast<std::uint32_t>(state_.settings.backgroundColour))
                : palette.color(QPalette::Button));
        memo_->setPalette(palette);
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        if (leave_) leave_();
        return true;
    }
    const QString typed = key->text();
    // Only single ASCII characters are checked. A character that TypedNotesCharacter maps to
    // something else types a blank instead.
    if (typed.size() == 1 && typed.at(0).unicode() < 0x80) {
        const char c = static_cast<char>(typed.at(0).unicode());
        if (TypedNotesCharacter(c) != c) {
            memo_->insertPlainText(QStringLiteral(" "));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NotesPanel::StoreTyped() {
    // Text that ToBytes cannot turn into the theme's character set is not stored.
    if (const auto bytes = ToBytes(memo_->toPlainText(), state_.db.Theme().nativeCharset))
        StoreNotesText(state_.db, *bytes);
}

}  // namespace tamarel
