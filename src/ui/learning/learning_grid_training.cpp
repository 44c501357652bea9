// LearningGrid: starting and leaving training, the questions, the answers and the time limit.
#include <algorithm>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include "model/database/list_rows.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/shell/app_state.h"
#include "model/shell/user_dialogs.h"
#include "ui/learning/learning_grid.h"
#include "ui/learning/marked_text_label.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {
// Index into state_.texts for the caption of information messages.
constexpr int kInfoCaption = 405;
constexpr int kLongestTimeLimit = 99;  // seconds
constexpr int kClickGuardMs = 200;     // a click this soon after the start is not an answer
// The word label: tall in training, shorter when the transcription line stands under it.
constexpr int kTrainingWordHeight = 68;
constexpr int kTrainingWordHeightWithPhone = 50;
constexpr int kBrowseWordHeight = 24;
const QColor kQuestionNavy(0, 0, 128);
}  // namespace

// Works as a toggle: while training it only leaves. If no card starts, the display is left when
// training did begin; otherwise the session is cleared and focus returns to the card list.
void LearningGrid::RunTraining(bool practice, bool errorsFirst) {
    if (training_) {
        LeaveTraining();
        return;
    }
    session_.SetPractice(practice);
    session_.SetErrorsFirst(errorsFirst);
    setFocus();
    if (!TrainNextCard()) {
        if (training_)
            LeaveTraining();
        else {
            session_.Reset();
            if (host.FocusCardList) host.FocusCardList();
        }
    }
}

// Picks cards until one starts. Returns false when the pick is not a card or when the run has
// stopped after a word-order card, and otherwise StartTraining's result.
bool LearningGrid::TrainNextCard() {
    for (;;) {
        const PickResult picked = session_.PickNextCard();
        if (picked != PickResult::Card) return false;
        if (host.SelectCard) host.SelectCard(state_.db.CurrentCardRow());
        // A word-order card belongs to its exercise; a run goes on with the next card.
        if (state_.db.CardKind() == 2) {
            if (session_.seams.RunWordOrder)
                session_.seams.RunWordOrder({state_.db.CurrentCardRow()});
            if (!session_.RunGoing()) return false;
            continue;
        }
        return StartTraining();
    }
}

bool LearningGrid::StartTraining() {
    const long card = state_.db.CurrentCardLine();
    std::vector<CardRow> rows = ReadCardRows(state_.db, card);
    clickGuard_ = 1;
    // A card without rows can't be asked: in a run this start fails, otherwise the card opens for
    // editing and the result is whether the host started it.
    if (rows.empty()) {
        session_.StartCard(0);
        if (session_.RunGoing()) return false;
        return host.StartEditing && host.StartEditing();
    }
    // Remembered so RecordCard records this card and not whatever the list moves to.
    trainedCard_ = card;
    // The display switches only for a run's first card; later cards reuse it.
    if (!training_) EnterTrainingDisplay();
    session_.LoadRows(std::move(rows), state_.settings.columnSwap);
    FillCells();
    AskNextQuestion();
    SelectRow(0);
    // Tick 1 arms the time limit and 0 keeps TimeTick idle, so only runs and kind 3 cards are
    // timed.
    timeTick_ = session_.RunGoing() || state_.db.CardKind() == 3 ? 1 : 0;
    ShowTitleSuffix();
    if (host.PlaySound) host.PlaySound('1');
    QTimer::singleShot(kClickGuardMs, this, [this] { clickGuard_ = 2; });
    return true;
}

void LearningGrid::EnterTrainingDisplay() {
    training_ = true;
    browseWordFont_ = topWord_->font();
    if (host.ShowTrainingLayout) host.ShowTrainingLayout(true);
    setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
    viewport()->setCursor(Qt::PointingHandCursor);
    buttonX_->show();
}

