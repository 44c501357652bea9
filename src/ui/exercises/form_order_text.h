// FormOrderText: the text translation exercise window. It shows the steps of a
// TextExerciseSession (model/exercises/text_exercise_session.h): the source text above, the
// reference with its differing words marked in the middle (comparison steps), and the answer
// below, typed in the answer steps and marked in the comparison steps. It opens and saves
// exercise files and grades the work with the estimate dialog (FormTextS).
//
// It is started from the main window with an exercise file (OpenFile, then exec) or from the
// book reader with the fragments selected there (StartWithFragments, then exec).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QDialog>

#include "model/exercises/text_exercise_session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTextEdit;
class QToolButton;

namespace tamarel {

struct AppState;
class TFormTextS;
class UserDialogs;

class TFormOrderText : public QDialog {
    Q_OBJECT
  public:
    TFormOrderText(AppState& state, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Asks for an exercise file (after asking to save a changed answer) and opens it; false
    // when nothing was opened. Refused and partly readable files are reported.
    bool OpenFile();
    // The selections of the book reader's two texts; false (after a message) when the foreign
    // one is empty. Texts longer than the exercise takes are cut, with a message.
    bool StartWithFragments(const std::string& left, const std::string& right);

    // Saves the exercise: to its file, or (`askName`, or no file yet) to a file the user
    // chooses. True when it was written.
    bool Save(bool askName);
    // The estimate dialog: kEstimateCancelled, kEstimateSave or kEstimateCloseUnsaved.
    int ShowEstimate(bool closing);

    TextExerciseSession& Session() { return session_; }
    const std::filesystem::path& FileName() const { return fileName_; }

    // The file dialogs and the estimate dialog's exec; tests put their own answers here.
    std::function<std::filesystem::path()> ChooseOpenFile;
    std::function<std::filesystem::path(const std::filesystem::path& initial)> ChooseSaveFile;
    std::function<int(TFormTextS&)> ExecEstimate;
    // The dictionary look-up of a word (bytes of its pane's character set); `tbDict` and Ctrl+D
    // look up the focused pane's selection through it, and are disabled while it is empty.
    std::function<void(const std::string& word)> LookUpWord;

    QToolButton* tbOpen = nullptr;
    QToolButton* tbSave = nullptr;
    QToolButton* ToolButtonEstim = nullptr;
    QToolButton* tbDict = nullptr;
    QToolButton* ButtonHint = nullptr;
    QToolButton* ButtonHint2 = nullptr;
    QToolButton* tbPrev = nullptr;
    QToolButton* tbNext = nullptr;
    QLabel* Label1 = nullptr;
    QTextEdit* Memo1 = nullptr;   // the source text
    QTextEdit* Memo2 = nullptr;   // the marked reference (comparison steps)
    QTextEdit* Memo3 = nullptr;   // the answer being written (answer steps)
    QTextEdit* Memo32 = nullptr;  // the marked answer (comparison steps)
    QComboBox* ComboBoxMode = nullptr;
    QCheckBox* CB_OwnText = nullptr;
    QPushButton* btnOK = nullptr;

  public slots:
    // Esc, btnOK and the close box: asks about unsaved work first.
    void reject() override;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LookUpSelection();
    void BlankClipboard();
    void BuildControls();
    void ShowStep();
    void FillAnswer(const std::string& text);
    void AnswerEdited();
    void FollowCaret(QTextEdit* from);
    void Next();
    void Previous();
    void ModeChosen(int index);
    void HintClick();
    void CheckClick();
    void ShowCaption();
    bool ReadyToLeave();
    std::string Text(int key) const;
    std::filesystem::path SavedFolder() const;

    AppState& state_;
    UserDialogs& dialogs_;
    TextExerciseSession session_;
    std::filesystem::path fileName_;
    QSplitter* splitter_ = nullptr;
    QWidget* answerPane_ = nullptr;
    bool filling_ = false;  // the program fills a pane: no edit, no caret following
    bool closed_ = false;
};

}  // namespace tamarel
