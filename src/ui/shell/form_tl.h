// FormTL: the program's main window. Its left column holds the theme list and the card list,
// its right side the word label and the learning grid with the notes panel under it; a tool
// bar, the main menu, three pop-up menus, a status bar and two timers complete it.
//
// form_tl.cpp        creation, the start-up sequence, activation and closing
// form_tl_controls.cpp  the controls and their layout
// form_tl_lists.cpp     the theme list and the card list wired to the window
// form_tl_commands.cpp  the commands: menus, tool bar, pop-up menus and their handlers
// form_tl_files.cpp     the database file commands, closing the database, the session's end
// form_tl_editing.cpp   the commands that change the vocabulary
// form_tl_messages.cpp  the greeting, the wait message, the secondary timer and the title
// form_tl_dictionary.cpp  the dictionary window and adding words to the dictionary
// form_tl_exchange.cpp  export and import, the update file and the results window
// form_tl_exercises_test.cpp  the multiple-choice test over the cards and over the dictionary
// form_tl_order.cpp    the word-order exercise and the check-date diagram
// form_tl_spelling.cpp  the spelling exercises
// form_tl_text_exercise.cpp  the text translation exercise
// form_tl_prompter.cpp  the prompter: the companion of the training, speech, the tray menu
// form_tl_drills.cpp    the dictionary drill and the card range
// form_tl_podkid.cpp    the Podkid mode: its command, its settings and its timer duties
// form_tl_print.cpp     the Podkid list print
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QMainWindow>

#include "model/database/database.h"
#include "model/exchange/exchange_import.h"
#include "model/exercises/dictionary_drill.h"
#include "model/prompter/heartbeat.h"
#include "model/prompter/podkid_words.h"
#include "model/shell/app_state.h"
#include "model/shell/extra_settings.h"
#include "ui/database/card_list.h"
#include "ui/database/theme_list.h"
#include "ui/dictionary/form_adddct.h"
#include "ui/exchange/form_export.h"
#include "ui/learning/learning_grid.h"
#include "ui/learning/marked_text_label.h"
#include "ui/prompter/form_sufler.h"

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QSystemTrayIcon;
class QTableView;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;

namespace tamarel {

namespace platform {
class ReportLauncher;
}

class InputLockFilter;
class TFormTarget;
class MessageWindow;
class NotesPanel;
class PodkidDriver;
class TFormSuflerTune;
class TFormDct2;
class TFormDiag;
class TFormOrder;
class TFormFind;
class TFormOrderText;
class TFormScrn;
class UserDialogs;
struct CopyResult;
struct CopyRequest;
enum class QuestionMode;
struct DatabaseFileContext;

namespace platform {
class ReportLauncher;
}

class TFormTL : public QMainWindow, private DatabaseViews {
    Q_OBJECT
public:
    // Runs the start-up sequence: `state.files` and `state.commandLine` must be set.
    // `playSound` plays a sound by its code ('1' start, '2' message, '3' warning).
    using PlaySound = std::function<void(char code)>;
    TFormTL(AppState& state, UserDialogs& dialogs, PlaySound playSound = {}, QWidget* parent = nullptr);
    ~TFormTL() override;

    AppState& State() { return state_; }

    // Another copy of the program was started: come to the front.
    void WakeUp();

    // The wait message around lengthy work (the input dialog hands it here): shown, or closed
    // a moment later.
    void ShowWaitMessage(bool shown);
    // The greeting, the wait message and the progress window of export and import.
    MessageWindow& Messages() { return *messages_; }
    // The secondary timer's logic: the input lock, the interval, the clock in the title.
    Heartbeat& SecondaryTimer() { return heartbeat_; }

    // Applies the language file of `language` (-1: the current one) to every caption, hint,
    // shortcut and message text; `shortcutsOff` loads the texts without any shortcut.
    void LoadLanguage(int language, bool shortcutsOff = false);

