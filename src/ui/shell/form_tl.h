// FormTL: the main window. This first form holds the theme list, the card list with its
// counters, the word label and the status bar, and runs the start-up of the program.
#pragma once

#include <memory>

#include <QMainWindow>

#include "model/database/database.h"
#include "model/shell/app_state.h"

class QLabel;
class QTableView;
class QTimer;

namespace tamarel {

class TextListModel;
class UserDialogs;

class TFormTL : public QMainWindow, private DatabaseViews {
    Q_OBJECT
public:
    // Runs the start-up sequence: `state.files` and `state.commandLine` must be set.
    TFormTL(AppState& state, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~TFormTL() override;

    AppState& State() { return state_; }

    // Another copy of the program was started: come to the front.
    void WakeUp();

    // Controls, named as everywhere in the program.
    QTableView* DBGrid1 = nullptr;  // theme list
    QTableView* DBGrid2 = nullptr;  // card list
    QLabel* LabelErr = nullptr;
    QLabel* LabelDated = nullptr;
    QLabel* LabelTotal = nullptr;
    QLabel* LabelTopWord = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QTimer* Timer1 = nullptr;  // start-up sequencer

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildControls();
    void FormCreate();
    void RunStartupSequence();
    void FormActivate();
    void Timer1Timer();
    void ThemeRowChanged(int row);
    void CardRowChanged(int row);
    void ShowCounters();
    void PlaceFromSettings();
    // Writes the settings; the saving of the database joins it with the file commands.
    void CloseDatabase();

    // DatabaseViews
    void ThemeListChanged() override;
    void CardListChanged() override;
    void ShowCurrentCard() override;

    // Steps whose windows come later; each does nothing yet.
    void ApplyLanguageTexts() {}      // captions and messages from the language file
    void ShowGreeting() {}            // greeting window with a line of the sample file
    void EvaluateEditingLock() {}     // window border by the editing password
    void ImportFirstStartExchangeFile() {}  // database path + "s"
    void CheckPendingUpdateFile() {}  // database path with "uf" in place of its last two characters
    void ApplyColourScheme() {}
    bool LoadDemonstrationScript() { return false; }

    AppState& state_;
    UserDialogs& dialogs_;
    TextListModel* themeModel_ = nullptr;
    TextListModel* cardModel_ = nullptr;
    int startupTicks_ = 0;
    int greetingTicks_ = 0;  // four times the greeting duration of the settings
    bool firstTickPending_ = true;
    bool commandLineInForce_ = true;  // cleared when the user opens another database
    int rememberedThemeRowAtStart_ = 0;
    int rememberedCardRowAtStart_ = 0;
};

}  // namespace tamarel
