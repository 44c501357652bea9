// FormSpel: gap filling. The question (the card's headword) on top, the template sentence with
// its gaps marked under it, and one answer line per gap (up to four). The cards come from the
// run list the training session prepared; every judged card is written at once, so the window
// can be left at any moment (Esc, Cancel, the close box) keeping exactly the answers given.
#pragma once

#include <array>

#include <QDialog>

#include "model/exercises/spelling_run.h"
#include "ui/exercises/spelling_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace tamarel {

struct AppState;
class TrainingSession;
class UserDialogs;

class TFormSpel : public QDialog {
    Q_OBJECT
  public:
    // `session` holds a prepared run (TrainingSession::PrepareExerciseRun).
    TFormSpel(AppState& state, UserDialogs& dialogs, TrainingSession& session,
              QWidget* parent = nullptr);
    ~TFormSpel() override;

    SpeakText Speak;  // bbSound and F8 are offered only while it is set and speech is on
    const GapFilling& Run() const { return run_; }

    QTextEdit* Memo1 = nullptr;  // the question
    QTextEdit* Memo2 = nullptr;  // the template
    std::array<QLabel*, kMaxGaps> Labels{};
    std::array<QLineEdit*, kMaxGaps> Edits{};  // Edit1 .. Edit4
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* bbSound = nullptr;

  public slots:
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The next card, or the window closes at the end of the run list.
    void LoadCard();
    void ButtonOKClick();
    void ButtonNextClick();
    void bbSoundClick();
    void Finish();
    int AnswerCharset() const;

    AppState& state_;
    UserDialogs& dialogs_;
    GapFilling run_;
    bool loaded_ = false;
    bool cardShown_ = false;  // a card is asked: its answer has not been judged
    bool finished_ = false;
};

}  // namespace tamarel
