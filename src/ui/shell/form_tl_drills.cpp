// The drill set-up commands of the main window: the dictionary drill (a stretch of the
// dictionary for the test or the Podkid mode) and the card range (a training run over part of
// the current theme).
#include <QAction>
#include <QRadioButton>

#include "model/exercises/card_range.h"
#include "model/shell/stored_paths.h"
#include "model/shell/user_dialogs.h"
#include "ui/dictionary/form_dct2.h"
#include "ui/exercises/form_dct1.h"
#include "ui/exercises/form_range.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/place_dialog.h"

namespace tamarel {

namespace {

// Colours and place as every dialog of the program has them, then shown modally.
int RunDrillDialog(QDialog& dialog, const AppState& state,
                   const std::function<int(QDialog&)>& exec) {
    // The dialog takes the current background and selection colours. The third value is zero here,
    // where the main window's ApplyColourScheme passes its previous background.
    ApplyColourScheme(&dialog,
                      {state.settings.backgroundColour, state.settings.selectionColour, 0});
    // The place is worked out from the dialog's own size and only moves the dialog.
    // firstActivationPending is passed through unchanged.
    const Point place = PlaceDialogOver(&dialog, dialog.width(), dialog.height(), false,
                                        state.firstActivationPending);
    dialog.move(place.left, place.top);
    // When an exec hook is set, it runs the dialog in place of QDialog::exec, and its return value
    // stands as the dialog's result.
    return exec ? exec(dialog) : dialog.exec();
}

std::filesystem::path DrillDictionaryPath(const AppState& state) {
    return ExistingFileIn(state.files.folder, DrillDictionaryFile(state.demoMode));
}

}  // namespace

// The dictionary is loaded at most once while it stays loaded; later calls return true at once.
// The wait message, when asked for, frames only the load. A failed load reports the path through
// the dictionary window, which is created if needed, and returns false.
bool TFormTL::LoadDrillDictionary(bool waitMessage) {
    if (drillDictionary.Loaded()) return true;
    const std::filesystem::path path = DrillDictionaryPath(state_);
    if (waitMessage) dialogs_.ShowWaitMessage(true);
    drillDictionary.LoadIfNeeded(path);
    if (waitMessage) dialogs_.ShowWaitMessage(false);
    if (!drillDictionary.Loaded()) DictionaryWindow().ReportMissingFile(path);
    return drillDictionary.Loaded();
}

void TFormTL::ActionDct1Execute() {
    if (!LoadDrillDictionary(true)) return;
    TFormDct1 dialog(state_.texts, drillDictionary.LineCount(), this);
    Settings& settings = state_.settings;
    // A stored size of zero means no stretch was kept, so the dialog keeps its own starting
    // stretch.
    if (settings.dictionaryDrillSize != 0)
        dialog.SetDrill(settings.dictionaryDrillStart, settings.dictionaryDrillSize);
    if (settings.dictionaryDrillPodkid) dialog.RadioButton2->setChecked(true);
    const int result = RunDrillDialog(dialog, state_, ExecDrillDialog);
    // The choice between test and Podkid is kept also when the dialog was cancelled.
    settings.dictionaryDrillPodkid = dialog.PodkidChosen() ? 1 : 0;
    // Start and size are stored only on acceptance; a cancel keeps the previous stretch.
    if (result != QDialog::Accepted) return;
    settings.dictionaryDrillStart = dialog.DrillStart();
    settings.dictionaryDrillSize = dialog.DrillSize();
    // Podkid not chosen means the test handler runs.
    StartDictionaryDrill(!dialog.PodkidChosen());
}

void TFormTL::StartDictionaryDrill(bool test) {
    const std::size_t lines = drillDictionary.LineCount();
    // An empty dictionary starts nothing. Otherwise the stored start and size are turned into a
    // first and last line before the chosen handler gets them.
    if (lines == 0) return;
    const DrillStretch stretch = DrillStretchOf(lines, state_.settings.dictionaryDrillStart,
                                                state_.settings.dictionaryDrillSize);
    const DictionaryStretch& drill = test ? TestDictionaryStretch : PodkidDictionaryStretch;
    // Either handler may be unset; then the drill does not start, although the settings are
    // already stored.
    if (drill) drill(stretch.first, stretch.last);
}

void TFormTL::TestDrillStretch(long firstLine, long lastLine) {
    // Reversed or negative bounds, or an unloaded dictionary, start nothing. After this check the
    // casts to size_t cannot wrap.
    if (lastLine < firstLine || firstLine < 0 || !drillDictionary.Loaded()) return;
    RunDictionaryStretchTest([this](std::size_t i) { return drillDictionary.Line(i); },
                             drillDictionary.LineCount(), static_cast<std::size_t>(firstLine),
                             static_cast<std::size_t>(lastLine), DrillDictionaryPath(state_));
}

void TFormTL::ActionCardRangeExecute() {
    // A card range needs the database to offer one and no training to be running.
    if (!state_.db.CardRangeAvailable() || StringGrid1->Training()) return;
    const int cards = state_.db.CardCount();
    TFormRange dialog(state_.texts,
                      InitialCardRange(DBGrid2->hasFocus(), DBGrid2->CurrentCardRow(), cards),
                      cards, this);
    if (RunDrillDialog(dialog, state_, ExecDrillDialog) != QDialog::Accepted) return;
    const CardRange range = dialog.Range();
    // The range goes to the session before the card list takes focus and training starts on the
    // cards.
    StringGrid1->Session().SetCardRange(range.first, range.last);
    DBGrid2->setFocus();
    FollowFocus();
    StartTraining(ListKind::Cards, false);
}

void TFormTL::ShowDrillCommandStates() {
    // Training keeps the command off until it is left.
    QAction* command = Command("ActionCardRange");
    // Without the command or the grid nothing changes. While training runs, the command keeps
    // whatever state it has.
    if (!command || !StringGrid1 || StringGrid1->Training()) return;
    command->setEnabled(state_.db.CardRangeAvailable());
}

}  // namespace tamarel