    // The end of the desktop session and the termination signals (SIGTERM, SIGHUP) do what a
    // close does, without any question, and end the program.
    void InstallSessionEndHandlers();

    // The file dialog of New database (`create`) and Open database: the chosen file, or ""
    // when it was cancelled. Tests put their own choice here.
    std::function<QString(bool create)> ChooseDatabaseFile = [this](bool create) {
        return RunDatabaseFileDialog(create);
    };

    // The editing lock: true when editing is unlocked, else asks for the password; a wrong or
    // cancelled password changes nothing and gives false.
    bool UnlockEditing();
    // The theme and settings dialog for the current theme (`insert`: a new theme, before the
    // current one with `insertBefore`); true when it was confirmed.
    bool ShowSettings(bool insert, bool insertBefore = false);

    // The dictionary window, created at its first use (DictionaryWindow() creates it).
    TFormDct2* FormDct2 = nullptr;
    TFormDct2& DictionaryWindow();
    // The search window, created at its first use; its hits last as long as the program.
    TFormFind* FormFind = nullptr;
    TFormFind& SearchWindow();

    // What other windows hand over to the word entry dialog; emptied after every add.
    DictionaryEntryFields dictionaryEntry;
    // Shows the word entry dialog modally; tests fill it in and press its buttons instead.
    std::function<void(TFAddDct&)> ExecAddDialog;

    // The headword of a new or edited card, as the user gives it (cp1251); nothing when
    // cancelled. Tests put their own answers here.
    using AskEntryText = std::function<std::optional<std::string>(const std::string& caption,
                                                                  const std::string& initial)>;
    // The card dialog: `initial` is the headword value of the card edited, "" for a new card.
    AskEntryText AskCardHeadword = [this](const std::string& caption, const std::string& initial) {
        return AskCardInDialog(caption, initial);
    };
    // The card's first text as the confirmed card dialog gave it (its second text field, when
    // that was enabled); nothing otherwise. Emptied before every use of the dialog; tests that
    // answer the dialog themselves set it beside their answer.
    std::optional<std::string> cardDialogFirstText;

    // ---- spelling (form_tl_spelling.cpp) ----
    // Shows a spelling window (FormSpel or FormSpel2) modally; tests drive it instead.
    std::function<void(QDialog& window)> ExecSpellingWindow = [](QDialog& window) {
        window.exec();
    };
    void ActionSpellExecute();

    // ---- export and import (form_tl_exchange.cpp) ----
    // The open dialog of the import: the chosen file, or "" when it was cancelled.
    std::function<QString()> ChooseExchangeFile = [this] { return RunExchangeFileDialog(); };
    // The import question (file name and the options "take over" and "contents"); nothing when
    // cancelled. Without the input dialog's check boxes (set by the program), the name alone is
    // asked and the options stay as given.
    std::function<std::optional<ImportRequest>(const ImportRequest& initial)> AskImportRequest;
    // The results window with its protocol file; tests read the report here.
    using ShowResults =
        std::function<void(const std::string& title, const std::vector<std::string>& report,
                           const std::filesystem::path& protocol)>;
    ShowResults ShowExchangeResults = [this](const std::string& title,
                                             const std::vector<std::string>& report,
                                             const std::filesystem::path& protocol) {
        RunResultsWindow(title, report, protocol);
    };
    void ActionImportExecute();
    // The export dialog (FormExport): `selection` when a list has several rows selected,
    // `themes` when that list is the theme list; nothing when cancelled.
    std::function<std::optional<ExportChoice>(bool selection, bool themes)> AskExportChoice =
        [this](bool selection, bool themes) { return RunExportDialog(selection, themes, false); };
    void ActionExportExecute();
    // The theme print: the export dialog in print mode, then the report "tlpic.rtf" of the
    // chosen cards through the viewer program, the printer or the desktop.
    std::function<std::optional<ExportChoice>(bool selection, bool themes)> AskPrintChoice =
        [this](bool selection, bool themes) { return RunExportDialog(selection, themes, true); };
    void nmPrintClick();
    // Where print commands hand their reports; tests put theirs here.
    platform::ReportLauncher* reportLauncher = nullptr;

