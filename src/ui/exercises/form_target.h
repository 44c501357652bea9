// FormTarget: the multiple-choice test. One window with two faces: the set-up, where the
// learner ticks which rows to ask (all rows, or rows of chosen marks), and the asking, where a
// question stands at the top and five answers below it, one of them right.
//
// The window shows and drives a TestSession (model/exercises/test_session.h); it owns neither
// the question list nor the statistics file, which its runner (test_run.h) reads and writes.
#pragma once

#include <array>
#include <functional>
#include <string>

#include <QDialog>

#include "model/exercises/test_session.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace tamarel {

struct AppState;
class MarkedTextLabel;
class UserDialogs;

namespace platform {
class ReportLauncher;
}

class TFormTarget : public QDialog {
    Q_OBJECT
  public:
    enum class Mode { SetUp, SetUpAgain, Asking };

    TFormTarget(AppState& state, UserDialogs& dialogs, QWidget* parent = nullptr);

    // The window's caption: `base` (cp1251; language text 730 for the card test, empty for the
    // dictionary test), followed by " : " and `themeName` while CheckBoxTheme is checked.
    void SetCaptionParts(std::string base, std::string themeName);
    // The caption as shown, cp1251.
    std::string CaptionBytes() const;

    // The first face: the options in the check boxes; CheckBoxTheme usable when `themeEnabled`.
    // After exec(), SetUpConfirmed() tells whether ButtonResults closed it.
    void ShowSetUp(const TestOptions& options, bool themeEnabled);
    bool SetUpConfirmed() const { return confirmed_; }
    TestOptions CheckedOptions() const;
    bool StartAfreshChecked() const;

    // The second face over `session`, which lives while the window shows. Resets the counts
    // when "start afresh" was checked, then chooses the first question; when there is none the
    // window is in the set-up again. The stored window place applies once asking starts.
    // `dictionary`: there is no set-up to come back to, so no question closes the window.
    void StartAsking(TestSession& session, bool dictionary = false);
    Mode CurrentMode() const { return mode_; }
    // The session asked, while asking; null before.
    const TestSession* Session() const { return session_; }
    bool AnswersGiven() const { return answersGiven_; }
    // The learner chose answer row 0..4 (the labels' click and Space on the check boxes).
    void AnswerRow(int row);

    // Plays a sound by its code ('2' right, '3' wrong); nothing when empty.
    std::function<void(char code)> PlaySound;
    // The pause that shows the verdict before the next question; tests set 0.
    int answerPauseMs = 1000;
    // Where reports go; the desktop's when not set.
    platform::ReportLauncher* launcher = nullptr;

    // Controls, named as the program names them.
    QWidget* Panel1 = nullptr;
    MarkedTextLabel* StringGrid1 = nullptr;  // the question
    QWidget* Panel2 = nullptr;
    std::array<QLabel*, kTestAnswerRows> AnswerLabels{};     // Button1..Button5
    std::array<QCheckBox*, kTestAnswerRows> AnswerChecks{};  // CheckBox1..CheckBox5
    QPushButton* ButtonPrevious = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* ButtonProtocol = nullptr;
    QPushButton* ButtonResults = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QCheckBox* CheckBoxTheme = nullptr;
    QLabel* Label1 = nullptr;  // the theme option's label; the verdict while asking
    QCheckBox* CheckBoxStart = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Bevel1 = nullptr;  // frames one answer row

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void ArrangeRows();
    void ShowCaption();
    void ShowSetUpFace();
    void ShowAskingFace();
    void OptionToggled();
    void ButtonResultsClick();
    void ButtonNextClick();
    void ButtonPreviousClick();
    void ButtonProtocolClick();
    // After the verdict's pause: the next protocol entry or the next question.
    void AfterAnswer();
    void ChooseNextQuestion();
    void ShowQuestion();
    void ShowProtocolEntry();
    void ShowVerdict(bool right);
    void FrameRow(int row, int colour);
    void HideFrame();
    void ApplyStoredPlace();
    // Writes the data file and hands it to the report engine; false when the file could not be
    // created.
    void PrintTestReport(const std::string& data, const char* templateName);
    std::string Text(int key) const;

    AppState& state_;
    UserDialogs& dialogs_;
    TestSession* session_ = nullptr;
    Mode mode_ = Mode::SetUp;
    std::string captionBase_;
    std::string themeName_;
    bool confirmed_ = false;
    bool answersGiven_ = false;
    bool pausing_ = false;
    bool dictionary_ = false;
    bool placeApplied_ = false;
};

}  // namespace tamarel
