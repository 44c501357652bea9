// Form_InpL: the theme and settings dialog. Five pages edit the current theme's header and the
// program-wide options at once. The window only shows and reads `ThemeDialogValues`; which
// values it starts with, how the controls depend on each other and what OK takes are decided in
// model/shell/theme_dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QColor>
#include <QDialog>
#include <QFont>

#include "model/shell/theme_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace tamarel {

class LanguageTexts;

class TForm_InpL : public QDialog {
    Q_OBJECT

  public:
    TForm_InpL(const LanguageTexts& texts, QWidget* parent = nullptr);

    // Shows `values`; the theme name is shown in `nameCharset`.
    void Fill(const ThemeDialogValues& values, int nameCharset);
    // What the controls hold now.
    ThemeDialogValues Values() const;

    // OK asks this whether the values can be taken: a message keeps the dialog open on a page
    // (the password fields then get the stored form back). Not set: OK always closes.
    using Check = std::function<ThemeDialogResult(const ThemeDialogValues&)>;
    void SetCheck(Check check) { check_ = std::move(check); }
    // The result of the check that closed the dialog with OK.
    const ThemeDialogResult& Result() const { return result_; }
    // Shows a message of the check (the input dialog of the program).
    std::function<void(const std::string& text)> ShowMessage;

    // The font and colour dialogs; tests put their own choice here. Nothing: cancelled.
    std::function<std::optional<QFont>(const QFont& initial)> ChooseFont;
    std::function<std::optional<QColor>(const QColor& initial)> ChooseColour;
    // F1: the program's help.
    std::function<void()> OpenHelp;
    // The speech program's file; "" when cancelled.
    std::function<QString()> ChooseSpeechProgram;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QLabel* LabelHead = nullptr;
    QLineEdit* EditName1 = nullptr;
    QComboBox* CB_CardType = nullptr;
    QLineEdit* OrigText = nullptr;
    QLineEdit* TransText = nullptr;
    QLineEdit* EditRelat = nullptr;
    QLineEdit* EditRelat2 = nullptr;
    QLineEdit* EditRelat3 = nullptr;
    QLineEdit* EditSpec = nullptr;
    QLineEdit* EditFont1 = nullptr;
    QPushButton* ButtonDir = nullptr;
    QLineEdit* EditFont0 = nullptr;
    QPushButton* ButtonFont0 = nullptr;
    QLineEdit* EditFont2 = nullptr;
    QPushButton* ButtonFont2 = nullptr;
    QLineEdit* EditFont3 = nullptr;
    QPushButton* ButtonFont3 = nullptr;
    QLineEdit* EditFont5 = nullptr;
    QPushButton* ButtonFont5 = nullptr;
    QComboBox* CB_Keyb1 = nullptr;
    QComboBox* CB_Keyb2 = nullptr;
    QLabel* LabelBG = nullptr;
    QPushButton* ButtonBG = nullptr;
    QLabel* LabelSelection = nullptr;
    QPushButton* ButtonSelection = nullptr;
    QComboBox* CB_Charset = nullptr;
    QSpinBox* CSE_Maxrows = nullptr;
    QSpinBox* CSE_Repint = nullptr;
    QSpinBox* CSE_Repadd = nullptr;
    QSpinBox* CSE_Repdel = nullptr;
    QCheckBox* CB_Yesdel = nullptr;
    QLineEdit* EditDBpath = nullptr;
    QLineEdit* EditSmpFile = nullptr;
    QSpinBox* CSE_reptimer = nullptr;
    QSpinBox* CSE_messize = nullptr;
    QCheckBox* CB_BoldPassed = nullptr;
    QCheckBox* CB_Hide = nullptr;
    QCheckBox* CB_Remind = nullptr;
    QCheckBox* CB_AskQuit = nullptr;
    QCheckBox* CB_AskBackup = nullptr;
    QCheckBox* CB_DatedBackups = nullptr;
    QLineEdit* Editpass1 = nullptr;
    QLineEdit* Editpass2 = nullptr;
    QCheckBox* CB_Voice = nullptr;
    QLineEdit* EditSufler = nullptr;
    QPushButton* ButtonSufler = nullptr;
    QCheckBox* CB_Music = nullptr;
    QCheckBox* CB_OneClick = nullptr;
    QSpinBox* CSE_OrderTries = nullptr;
    QSpinBox* CSE_OrderHints = nullptr;
    QCheckBox* CB_SoundHints = nullptr;
    QPushButton* bb_OK1 = nullptr;
    QPushButton* bbCancel = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    void ApplyLanguage();
    void ShowThemePage(const ThemePage& page);
    void CB_CardTypeChange();
    void ShowRepetitionRule();
    void ApplySpeechRule();
    void FontButtonClick(FontField field);
    void ColourButtonClick(QLabel* label, int& colour);
    void ButtonSuflerClick();
    void bb_OK1Click();
    void ShowColour(QLabel* label, int colour);
    void ShowSpecialLetterFont();

    const LanguageTexts& texts_;
    Check check_;
    ThemeDialogResult result_;
    // Values without a control of their own: character sets, sizes and colours chosen in the
    // font and colour dialogs, and what the keyboard lists cannot show.
    ThemeDialogValues held_;
    int nameCharset_ = 204;
    QLabel* LabelRepint = nullptr;
};

}  // namespace tamarel
