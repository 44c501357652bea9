// FormRange: the first and the last card of a training run over part of the current theme.
// Whenever the focus moves inside the dialog, a last card below the first is raised to it.
#pragma once

#include <QDialog>

#include "model/exercises/card_range.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace tamarel {

class LanguageTexts;

class TFormRange : public QDialog {
    Q_OBJECT
  public:
    // Both fields run from 1 to `cardCount` (above 0).
    TFormRange(const LanguageTexts& texts, CardRange initial, int cardCount,
               QWidget* parent = nullptr);

    // The range as confirmed: a last card below the first counts as the first.
    CardRange Range() const;

    QLabel* Label1 = nullptr;
    QSpinBox* CSpinEdit1 = nullptr;  // first card
    QLabel* Label2 = nullptr;
    QSpinBox* CSpinEdit2 = nullptr;  // last card
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

  private:
    void CSpinEdit1Enter();
};

}  // namespace tamarel
