// The main window's side of the prompter: the prompter command with its companion of the
// training, the speech hand-off, the tray icon's hint and the tray menu's own items. The
// Podkid mode plugs into `podkid`.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTextEdit>

#include "model/database/text_fields.h"
#include "model/learning/card_rows.h"
#include "model/prompter/prompter.h"
#include "model/prompter/speech_command.h"
#include "model/shell/user_dialogs.h"
#include "ui/prompter/form_sufler.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"
#include "ui/shell/virtual_keys.h"

namespace tamarel {

namespace {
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
    host.TrainingLeft = [this] {
        if (!FormSufler) return;
        FormSufler->Prompter().companion = false;
        FormSufler->Prompter().voiceOnly = false;
    };
    connect(PopupMenu2, &QMenu::aboutToShow, this, &TFormTL::RefreshTrayMenu);
}

TFormSufler& TFormTL::PrompterWindow() {
    if (FormSufler) return *FormSufler;
    FormSufler = std::make_unique<TFormSufler>(state_);
    PrompterHost& host = FormSufler->host;
    host.ClosePrompter = [this] { ClosePrompter(); };
    // Without a Podkid word on display the middle button and the lines end the prompter.
    host.HideUntilNext = [this] {
        if (!FormSufler->Prompter().shown) ClosePrompter();
    };
    host.NextWord = [this] {
        if (podkid.nextOrStart && podkid.running && podkid.running()) podkid.nextOrStart();
    };
    host.MainWindowToFront = [this] {
        if (!isVisible()) return;
        raise();
        activateWindow();
    };
    FormSufler->SetSpareMenu(PopupMenu2);
    return *FormSufler;
}

void TFormTL::Speak(const std::string& text) {
    PrompterWindow().Speak(text);
}

void TFormTL::ShowPrompterCommandState() {
    QAction* command = Command("ActionSufler");
    if (!command) return;
    const long card = state_.db.CardLineOf(DBGrid2->CurrentCardRow());
    const int rows = card < 0 ? -1 : static_cast<int>(ReadCardRows(state_.db, card).size());
    command->setEnabled(
        !StringGrid1->Editing() &&
        SpeechCommandEnabled(state_.settings.speechOn, state_.db.Theme().speechCommand, rows));
}

void TFormTL::ActionSuflerExecute() {
    StartCompanion(StringGrid1->hasFocus());
}

void TFormTL::StartCompanion(bool fromGrid) {
    const int charset = state_.db.Theme().wordCharset;
    // A foreign text marked in the notes is only spoken.
    if (!fromGrid && MemoNotes->isVisible() && MemoNotes->textCursor().hasSelection()) {
        const std::string marked =
            ToBytes(MemoNotes->textCursor().selectedText(), charset).value_or(std::string());
        if (LatinMajority(marked)) {
            Speak(marked);
            return;
        }
    }
    if (!Command("ActionSufler")->isEnabled()) return;
    if (DBGrid1->hasFocus()) {
        DBGrid2->setFocus();
        FollowFocus();
    }
    TFormSufler& prompter = PrompterWindow();
    PrompterState& p = prompter.Prompter();
    const bool overGrid = prompter.isVisible() && StringGrid1->hasFocus();
    if (overGrid) {
        prompter.raise();
        return;
    }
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
    if (!StringGrid1->Training()) {
        DBGrid2->setFocus();
        StartTraining(ListKind::Cards, false);
    }
    if (p.voiceOnly) return;
    if (!fromGrid) prompter.ClearLines();
    prompter.ShowPrompterWindow();
    // The answers are typed into the learning grid, not into the prompter beside it.
    activateWindow();
    if (StringGrid1->Training()) StringGrid1->setFocus();
}

void TFormTL::ShowEntryInPrompter(bool speak, bool force, bool addToList) {
    if (!FormSufler) return;
    PrompterState& p = FormSufler->Prompter();
    if (!p.companion && !p.shown) return;
    StringGrid1->viewport()->update();
    PrompterSource source;
    source.question = LabelTopWord->Text();
    source.phone = ToBytes(LabelPhone->text(), 0).value_or(std::string());
    source.phoneVisible = !LabelPhone->isHidden();
    TrainingSession& session = StringGrid1->Session();
    if (session.QuestionRow() < static_cast<int>(session.Rows().size()))
        source.rightAnswer = session.Rows()[session.QuestionRow()].first;
    const PrompterLines lines = EntryLines(source, force, p.voiceOnly);
    if (!p.voiceOnly || force) {
        FormSufler->ShowLines(lines, state_.db.Theme().wordCharset);
        if (addToList && podkid.addToList) podkid.addToList(ListEntry(lines));
        const bool listFull =
            podkid.listInUse && podkid.listInUse() && podkid.listFull && podkid.listFull();
        FormSufler->SetBackgroundColour(p.alarm == 0 && listFull
                                            ? QColor(Qt::red)
                                            : QApplication::palette().color(QPalette::Button));
    } else {
        FormSufler->hide();
    }
    if (speak) Speak(lines.word);
}

void TFormTL::ClosePrompter() {
    if (!FormSufler) return;
    PrompterState& p = FormSufler->Prompter();
    FormSufler->hide();
    // Closing the prompter also silences the companion: the training goes on without it.
    p.shown = p.waiting = p.paused = false;
    p.companion = p.voiceOnly = false;
    if (podkid.ended) podkid.ended();
    RxTrayIcon1->hide();
    if (!isVisible()) {
        show();
        DBGrid2->setFocus();
        FollowFocus();
    }
    RefreshTrayMenu();
}

void TFormTL::RefreshTrayHint() {
    const bool paused = FormSufler && FormSufler->Prompter().paused;
    TrayHintInput input;
    input.paused = paused;
    input.podkidMayAct = podkid.running && podkid.running();
    input.listFull = podkid.listInUse && podkid.listInUse() && podkid.listFull && podkid.listFull();
    input.listSize = podkid.listSize ? podkid.listSize() : 0;
    const std::string pausedText = Text(kPausedHint), stoppedText = Text(kCannotRunHint),
                      listText = Text(kListText);
    input.pausedText = pausedText;
    input.stoppedText = stoppedText;
    input.listText = listText;
    RxTrayIcon1->setToolTip(FromBytes(TrayHint(input)));
}

void TFormTL::RefreshTrayMenu() {
    const bool paused = FormSufler && FormSufler->Prompter().paused;
    // The items themselves too: a language load may have given them other captions since.
    const QString pauseCaption = FromBytes(Text(paused ? kResumeCaption : kPauseCaption));
    for (const char* name : {"pp2_PauseSuflerClick", "pp2_PauseSufler"})
        Command(name)->setText(pauseCaption);
    Command("pp2_SuflerClick")->setEnabled(!paused);
    const int size = podkid.listSize ? podkid.listSize() : 0;
    QString caption = FromBytes(Text(kListText));
    if (podkid.listInUse && podkid.listInUse()) caption += QStringLiteral(": %1").arg(size);
    for (const char* name : {"mn_PodkPrintClick", "mn_PodkPrint", "pp2_Print"})
        Command(name)->setText(caption);
    Command("mn_PodkPrintClick")->setEnabled(size > 0);
}

void TFormTL::pp2_SuflerClick() {
    if (podkid.nextOrStart) podkid.nextOrStart();
}

void TFormTL::pp2_ShowSuflerClick() {
    TFormSufler& prompter = PrompterWindow();
    prompter.ShowPrompterWindow();
    if (podkid.showAgain) podkid.showAgain();
    if (state_.settings.soundsOn) Speak(prompter.Lines().word);
}

void TFormTL::pp2_PauseSuflerClick() {
    PrompterState& p = PrompterWindow().Prompter();
    p.paused = !p.paused;
    RefreshTrayMenu();
    RefreshTrayHint();
    if (!p.paused && podkid.resumed) podkid.resumed();
}

void TFormTL::pp2_ExitSuflerClick() {
    ClosePrompter();
}

}  // namespace tamarel