    // ---- the Podkid list print (form_tl_print.cpp) ----
    // Loads the Podkid list if it is not loaded, prints it as "TLpic4.rtf" and empties it when
    // the report was made and handed on.
    void mn_PodkPrintClick();

    // ---- the multiple-choice test (form_tl_exercises_test.cpp) ----
    // Shows the test window modally; tests drive it here instead. Empty: exec().
    std::function<void(TFormTarget&)> ExecTestWindow;
    // Where the test's reports go; the desktop's when null.
    platform::ReportLauncher* testReportLauncher = nullptr;
    void ActionCorrExecute();
    // The test over dictionary lines `first` to `last` of a dictionary of `lineCount` lines
    // (RunDictionaryTest in ui/exercises/test_run.h); the dictionary drill starts it.
    void RunDictionaryStretchTest(const std::function<std::string_view(std::size_t)>& line,
                                  std::size_t lineCount, std::size_t first, std::size_t last,
                                  const std::filesystem::path& dictionaryFile);

    // ---- word order and the check-date diagram (form_tl_order.cpp) ----
    // Shows the word-order window modally; tests answer it instead.
    std::function<void(TFormOrder&)> ExecOrderDialog;
    // Shows the diagram window modally; tests look at it instead.
    std::function<void(TFormDiag&)> ExecDiagDialog;
    // The word-order exercise over `cards` (the whole run, or one card), the main window hidden
    // and disabled meanwhile; a whole run ends with the run summary.
    void RunWordOrder(const std::vector<int>& cards);
    // The word-order command: a run through the exercise, or an ordinary run with run order 0.
    void ActionOrderExecute();
    void ActionDiagExecute();

    // ---- the text translation exercise (form_tl_text_exercise.cpp) ----
    // Asks for an exercise file and runs the exercise on it, the main window hidden and its
    // menu shortcuts off meanwhile.
    void NM_TextOClick();
    // The book reader's entry: runs the exercise on its two selected fragments (the foreign
    // one first), the main window hidden meanwhile.
    void RunTextExercise(const std::string& left, const std::string& right);
    // Called on each new exercise window before it asks for a file: tests put their file
    // choices here.
    std::function<void(TFormOrderText&)> PrepareTextExercise;
    // Runs the exercise window modally; tests drive the window here instead (it is set up and
    // showing its first step).
    std::function<void(TFormOrderText&)> ExecTextExercise;
    // The new exercise window's dictionary look-up, then PrepareTextExercise.
    void PrepareTextExerciseWindow(TFormOrderText& form);

    // ---- the prompter (form_tl_prompter.cpp) ----
    // The prompter window, created at its first use (PrompterWindow() creates it).
    std::unique_ptr<TFormSufler> FormSufler;
    TFormSufler& PrompterWindow();
    // Hands a text (bytes) to the theme's speech program.
    void Speak(const std::string& text);
    // Speak for an exercise window: empty when the theme has no speech program, so that the
    // window offers no sound button.
    std::function<void(const std::string& text)> ExerciseSpeech();
    // The companion's entry for the learning grid's question and answer in the prompter;
    // nothing unless the companion follows the training or a Podkid word is shown.
    void ShowEntryInPrompter(bool speak, bool force, bool addToList);
    // The prompter command (F8): the companion of the training; `fromGrid` when F8 came from
    // the learning grid.
    void StartCompanion(bool fromGrid);
    // Hides the prompter, ends its modes and brings the main window back when it was hidden.
    void ClosePrompter();
    // The tray icon's hint, as the secondary timer refreshes it every second.
    void RefreshTrayHint();