void LearningGrid::LeaveTraining() {
    if (editing_) {
        keep_ = true;
        LeaveEditing();
        return;
    }
    if (!training_) return;
    proc_->hide();
    phone_->hide();
    buttonX_->hide();
    // Recorded while trainedCard_ is still set, before the session is reset below.
    RecordCard();
    training_ = false;
    setStyleSheet(QString());
    topWord_->setFont(browseWordFont_);
    topWord_->SetColour(kQuestionNavy);
    topWord_->setMinimumHeight(kBrowseWordHeight);
    topWord_->setMaximumHeight(QWIDGETSIZE_MAX);
    if (host.ShowTrainingLayout) host.ShowTrainingLayout(false);
    if (host.TrainingLeft) host.TrainingLeft();
    // The run summary opens over the browse display, not over the last question.
    ShowCard();
    ShowDirection();
    if (session_.RunGoing()) session_.ShowRunSummary();
    session_.Reset();
    trainedCard_ = -1;
    if (host.SetTitleSuffix) host.SetTitleSuffix(QString());
    if (host.ReloadLanguage) host.ReloadLanguage();
    if (host.ShowCurrentCard) host.ShowCurrentCard();
    if (host.FocusCardList) host.FocusCardList();
    // Until the user moves in the card list, the label says which way the columns go.
    ShowDirection();
}

void LearningGrid::RecordCard() {
    // The card list may have moved under a deleted card: record only the card in training.
    if (trainedCard_ < 0 || state_.db.CurrentCardLine() != trainedCard_) return;
    session_.RecordCardResult();
    // A retired card's lines are gone and the card after it now stands at its line: that card
    // was not trained and must not be recorded when training is left.
    if (session_.CardRetired()) trainedCard_ = -1;
}

// Returns true only when the card has no question left and RunOrder is nonzero, telling callers to
// record it and move on. Finishing otherwise hands focus to the list and returns false, as does
// asking a question.
bool LearningGrid::AskNextQuestion() {
    const long card = state_.db.CurrentCardLine();
    const std::string headword(state_.db.TagValue(card, tags::kHeadword));
    const TrainingSession::Question question = session_.AskNextQuestion(ShownHeadword(headword));
    if (question.finished) {
        if (state_.db.RunOrder() != 0) return true;
        if (host.FocusCardList) host.FocusCardList();
        return false;
    }
    MarkedTextSettings settings = topWord_->Settings();
    settings.charset = CellCharset(question.caption);
    topWord_->SetSettings(settings);
    topWord_->SetText(question.caption);
    QFont font = topWord_->font();
    // Shorter captions get larger type, up to 19 points. 10 bytes give 265/11+9 = 33, so 19; 40
    // bytes give 6+9 = 15; 100 bytes give 11, and one less in a window under 368 pixels wide.
    int size = std::min(19, 265 / (static_cast<int>(question.caption.size()) + 1) + 9);
    if (size >= 10 && window()->width() < 368) --size;
    if (state_.settings.messageFontSizeLimit >= 10)
        size = std::min(size, state_.settings.messageFontSizeLimit);
    font.setPointSize(size);
    topWord_->setFont(font);
    topWord_->SetColour(kQuestionNavy);
    // Transcriptions are written in the phonetic font's own byte positions.
    QFont phonetic = phone_->font();
    phonetic.setFamily(QStringLiteral("PhoneticTM"));
    phone_->setFont(phonetic);
    phone_->setVisible(!question.phone.empty());
    topWord_->setFixedHeight(question.phone.empty() ? kTrainingWordHeight
                                                    : kTrainingWordHeightWithPhone);
    phone_->setText(FromBytes(question.phone, 0));
    viewport()->update();
    if (host.ShowInPrompter) host.ShowInPrompter(false);
    return false;
}

void LearningGrid::SelectRow(int row) {
    if (rowCount() == 0) return;
    // Out-of-range rows are clamped: with 5 rows, -3 selects 0 and 9 selects 4; the current cell
    // is always in column 0.
    setCurrentCell(std::clamp(row, 0, rowCount() - 1), 0);
}

void LearningGrid::PageStep(int direction) {
    // A 300-pixel viewport with 25-pixel rows steps 12 rows; both max calls keep the step at least
    // 1 and avoid dividing by zero.
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)));
    SelectRow(currentRow() + direction * page);
    ShowTitleSuffix();
}

void LearningGrid::ShowMessage(std::string_view caption, const std::string& text) {
    // messageOpen_ stays true for the length of the call, and TimeTick does nothing while it is
    // set.
    messageOpen_ = true;
    dialogs_.ShowMessageText(caption, text);
    messageOpen_ = false;
}

