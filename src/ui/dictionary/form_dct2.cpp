/*
 * Builds the dictionary window: a search combo with prefix, letters and speech buttons, over a
 * result list beside a headword pane and an article pane. The dictionary is loaded once, by
 * LoadIfNeeded on the first activation or call, and is written only through SaveIfModified.
 * Searches run in model functions against dictionary_ and search_. AfterSearch then refreshes the
 * history, resets the rows model, makes the first result current and moves the focus; a change of
 * current row renders that entry into the two panes. While remembering_ is set, moves and resizes
 * of the visible window are written to the settings, which OpenDictionary reads on first
 * placement.
 */
#include "ui/dictionary/form_dct2.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include "model/database/jump_to_initial.h"
#include "model/database/text_fields.h"
#include "model/dictionary/dictionary_entry.h"
#include "model/exercises/dictionary_drill.h"
#include "model/language/codepage.h"
#include "model/shell/app_state.h"
#include "model/shell/stored_paths.h"
#include "model/shell/user_dialogs.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/form_inplc.h"
#include "ui/shell/place_dialog.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

// Appended to the drill dictionary's file name to give the window's file name.
constexpr std::string_view kWindowFileSuffix = "s";
// Where the missing-file message sends the user for a dictionary.
constexpr const char* kDownloadHost = "tamarel.example.org";  // the home page in the metainfo
// Key into the program's texts for the letters-search button's tool tip.
constexpr int kLettersSearchHintText = 831;
// The default window size, also used when the stored size is missing or too narrow.
constexpr int kDefaultHeight = 335;
constexpr int kDefaultWidth = 430;
// Gap that FitOnScreen keeps from the screen's bottom and right edges.
constexpr int kScreenMargin = 4;
// Point sizes used to render the headword pane and the article pane.
constexpr int kHeadwordPointSize = 16;
constexpr int kArticlePointSize = 10;
constexpr int kNativeSet = kNativeCharset;

}  // namespace

// The result rows of the last search, one column of headwords.
class DictionaryRowsModel : public QAbstractTableModel {
  public:
    // Reads the window's dictionary and search by reference; after a search, Reset makes views
    // read the rows again.
    DictionaryRowsModel(const Dictionary& dictionary, const DictionarySearch& search,
                        QObject* parent)
        : QAbstractTableModel(parent), dictionary_(dictionary), search_(search) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // One row for each search result.
        return parent.isValid() ? 0 : static_cast<int>(search_.results.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 1;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        // Each row's text comes from ResultRowText and is read with the native character set.
        return FromBytes(ResultRowText(dictionary_, search_, static_cast<std::size_t>(index.row())),
                         kNativeSet);
    }
    void Reset() {
        beginResetModel();
        endResetModel();
    }

  private:
    const Dictionary& dictionary_;
    const DictionarySearch& search_;
};

TFormDct2::TFormDct2(AppState& state, UserDialogs& dialogs, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), state_(state), dialogs_(dialogs) {
    setObjectName(QStringLiteral("FormDct2"));
    // By default a missing file is reported in a modal critical message box over this window.
    ShowMissingFile = [this](const QString& text) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok,
                        this);
        box.exec();
    };
    BuildControls();
}

TFormDct2::~TFormDct2() = default;

