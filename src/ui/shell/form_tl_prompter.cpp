// The main window's side of the prompter: the prompter command with its companion of the
// training, the speech hand-off, the tray icon's hint and the tray menu's own items, which
// drive the Podkid mode (form_tl_podkid.cpp).
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTextEdit>

#include "model/database/text_fields.h"
#include "model/learning/card_rows.h"
#include "model/prompter/podkid_settings.h"
#include "model/prompter/prompter.h"
#include "model/prompter/speech_command.h"
#include "model/shell/user_dialogs.h"
#include "ui/prompter/form_sufler.h"
#include "ui/prompter/podkid_driver.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"
#include "ui/shell/virtual_keys.h"

namespace tamarel {

namespace {
// Keys of the language texts read through Text().
constexpr int kPrompterCaption = 32;
constexpr int kListText = 143;
constexpr int kInfoCaption = 405;
constexpr int kVoiceQuestion = 613;
constexpr int kPauseCaption = 615, kResumeCaption = 616;
constexpr int kPausedHint = 617, kCannotRunHint = 618;
}  // namespace

void TFormTL::WirePrompter() {
    LearningGridHost& host = StringGrid1->host;
    // Shown, the companion follows the answers; voice only, it speaks each new question.
    host.ShowInPrompter = [this](bool afterAnswer) {
        if (FormSufler && FormSufler->Prompter().companion &&
            afterAnswer != FormSufler->Prompter().voiceOnly)
            ShowEntryInPrompter(true, false, false);
    };
    host.PrompterShowing = [this] { return FormSufler && FormSufler->isVisible(); };
    // Leaving training clears both flags, so later ShowInPrompter calls show nothing.
    host.TrainingLeft = [this] {
        if (!FormSufler) return;
        FormSufler->Prompter().companion = false;
        FormSufler->Prompter().voiceOnly = false;
    };
    // The tray menu's captions and states are brought up to date each time, just before it opens.
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TFormTL::RefreshTrayMenu);
}

TFormSufler& TFormTL::PrompterWindow() {
    // The prompter is created on first use and then reused; FormSufler owns it.
    if (FormSufler) return *FormSufler;
    FormSufler = std::make_unique<TFormSufler>(state_);
    PrompterHost& host = FormSufler->host;
    host.ClosePrompter = [this] { ClosePrompter(); };
    // Without the Podkid mode (which takes these over while it runs) the middle button and
    // the lines end the prompter.
    host.HideUntilNext = [this] { ClosePrompter(); };
    host.MainWindowToFront = [this] {
        // A main window hidden to the tray stays hidden; only a visible one is brought to the
        // front.
        if (!isVisible()) return;
        raise();
        activateWindow();
    };
    // The prompter gets the same menu the tray icon uses.
    FormSufler->SetSpareMenu(PopupMenu2);
    return *FormSufler;
}

void TFormTL::Speak(const std::string& text) {
    PrompterWindow().Speak(text);
}

std::function<void(const std::string& text)> TFormTL::ExerciseSpeech() {
    // An empty function tells the exercise that it has no speaker.
    if (!SpeechCommandEnabled(true, state_.db.Theme().speechCommand)) return {};
    return [this](const std::string& text) { Speak(text); };
}

void TFormTL::ShowPrompterCommandState() {
    QAction* command = Command("ActionSufler");
    if (!command) return;
    const long card = state_.db.CardLineOf(DBGrid2->CurrentCardRow());
    // A negative card line means there is no current card, and -1 is passed as its row count.
    const int rows = card < 0 ? -1 : static_cast<int>(ReadCardRows(state_.db, card).size());
    command->setEnabled(
        !StringGrid1->Editing() &&
        SpeechCommandEnabled(state_.settings.speechOn, state_.db.Theme().speechCommand, rows));
}

void TFormTL::ActionSuflerExecute() {
    StartCompanion(StringGrid1->hasFocus());
}

