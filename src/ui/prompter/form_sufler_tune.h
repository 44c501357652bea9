// FormSuflerTune: the Podkid mode's settings before its first word: show time, pause,
// repetitions, translation width, five stop times with their alarm colours, the Podkid list's
// size, and the automatic start at log-on. The window shows and reads `PodkidSettings`; the
// values' rules live in model/prompter/podkid_settings.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QColor>
#include <QDialog>

#include "model/prompter/podkid_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tamarel {

class LanguageTexts;
class PodkidList;

class TFormSuflerTune : public QDialog {
    Q_OBJECT

  public:
    TFormSuflerTune(const LanguageTexts& texts, QWidget* parent = nullptr);

    // Shows `values`. `soundAllowed`: the theme has a speech program; `voiceOn`: speech is on
    // in the program's options (else the sound box is cleared and disabled).
    void Fill(const PodkidSettings& values, bool automaticStart, bool soundAllowed, bool voiceOn);
    PodkidSettings Values() const;
    bool AutomaticStart() const;

    // The colour dialog; tests put their own choice here. Nothing: cancelled.
    std::function<std::optional<QColor>(const QColor& initial)> ChooseColour;

    QLabel* Label1 = nullptr;  // show time
    QSpinBox* CSE_LongMin = nullptr;
    QLabel* Label3 = nullptr;
    QSpinBox* CSE_LongSec = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;  // pause
    QSpinBox* CSE_InterMin = nullptr;
    QLabel* Label4 = nullptr;
    QSpinBox* CSE_InterSec = nullptr;
    QLabel* Label6 = nullptr;
    QCheckBox* CheckBoxSound = nullptr;
    QLabel* Label7 = nullptr;  // repetitions
    QSpinBox* CSE_Reps = nullptr;
    QLabel* LabelWidth = nullptr;
    QSpinBox* CSE_Width = nullptr;
    QCheckBox* CheckBoxAuto = nullptr;
    QCheckBox* CheckBoxSplash = nullptr;
    QLabel* LabelStop = nullptr;
    std::array<QLineEdit*, kStopTimeCount> MaskEditStop{};
    std::array<QPushButton*, kStopTimeCount> btnCol{};
    QLabel* LabelPodkPrint = nullptr;
    QSpinBox* CS_PodkPrint = nullptr;
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // cancel

  private:
    void BuildControls();
    void ApplyLanguage();
    void SetDependentFields();
    void ColourButtonClick(int index);
    void ShowStopColour(int index);

    const LanguageTexts& texts_;
    std::array<int, kStopTimeCount> colours_ = kDefaultStopColours;
    bool widthStored_ = false;
};

// Where the confirmed settings go and what the automatic start entry says.
struct PodkidSettingsEdit {
    Settings& settings;
    CompanionSettings& companion;
    PodkidList& list;
    std::string title{};  // cp1251: the theme's name
    int titleCharset = 204;
    bool soundAllowed = true;  // the theme has a speech program
    std::string program{};     // the program file for the autostart entry
    std::string database{};    // the database in use
    int theme = 1;             // 1-based; 0 for the dictionary variant
};

// Shows the dialog modally (or hands it to `run`, which fills it in and presses a button) and
// stores what it confirmed: the settings, the list emptied when its size changed, the automatic
// start entry written or removed. True when confirmed; `error` says what could not be done
// with the autostart entry ("" when all went well).
bool EditPodkidSettings(const LanguageTexts& texts, const PodkidSettingsEdit& edit,
                        std::string& error, QWidget* parent = nullptr,
                        const std::function<void(TFormSuflerTune&)>& run = {});

}  // namespace tamarel
