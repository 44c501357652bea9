// FormDct2: the stay-on-top dictionary window. A search field with its history and the two
// search buttons above, the list of found headwords on the left, the selected entry on the
// right (headword with transcription above, article below). The searches and the entry's
// markup are the model's (model/dictionary); the window shows them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QWidget>

#include "model/dictionary/dictionary.h"
#include "model/dictionary/dictionary_search.h"

class QComboBox;
class QPushButton;
class QSplitter;
class QTableView;
class QTextEdit;

namespace tamarel {

struct AppState;
class UserDialogs;
class DictionaryRowsModel;

class TFormDct2 : public QWidget {
    Q_OBJECT
  public:
    // `state` and `dialogs` outlive the window. The window is a tool window of `mainWindow`.
    TFormDct2(AppState& state, UserDialogs& dialogs, QWidget* mainWindow);
    ~TFormDct2() override;

    // Places the window (first time: at its remembered place, else over the main window),
    // brings it to the front and focuses the search field. `caption` is the dictionary
    // command's caption.
    void OpenDictionary(const QString& caption);

    // Reads the dictionary file once per run; a missing file is reported the first time only.
    void LoadIfNeeded();
    bool Loaded() const { return loaded_; }
    // The message of a dictionary file that cannot be read, shown once per program run
    // whichever window (this one or the dictionary drill) missed the file first.
    void ReportMissingFile(const std::filesystem::path& path);
    // The dictionary window file: "DICT\dict1.txt" (the demonstration's "BOOKS\demo.txt"), with
    // "s" appended, in the program folder.
    std::filesystem::path FilePath() const;

    // The searches on the search field's text, as Enter and Ctrl+Enter run them.
    void SearchPrefix();
    void SearchLetters();
    // Puts `word` into the search field and searches it, shortened when nothing is found.
    void SearchWithRetries(std::string_view word);

    // Shows the rows of the search state as they are now (after a search the model ran).
    void ShowSearchResults() { AfterSearch(true, true); }

    // Writes a modified dictionary back (at the program's or the database's close). Returns
    // "" or the error, which has been shown.
    std::string SaveIfModified();

    Dictionary& Dict() { return dictionary_; }
    DictionarySearch& Search() { return search_; }
    DictionaryHandOver& HandOver() { return handOver_; }

    // The text of the two panes.
    QString HeadwordPaneText() const;
    QString ArticlePaneText() const;
    // The dictionary line whose entry the panes show; empty when they show none.
    std::string_view ShownLine() const;

    // The message of a missing or unreadable file ("Error", error icon). Tests replace it.
    std::function<void(const QString& text)> ShowMissingFile;
    // Pronounces a text (bytes); the prompter's speech fills it in. Empty: nothing happens.
    std::function<void(const std::string& text)> Speak;
    // The warning sound ('3'); empty: the system beep.
    std::function<void(char code)> PlaySound;

    // Controls, named as everywhere in the program.
    QComboBox* EditSeek = nullptr;
    QPushButton* Button3 = nullptr;   // ">": prefix search
    QPushButton* Button2 = nullptr;   // "||": letters search
    QPushButton* bbSufler = nullptr;  // pronounce
    QTableView* StringGrid1 = nullptr;
    QTextEdit* RxRichEdit2 = nullptr;  // headword pane
    QTextEdit* RxRichEdit1 = nullptr;  // article pane
    QSplitter* Splitter1 = nullptr;
    QSplitter* Splitter2 = nullptr;

  signals:
    // A click or double click in the list of headwords (the word entry dialog copies the entry
    // for a book's fragment card).
    void EntryClicked();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void FormActivate();
    void AfterSearch(bool ran, bool focusList);
    void ShowEntry(int row);
    void ClearPanes();
    void ShowHistory();  // the search field's list follows the history
    void FitOnScreen();
    void SizeStep();
    void Pronounce();
    void ArticleSelectionChanged();
    void Warn();
    std::string SearchText() const;

    AppState& state_;
    UserDialogs& dialogs_;
    Dictionary dictionary_;
    DictionarySearch search_;
    DictionaryHandOver handOver_;
    DictionaryRowsModel* rows_ = nullptr;
    QWidget* searchPanel_ = nullptr;
    bool loaded_ = false;
    bool missingMessagePending_ = true;
    bool placed_ = false;
    bool remembering_ = false;  // moves and sizes are remembered once the window is placed
};

}  // namespace tamarel
