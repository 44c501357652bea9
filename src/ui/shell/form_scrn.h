// FormScrn: the about window. A borderless window above the others, with a raised frame, the
// program's name, its version, the home page (the program's own manual) and an e-mail address,
// and the program folder and the start parameters. Any key closes it.
#pragma once

#include <filesystem>
#include <functional>

#include <QFrame>

class QLabel;
class QLineEdit;

namespace tamarel {

struct AppState;

class TFormScrn : public QFrame {
    Q_OBJECT
  public:
    // `openPage` hands a page to the desktop and tells the user when that fails.
    using OpenPage = std::function<void(const std::filesystem::path& page)>;
    TFormScrn(const AppState& state, OpenPage openPage, QWidget* parent = nullptr);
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
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    OpenPage openPage_;
    std::filesystem::path manual_;  // the home page: the program's own manual
};

}  // namespace tamarel