void TFormDct2::BuildControls() {
    searchPanel_ = new QWidget(this);
    searchPanel_->setObjectName(QStringLiteral("Panel1"));
    auto* searchRow = new QHBoxLayout(searchPanel_);
    searchRow->setContentsMargins(2, 2, 2, 2);
    EditSeek = new QComboBox(searchPanel_);
    EditSeek->setObjectName(QStringLiteral("EditSeek"));
    EditSeek->setEditable(true);
    // The combo does not add typed words itself; ShowHistory rebuilds its items from the search
    // history.
    EditSeek->setInsertPolicy(QComboBox::NoInsert);
    EditSeek->setMinimumWidth(160);
    // The validator keeps the field to the native set that SearchText converts with.
    EditSeek->lineEdit()->setValidator(new CodePageValidator(kNativeSet, EditSeek));
    auto makeButton = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, searchPanel_);
        button->setObjectName(QLatin1String(name));
        button->setFixedWidth(28);
        // The buttons take no focus, so a click leaves the focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    Button3 = makeButton("Button3", QStringLiteral(">"));
    Button2 = makeButton("Button2", QStringLiteral("||"));
    bbSufler = makeButton("bbSufler", QString(QChar(0x266B)));
    searchRow->addWidget(EditSeek, 1);
    searchRow->addWidget(Button3);
    searchRow->addWidget(Button2);
    searchRow->addWidget(bbSufler);

    // The rows model reads dictionary_ and search_ directly; searches change them, and AfterSearch
    // resets the model.
    rows_ = new DictionaryRowsModel(dictionary_, search_, this);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setModel(rows_);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    // Each row is one text line plus 4 pixels high.
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 4);
    StringGrid1->setShowGrid(false);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list instead of moving between its cells.
    StringGrid1->setTabKeyNavigation(false);

    auto makePane = [this](const char* name) {
        auto* pane = new QTextEdit(this);
        pane->setObjectName(QLatin1String(name));
        pane->setReadOnly(true);
        // The read-only panes still let the user select text; a selection in the article feeds the
        // search field.
        pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return pane;
    };
    RxRichEdit2 = makePane("RxRichEdit2");
    RxRichEdit1 = makePane("RxRichEdit1");
    QFont headwordFont(QStringLiteral("Arial"), kHeadwordPointSize, QFont::Bold);
    RxRichEdit2->setFont(headwordFont);

    Splitter2 = new QSplitter(Qt::Vertical, this);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->addWidget(RxRichEdit2);
    Splitter2->addWidget(RxRichEdit1);
    // Initial splitter shares: headword pane 60 against article 200, and list 140 against the
    // panes 290.
    Splitter2->setSizes({60, 200});
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(StringGrid1);
    Splitter1->addWidget(Splitter2);
    Splitter1->setSizes({140, 290});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(searchPanel_);
    layout->addWidget(Splitter1, 1);
    // The window can shrink no further than the search row plus a small margin.
    setMinimumSize(searchPanel_->sizeHint().width() + 10, searchPanel_->sizeHint().height() + 30);
    resize(kDefaultWidth, kDefaultHeight);

    // The combo, its line edit and the list send their keys to eventFilter for Esc, Enter, F7 and
    // letter jumps.
    EditSeek->installEventFilter(this);
    EditSeek->lineEdit()->installEventFilter(this);
    StringGrid1->installEventFilter(this);
    // The list follows the word as it is typed; Enter then moves into the list.
    // The list follows the word as it is typed; Enter then moves into the list.
    connect(EditSeek->lineEdit(), &QLineEdit::textEdited, this, [this] {
        // Every edit searches with the extra argument false, and AfterSearch leaves the focus in
        // the field.
        AfterSearch(DictSearchPrefix(dictionary_, search_, SearchText(), false), false);
    });
    // Picking a history entry searches it as a prefix.
    connect(EditSeek, &QComboBox::activated, this, [this] { SearchPrefix(); });
    connect(Button3, &QPushButton::clicked, this, &TFormDct2::SearchPrefix);
    connect(Button2, &QPushButton::clicked, this, &TFormDct2::SearchLetters);
    connect(bbSufler, &QPushButton::clicked, this, &TFormDct2::Pronounce);
    // A new current row renders its entry; ShowEntry skips the row already shown.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowEntry(current.row()); });
    connect(RxRichEdit1, &QTextEdit::selectionChanged, this, &TFormDct2::ArticleSelectionChanged);
    // Single and double clicks both emit EntryClicked, which the entry dialog uses to copy the
    // shown entry.
    connect(StringGrid1, &QTableView::clicked, this, &TFormDct2::EntryClicked);
    connect(StringGrid1, &QTableView::doubleClicked, this, &TFormDct2::EntryClicked);
}

std::filesystem::path TFormDct2::FilePath() const {
    // The file name is the drill dictionary's name for the current demo mode plus the suffix,
    // looked up in the files folder.
    std::string name(DrillDictionaryFile(state_.demoMode));
    name += kWindowFileSuffix;
    return ExistingFileIn(state_.files.folder, name);
}

