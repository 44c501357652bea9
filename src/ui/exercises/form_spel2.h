// FormSpel2: the typed answer. Every usable row of each card in turn: the first side is shown,
// the learner types the second. The cards come from the run list the training session
// prepared; results are written as they are given, so the window can be left at any moment
// (Esc, Cancel, the close box) keeping exactly the answers given. An answer typed in the other
// keyboard layout is not counted: the learner is told, the layout switched, and types it again.
#pragma once

#include <QDialog>

#include "model/exercises/spelling_run.h"
#include "ui/exercises/spelling_window.h"

class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace tamarel {

struct AppState;
class TrainingSession;
class UserDialogs;

class TFormSpel2 : public QDialog {
    Q_OBJECT
  public:
    // `session` holds a prepared run (TrainingSession::PrepareExerciseRun); `caption` is the
    // spelling command's.
    TFormSpel2(AppState& state, UserDialogs& dialogs, TrainingSession& session,
               const QString& caption, QWidget* parent = nullptr);
    ~TFormSpel2() override;

    SpeakText Speak;  // bbSound and F8 are offered only while it is set and speech is on
    const TypedAnswers& Run() const { return run_; }

    QTextEdit* Memo1 = nullptr;       // the row's first side
    QPlainTextEdit* Memo2 = nullptr;  // the answer
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHint = nullptr;
    QPushButton* bbSound = nullptr;

  public slots:
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Shows the row asked now; false (and the window closes) at the end of the run list.
    void ShowRow(bool rowThere);
    void Answer(const QString& typed);
    void ButtonOKClick();
    void ButtonNextClick();
    void ButtonHintClick();
    void bbSoundClick();
    void Finish();
    int AnswerCharset() const;

    AppState& state_;
    UserDialogs& dialogs_;
    TypedAnswers run_;
    bool loaded_ = false;
    bool rowShown_ = false;  // a row is asked: its answer has not been judged
    bool finished_ = false;
};

}  // namespace tamarel
