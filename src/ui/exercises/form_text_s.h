// FormTextS: the estimate dialog of the text translation exercise. It shows the exercise
// file's name, the two grades, the grades waiting to be counted and the averages, and holds the
// exercise's notes.
#pragma once

#include <string>

#include <QDialog>

#include "model/exercises/text_estimate.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace tamarel {

class LanguageTexts;

// What the dialog shows, taken from the exercise after its grades were made.
struct EstimateView {
    std::string fileName;  // cp1251; "" shows "No name"
    float estimate1 = 0;
    float estimate2 = 0;
    bool answerChanged = false;  // the grades are coloured after a change of the answer
    ComparisonStatistics pending;
    std::string notes;         // "|" for line breaks
    int backgroundColour = 0;  // Windows colour number of the notes' background
};

// The results of exec().
enum EstimateResult : int { kEstimateCancelled = 0, kEstimateSave = 1, kEstimateCloseUnsaved = 2 };

class TFormTextS : public QDialog {
    Q_OBJECT
  public:
    // `closing`: the exercise window is being closed with unsaved changes, so the dialog also
    // offers to close without saving.
    TFormTextS(const LanguageTexts& texts, const EstimateView& view, bool closing,
               QWidget* parent = nullptr);

    // The notes as typed, line breaks as "|"; nothing when a character cannot be stored.
    std::string Notes() const;

    QLabel* LabelEstim = nullptr;
    QLabel* LabelEstim1 = nullptr;
    QLabel* LabelTrans1 = nullptr;
    QLabel* LabelEstim2 = nullptr;
    QLabel* LabelEstim11 = nullptr;  // estimate 1
    QLabel* LabelEstim12 = nullptr;  // estimate 2
    QLabel* LabelTrans21 = nullptr;  // pending count 1
    QLabel* LabelTrans22 = nullptr;
    QLabel* LabelEstim21 = nullptr;  // average 1
    QLabel* LabelEstim22 = nullptr;
    QLabel* LabelNotes = nullptr;
    QTextEdit* Memo1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnNo = nullptr;
    QPushButton* btnCancel = nullptr;
};

}  // namespace tamarel
