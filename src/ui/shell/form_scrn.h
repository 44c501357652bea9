// FormScrn: the about window. A borderless window above the others with the program's name,
// its version, a home page and an e-mail address, and the program path and parameters.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace tamarel {

struct AppState;

class TFormScrn : public QWidget {
    Q_OBJECT
public:
    explicit TFormScrn(const AppState& state, QWidget* parent = nullptr);
    void SetPathHints(const QString& program, const QString& parameter1, const QString& parameter2);

    QLabel* LabelName1;
    QLabel* LabelName2;
    QLabel* LabelVersion;
    QLabel* LabelHome;
    QLabel* LabelMail;
    QLineEdit* EditPath;
    QLineEdit* EditParam1;
    QLineEdit* EditParam2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString helpFile_;  // the home page: the program's own manual
};

}  // namespace tamarel
