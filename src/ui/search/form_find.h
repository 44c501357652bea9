// FormFind: the search window. The search text with its history and four options above, the
// hits below as a two-column grid (the pair's two lines), the number of hits in a label. The
// scan is the model's (model/search); the window shows the hits, jumps to one, edits one.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDialog>

#include "model/search/search.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tamarel {

namespace platform {
class ReportLauncher;
}

struct AppState;
class UserDialogs;

class TFormFind : public QDialog {
    Q_OBJECT
  public:
    // `state` and `dialogs` outlive the window. The hits survive closing and reopening.
    TFormFind(AppState& state, UserDialogs& dialogs, QWidget* parent);
    ~TFormFind() override;

    // Shows the window modally. With `searchAtOnce` and a search text, the search runs first.
    // Returns the chosen hit's place, or nothing when the window was closed without one.
    std::optional<HitPlace> Choose(bool searchAtOnce = false);

    // bbOK and Enter in the search field.
    void RunSearch();
    // bbPrint: the hits as a report (searching again when the options changed).
    void Print();
    const std::vector<SearchHit>& Hits() const { return hits_; }

    // The message ('2') and warning ('3') sounds; empty: the system beep for warnings.
    std::function<void(char code)> PlaySound;
    // The editing lock: true when a change of the vocabulary is allowed (asks for the password).
    std::function<bool()> UnlockEditing;
    // The caption of the theme list's current row, for the report's theme line.
    std::function<std::string()> CurrentThemeName;

    // Opens or prints the report; nullptr: the desktop's (tests put their own here).
    platform::ReportLauncher* launcher = nullptr;

    // Controls, named as everywhere in the program.
    QComboBox* EditFind = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* CB_CurrentCard = nullptr;
    QCheckBox* CB_WordOnly = nullptr;
    QCheckBox* CB_Sort = nullptr;
    QCheckBox* CB_Comm = nullptr;
    QCheckBox* CB_Hints = nullptr;
    QSpinBox* CSpinEdit1 = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbPrint = nullptr;
    QPushButton* bbCancel = nullptr;
    QLabel* LabelResults = nullptr;
    QTableWidget* DBGrid1 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Remembers the window's place and size in the settings.
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildControls();
    void ApplyTexts();
    // The remembered size, and place once there is one, kept on the screen.
    void PlaceWindow();
    void ApplyRowHeight();
    void FillGrid();
    void ChooseSelectedHit();
    void EditHit(int row, int column);
    void Warn();
    std::string Text(int key) const;

    AppState& state_;
    UserDialogs& dialogs_;
    std::vector<SearchHit> hits_;
    bool resultsValid_ = false;
    bool resultsSwap_ = false;
    std::optional<HitPlace> chosen_;
};

}  // namespace tamarel