    // ---- the dictionary drill and the card range (form_tl_drills.cpp) ----
    // The drill dictionary, read at the first use of the dictionary drill.
    DrillDictionary drillDictionary;
    // Where a confirmed dictionary drill goes: the first and the last line of its stretch of
    // the drill dictionary (0-based; last < first when the stretch holds no line). The test and
    // the Podkid mode fill these in; empty, nothing happens.
    using DictionaryStretch = std::function<void(long firstLine, long lastLine)>;
    // The multiple-choice test over the stretch; tests may put their own here.
    DictionaryStretch TestDictionaryStretch = [this](long firstLine, long lastLine) {
        TestDrillStretch(firstLine, lastLine);
    };
    DictionaryStretch PodkidDictionaryStretch;
    // Shows a drill set-up dialog (FormDct1, FormRange) modally and gives its result; tests
    // answer the dialog here.
    std::function<int(QDialog& dialog)> ExecDrillDialog;
    // Reads the drill dictionary unless it was read (with the wait message when `waitMessage`);
    // false, after the missing-file message of the run's first failure, when it is not loaded.
    bool LoadDrillDictionary(bool waitMessage);
    void ActionDct1Execute();
    // The stored drill start and size over the drill dictionary: the test (`test`) or the
    // Podkid mode. Nothing happens for an empty dictionary.
    void StartDictionaryDrill(bool test);
    // The test over lines `firstLine` to `lastLine` of the drill dictionary; nothing for an
    // empty stretch.
    void TestDrillStretch(long firstLine, long lastLine);
    void ActionCardRangeExecute();

    // ---- the Podkid mode (form_tl_podkid.cpp) ----
    // Hands a Podkid word to the theme's speech program: Speak, unless a test puts its own here.
    std::function<void(const std::string& word)> SpeakPodkidWord;
    // Shows the Podkid settings dialog modally; tests fill it in and press its buttons instead.
    std::function<void(TFormSuflerTune&)> ExecPodkidSettings;
    // The mode, its window and its timers; they live as long as the main window.
    PodkidDriver& Podkid() { return *podkid_; }
    void ActionPodkidExecute();

    // The action, menu item or tool button of that name (nullptr when there is none).
    QAction* Command(const std::string& name) const;
    QToolButton* ToolButton(const std::string& name) const;
    QMenu* Menu(const std::string& name) const;

    // Controls, named as everywhere in the program.
    QToolBar* ToolBar1 = nullptr;
    QLabel* LabelThemes = nullptr;
    ThemeList* DBGrid1 = nullptr;  // theme list
    QLabel* LabelCards = nullptr;
    QLabel* LabelErr = nullptr;
    QLabel* LabelDated = nullptr;
    QLabel* LabelTotal = nullptr;
    CardList* DBGrid2 = nullptr;  // card list
    QLabel* LabelUp = nullptr;
    QLabel* LabelDown = nullptr;
    MarkedTextLabel* LabelTopWord = nullptr;  // the word of the current card
    QPushButton* ButtonX = nullptr;
    QLabel* LabelPhone = nullptr;
    QFrame* LabelProc = nullptr;
    LearningGrid* StringGrid1 = nullptr;  // learning grid
    QWidget* PanelNotes = nullptr;
    QTextEdit* MemoNotes = nullptr;
    QWidget* PanelSpec = nullptr;
    QLabel* StatusPanel0 = nullptr;  // theme number and name
    QLabel* StatusPanel1 = nullptr;  // the last dialog's caption
    QLabel* StatusPanel2 = nullptr;  // the database path while editing is unlocked
    QTimer* Timer1 = nullptr;        // start-up sequencer
    QTimer* Timer2 = nullptr;        // secondary timer, once a second
    QSystemTrayIcon* RxTrayIcon1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* PopupMenu3 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kTicksPerGreetingUnit = 4;  // start-up timer ticks per greeting unit
    static constexpr int kAboutExtraTicks = 300;     // the about window stays this much longer
    static constexpr int kRecentItemsIndex = 14;     // where the recent databases stand in the first menu
    // form_tl_controls.cpp
    void BuildControls();
    void BuildLists(QWidget* column);
    void BuildCardSide(QWidget* side);
    void BuildStatusBar();
    void ApplyColourScheme();
    void ArrangeOnResize();
    void PlaceArrows();

