// LearningGrid: keys and mouse.
#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>

#include "model/database/jump_to_initial.h"
#include "model/shell/app_state.h"
#include "ui/learning/learning_grid.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {
// The numero sign of the Cyrillic code page jumps as "#".
constexpr unsigned char kNumeroSign = 0xB9;
}  // namespace

// Accepting a ShortcutOverride makes Qt deliver the key to keyPressEvent instead of firing a
// window shortcut bound to it.
bool LearningGrid::event(QEvent* event) {
    // While editing, the grid's own keys come before the window's commands.
    if (event->type() == QEvent::ShortcutOverride && editing_) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        switch (key->key()) {
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_F3:
            case Qt::Key_F4:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Insert:
            case Qt::Key_Delete:
            case Qt::Key_S:
            case Qt::Key_Z:
            case Qt::Key_F2:
                // With Alt or Ctrl held, each listed key is claimed; without them all but S are,
                // so a plain S breaks out and goes on to the training check and the default
                // handling.
                if (alt || ctrl || key->key() != Qt::Key_S) {
                    event->accept();
                    return true;
                }
                break;
            default:
                // Other plain printable keys are claimed too, so letters typed into the editor
                // never fire one-key window shortcuts.
                if (!alt && !ctrl && !key->text().isEmpty() && key->text().at(0).isPrint()) {
                    event->accept();
                    return true;
                }
        }
    }
    // While training, the keys of the answers belong to the grid, not to the window's commands
    // that share them (Enter leaves training as a command).
    if (event->type() == QEvent::ShortcutOverride && training_) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift is not counted, so shifted letters are still claimed.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
            case Qt::Key_Escape:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Home:
            case Qt::Key_End:
                if (plain) {
                    event->accept();
                    return true;
                }
                break;
            default:
                if (plain && !key->text().isEmpty() && key->text().at(0).isPrint()) {
                    event->accept();
                    return true;
                }
        }
    }
    return QTableWidget::event(event);
}

void LearningGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Commands go to the host by name; nothing happens when the host set no RunCommand.
    auto run = [this](const char* command) {
        if (host.RunCommand) host.RunCommand(command);
    };
    // Find and Ctrl+Z are checked before the mode, so they work while editing, training and
    // browsing alike.
    if (key == Qt::Key_F7 || (ctrl && key == Qt::Key_F)) {
        run("ActionFind");
        return;
    }
    if (ctrl && key == Qt::Key_Z) {
        TypeExtraLetters();
        return;
    }
    if (editing_) {
        EditingKeyPress(event);
        return;
    }
    if (!training_) {
        // The grid only shows the card; the keys belong to the card list.
        if (host.FocusCardList) host.FocusCardList();
        return;
    }
    // Every Ctrl combination ends here; one not listed is swallowed, not passed to QTableWidget.
    if (ctrl) {
        if (key == Qt::Key_S)
            run("ActionSave");
        else if (key == Qt::Key_T)
            run("ActionBook");
        else if (key == Qt::Key_F8)
            run("ActionPodkid");
        else if (key == Qt::Key_F3)
            state_.settings.automaticComments = !state_.settings.automaticComments;
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            CheckAnswer(false);
        return;
    }
    const int last = rowCount() - 1;
    switch (key) {
        case Qt::Key_F1:
            run("ActionHelp");
            return;
        case Qt::Key_F8:
            run("ActionSufler");
            return;
        case Qt::Key_F9:
            run("ActionDiag");
            return;
        // Up and Down wrap: with 5 rows, Down on row 4 selects row 0 and Up on row 0 selects row
        // 4.
        case Qt::Key_Up:
            if (currentRow() == 0)
                SelectRow(last);
            else
                SelectRow(currentRow() - 1);
            ShowTitleSuffix();
            return;
        case Qt::Key_Down:
            if (currentRow() >= last)
                SelectRow(0);
            else
                SelectRow(currentRow() + 1);
            ShowTitleSuffix();
            return;
        case Qt::Key_Escape:
            LeaveTraining();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            CheckAnswer(false);
            return;
        default:
            break;
    }
    // A typed character: the next row whose text begins on the same key, in either layout.
    const QString typed = event->text();
    // Only a printable character that ToBytes turns into exactly one byte jumps; any other typed
    // text is dropped here and not given to the table.
    if (typed.size() == 1 && typed.at(0).isPrint()) {
        std::optional<std::string> bytes = ToBytes(typed);
        if (bytes && bytes->size() == 1) {
            char c = (*bytes)[0];
            if (static_cast<unsigned char>(c) == kNumeroSign) c = '#';
            const auto& rows = session_.Rows();
            // Rows are compared by the text in the first member of each session row; a found row
            // is selected, otherwise the selection stays.
            auto jump =
                JumpToInitial(c, currentRow(), static_cast<int>(rows.size()), 0,
                              [&rows](int row) { return std::string_view(rows[row].first); });
            if (jump) SelectRow(*jump);
        }
        return;
    }
    // Keys without text keep the table's own handling.
    QTableWidget::keyPressEvent(event);
}

