// FormDct1: the dictionary drill dialog. A scroll bar chooses where the stretch of the
// dictionary starts and a spin its size, both in per cent of the dictionary's lines; two radio
// buttons choose between the multiple-choice test and the Podkid mode. The arithmetic is the
// model's (model/exercises/dictionary_drill.h); the caller starts the drill.
#pragma once

#include <cstddef>

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;

namespace tamarel {

class LanguageTexts;

class TFormDct1 : public QDialog {
    Q_OBJECT
  public:
    // `lineCount`: the lines of the drill dictionary. The texts outlive the dialog.
    TFormDct1(const LanguageTexts& texts, std::size_t lineCount, QWidget* parent = nullptr);

    // A drill chosen before: the scroll position, then the size.
    void SetDrill(int start, int size);
    int DrillStart() const;
    int DrillSize() const;
    bool PodkidChosen() const;

    // The labels after a move: start, end and the lines the stretch holds.
    void ShowDrillRange();

    QLabel* LabelHead1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QSpinBox* CSpinEdit1 = nullptr;  // size in per cent
    QLabel* Label1 = nullptr;        // start
    QLabel* Label2 = nullptr;        // end
    QLabel* Label3 = nullptr;        // lines
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // test
    QRadioButton* RadioButton2 = nullptr;  // Podkid
    QPushButton* BitBtn1 = nullptr;        // OK
    QPushButton* BitBtn2 = nullptr;        // cancel

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void CSpinEdit1Change(int value);
    // The size spin's keys: false when the key goes on to the spin.
    bool CSpinEdit1KeyDown(int key, const QString& text);

    const LanguageTexts& texts_;
    std::size_t lineCount_;
    bool showing_ = false;  // ShowDrillRange is moving the scroll bar
};

}  // namespace tamarel