    // form_tl_lists.cpp
    void WireLists();
    void WireLearningGrid();
    // The lists are entered and left as the window's focus widget moves.
    void FollowFocus();
    // form_tl_editing.cpp
    // Where the keys of the editing commands go (insert, edit, delete, print, search ...); the
    // list the key was typed in is the mode.
    void DispatchListKey(ListKind mode, int key, Qt::KeyboardModifiers modifiers);
    // Alt+Up/Down in a list: the selected themes or cards move by `step`; with Ctrl a text
    // moves between neighbouring cards.
    void MoveSelectedRows(ListKind list, int step, bool textBetweenCards);
    // The editing password allows a change of the vocabulary (asked for when one is set).
    bool EditingAllowed();
    void EditCard(bool insert, bool insertBefore, bool keepHeadword);
    void DeleteEntryCommand(int mode);  // 0: ask, in the active list; 1: theme; 2: card
    void ActionNewExecute();
    void ActionDelExecute();
    void NM_ClearAllClick();
    void pp_ChangeWordsClick();
    // The Edit command (F2): the card dialog for the current card, or the theme dialog.
    void RealCorrectionClick();
    void ToolButton_F4Click();
    void ActionNotesExecute();
    // The notes panel and the three notes menu items as the settings say; `focus`: the notes,
    // or the card list when hidden, get the focus.
    void ShowNotesAsSet(bool focus);
    void RunCommand(const char* name);
    void SwapLearningGridColumns() {}
    std::optional<std::string> AskCardInDialog(const std::string& caption,
                                               const std::string& initial);
    // The first text of the current card's first row; "" when there is none.
    std::string CardFirstText() const;
    // Tab, Enter, Space or a double click: a training run over the theme (from the theme list)
    // or from the current card; `practice` records nothing.
    void StartTraining(ListKind from, bool practice);
    void SelectAllRows();
    // The learning grid's training display: lists and tool bar away, data commands off.
    void ShowTrainingLayout(bool training);
    void ActionEnter1Execute();
    void ActionStatExecute();
    // form_tl_dictionary.cpp
    void ActionDictExecute();
    // Opens the dictionary window, looking up `word` (cp1251) unless it is empty.
    void LookUpInDictionary(const std::string& word);
    void pp_AddDctClick();
    // The text of the learning grid's cell (column, current row) during training, markup and all.
    std::optional<std::string> TrainingCellText(int column) const;
    void SaveDictionary();
    // form_tl_search.cpp
    // F7: the search window; a chosen hit's theme and card become current.
    void ActionFindExecute();
    // Deletes a card that training found learned, asking first when `ask`; true when deleted.
    bool RetireLearnedCard(long cardLine, bool ask);
    // The grid's editing state for the current card; `pending` comes from the card dialog.
    bool StartCardEditing(const PendingCardEdit& pending = {});
    // F3 and Ctrl+F3 in the grid and the card list.
    void ActionCommentsExecute();
    void NM_CtrlF3Click();
    // Shows `text` in `label`, which becomes exactly as wide as the text.
    static void FitToText(QLabel* label, const QString& text);