void LearningGrid::ShowRightAnswer(const std::string& text, bool wrong) {
    // Right answers show only with automatic comments on; nothing shows while the prompter is up.
    if (!wrong && !state_.settings.automaticComments) return;
    if (host.PrompterShowing && host.PrompterShowing()) return;
    messageOpen_ = true;
    dialogs_.ShowAnswerMessage(wrong ? kErrorCaption : state_.texts.Text(kInfoCaption), text,
                               wrong);
    messageOpen_ = false;
}

void LearningGrid::CheckAnswer(bool forced) {
    // forced is true when TimeTick's limit ran out; the current row is checked, or row 0 when none
    // is current.
    if (!training_ || session_.RowCount() == 0) return;
    proc_->hide();
    const TrainingSession::Check check =
        session_.CheckAnswer(std::max(0, currentRow()), forced, state_.settings.automaticComments);
    PaintStates();
    const bool run = session_.RunGoing();
    switch (check.kind) {
        // A hint leaves the question open: it shows as a tooltip at the pointer and skips
        // AfterCheck.
        case TrainingSession::Check::Hint:
            setToolTip(FromBytes(check.hint, CellCharset(check.hint)));
            QToolTip::showText(QCursor::pos(), toolTip(), this);
            if (host.PlaySound) host.PlaySound('3');
            return;
        case TrainingSession::Check::OnlyRow:
            RecordCard();
            if (!check.comment.empty()) ShowMessage(state_.texts.Text(kInfoCaption), check.comment);
            break;
        case TrainingSession::Check::Wrong:
            if (host.ShowInPrompter) host.ShowInPrompter(true);
            ShowRightAnswer(check.rightText, true);
            // In a run, a wrong answer records the card and AfterCheck moves on. Outside a run,
            // the next question is asked; when none is left, the card is recorded and the next
            // card starts, or training ends.
            if (run)
                RecordCard();
            else if (AskNextQuestion()) {
                RecordCard();
                if (!TrainNextCard()) LeaveTraining();
                return;
            }
            break;
        case TrainingSession::Check::Right:
            if (host.ShowInPrompter) host.ShowInPrompter(true);
            if (run) {
                ShowRightAnswer(check.rightText, false);
                RecordCard();
            } else {
                if (!check.comment.empty())
                    ShowMessage(state_.texts.Text(kInfoCaption), check.comment);
                if (AskNextQuestion()) {
                    RecordCard();
                    if (!TrainNextCard()) LeaveTraining();
                    return;
                }
            }
            break;
    }
    AfterCheck();
}

void LearningGrid::AfterCheck() {
    if (!training_) return;
    const int kind = state_.db.CardKind();
    if (state_.db.RunOrder() != 0 && kind == 0) {
        // One answer per card: the run goes on at once; at its end training is left.
        if (!TrainNextCard()) LeaveTraining();
    } else if (kind == 2 || kind == 3) {
        if (host.FocusCardList) host.FocusCardList();
    }
}

void LearningGrid::TimeTick() {
    // Counts only while training with a limit armed, no message or modal dialog open, at least two
    // rows, and the grid focused or the application inactive.
    const bool dialogsOpen = QApplication::activeModalWidget() != nullptr;
    const bool watched = hasFocus() || QApplication::applicationState() != Qt::ApplicationActive;
    if (!training_ || timeTick_ == 0 || messageOpen_ || dialogsOpen || session_.RowCount() < 2 ||
        !watched)
        return;
    // The theme interval capped at 99; zero or less turns the limit off.
    const int limit = std::min(kLongestTimeLimit, state_.db.Theme().interval);
    if (limit <= 0) return;
    timeTick_ = std::min(100, timeTick_ + 1);
    // The bar grows by the label width over the limit each tick. With limit 10 and a 300-pixel
    // label, tick 11 gives 300 pixels and tick 12 gives 330, which forces the check.
    const int width = (timeTick_ - 1) * topWord_->width() / limit;
    QWidget* place = proc_->parentWidget();
    // A one-pixel line from the label's left edge, just above the grid, in the coordinates of the
    // bar's parent.
    proc_->setGeometry(topWord_->mapTo(place, QPoint(0, 0)).x(), mapTo(place, QPoint(0, 0)).y() - 1,
                       width, 1);
    proc_->show();
    proc_->raise();
    if (width > topWord_->width()) {
        // Zeroed first so ticks during CheckAnswer's messages return at once; rearmed only if
        // training goes on.
        timeTick_ = 0;
        CheckAnswer(true);
        if (training_) timeTick_ = 1;
    }
}

}  // namespace tamarel
