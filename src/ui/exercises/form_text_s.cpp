/*
 * Builds the estimate dialog from an EstimateView and reports the learner's choice as the
 * EstimateResult that ends exec(). The dialog shows the file name, a three-by-three grid of
 * headings, grades, pending counts and averages, then an editable notes memo and three buttons.
 * Notes arrive with "|" for line breaks; the constructor turns these into real line breaks for
 * editing, and Notes() turns them back. Save keeps the dialog open while FirstUnencodable finds a
 * character in the memo, so Notes() read after a kEstimateSave result comes from text that passed
 * that check.
 */
#include "ui/exercises/form_text_s.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "model/exercises/text_exercise_file.h"
#include "model/language/language_texts.h"
#include "ui/shell/text_edge.h"

namespace tamarel {
namespace {

// Keys passed to LanguageTexts::Text for the window caption, the grid headings and the button
// texts.
constexpr int kCaptionText = 869;
constexpr int kEstimateHeading = 868;
constexpr int kWaitingHeading = 871;
constexpr int kAverageHeading = 870;
constexpr int kSaveText = 403;
constexpr int kCloseUnsavedText = 872;
constexpr int kCancelText = 200;
constexpr int kNotesCaptionText = 56;
// With colouring on, a grade at or above this is painted navy and a lower one red.
constexpr float kGoodGrade = 3.0f;
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

// Every '&' is removed, so ampersands in the stored texts neither show on labels nor turn into
// shortcut markers on the buttons.
QString Caption(const LanguageTexts& texts, int key) {
    return FromBytes(texts.Text(key)).remove(QLatin1Char('&'));
}

// Builds a bold Verdana label from EstimateText(value). The colour is applied only when `coloured`
// and the value exceeds kLeastStoredEstimate; otherwise the default palette stays. For example,
// 3.0 is shown navy and 2.5 red, provided each lies above that least value.
QLabel* Grade(float value, bool coloured, QWidget* parent) {
    auto* label = new QLabel(QString::fromStdString(EstimateText(value)), parent);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    label->setFont(font);
    if (coloured && value > kLeastStoredEstimate) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, value >= kGoodGrade ? kNavy : kRed);
        label->setPalette(palette);
    }
    return label;
}

}  // namespace

