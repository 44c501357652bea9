// FormInpC: the card dialog, in which a card's headword value is entered or changed (Insert
// and F2 in the card list). Besides the headword it offers the card's own type, for a
// text-linked theme the fragment positions and the fragment's translation, and an external file
// with the window state it opens in. The fields are taken apart and put together by the model
// (model/shell/card_dialog); a new dialog is made for every use.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "model/shell/card_dialog.h"
#include "model/shell/settings.h"
#include "ui/shell/file_dialog_filters.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace tamarel {

// What the caller hands the dialog. Texts are cp1251.
struct CardDialogInput {
    std::string headwordValue;  // the current card's (empty for a new card)
    bool edit = false;          // F2; else a new card, whose texts start all selected
    int runOrder = 0;           // of the theme
    bool textLinked = false;    // the theme reads a book
    int nativeCharset = 204;
    std::string firstText;                    // the card's first text (learning grid), for Memo2
    std::array<std::string, 5> typeCaptions;  // the settings dialog's card types 0..4
    // Captions in the order the card command gives them: Label1 (the headword), LabelType,
    // Label2, Label3 (Label5 shows it too), Label4, Label6 of a text-linked theme, Label7, Label8.
    std::array<std::string, 8> labels;
    std::string textCaption;                  // Label6 of any other theme
    std::array<std::string, 2> hints;         // ButtonFromTo, ButtonExt
    std::string cancelCaption;
    std::string caption;
    std::string databaseFolder;  // an external file inside it is stored relative
    std::string fileFilter;      // of the external file's open dialog (language file form)
    int background = kDefaultBackgroundColour;  // the colour scheme's (Windows colour numbers)
    int selection = kDefaultSelectionColour;
};

struct CardDialogOutput {
    std::string headwordValue;
    std::string secondText;  // Memo2 ("|" for line breaks), when enabled
    bool secondTextEnabled = false;
};

class TFormInpC : public QDialog {
    Q_OBJECT
  public:
    explicit TFormInpC(CardDialogInput input, QWidget* parent = nullptr);

    // What OK gave; nothing after Cancel or Esc.
    const std::optional<CardDialogOutput>& Result() const { return result_; }

    // The book reader's selection; nothing while the reader has none.
    std::function<std::optional<BookSelection>()> BookReaderSelection = [] {
        return std::optional<BookSelection>();
    };
    // The external file the user picks (an absolute path), or "" when cancelled.
    std::function<QString()> ChooseExternalFile = [this] {
        return ChooseAnyFile(this, input_.fileFilter);
    };

    QLabel* LabelType = nullptr;
    QComboBox* ComboBoxType = nullptr;
    QTextEdit* Memo1 = nullptr;                 // the headword
    QTextEdit* Memo2 = nullptr;                 // the second text
    std::array<QLineEdit*, 4> fragmentEdits{};  // EditF1, EditF2, EditR1, EditR2
    QPushButton* ButtonFromTo = nullptr;
    QLineEdit* EditExt = nullptr;
    QPushButton* ButtonExt = nullptr;
    std::array<QRadioButton*, 3> windowButtons{};  // RadioButton1 .. RadioButton3
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillCardDialog();
    void FillTypeList();
    void ComboBoxTypeChange();
    void bbOKClick();
    void ButtonFromToClick();
    void ButtonExtClick();
    QString Decoded(const std::string& bytes) const;
    std::string Encoded(const QString& text) const;

    CardDialogInput input_;
    CardDialogFields fields_;
    std::optional<CardDialogOutput> result_;
    std::array<QLabel*, 8> labels_{};
};

}  // namespace tamarel