// Home and End act on release: Home selects row 0 in training and row 1 otherwise, End the last
// row.
void LearningGrid::keyReleaseEvent(QKeyEvent* event) {
    if (editing_)
        QTableWidget::keyReleaseEvent(event);
    else if (event->key() == Qt::Key_Home)
        SelectRow(training_ ? 0 : 1);
    else if (event->key() == Qt::Key_End)
        SelectRow(rowCount() - 1);
    else
        QTableWidget::keyReleaseEvent(event);
}

void LearningGrid::mousePressEvent(QMouseEvent* event) {
    if (editing_) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    if (!training_) {
        // Column 0's right edge may be dragged; the width stays when the grid changes size.
        columnDrag_ =
            event->button() == Qt::LeftButton && NearColumnEdge(event->position().toPoint().x());
        // A press that starts the drag is kept from the table so the selection does not move;
        // mouseMoveEvent follows the drag until release.
        if (!columnDrag_) QTableWidget::mousePressEvent(event);
        return;
    }
    // Only the left button counts in training; other presses are ignored.
    if (event->button() != Qt::LeftButton) return;
    const int row = rowAt(event->position().toPoint().y());
    if (row >= 0) SelectRow(row);
    // clickGuard_ is 1 from StartTraining until its timer sets 2 after 200 ms; a click in that
    // time only selects its row, but it sets the guard to 2, so the next click checks the answer.
    if (clickGuard_ > 1) CheckAnswer(false);
    clickGuard_ = 2;
}

void LearningGrid::mouseMoveEvent(QMouseEvent* event) {
    if (editing_) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (!training_) {
        if (columnDrag_) {
            // The pointer's x becomes the wanted width of column 0, applied by SetColumnWidths on
            // every move.
            widenedColumn_ = at.x();
            SetColumnWidths();
            return;
        }
        viewport()->setCursor(NearColumnEdge(at.x()) ? Qt::SplitHCursor : Qt::PointingHandCursor);
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    // In the edge zones (a third of a row high) the selection pages through a long card.
    const int zone = rowHeight(0) / 3;
    if (at.y() < zone) {
        PageStep(-1);
        return;
    }
    if (at.y() >= viewport()->height() - zone) {
        PageStep(1);
        return;
    }
    // Elsewhere, hovering alone selects the row under the pointer.
    const int row = rowAt(at.y());
    if (row >= 0 && row != currentRow()) SelectRow(row);
}

void LearningGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (editing_) {
        QTableWidget::mouseReleaseEvent(event);
        return;
    }
    if (training_) return;
    if (columnDrag_) {
        columnDrag_ = false;
        // The stored width becomes column 0's actual width rather than the last pointer x.
        widenedColumn_ = columnWidth(0);
    }
    QTableWidget::mouseReleaseEvent(event);
    // Outside training the grid only shows the card: a click hands the focus back to the list.
    if (event->button() == Qt::LeftButton && host.FocusCardList) host.FocusCardList();
}

}  // namespace tamarel