void TFormTL::StartCompanion(bool fromGrid) {
    // The charset of the theme's words, used to turn the marked text into bytes.
    const int charset = state_.db.Theme().wordCharset;
    // A foreign text marked in the notes is only spoken.
    if (!fromGrid && MemoNotes->isVisible() && MemoNotes->textCursor().hasSelection()) {
        const std::string marked =
            ToBytes(MemoNotes->textCursor().selectedText(), charset).value_or(std::string());
        // Text that fails LatinMajority is not spoken and falls through to the normal companion
        // start.
        if (LatinMajority(marked)) {
            Speak(marked);
            return;
        }
    }
    // ShowPrompterCommandState decides this command's enabled state, which gates every start
    // below.
    if (!Command("ActionSufler")->isEnabled()) return;
    // The companion follows cards, so focus moves from the theme grid to the card grid.
    if (DBGrid1->hasFocus()) {
        DBGrid2->setFocus();
        FollowFocus();
    }
    TFormSufler& prompter = PrompterWindow();
    PrompterState& p = prompter.Prompter();
    // A visible prompter next to a focused learning grid is only raised; the question is not asked
    // again.
    const bool overGrid = prompter.isVisible() && StringGrid1->hasFocus();
    if (overGrid) {
        prompter.raise();
        return;
    }
    // Yes shows the prompter, No makes it voice only, and Cancel leaves everything unchanged.
    switch (dialogs_.AskQuestion(Text(kInfoCaption), Text(kVoiceQuestion),
                                 QuestionButtons::YesNoCancel)) {
        case Answer::Yes:
            p.voiceOnly = false;
            break;
        case Answer::No:
            p.voiceOnly = true;
            break;
        default:
            return;
    }
    p.companion = true;
    prompter.SetCaption(WithoutAccessKey(FromBytes(Text(kPrompterCaption))));
    // Starts card training if none is running, so the companion has questions to follow.
    if (!StringGrid1->Training()) {
        DBGrid2->setFocus();
        StartTraining(ListKind::Cards, false);
    }
    // A voice-only companion never opens the window.
    if (p.voiceOnly) return;
    // A start from the grid keeps the lines already shown.
    if (!fromGrid) prompter.ClearLines();
    prompter.ShowPrompterWindow();
    // The answers are typed into the learning grid, not into the prompter beside it.
    activateWindow();
    if (StringGrid1->Training()) StringGrid1->setFocus();
}

// speak says the entry's word aloud, force shows the window even in voice-only mode, and addToList
// records the lines in the Podkid list.
void TFormTL::ShowEntryInPrompter(bool speak, bool force, bool addToList) {
    if (!FormSufler) return;
    PrompterState& p = FormSufler->Prompter();
    PodkidMode& mode = podkid_->Mode();
    // Acts only for the companion or for a Podkid mode that is running and shown.
    if (!p.companion && !(mode.Running() && mode.Shown())) return;
    StringGrid1->viewport()->update();
    PrompterSource source;
    source.question = LabelTopWord->Text();
    source.phone = ToBytes(LabelPhone->text(), 0).value_or(std::string());
    source.phoneVisible = !LabelPhone->isHidden();
    TrainingSession& session = StringGrid1->Session();
    // A question row past the session's rows leaves the right answer empty.
    if (session.QuestionRow() < static_cast<int>(session.Rows().size()))
        source.rightAnswer = session.Rows()[session.QuestionRow()].first;
    const PrompterLines lines = EntryLines(source, force, p.voiceOnly);
    if (!p.voiceOnly || force) {
        FormSufler->ShowLines(lines, state_.db.Theme().wordCharset);
        const int listSize = PodkidSettingsFrom(state_.settings, state_.companion).listSize;
        if (addToList) mode.List().Add(lines, listSize);
        // The background turns red when Alarm() is 0 and the list has reached listSize.
        FormSufler->SetBackgroundColour(mode.Alarm() == 0 && mode.List().Full(listSize)
                                            ? QColor(Qt::red)
                                            : QApplication::palette().color(QPalette::Button));
    } else {
        FormSufler->hide();
    }
    // The word is spoken whether the window was shown or hidden.
    if (speak) Speak(lines.word);
}

