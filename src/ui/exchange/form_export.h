// FormExport: the export dialog. It asks for the exchange file, what to export (all themes, the
// current theme, the current card, the selected themes or cards, the cards repeated since a
// date) and the freeze and on-update options; the main window does the export.
//
// The theme print borrows it: in print mode the file field holds the viewer program and the
// freeze box means "print at once".
#pragma once

#include <QDialog>
#include <QString>

#include "model/database/dates.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tamarel {

class LanguageTexts;

// What the dialog gives when confirmed.
struct ExportChoice {
    QString fileName;  // as typed; the caller places a bare name and adds ".tls"
    int mode = 5;      // 1 all themes, 2 current theme, 3 current card, 4 selected, 5 since a date
    bool freeze = false;
    bool onUpdate = false;
    CivilDate since;  // mode 5
};

class TFormExport : public QDialog {
    Q_OBJECT
  public:
    // `selection`: the theme list or the card list has several rows selected (`themes`: the
    // theme list); the selected-rows choice is then enabled and preselected. `today` fills the
    // date and stands for a date that cannot be read.
    TFormExport(const LanguageTexts& texts, const QString& fileName, bool selection, bool themes,
                CivilDate today, QWidget* parent = nullptr);

    ExportChoice Choice() const;

    // Print mode: the captions of the file field and the freeze box become those of the viewer
    // program and of printing at once, the title `title`, the on-update box is hidden, and the
    // "..." button chooses a program. `viewer` and `printAtOnce` fill the two fields.
    void UsePrintMode(const QString& title, const QString& viewer, bool printAtOnce);

    QLabel* Label1 = nullptr;
    QLineEdit* EditFileName = nullptr;
    QPushButton* ButtonDialog = nullptr;
    QRadioButton* RadioButtonExp1 = nullptr;
    QRadioButton* RadioButtonExp2 = nullptr;
    QRadioButton* RadioButtonExp3 = nullptr;
    QRadioButton* RadioButtonExp4 = nullptr;
    QRadioButton* RadioButtonExp5 = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QCheckBox* CheckBoxFreeze = nullptr;
    QCheckBox* CheckBoxOnupdate = nullptr;
    QPushButton* bbExport = nullptr;
    QPushButton* bbCancel = nullptr;

    // Leaving the date: the text read as "dd.mm.yyyy" (today when it cannot be) and rewritten.
    void MaskEdit1Exit();

  private:
    void ChooseFile();

    const LanguageTexts& texts_;
    CivilDate today_;
    bool printMode_ = false;
};

}  // namespace tamarel
