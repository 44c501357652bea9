// FormPick: a new card from the texts selected in the two panes of the book reader. The user
// chooses the theme and the card type and may edit both texts; in the book's own theme the new
// card is a fragment card that starts at the two selections. What the choices mean is the
// model's (model/exercises/pick_card.h).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tamarel {

class Database;
class LanguageTexts;
class UserDialogs;
struct Settings;

class TFormPick : public QDialog {
    Q_OBJECT
  public:
    // `left`: the text selected in the left (foreign) pane, `right` in the right (native) one,
    // as stored bytes. The database, the settings (which keep the dialog's choices), the texts
    // and the dialogs outlive the dialog.
    TFormPick(Database& db, Settings& settings, const LanguageTexts& texts, UserDialogs& dialogs,
              std::string left, std::string right, QWidget* parent = nullptr);

    // The selection starts of the left and the right pane (characters from 0), read when OK is
    // pressed; the book reader fills it in. Empty: both 0.
    std::function<std::pair<long, long>()> SelectionStarts;
    // Every way of closing ends here: the book clears its two selections.
    std::function<void()> ClearSelections;

    // 0 nothing was added, 1 a card was added, 2 a card was added and the previous fragment
    // was closed (the book reads its fragments again).
    int Tag() const { return tag_; }

    QLabel* Label0 = nullptr;  // title
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // theme
    QLabel* Label4 = nullptr;
    QComboBox* ComboBoxType = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Edit1 = nullptr;  // headword
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Edit2 = nullptr;  // content
    QCheckBox* CheckBox1 = nullptr;   // the foreign text is the headword
    QCheckBox* CheckBox2 = nullptr;   // lower case
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

    void OKClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormActivate();
    void FillCardTypes();
    void CheckBox1Click();
    void Edit1Change();
    // The field's text as bytes of its character set; nothing (and the user told) when a
    // character does not fit.
    std::optional<std::string> FieldBytes(const QPlainTextEdit* field, int charset);

    Database& db_;
    Settings& settings_;
    const LanguageTexts& texts_;
    UserDialogs& dialogs_;
    std::string left_, right_;
    int runOrder_ = 0;
    int edit1Charset_ = 0;
    int edit2Charset_ = 0;
    int tag_ = 0;
    bool filling_ = false;
};

}  // namespace tamarel
