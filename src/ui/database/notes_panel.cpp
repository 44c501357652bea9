#include "ui/database/notes_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

#include "model/database/editing.h"
#include "model/shell/app_state.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

NotesPanel::NotesPanel(AppState& state, std::function<void()> leave, QWidget* parent)
    : QWidget(parent), state_(state), leave_(std::move(leave)) {
    setObjectName(QStringLiteral("PanelNotes"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    memo_ = new QTextEdit(this);
    memo_->setObjectName(QStringLiteral("MemoNotes"));
    memo_->setFont(QFont(QStringLiteral("Arial"), 10));
    memo_->setAcceptRichText(false);
    memo_->installEventFilter(this);
    // Every change of the text is stored at once; the notes of another theme put in compare
    // equal and store nothing.
    connect(memo_, &QTextEdit::textChanged, this, &NotesPanel::StoreTyped);
    layout->addWidget(memo_);
    hide();
}

void NotesPanel::ShowAsSet() {
    const bool shown = state_.settings.notesPanelVisible;
    setVisible(shown);
    if (shown) {
        ShowThemeNotes();
        memo_->setFocus(Qt::OtherFocusReason);
    } else if (leave_) {
        leave_();
    }
}

void NotesPanel::ShowThemeNotes() {
    if (!isVisible()) return;
    const QString text =
        FromBytes(NotesShown(state_.db.Theme().notes), state_.db.Theme().nativeCharset);
    if (memo_->toPlainText() != text) memo_->setPlainText(text);
}

bool NotesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != memo_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        if (leave_) leave_();
        return true;
    }
    const QString typed = key->text();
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
    if (const auto bytes = ToBytes(memo_->toPlainText(), state_.db.Theme().nativeCharset))
        StoreNotesText(state_.db, *bytes);
}

}  // namespace tamarel