void TFormDct2::LoadIfNeeded() {
    // loaded_ is set before loading, so a failed load is not tried again.
    if (loaded_) return;
    loaded_ = true;
    const std::filesystem::path path = FilePath();
    dialogs_.ShowWaitMessage(true);
    const DictionaryLoad load = dictionary_.Load(path);
    dialogs_.ShowWaitMessage(false);
    // A file that was neither read nor in a wrong format counts as missing. A load that returns a
    // note shows the path and the note, joined by '|'.
    if (!load.read && !load.wrongFormat) {
        ReportMissingFile(path);
    } else if (!load.note.empty()) {
        dialogs_.ShowMessageText(ToBytes(windowTitle()).value_or(""),
                                 ShownPathText(path) + "|" + load.note);
    }
}

void TFormDct2::ReportMissingFile(const std::filesystem::path& path) {
    // After the first report, later missing-file reports are dropped.
    if (!missingMessagePending_) return;
    missingMessagePending_ = false;
    ShowMissingFile(QStringLiteral("Can't open ") + QString::fromStdString(path.string()) +
                    QStringLiteral("\n\nIt's a dictionary file. Download it from\n") +
                    QLatin1String(kDownloadHost));
}

void TFormDct2::OpenDictionary(const QString& caption) {
    // The first opening colours, names and places the window; later openings keep the window where
    // the user left it.
    if (!placed_) {
        ApplyColourScheme(this,
                          {state_.settings.backgroundColour, state_.settings.selectionColour, 0});
        // The '&' marks are taken out of the command caption.
        setWindowTitle(QString(caption).remove(QLatin1Char('&')));
        const Settings& s = state_.settings;
        // Stored sizes of zero or less fall back to 430 by 335.
        const int width = s.dictionaryWindowWidth > 0 ? s.dictionaryWindowWidth : kDefaultWidth;
        const int height = s.dictionaryWindowHeight > 0 ? s.dictionaryWindowHeight : kDefaultHeight;
        resize(width, height);
        // A stored position of 0,0 counts as none, and PlaceDialogOver places the window instead.
        if (s.dictionaryWindowTop != 0 || s.dictionaryWindowLeft != 0) {
            move(s.dictionaryWindowLeft, s.dictionaryWindowTop);
        } else {
            const Point place =
                PlaceDialogOver(this, width, height, false, state_.firstActivationPending);
            move(place.left, place.top);
        }
        placed_ = true;
    }
    FitOnScreen();
    // From here on, moves and resizes of the shown window are stored in the settings.
    remembering_ = true;
    show();
    raise();
    activateWindow();
    // FormActivate runs here as well as on each WindowActivate event.
    FormActivate();
}

void TFormDct2::FitOnScreen() {
    // Falls back to the primary screen when the window has no screen yet.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect frame = frameGeometry();
    if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom() - kScreenMargin);
    if (frame.right() > area.right()) frame.moveRight(area.right() - kScreenMargin);
    // The window is moved only when its frame had to change.
    if (frame.topLeft() != frameGeometry().topLeft()) move(frame.topLeft());
}

bool TFormDct2::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

void TFormDct2::FormActivate() {
    LoadIfNeeded();
    EditSeek->setFocus();
    // A word handed over for look-up is searched with retries; TakeLookupWord decides from the
    // hand-over, the load state and the field's text.
    if (const std::optional<std::string> word = TakeLookupWord(handOver_, loaded_, SearchText()))
        SearchWithRetries(*word);
    search_.ResetMode();
    Button2->setToolTip(FromBytes(state_.texts.Text(kLettersSearchHintText)));
    // The speech button is shown only while speech is on.
    bbSufler->setVisible(state_.settings.speechOn);
}

std::string TFormDct2::SearchText() const {
    // Text outside the native set reads as empty.
    return ToBytes(EditSeek->currentText(), kNativeSet).value_or(std::string());
}

void TFormDct2::Warn() {
    if (PlaySound)
        PlaySound('3');
    else
        QApplication::beep();
}

void TFormDct2::SearchPrefix() {
    // An empty search key warns and returns the focus to the field instead of searching.
    if (SearchKey(SearchText()).empty()) {
        Warn();
        EditSeek->setFocus();
        return;
    }
    const bool ran = DictSearchPrefix(dictionary_, search_, SearchText());
    // The search that followed the typing found these rows already; Enter keeps the word.
    if (!ran && search_.lastMode == SearchMode::Prefix && !search_.results.empty())
        RememberSearchText(search_, SearchText());
    // Enter always moves the focus, into the list or back to the field when nothing was found.
    AfterSearch(ran, true);
}

