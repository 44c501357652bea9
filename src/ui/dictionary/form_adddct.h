// FAddDct: the small stay-on-top word entry dialog (word, transcription, translation, a check
// box the caller gives a meaning), and the command that adds its entry to the dictionary.
#pragma once

#include <functional>
#include <string>

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace tamarel {

struct AppState;
class UserDialogs;
class TFormDct2;

class TFAddDct : public QDialog {
    Q_OBJECT
  public:
    using PlaySound = std::function<void(char code)>;
    TFAddDct(QWidget* parent, PlaySound playSound);

    // The fields as cp1251 bytes (the transcription as the phonetic font's bytes).
    void SetFields(const std::string& word, const std::string& transcription,
                   const std::string& translation);
    std::string Word() const;
    std::string Transcription() const;
    std::string Translation() const;

    // 0 nothing, 1 add, 2 save only (EntryDialogTag); the caller may set the fragment-mode
    // marker (kFragmentModeTag) before showing the dialog.
    int Tag = 0;

    // Fragment mode (a book's fragment card): the caller sets the tag to kFragmentModeTag, the
    // dictionary's look-up word to the word, and this window. Entering the transcription or
    // translation field then opens the dictionary; entering one later while the word or the
    // translation is empty, or clicking a headword in the dictionary, copies its entry.
    void SetFragmentDictionary(TFormDct2* dictionary);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;  // word
    QLineEdit* Edit2 = nullptr;  // transcription, in the phonetic font
    QTextEdit* Memo1 = nullptr;  // translation, one paragraph
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void btnOKClick();
    void EnterFragmentField();
    void CopyFromDictionary();
    PlaySound playSound_;
    TFormDct2* dictionary_ = nullptr;
};

// The hand-over fields the main window keeps between commands; emptied after every add.
struct DictionaryEntryFields {
    std::string word, transcription, translation;
};

// What the add command needs from the main window.
struct AddToDictionaryContext {
    AppState& state;
    UserDialogs& dialogs;
    TFormDct2& dictionaryWindow;
    QString dictionaryCaption;  // the dictionary command's caption, for the window
    TFAddDct::PlaySound playSound;
    QWidget* parent = nullptr;
    // Shows the dialog modally; tests fill it in and press its buttons instead.
    std::function<void(TFAddDct&)> exec;
};

// The AddToDictionary command: the dialog with `fields`, then the entry added at its sorted
// place (or "already there"), the dictionary saved at once when the box is ticked, else at
// the close. The dictionary window ends as visible as it was before. `fields` are emptied.
void AddToDictionary(const AddToDictionaryContext& context, DictionaryEntryFields& fields);

}  // namespace tamarel