void TFormTL::ClosePrompter() {
    if (!FormSufler) return;
    PrompterState& p = FormSufler->Prompter();
    FormSufler->hide();
    // Closing the prompter also silences the companion: the training goes on without it.
    p.companion = p.voiceOnly = false;
    PodkidMode& mode = podkid_->Mode();
    // The Podkid mode ends and loses its pause, so the next start begins unpaused.
    if (mode.Running()) mode.End();
    mode.SetPaused(false);
    RxTrayIcon1->hide();
    // A main window hidden to the tray comes back, because once the tray icon is hidden nothing
    // else would be left on screen.
    if (!isVisible()) {
        show();
        DBGrid2->setFocus();
        FollowFocus();
    }
    RefreshTrayMenu();
}

void TFormTL::RefreshTrayHint() {
    PodkidMode& mode = podkid_->Mode();
    const int limit = PodkidSettingsFrom(state_.settings, state_.companion).listSize;
    TrayHintInput input;
    input.paused = mode.Paused();
    // The hint counts the mode as able to act only while it is running.
    input.podkidMayAct = mode.Running();
    input.listFull = mode.List().Full(limit);
    input.listSize = static_cast<int>(mode.List().Entries().size());
    const std::string pausedText = Text(kPausedHint), stoppedText = Text(kCannotRunHint),
                      listText = Text(kListText);
    input.pausedText = pausedText;
    input.stoppedText = stoppedText;
    input.listText = listText;
    // TrayHint builds the tooltip from the state and texts gathered above.
    RxTrayIcon1->setToolTip(FromBytes(TrayHint(input)));
}

void TFormTL::RefreshTrayMenu() {
    PodkidMode& mode = podkid_->Mode();
    const bool paused = mode.Paused();
    // The items themselves too: a language load may have given them other captions since.
    const QString pauseCaption = FromBytes(Text(paused ? kResumeCaption : kPauseCaption));
    // Each name is looked up with Command and gets the same caption.
    for (const char* name : {"pp2_PauseSuflerClick", "pp2_PauseSufler"})
        Command(name)->setText(pauseCaption);
    // Starting Podkid is refused while paused.
    Command("pp2_SuflerClick")->setEnabled(!paused);
    const int size = static_cast<int>(mode.List().Entries().size());
    QString caption = FromBytes(Text(kListText));
    // The count is shown only while the list is in use, for example "List: 5".
    if (mode.List().InUse()) caption += QStringLiteral(": %1").arg(size);
    for (const char* name : {"mn_PodkPrintClick", "mn_PodkPrint", "pp2_Print"})
        Command(name)->setText(caption);
    // Printing is offered only when the list has entries.
    Command("mn_PodkPrintClick")->setEnabled(size > 0);
}

void TFormTL::pp2_SuflerClick() {
    podkid_->Mode().PodkidCommand();
}

void TFormTL::pp2_ShowSuflerClick() {
    PodkidMode& mode = podkid_->Mode();
    // While the mode runs, it shows its own word again.
    if (mode.Running()) {
        mode.ShowAgain();
        return;
    }
    // Without the mode the companion's last entry comes back.
    TFormSufler& prompter = PrompterWindow();
    prompter.ShowPrompterWindow();
    // The last word is spoken only when sounds are on.
    if (state_.settings.soundsOn) Speak(prompter.Lines().word);
}

void TFormTL::pp2_PauseSuflerClick() {
    PodkidMode& mode = podkid_->Mode();
    // Toggles the pause and then brings the tray menu and hint up to date.
    mode.SetPaused(!mode.Paused());
    RefreshTrayMenu();
    RefreshTrayHint();
}

void TFormTL::pp2_ExitSuflerClick() {
    ClosePrompter();
}

}  // namespace tamarel
