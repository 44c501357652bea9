// The input dialog's choice from a list (UserDialogs::AskChoice): a prompt above a list, OK and
// Cancel. Enter or a double click chooses the current item, Esc cancels.
#pragma once

#include <optional>

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace tamarel {

class ChoiceDialog : public QDialog {
    Q_OBJECT

  public:
    ChoiceDialog(const QString& caption, const QString& prompt, const QStringList& items,
                 const QString& okCaption, const QString& cancelCaption, QWidget* parent = nullptr);

    // Shows the dialog modally; the row chosen, nothing when cancelled.
    std::optional<int> Choose();

    QLabel* LabelPrompt = nullptr;
    QListWidget* ListChoices = nullptr;
    QPushButton* bb_OKey = nullptr;
    QPushButton* bb_Cancel = nullptr;
};

}  // namespace tamarel