    // form_tl_commands.cpp
    void BuildCommands();
    void BuildMenus();
    void BuildToolBar();
    void BuildTrayIcon();
    void ApplyLanguageTargets(const std::vector<int>& keys, bool shortcutsOff);
    void CheckLanguageItem();
    void ShareCommandTexts(bool shortcutsOff);
    void ShowRecentItems();
    void CommandNotBuiltYet() {}
    void ActionStdExecute();
    void ActionHelpExecute();
    void NM_HelloClick();
    void NM_UpdateTLClick();
    void NM_AboutPGClick();
    void ActionCloseExecute();
    void NM_RussianClick() { LoadLanguage(0); }
    void NM_EnglishClick() { LoadLanguage(1); }
    void NM_UkranianClick() { LoadLanguage(2); }
    void OpenWithDesktop(const std::filesystem::path& file);

    // form_tl_prompter.cpp
    void WirePrompter();
    void ActionSuflerExecute();
    // The prompter command follows the speech option, the theme's speech program and the rows
    // of the current card.
    void ShowPrompterCommandState();
    // The tray menu's items as the Podkid mode stands (pause caption, print item).
    void RefreshTrayMenu();
    void pp2_SuflerClick();
    void pp2_ShowSuflerClick();
    void pp2_PauseSuflerClick();
    void pp2_ExitSuflerClick();
    // form_tl_drills.cpp
    // The card range command follows the current theme (run order and cards).
    void ShowDrillCommandStates();

    // form_tl_setup.cpp
    void NM_SetupClick();
    // The window border and the database path in the status bar by the editing lock.
    void EvaluateEditingLock();

    // form_tl.cpp
    void FormCreate();
    void RunStartupSequence();
    void FormActivate();
    void Timer1Timer();
    void Timer2Timer();  // the duties of the secondary timer, in their order
    void ShowCounters();
    // Reloads the card list when the day changed since it was loaded.
    void RefreshCardStatesOnANewDay();
    // The errors-first run command is on when the theme has error cards and a run order.
    void ShowEnterErrorsState();
    void PlaceFromSettings();
    bool CloseQuery(bool requestedByUser);
    // Remembers the rows and the window's place and writes the settings file.
    void WriteSettingsFile();
    std::string Text(int key) const;

    // DatabaseViews
    void ThemeListChanged() override;
    void CardListChanged() override;
    void ShowCurrentCard() override;
    void ChangeFlagsChanged() override;

    // form_tl_files.cpp
    DatabaseFileContext FileContext();
    void ActionSaveExecute();
    void nmDBSaveClick();
    void nmDBRestoreClick();
    void nmDBClearClick();
    void nmNewBaseClick() { OpenDatabaseDialog(true); }
    void nmOpenBaseClick() { OpenDatabaseDialog(false); }
    void MakeSafetyCopyWithoutAsking();  // the close query's copy in the first run of a month
    void AfterFileCommand(const CopyResult& result);
    void RunCopyCommand(const CopyRequest& request, QuestionMode mode);
    // The Save command follows the unsaved changes.
    void ShowFileCommandStates();
    void ShowThemeRow(int row);
    QString RunDatabaseFileDialog(bool create);
    void OpenDatabaseDialog(bool create);
    void OpenRecent(int index);
    // Closes the current database and re-runs the start-up sequence on `path`; `recentIndex`
    // is its entry in the recent list, -1 when the list cannot hold it.
    void OpenChosenDatabase(const std::filesystem::path& path, int recentIndex);
    // After a database was loaded: leftovers of killed saves, the recovery copy.
    void CheckDatabaseFiles();
    // Writes the settings and saves the database (SaveBeforeClosing); false when a question was
    // dismissed, which cancels the close and gives the list that had it the focus back.
    bool CloseDatabase();
    void EndSessionWithoutAsking();

    // form_tl_messages.cpp
    void WireMessageWindow();
    void ShowGreeting();
    // Timer2 takes the heartbeat's interval and state.
    void SyncSecondaryTimer();
    // The title with the date, the time and `suffix` (the learning grid's position).
    void SetTitleSuffix(const QString& suffix);

