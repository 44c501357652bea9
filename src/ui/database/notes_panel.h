// The theme notes over the lower part of the learning grid: the caption bar PanelNotes above
// MemoNotes.
//
// The notes are the current theme's, stored in its "R:" line after "#", "|" for a line break.
// Every key typed into them stores them at once (model: StoreNotesText), so there is nothing
// to save when the panel closes. "#" and "|" cannot be typed: they would end or break the notes.
//
// The bar is dragged up and down to give the notes more or less of the grid; its top is kept in
// the settings (0: the default place), in the main window's coordinates.
#pragma once

#include <functional>

#include <QWidget>

class QLabel;
class QTextEdit;

namespace tamarel {

struct AppState;

class NotesPanel : public QWidget {
    Q_OBJECT
  public:
    // `grid` is the learning grid the panel lies over (a sibling of the panel); `defaultTop`
    // gives the bar's top in the main window's coordinates while none is stored; `leave` gives
    // the focus away (to the card list) on Esc and when the panel is hidden.
    NotesPanel(AppState& state, QWidget* grid, std::function<int()> defaultTop,
               std::function<void()> leave, QWidget* parent);

    QLabel* Bar() const { return bar_; }
    QTextEdit* Memo() const { return memo_; }

    // Shows or hides the panel as the settings say; shown, it holds the current theme's notes.
    // With `focus` the notes get the focus when shown, the card list when hidden.
    void ShowAsSet(bool focus = true);
    // The current theme changed: its notes are shown.
    void ShowThemeNotes();
    // Puts the bar at its place over the grid and the notes under it, down to the grid's bottom.
    void Arrange();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void StoreTyped();
    bool BarMouse(QEvent* event);
    // What to add to a top in the parent's coordinates to get the main window's.
    int WindowOffset() const;

    AppState& state_;
    QWidget* grid_;
    std::function<int()> defaultTop_;
    std::function<void()> leave_;
    QLabel* bar_ = nullptr;
    QTextEdit* memo_ = nullptr;
    int pressY_ = -1;  // where in the bar the drag took hold; -1: no drag
};

}  // namespace tamarel