void TFormDct2::SearchLetters() {
    // The letters search calls back while it works, and each call flips the button's visibility;
    // the button is shown again once it ends.
    const bool ran = DictSearchLetters(dictionary_, search_, SearchText(), [this](std::size_t) {
        Button2->setVisible(!Button2->isVisible());
    });
    Button2->setVisible(true);
    AfterSearch(ran, true);
}

void TFormDct2::SearchWithRetries(std::string_view word) {
    // The field shows the word while the search runs, then the form that the search ended with.
    EditSeek->setEditText(FromBytes(word, kNativeSet));
    const std::string searched = DictSearchWithRetries(dictionary_, search_, word);
    EditSeek->setEditText(FromBytes(searched, kNativeSet));
    AfterSearch(true, true);
}

void TFormDct2::AfterSearch(bool ran, bool focusList) {
    // The history is refreshed even when no search ran.
    ShowHistory();
    if (ran) {
        // Only a search that ran resets the rows, clears the panes and makes the first result
        // current.
        rows_->Reset();
        ClearPanes();
        if (!search_.results.empty()) StringGrid1->setCurrentIndex(rows_->index(0, 0));
    }
    if (focusList) {
        if (rows_->rowCount() > 0)
            StringGrid1->setFocus();
        else
            EditSeek->setFocus();
        // A step that moves the focus also resets the window size from the settings.
        SizeStep();
    }
}

void TFormDct2::ShowHistory() {
    // The history is rebuilt only when its length differs from the combo's item count.
    if (EditSeek->count() == static_cast<int>(search_.history.size())) return;
    const QString text = EditSeek->currentText();
    // Signals are blocked while the items are rebuilt, and the typed text is put back after the
    // clear.
    const QSignalBlocker blocker(EditSeek);
    EditSeek->clear();
    for (const std::string& entry : search_.history)
        EditSeek->addItem(FromBytes(entry, kNativeSet));
    EditSeek->setEditText(text);
}

void TFormDct2::SizeStep() {
    const Settings& s = state_.settings;
    // A stored width narrower than the search row plus 15 pixels gives the default size.
    if (s.dictionaryWindowWidth < searchPanel_->sizeHint().width() + 15)
        resize(kDefaultWidth, kDefaultHeight);
    else
        resize(s.dictionaryWindowWidth, s.dictionaryWindowHeight);
}

void TFormDct2::ClearPanes() {
    RxRichEdit2->clear();
    RxRichEdit1->clear();
}

void TFormDct2::ShowEntry(int row) {
    // Out-of-range rows and the row already shown do nothing, so a repeated current-row signal
    // does not redraw.
    if (row < 0 || row >= rows_->rowCount() || row == search_.lastShownRow) return;
    search_.lastShownRow = row;
    const EntryMarkup markup =
        EntryMarkupOf(dictionary_.Line(search_.results[static_cast<std::size_t>(row)]));
    // Blocked so that rendering the article does not run ArticleSelectionChanged.
    const QSignalBlocker blocker(RxRichEdit1);
    // An entry without a headword leaves both panes empty.
    if (markup.headword.empty()) {
        ClearPanes();
        return;
    }
    // The headword is given to RenderMarkup with a leading backtick.
    RenderMarkup(*RxRichEdit2, std::string(1, '`') + markup.headword, kNativeSet,
                 kHeadwordPointSize);
    RenderMarkup(*RxRichEdit1, markup.article, kNativeSet, kArticlePointSize);
    // Both panes scroll back to their start.
    RxRichEdit2->moveCursor(QTextCursor::Start);
    RxRichEdit1->moveCursor(QTextCursor::Start);
}

std::string_view TFormDct2::ShownLine() const {
    const int row = search_.lastShownRow;
    // With no entry shown, the line is empty, which CopyFromDictionary treats as nothing to copy.
    if (row < 0 || static_cast<std::size_t>(row) >= search_.results.size()) return {};
    return dictionary_.Line(search_.results[static_cast<std::size_t>(row)]);
}

