// What the theme list and the card list share: an owner-drawn one-column view over rows of the
// database, its colours while active and inactive, its mouse and its keys.
//
// A key goes through the one key table (list_keys.h); the list does what the table says.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <QColor>
#include <QTableView>

#include "ui/database/list_keys.h"
#include "ui/shell/text_edge.h"

class QAction;

namespace tamarel {

struct AppState;
class TextListModel;

// What one row looks like; the list decides it, the delegate draws it.
struct ListRowLook {
    std::string text;  // stored bytes
    int charset = kNativeCharset;
    QColor background;
    QColor colour;  // of the text
    bool bold = false;
    bool marked = false;        // the text carries inline markup (a card text)
    bool externalFile = false;  // a fuchsia "@" stands before the text, which starts further right
    int top = 1;                // pixels from the row's top to the text
};

// The main window's commands by name (nullptr for an unknown name).
using CommandLookup = std::function<QAction*(const std::string& name)>;

inline const QColor kNavy(0, 0, 128);
inline const QColor kFuchsia(255, 0, 255);
inline const QColor kErrorRed(255, 0, 0);
inline const QColor kBookmarkBlue(0, 0, 255);
inline const QColor kSeparatorGrey(227, 227, 227);  // the 3D light colour of a separator row

class ListGrid : public QTableView {
    Q_OBJECT
  public:
    ListGrid(AppState& state, ListKind kind, CommandLookup commands, const char* name,
             QWidget* parent);

    ListKind Kind() const { return kind_; }
    virtual ListRowLook LookOf(int row) const = 0;

    // The active list is painted white, the other one in the button face colour.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    QColor ListColour() const;
    QColor SelectionColour() const;

    // The current row, or -1.
    int CurrentRow() const;
    // Makes `row` current and the only selected row; a row that cannot be selected is passed
    // over as moving onto it would.
    void SelectRow(int row);
    // First and last row of the selection (a single current row when nothing else is
    // selected); {-1, -1} when the list has no current row.
    std::pair<int, int> SelectedRows() const;
    // Every row, the last one current (the theme list: the last one that can be selected).
    void SelectAllRows();
    // Rows first..last become the selection; the current row stays.
    void SelectBlock(int first, int last);
    // True for a row that is current or inside the selection.
    bool IsRowHighlighted(int row) const;
    int RowCount() const;

    // The list follows where the window's focus went: it is entered when the focus comes to
    // it from elsewhere and left when the focus goes to another control of the window.
    void FocusMovedTo(const QWidget* focused);

  signals:
    // A key for the editing commands (insert, edit, delete, print, search ...).
    void EditingKeyPressed(tamarel::ListKind list, int key, Qt::KeyboardModifiers modifiers);
    // Alt+Up/Down moves the selected rows by `step`; with Ctrl a text moves between cards.
    void MoveRequested(tamarel::ListKind list, int step, bool textBetweenCards);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

    virtual bool RowSelectable(int row) const;
    // What a jump compares: the row's text as it begins (empty: never a jump target).
    virtual std::string_view JumpTextOf(int row) const = 0;
    virtual void Entered() {}
    virtual void Left() {}
    virtual void Escape() = 0;
    virtual void EnterKey(bool shift) = 0;
    virtual void DoubleClicked(int row) = 0;
    // Nothing at all can be done in the list (the card list without themes).
    virtual bool Closed() const { return false; }

    // The nearest row at or after `row` in direction `step` (+1 or -1) that can be selected;
    // -1 when there is none.
    int SelectableFrom(int row, int step) const;
    void RunCommand(const char* name) const;
    void SetCommandEnabled(const char* name, bool enabled) const;

    AppState& state_;
    TextListModel* model_ = nullptr;

  private:
    void HandleKey(QKeyEvent* event, ListKeyAction action);
    // Passes a key to the view's own handling under another name.
    void ViewKey(QKeyEvent* event, int key, Qt::KeyboardModifiers modifiers);
    void Jump(const QString& typed);

    ListKind kind_;
    CommandLookup commands_;
    bool active_ = false;
    bool focused_ = false;
};

}  // namespace tamarel