TFormTextS::TFormTextS(const LanguageTexts& texts, const EstimateView& view, bool closing,
                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormTextS"));
    setWindowTitle(Caption(texts, kCaptionText));

    LabelEstim = new QLabel(
        view.fileName.empty() ? QStringLiteral("No name") : FromBytes(view.fileName), this);
    LabelEstim->setObjectName(QStringLiteral("LabelEstim"));
    LabelEstim1 = new QLabel(Caption(texts, kEstimateHeading), this);
    LabelTrans1 = new QLabel(Caption(texts, kWaitingHeading), this);
    LabelEstim2 = new QLabel(Caption(texts, kAverageHeading), this);
    // The grades are coloured only when the answer was changed; otherwise both keep the default
    // text colour.
    LabelEstim11 = Grade(view.estimate1, view.answerChanged, this);
    LabelEstim12 = Grade(view.estimate2, view.answerChanged, this);
    LabelTrans21 = new QLabel(QString::number(view.pending.count1), this);
    LabelTrans22 = new QLabel(QString::number(view.pending.count2), this);
    // Each average is AverageOf the pending sum and count of its own direction; column 1 takes the
    // first direction and column 2 the second.
    LabelEstim21 = new QLabel(
        QString::fromStdString(EstimateText(AverageOf(view.pending.sum1, view.pending.count1))),
        this);
    LabelEstim22 = new QLabel(
        QString::fromStdString(EstimateText(AverageOf(view.pending.sum2, view.pending.count2))),
        this);
    LabelNotes = new QLabel(Caption(texts, kNotesCaptionText) + QLatin1Char(':'), this);
    Memo1 = new QTextEdit(this);
    Memo1->setAcceptRichText(false);
    // The notes are copied and each "|" is turned into a line break, so "a|b" shows as two lines;
    // Notes() reverses this.
    std::string notes = view.notes;
    for (char& c : notes)
        if (c == '|') c = '\n';
    Memo1->setPlainText(FromBytes(notes));
    // The memo's base colour comes from the view's Windows colour number via ColourOfWindows.
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base,
                     ColourOfWindows(static_cast<std::uint32_t>(view.backgroundColour)));
    Memo1->setPalette(palette);

    btnOK = new QPushButton(Caption(texts, kSaveText), this);
    btnNo = new QPushButton(Caption(texts, kCloseUnsavedText), this);
    btnCancel = new QPushButton(Caption(texts, kCancelText), this);
    // Close-without-saving is visible only when the dialog is opened while closing, so
    // kEstimateCloseUnsaved can be returned only then.
    btnNo->setVisible(closing);
    btnOK->setDefault(true);

    // Each entry holds a reference to the label member itself, so the loop below names the very
    // widgets created above.
    const struct {
        QLabel*& label;
        const char* name;
    } names[] = {{LabelEstim1, "LabelEstim1"},   {LabelTrans1, "LabelTrans1"},
                 {LabelEstim2, "LabelEstim2"},   {LabelEstim11, "LabelEstim11"},
                 {LabelEstim12, "LabelEstim12"}, {LabelTrans21, "LabelTrans21"},
                 {LabelTrans22, "LabelTrans22"}, {LabelEstim21, "LabelEstim21"},
                 {LabelEstim22, "LabelEstim22"}, {LabelNotes, "LabelNotes"}};
    for (const auto& n : names) n.label->setObjectName(QString::fromLatin1(n.name));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnNo->setObjectName(QStringLiteral("btnNo"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    // Columns: the heading, the forward direction, the backward one.
    auto* grid = new QGridLayout;
    // Row 0 holds the grades, row 1 the pending counts and row 2 the averages.
    grid->addWidget(LabelEstim1, 0, 0);
    grid->addWidget(LabelEstim11, 0, 1);
    grid->addWidget(LabelEstim12, 0, 2);
    grid->addWidget(LabelTrans1, 1, 0);
    grid->addWidget(LabelTrans21, 1, 1);
    grid->addWidget(LabelTrans22, 1, 2);
    grid->addWidget(LabelEstim2, 2, 0);
    grid->addWidget(LabelEstim21, 2, 1);
    grid->addWidget(LabelEstim22, 2, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnNo);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelEstim);
    layout->addLayout(grid);
    layout->addWidget(LabelNotes);
    // With stretch factor 1, the memo takes all extra height when the dialog grows.
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(420, 320);

    // When a character cannot be encoded, the dialog stays open. That character is selected, the
    // memo gets the focus and a beep sounds, so the learner can see what to change.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Notes that the code page cannot hold are not taken: the character is shown instead.
        const qsizetype bad = FirstUnencodable(Memo1->toPlainText());
        if (bad >= 0) {
            QTextCursor cursor = Memo1->textCursor();
            cursor.setPosition(static_cast<int>(bad));
            // The anchor sits at `bad` and the position one character later, so exactly the
            // offending character is selected.
            cursor.setPosition(static_cast<int>(bad) + 1, QTextCursor::KeepAnchor);
            Memo1->setTextCursor(cursor);
            Memo1->setFocus();
            QApplication::beep();
            return;
        }
        // Only text that passed the check ends the dialog with kEstimateSave.
        done(kEstimateSave);
    });
    connect(btnNo, &QPushButton::clicked, this, [this] { done(kEstimateCloseUnsaved); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(kEstimateCancelled); });
}

// The memo is converted with ToBytes; if that conversion fails, the result is an empty string.
// Each line break then becomes "|" again, so two lines "a" and "b" give "a|b".
std::string TFormTextS::Notes() const {
    std::string notes = ToBytes(Memo1->toPlainText()).value_or(std::string());
    for (char& c : notes)
        if (c == '\n') c = '|';
    return notes;
}

}  // namespace tamarel