QString TFormDct2::HeadwordPaneText() const {
    return RxRichEdit2->toPlainText();
}
QString TFormDct2::ArticlePaneText() const {
    return RxRichEdit1->toPlainText();
}

void TFormDct2::ArticleSelectionChanged() {
    // A selection in the article, trimmed, becomes the search text; a selection outside the native
    // set is ignored.
    const QString selected = RxRichEdit1->textCursor().selectedText().trimmed();
    if (selected.isEmpty()) return;
    if (const std::optional<std::string> bytes = ToBytes(selected, kNativeSet))
        EditSeek->setEditText(FromBytes(*bytes));
}

void TFormDct2::Pronounce() {
    std::string text;
    // With a selection in the article and a mostly Latin search text, the search text is spoken;
    // otherwise the headword pane's text is. In either case only the text that TakeBrackets
    // returns is passed to Speak.
    if (RxRichEdit1->textCursor().hasSelection() && LatinMajority(SearchText()))
        text = SearchText();
    else
        text = ToBytes(HeadwordPaneText(), kNativeSet).value_or(std::string());
    if (Speak) Speak(TakeBrackets(text).text);
    // The focus goes back to the list after speaking.
    StringGrid1->setFocus();
}

std::string TFormDct2::SaveIfModified() {
    // Nothing is written for an unloaded or unchanged dictionary; an empty string means no error.
    if (!loaded_ || !dictionary_.Modified()) return {};
    dialogs_.ShowWaitMessage(true);
    std::string error = dictionary_.Save(FilePath());
    dialogs_.ShowWaitMessage(false);
    if (!error.empty())
        dialogs_.ShowError("The dictionary was not saved:|" +
                           FromUtf8(CodePage::Cp1251, error, '?').bytes);
    return error;
}

bool TFormDct2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool inSearchField = watched == EditSeek || watched == EditSeek->lineEdit();
    // Esc closes the window from the search field or from the list.
    if (key->key() == Qt::Key_Escape && (inSearchField || watched == StringGrid1)) {
        close();
        return true;
    }
    if (inSearchField && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        // Enter in the search field runs a prefix search; Ctrl+Enter runs a letters search.
        if (key->modifiers() & Qt::ControlModifier)
            SearchLetters();
        else
            SearchPrefix();
        return true;
    }
    if (watched == StringGrid1) {
        // F7 in the list goes back to the search field.
        if (key->key() == Qt::Key_F7) {
            EditSeek->setFocus();
            return true;
        }
        const QString typed = key->text();
        // A letter typed in the list jumps through JumpToInitial from the current row. The key is
        // eaten even when no row matches or the letter has no byte in the native set.
        if (typed.size() == 1 && typed[0].isLetter() && !(key->modifiers() & Qt::ControlModifier)) {
            const std::optional<std::string> byte = ToBytes(typed, kNativeSet);
            std::string rowText;
            const std::optional<int> row =
                byte ? JumpToInitial(
                           (*byte)[0], StringGrid1->currentIndex().row(), rows_->rowCount(), 0,
                           [&](int r) -> std::string_view {
                               // The row's text is kept in rowText, so the returned view stays
                               // valid while JumpToInitial uses it.
                               rowText =
                                   ResultRowText(dictionary_, search_, static_cast<std::size_t>(r));
                               return rowText;
                           })
                     : std::nullopt;
            if (row) StringGrid1->setCurrentIndex(rows_->index(*row, 0));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormDct2::closeEvent(QCloseEvent* event) {
    // Closing sets the hand-over's autoLookupMode to 2 for the next TakeLookupWord.
    handOver_.autoLookupMode = 2;
    QWidget::closeEvent(event);
}

void TFormDct2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!remembering_ || !isVisible()) return;
    // Sizes at or below the minimum are not stored.
    if (width() > minimumWidth() && height() > minimumHeight()) {
        state_.settings.dictionaryWindowWidth = width();
        state_.settings.dictionaryWindowHeight = height();
    }
}

void TFormDct2::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!remembering_ || !isVisible()) return;
    // The window's position is stored as it moves, for OpenDictionary's first placement.
    state_.settings.dictionaryWindowLeft = x();
    state_.settings.dictionaryWindowTop = y();
}

}  // namespace tamarel
