// FormOrder: the word-order exercise. The question stands at the top, the shuffled words on
// the left; the learner moves them into the answer on the right (or types it) and confirms.
// The window drives a WordOrderExercise, which judges and records; it can be closed at any
// moment and keeps exactly the results already given.
#pragma once

#include <functional>
#include <string>

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTextEdit;
class QWidget;

namespace tamarel {

struct AppState;
class UserDialogs;
class WordOrderExercise;

class TFormOrder : public QDialog {
    Q_OBJECT
  public:
    // `caption` is the hint of the word-order tool button; `listHidden` hides the word list
    // from the start. The exercise must outlive the window.
    TFormOrder(AppState& state, WordOrderExercise& exercise, UserDialogs& dialogs,
               const QString& caption, bool listHidden, QWidget* parent = nullptr);

    // Speaks a text with the theme's speech command; without it there is no sound button.
    std::function<void(const std::string& text)> Speak;

    bool ListHidden() const { return listHidden_; }

    QTextEdit* MemoAsk = nullptr;
    QWidget* PanelLeft = nullptr;
    QListWidget* WordsOrderGrid = nullptr;
    QPushButton* ButtonRight = nullptr;
    QPushButton* ButtonLeft = nullptr;
    QPushButton* ButtonRightAll = nullptr;
    QPushButton* ButtonLeftAll = nullptr;
    QPushButton* ButtonHide = nullptr;
    QPushButton* ButtonHint = nullptr;
    QPushButton* bbSound = nullptr;
    QPlainTextEdit* MemoAnswer = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    void ButtonRightClick();
    void ButtonLeftClick();
    void ButtonRightAllClick();
    void ButtonLeftAllClick();
    void ButtonHideClick();
    void ButtonHintClick();
    void bbSoundClick();
    void ButtonOKClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls(const QString& caption);
    void PlaceFromSettings();
    // The next card, or the window closes when the run is over.
    void LoadCard();
    // The list and the answer as the exercise holds them.
    void ShowBoard();
    void ShowButtons();
    void AnswerEdited();
    // Keys shared by the list and the answer; true when the key was used.
    bool SharedKey(int key, Qt::KeyboardModifiers modifiers);
    bool ListKey(int key, Qt::KeyboardModifiers modifiers);
    QString Text(int key) const;

    AppState& state_;
    WordOrderExercise& exercise_;
    UserDialogs& dialogs_;
    bool listHidden_ = false;
    bool started_ = false;
    bool soundUsed_ = false;
    bool showingBoard_ = false;
};

}  // namespace tamarel
