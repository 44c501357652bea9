// FormSizes: the choice of a standard size for the main window.
#pragma once

#include <QDialog>

#include "model/shell/window_layout.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace tamarel {

class LanguageTexts;

class TFormSizes : public QDialog {
    Q_OBJECT
public:
    explicit TFormSizes(const LanguageTexts& texts, QWidget* parent = nullptr);
    StandardSize Choice() const;

    QLabel* Label1;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QRadioButton* RB3;
    QRadioButton* RB4;
    QPushButton* BitBtn1;
    QPushButton* bbCancel;
};

}  // namespace tamarel