    // form_tl_exchange.cpp
    QString RunExchangeFileDialog();
    std::optional<ExportChoice> RunExportDialog(bool selection, bool themes, bool print);
    void RunResultsWindow(const std::string& title, const std::vector<std::string>& report,
                          const std::filesystem::path& protocol);
    // Imports `file` and ends with the results window (language texts 750-752).
    void ImportAndReport(const std::filesystem::path& file, ImportOptions options, bool ask);
    // The end of an import: the window back, the lists refreshed, the results window.
    void ReportImport(const ImportRun& run, const std::filesystem::path& file, int themeRow);
    // The exchange file imported at the very first start: database path + "s".
    void ImportFirstStartExchangeFile();
    // The update file (database path with "uf" in place of its last two characters), when the
    // start-up is done and a list has the focus.
    void CheckPendingUpdateFile();
    // The keyboard layout when an exchange begins; after its results window the Latin layout
    // comes back unless it was the Russian one.
    void NoteExchangeLayout();
    // The options kept beside the settings file, as they stand.
    ExtraSettings CurrentExtraSettings() const;
    void RestoreExchangeLayout();

    // form_tl_podkid.cpp
    void BuildPodkid();
    // The Podkid mode's duties of the secondary timer; the automatic start among them.
    void FillPodkidDuties(TickDuties& duties);
    bool PodkidRunning() const;
    // At the program's end: the mode ends, the Podkid list is written when it is in use.
    void EndPodkid();
    PodkidDriver* podkid_ = nullptr;
    // The dictionary variant's words: the stretch the dictionary drill chose.
    PodkidDictionaryWords podkidDictionary_;
    bool automaticStartPending_ = true;

    // Steps whose windows come later; each does nothing yet.
    bool LoadDemonstrationScript() { return false; }

    AppState& state_;
    UserDialogs& dialogs_;
    PlaySound playSound_;
    Heartbeat heartbeat_;
    MessageWindow* messages_ = nullptr;
    InputLockFilter* inputLock_ = nullptr;
    TFormScrn* FormScrn = nullptr;
    NotesPanel* notesPanel_ = nullptr;  // PanelNotes with MemoNotes
    std::map<std::string, QAction*> commands_;  // actions and menu items by name
    std::map<std::string, QToolButton*> toolButtons_;
    std::map<std::string, QString> hints_;  // language hints of tool buttons and commands, by name
    std::vector<std::pair<std::string, std::vector<std::string>>> commandControls_;  // command -> its controls
    std::map<std::string, QMenu*> menus_;
    std::vector<QAction*> recentItems_;
    int startupTicks_ = 0;
    int greetingTicks_ = 0;  // four times the greeting duration of the settings
    bool firstTickPending_ = true;
    bool commandLineInForce_ = true;  // cleared when the user opens another database
    // The program itself closes the window (Exit command, update countdown, failed load): no
    // quit question. Any other close comes from the user (the close box, Esc in the theme list).
    bool closingByProgram_ = false;
    bool sessionEnded_ = false;  // the session's end saved everything; the close asks nothing
    int updateCountdown_ = 0;         // seconds left before the update page closes the program
    CivilDate cardStatesDay_;         // the day the card list's states were read on
    int rememberedThemeRowAtStart_ = 0;
    int rememberedCardRowAtStart_ = 0;
    int previousBackground_ = 0;      // the background colour the colour scheme last applied
    std::map<QAction*, bool> enabledBeforeTraining_;
    bool editingUnlocked_ = false;    // the password was given, or the settings dialog confirmed
    bool importTakeOver_ = false;     // the import's "take over" box as left last time
    QString exportFileName_ = QStringLiteral("DB.tls");  // the export dialog's file, as last typed
    std::string exchangeLayout_;      // see NoteExchangeLayout
    bool protocolChecked_ = false;    // the results window's protocol box while the program runs
    bool wordOrderListHidden_ = false;  // the word-order window's word list (extra settings file)
};

}  // namespace tamarel
