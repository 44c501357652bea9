// The theme notes under the learning grid: PanelNotes, a caption bar above MemoNotes.
//
// The notes are the current theme's, stored in its "R:" line after "#", "|" for a line break.
// Every key typed into them stores them at once (model: StoreNotesText), so there is nothing
// to save when the panel closes. "#" and "|" cannot be typed: they would end or break the notes.
#pragma once

#include <functional>

#include <QWidget>

class QTextEdit;

namespace tamarel {

struct AppState;

class NotesPanel : public QWidget {
    Q_OBJECT
  public:
    // `leave` gives the focus away (to the card list) on Esc and when the panel is hidden.
    NotesPanel(AppState& state, std::function<void()> leave, QWidget* parent);

    QTextEdit* Memo() const { return memo_; }

    // Shows or hides the panel as the settings say; shown, it holds the current theme's notes.
    void ShowAsSet();
    // The current theme changed: its notes are shown.
    void ShowThemeNotes();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void StoreTyped();

    AppState& state_;
    std::function<void()> leave_;
    QTextEdit* memo_ = nullptr;
};

}  // namespace tamarel
