/*
 * Drives the multiple-choice form for both kinds of test. RunCardTest first runs a set-up pass of
 * the form and then asks the questions of the chosen scope; RunDictionaryTest starts asking at
 * once. In both, the asking pass runs inside a scope that holds MainWindowAway, so the main window
 * returns before anything is saved. SaveStatistics skips runs without answers and demo mode;
 * otherwise it stores the form's geometry in the settings and brackets the save with a wait
 * message. Both read errors and save errors name the statistics file.
 */
#include "ui/exercises/test_run.h"

#include <optional>

#include <QCheckBox>
#include <QWidget>

#include "model/database/text_fields.h"
#include "model/exercises/dictionary_test.h"
#include "model/exercises/test_entries.h"
#include "model/shell/app_state.h"
#include "model/shell/user_dialogs.h"
#include "ui/exercises/form_target.h"
#include "ui/exercises/main_window_away.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/place_dialog.h"

namespace tamarel {

namespace {

// Key of the test's caption text in LanguageTexts.
constexpr int kTestCaption = 730;
constexpr int kLostStatisticsText = 961;  // "%s": the file, "%d": the rows
constexpr char kFileError[] = "Error of file ";

std::string FileName(const std::filesystem::path& path) {
    return path.string();
}

// The learner hears once about stored counts that could not be placed.
void TellLostRows(const TestRunContext& context, const std::string& caption,
                  const std::filesystem::path& file, int lostRows) {
    // Zero or negative counts show nothing.
    if (lostRows <= 0) return;
    std::string text(context.state.texts.Text(kLostStatisticsText));
    // Only the first "%s" and the first "%d" are replaced; a text without a placeholder is shown
    // as it stands.
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, FileName(file));
    if (const std::size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(lostRows));
    context.dialogs.ShowMessageText(caption, text);
}

// A context that supplies `exec` takes over the modal loop; otherwise the form runs its own
// exec().
void Exec(const TestRunContext& context, TFormTarget& form) {
    if (context.exec)
        context.exec(form);
    else
        form.exec();
}

void StorePlace(Settings& settings, const TFormTarget& form) {
    const QRect place = form.geometry();
    settings.testWindowLeft = place.left();
    settings.testWindowTop = place.top();
    settings.testWindowWidth = place.width();
    settings.testWindowHeight = place.height();
}

// Runs `save` unless saving is off for this run; a failure names the file.
void SaveStatistics(const TestRunContext& context, const TFormTarget& form,
                    const std::filesystem::path& file, const std::function<std::string()>& save) {
    // A run without answers, or in demo mode, saves neither the statistics nor the window
    // geometry.
    if (!form.AnswersGiven() || context.state.demoMode) return;
    StorePlace(context.state.settings, form);
    context.dialogs.ShowWaitMessage(true);
    const std::string error = save();
    context.dialogs.ShowWaitMessage(false);
    // Any non-empty string from `save` counts as a failure; the message names the file rather than
    // repeating that string.
    if (!error.empty()) context.dialogs.ShowError(kFileError + FileName(file));
}

}  // namespace

void RunCardTest(const TestRunContext& context, bool themeOptionEnabled) {
    AppState& state = context.state;
    Database& db = state.db;
    // A database without themes shows nothing.
    if (db.ThemeCount() == 0) return;
    const int themeRow = db.ThemeRow();

    TFormTarget form(state, context.dialogs, context.mainWindow);
    form.PlaySound = context.playSound;
    form.launcher = context.launcher;
    form.SetCaptionParts(std::string(state.texts.Text(kTestCaption)),
                         std::string(HeadOf(db.ThemeNameAt(themeRow))));
    form.ShowSetUp(TestOptions::FromSettings(state.settings.testSelection), themeOptionEnabled);
    const Point place =
        PlaceDialogOver(&form, form.width(), form.height(), false, state.firstActivationPending);
    form.move(place.left, place.top);
    ApplyColourScheme(&form, {state.settings.backgroundColour, state.settings.selectionColour, 0});
    Exec(context, form);
    // The first exec is the set-up pass; unless the learner confirms it, nothing is loaded or
    // asked.
    if (!form.SetUpConfirmed()) return;

    const TestOptions options = form.CheckedOptions();
    // Statistics files are numbered from 1 by theme, with 0 for the whole database: theme row 2
    // gives file 3, and LoadTestQuestions gets -1 for all themes.
    const int themeNumber = options.thisTheme ? themeRow + 1 : 0;
    const std::filesystem::path file = TestStatisticsPath(state.databasePath, themeNumber);
    TestQuestionList list = LoadTestQuestions(db, options.thisTheme ? themeRow : -1, file);
    // A read error is reported, but the test still goes on with whatever list was loaded.
    if (!list.readError.empty()) context.dialogs.ShowError(kFileError + FileName(file));
    TellLostRows(context, form.CaptionBytes(), file, list.lostRows);

    CardTestTexts texts(db.Lines());
    TestSession session(std::move(list.entries), texts, state.random);
    session.options = options;
    form.StartAsking(session);
    {
        std::optional<MainWindowAway> away;
        // The main window is hidden only when StartAsking left the form in Asking mode. The
        // closing brace destroys the guard before saving, so the main window comes back first.
        if (form.CurrentMode() == TFormTarget::Mode::Asking) away.emplace(context.mainWindow, form);
        Exec(context, form);
    }
    SaveStatistics(context, form, file,
                   [&] { return SaveTestStatistics(file, session.Entries()); });
    form.CheckBoxStart->setChecked(false);
    form.hide();  // no answer pause may come back to a session that is gone
}

void RunDictionaryTest(const TestRunContext& context,
                       const std::function<std::string_view(std::size_t)>& line,
                       std::size_t lineCount, std::size_t first, std::size_t last,
                       const std::filesystem::path& dictionaryFile) {
    AppState& state = context.state;
    const std::filesystem::path file = DictionaryResultsPath(dictionaryFile);
    // The results file is read before the empty-dictionary check, so a read error is reported even
    // when nothing is asked.
    DictionaryTest test = PrepareDictionaryTest(file, lineCount, first, last);
    if (!test.readError.empty()) context.dialogs.ShowError(kFileError + FileName(file));
    if (lineCount == 0) return;
    TellLostRows(context, "", file, test.lostRows);

    DictionaryTestTexts texts(line, test.firstLine);
    TestSession session(test.entries, texts, state.random);
    // allRowsAlways is set because the dictionary drill has no set-up in which to choose rows.
    session.allRowsAlways = true;
    TFormTarget form(state, context.dialogs, context.mainWindow);
    form.PlaySound = context.playSound;
    form.launcher = context.launcher;
    form.StartAsking(session, true);
    // Without a question, the function returns before hiding the main window and before saving.
    if (!session.HasQuestion()) return;
    {
        const MainWindowAway away(context.mainWindow, form);
        Exec(context, form);
    }
    SaveStatistics(context, form, file,
                   [&] { return SaveDictionaryResults(file, test, session.Entries()); });
    form.hide();
}

}  // namespace tamarel
