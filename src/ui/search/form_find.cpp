/*
 * A modal search dialog over the word database. Choose prepares it from the settings and runs it;
 * RunSearch asks tamarel::RunSearch for hits; FillGrid lays them out under a title row; and the
 * chosen hit's place comes back to the caller. Row 0 of DBGrid1 always holds the column titles, so
 * hit i sits in row i + 1. resultsValid_ and resultsSwap_ record whether the hits still answer the
 * current question and which column order they were found in, and both Print and FillGrid read
 * them. The row height step, the hint switch, the first column's width and the window's place and
 * size are written back to the settings as they change.
 */
#include "ui/search/form_find.h"

#include <algorithm>
#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/database/jump_to_initial.h"
#include "model/database/text_fields.h"
#include "model/learning/training_rows.h"
#include "model/reports/report_data.h"
#include "model/shell/app_state.h"
#include "model/shell/settings.h"
#include "model/shell/user_dialogs.h"
#include "platform/report_launcher.h"
#include "ui/learning/marked_text_delegate.h"
#include "ui/reports/print_report.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kSearchTextCaption = 580;
constexpr int kCurrentThemeCaption = 581;
constexpr int kWordOnlyCaption = 582;
constexpr int kSortCaption = 583;
constexpr int kSearchButtonCaption = 584;
constexpr int kPrintButtonCaption = 585;
constexpr int kCommentsCaption = 586;
constexpr int kCancelCaption = 200;
constexpr int kColumn0Title = 182;
constexpr int kColumn1Title = 183;
constexpr int kResultsLabel = 189;
constexpr int kMinimumWidth = 316;
constexpr int kMinimumHeight = 333;
constexpr int kInitialColumn0Width = 121;
constexpr int kInitialColumn1Width = 158;
// A row is 6 pixels per step on top of 20: step 1 gives 26 pixels, step 9 gives 74.
constexpr int kBaseRowHeight = 20;
constexpr int kScreenMargin = 4;
constexpr int kRowHeightPerStep = 6;
constexpr int kAllThemesText = 180;
constexpr int kWordOnlyText = 181;
constexpr int kReportTitleText = 184;
constexpr int kFilterTitle = 185;
constexpr int kThemeTitle = 186;
// The report header's theme and whole-word texts are cut to this many bytes.
constexpr std::size_t kTitleLength = 20;
constexpr char kSearchTemplate[] = "TLpic.rtf";
// Sound codes handed to PlaySound for a search with hits and for a warning.
constexpr char kMessageSound = '2';
constexpr char kWarningSound = '3';

}  // namespace

TFormFind::TFormFind(AppState& state, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), state_(state), dialogs_(dialogs) {
    setObjectName(QStringLiteral("FormFind"));
    BuildControls();
}

TFormFind::~TFormFind() = default;

// Language texts are cp1251 bytes; callers pass them through FromBytes before Qt shows them.
std::string TFormFind::Text(int key) const {
    return std::string(state_.texts.Text(key));
}

void TFormFind::BuildControls() {
    Label1 = new QLabel(this);
    EditFind = new QComboBox(this);
    EditFind->setObjectName(QStringLiteral("EditFind"));
    EditFind->setEditable(true);
    // NoInsert keeps Return from adding entries; RunSearch alone keeps the history.
    EditFind->setInsertPolicy(QComboBox::NoInsert);
    // Completing from the history would search a longer text than the one typed.
    EditFind->setCompleter(nullptr);
    auto box = [this](const char* name, bool on = false) {
        auto* check = new QCheckBox(this);
        check->setObjectName(QLatin1String(name));
        check->setChecked(on);
        return check;
    };
    CB_CurrentCard = box("CB_CurrentCard");
    CB_WordOnly = box("CB_WordOnly");
    CB_Sort = box("CB_Sort", true);
    CB_Comm = box("CB_Comm");
    CB_Hints = box("CB_Hints");
    CSpinEdit1 = new QSpinBox(this);
    CSpinEdit1->setObjectName(QStringLiteral("CSpinEdit1"));
    // The same 1 to 9 range that Choose clamps the stored step to.
    CSpinEdit1->setRange(1, 9);
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        // No button is autodefault, so Return in the text box reaches the event filter instead of
        // pressing a button.
        b->setAutoDefault(false);
        return b;
    };
    bbOK = button("bbOK");
    bbPrint = button("bbPrint");
    bbCancel = button("bbCancel");
    LabelResults = new QLabel(this);
    LabelResults->setObjectName(QStringLiteral("LabelResults"));
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(2);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setTabKeyNavigation(false);
    // The delegate draws cells from the raw bytes and charset that FillGrid stores in the item
    // data roles.
    DBGrid1->setItemDelegate(new MarkedTextDelegate(DBGrid1));
    DBGrid1->setColumnWidth(0, kInitialColumn0Width);
    DBGrid1->setColumnWidth(1, kInitialColumn1Width);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    auto* options = new QGridLayout;
    options->addWidget(CB_CurrentCard, 0, 0);
    options->addWidget(CB_WordOnly, 0, 1);
    options->addWidget(CB_Sort, 1, 0);
    options->addWidget(CB_Comm, 1, 1);
    options->addWidget(CB_Hints, 2, 0);
    options->addWidget(CSpinEdit1, 2, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbOK);
    buttons->addWidget(bbPrint);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Label1);
    layout->addWidget(EditFind);
    layout->addLayout(options);
    layout->addLayout(buttons);
    layout->addWidget(LabelResults);
    layout->addWidget(DBGrid1, 1);
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    // The combo box has the focus and hands keys to its line edit directly, past any filter.
    EditFind->installEventFilter(this);
    EditFind->lineEdit()->installEventFilter(this);
    // Keys go to the grid itself and mouse presses to its viewport, so both are filtered.
    DBGrid1->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);
    connect(bbOK, &QPushButton::clicked, this, &TFormFind::RunSearch);
    connect(bbPrint, &QPushButton::clicked, this, &TFormFind::Print);
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { ChooseSelectedHit(); });
    // The hits no longer answer the question once the question changes.
    connect(EditFind, &QComboBox::editTextChanged, this, [this] { resultsValid_ = false; });
    // CB_Hints is left out here; it changes only the tooltips and refills the grid on its own
    // below.
    for (QCheckBox* check : {CB_CurrentCard, CB_WordOnly, CB_Sort, CB_Comm})
        connect(check, &QCheckBox::toggled, this, [this] { resultsValid_ = false; });
    // The new step is stored at once, so the next Choose starts with it.
    connect(CSpinEdit1, &QSpinBox::valueChanged, this, [this](int step) {
        state_.settings.searchRowHeightStep = step;
        ApplyRowHeight();
    });
    connect(CB_Hints, &QCheckBox::toggled, this, [this](bool on) {
        state_.settings.searchHints = on;
        FillGrid();
    });
    // Connected after the initial widths are set, so only later resizes, including the stored
    // width applied in Choose, reach the settings.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                if (column == 0) state_.settings.searchColumn0Width = width;
            });
}

void TFormFind::ApplyTexts() {
    Label1->setText(FromBytes(Text(kSearchTextCaption)));
    CB_CurrentCard->setText(FromBytes(Text(kCurrentThemeCaption)));
    CB_WordOnly->setText(FromBytes(Text(kWordOnlyCaption)));
    CB_Sort->setText(FromBytes(Text(kSortCaption)));
    CB_Comm->setText(FromBytes(Text(kCommentsCaption)));
    // The hint box caption is fixed text, not a language text.
    CB_Hints->setText(QStringLiteral("Hint"));
    bbOK->setText(FromBytes(Text(kSearchButtonCaption)));
    bbPrint->setText(FromBytes(Text(kPrintButtonCaption)));
    bbCancel->setText(FromBytes(Text(kCancelCaption)));
}

void TFormFind::ApplyRowHeight() {
    DBGrid1->verticalHeader()->setDefaultSectionSize(kRowHeightPerStep * CSpinEdit1->value() +
                                                     kBaseRowHeight);
}

void TFormFind::PlaceWindow() {
    const Settings& s = state_.settings;
    // The stored size is raised to the minimum, so a zero size from fresh settings gives 316 by
    // 333.
    resize(std::max(s.searchWindowWidth, kMinimumWidth),
           std::max(s.searchWindowHeight, kMinimumHeight));
    // A stored top of 0 means no place was saved. The current position is then only clamped and
    // not applied.
    QPoint at = s.searchWindowTop != 0 ? QPoint(s.searchWindowLeft, s.searchWindowTop) : pos();
    // Inside the screen, a few pixels off its right and bottom edges.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen()) {
        const QRect area = screen->availableGeometry();
        // Example: an area from x 0 to 1919 and a 400-pixel window allow at most x 1515. The outer
        // max puts the window at the left edge when it is wider than the area.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() - width() - kScreenMargin)));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - height() - kScreenMargin)));
    }
    if (s.searchWindowTop != 0) move(at);
}

void TFormFind::hideEvent(QHideEvent* event) {
    Settings& s = state_.settings;
    // Stored on every hide, whether accepted or rejected, so the next Choose reopens the window
    // here.
    s.searchWindowLeft = x();
    s.searchWindowTop = std::max(1, y());  // 0 would ask for the default place next time
    s.searchWindowWidth = width();
    s.searchWindowHeight = height();
    QDialog::hideEvent(event);
}

std::optional<HitPlace> TFormFind::Choose(bool searchAtOnce) {
    // chosen_ is set only by ChooseSelectedHit, so a cancelled dialog returns nothing.
    chosen_.reset();
    ApplyTexts();
    PlaceWindow();
    {
        // Signals are blocked so that loading the stored values neither writes them back nor
        // refills the grid; both steps are done once below.
        const QSignalBlocker spin(CSpinEdit1), hints(CB_Hints);
        CSpinEdit1->setValue(std::clamp(state_.settings.searchRowHeightStep, 1, 9));
        CB_Hints->setChecked(state_.settings.searchHints);
    }
    ApplyRowHeight();
    // A stored width of 0 or less keeps the first column's current width.
    if (state_.settings.searchColumn0Width > 0)
        DBGrid1->setColumnWidth(0, state_.settings.searchColumn0Width);
    FillGrid();
    // With searchAtOnce and some text, the search is queued so it runs once exec has started the
    // event loop and the dialog is up.
    if (searchAtOnce && !EditFind->currentText().trimmed().isEmpty())
        QMetaObject::invokeMethod(this, &TFormFind::RunSearch, Qt::QueuedConnection);
    else
        EditFind->setFocus();
    exec();
    return chosen_;
}

void TFormFind::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // hits_ survive between Choose calls; while some remain, the focus is left where it was.
    if (hits_.empty()) EditFind->setFocus();
}

void TFormFind::RunSearch() {
    // The wait message covers the search and is hidden before the result sound plays.
    dialogs_.ShowWaitMessage(true);
    const QString typed = EditFind->currentText();
    // The newest search text leads the history.
    if (!typed.isEmpty() && EditFind->findText(typed) < 0) {
        // Blocked so that changing the history does not fire editTextChanged; resultsValid_ is set
        // true below anyway.
        const QSignalBlocker block(EditFind);
        EditFind->insertItem(0, typed);
        EditFind->setCurrentIndex(0);
    }
    SearchRequest request;
    request.text = typed.toStdU16String();
    request.currentThemeOnly = CB_CurrentCard->isChecked();
    request.wholeWords = CB_WordOnly->isChecked();
    request.sorted = CB_Sort->isChecked();
    request.comments = CB_Comm->isChecked();
    // The column order in force now is kept with the hits as resultsSwap_, so Print notices a
    // later change in the settings.
    request.columnSwap = state_.settings.columnSwap;
    request.foreignCharset = state_.settings.wordCharset;
    hits_ = tamarel::RunSearch(state_.db, request);
    FillGrid();
    // For example, a search for cat with three hits ends the label in "cat (3)".
    LabelResults->setText(FromBytes(Text(kResultsLabel)) + typed + QStringLiteral(" (") +
                          QString::number(hits_.size()) + QStringLiteral(")"));
    resultsValid_ = true;
    resultsSwap_ = request.columnSwap;
    dialogs_.ShowWaitMessage(false);
    if (!hits_.empty()) {
        // Row 1 is the first hit, since row 0 holds the titles.
        DBGrid1->selectRow(1);
        if (PlaySound) PlaySound(kMessageSound);
        DBGrid1->setFocus();
    } else {
        Warn();
        EditFind->setFocus();
    }
}

void TFormFind::FillGrid() {
    // Hits keep the column order they were found in; while no results are valid, the current
    // setting decides the titles.
    const bool swap = resultsValid_ ? resultsSwap_ : state_.settings.columnSwap;
    DBGrid1->clearContents();
    // One extra row for the titles. The real header is hidden and row 0 stands in for it.
    DBGrid1->setRowCount(static_cast<int>(hits_.size()) + 1);
    DBGrid1->horizontalHeader()->hide();
    const int titles[2] = {swap ? kColumn1Title : kColumn0Title,
                           swap ? kColumn0Title : kColumn1Title};
    for (int column = 0; column < 2; ++column) {
        auto* header = new QTableWidgetItem(FromBytes(Text(titles[column])));
        // Only enabled, so the title cells cannot be selected or edited.
        header->setFlags(Qt::ItemIsEnabled);
        header->setBackground(palette().button());
        DBGrid1->setItem(0, column, header);
    }
    const int nativeCharset = state_.db.Theme().nativeCharset;
    for (int row = 0; row < static_cast<int>(hits_.size()); ++row) {
        const SearchHit& hit = hits_[static_cast<std::size_t>(row)];
        QString hint;
        // The tooltip shows both cells' captions with each | turned into a line break. Each
        // caption is in its cell's own charset, or in the theme's native one when the cell names
        // none.
        if (CB_Hints->isChecked()) {
            auto plain = [](std::string_view cell) {
                std::string text = QuestionTextOf(VisibleCellText(cell)).caption;
                std::replace(text.begin(), text.end(), '|', '\n');
                return text;
            };
            auto setOf = [nativeCharset](std::string_view cell) {
                const int charset = CharsetOfCell(cell);
                return charset < 0 ? nativeCharset : charset;
            };
            hint = FromBytes(plain(hit.cell0), setOf(hit.cell0)) + QStringLiteral("\n\n") +
                   FromBytes(plain(hit.cell1), setOf(hit.cell1));
        }
        for (int column = 0; column < 2; ++column) {
            const std::string& cell = column == 0 ? hit.cell0 : hit.cell1;
            std::string shown(VisibleCellText(cell));
            // In the grid each | becomes a space, keeping every cell on one line.
            std::replace(shown.begin(), shown.end(), '|', ' ');
            const int cellCharset = CharsetOfCell(cell);
            // The foreign column keeps its theme's set for Latin text and for Cyrillic themes.
            const int charset =
                cellCharset >= 0 && (cellCharset == kNativeCharset || LatinMajority(shown))
                    ? cellCharset
                    : nativeCharset;
            auto* item = new QTableWidgetItem(FromBytes(shown, charset));
            // The raw bytes and charset go into the roles that MarkedTextDelegate reads; the
            // display role holds the decoded text.
            item->setData(kMarkedTextRole, QByteArray::fromStdString(shown));
            item->setData(kMarkedCharsetRole, charset);
            item->setToolTip(hint);
            DBGrid1->setItem(row + 1, column, item);
        }
    }
}

void TFormFind::ChooseSelectedHit() {
    const int row = DBGrid1->currentRow();
    // currentRow is -1 with no selection and 0 on the title row. Both cases, and a hit with no
    // place, only warn.
    const auto place = row >= 1 && row <= static_cast<int>(hits_.size())
                           ? PlaceOfHit(hits_[static_cast<std::size_t>(row - 1)].cell0)
                           : std::nullopt;
    if (!place) {
        Warn();
        return;
    }
    chosen_ = place;
    accept();
}

void TFormFind::EditHit(int row, int column) {
    // Reached from a right click, where an empty spot in the grid gives row and column -1.
    if (row < 1 || row > static_cast<int>(hits_.size()) || column < 0 || column > 1) {
        Warn();
        return;
    }
    SearchHit& hit = hits_[static_cast<std::size_t>(row - 1)];
    std::string& cell = column == 0 ? hit.cell0 : hit.cell1;
    // A line below 0 means the hit could not be tied to a database line.
    const HitEdit edit = PrepareHitEdit(state_.db, hit.cell0, cell);
    if (edit.line < 0) {
        Warn();
        return;
    }
    // The UnlockEditing callback may refuse, and then nothing happens; without a callback, editing
    // goes ahead.
    if (UnlockEditing && !UnlockEditing()) return;
    const std::optional<std::string> text =
        dialogs_.AskText(Text(kSearchButtonCaption), "", edit.initial, false);
    // A cancelled dialog, unchanged text or a line that cannot be written stores nothing.
    if (!text || *text == edit.initial || !edit.writable) return;
    // StoreHitEdit returns the cell's new text, which replaces it in hits_, so the grid shows the
    // change without a new search.
    cell = StoreHitEdit(state_.db, edit.line, *text, cell);
    FillGrid();
    DBGrid1->selectRow(row);
}

void TFormFind::Print() {
    // Stale hits, or hits found under another column order, are searched again so the report
    // matches the current question and settings.
    if (!resultsValid_ || resultsSwap_ != state_.settings.columnSwap) RunSearch();
    const bool swap = state_.settings.columnSwap;
    const LanguageText text = [this](int key) { return Text(key); };
    ReportDataFile file;
    const std::optional<std::filesystem::path> workFolder =
        OpenReportDataFile(file, dialogs_, text);
    if (!workFolder) {
        EditFind->setFocus();
        return;
    }
    dialogs_.ShowWaitMessage(true);
    const QString typed = EditFind->currentText();
    SearchReportHeader header;
    header.title = Text(kReportTitleText);
    // The search text goes in the default encoding when it fits, otherwise in the theme's word
    // charset, otherwise empty.
    header.searchText =
        ToBytes(typed).value_or(ToBytes(typed, state_.db.Theme().wordCharset).value_or(""));
    // The theme's own name is used only when the search is limited to the current theme and the
    // callback is set; otherwise text 180, cut to 20 bytes.
    header.theme = CB_CurrentCard->isChecked() && CurrentThemeName
                       ? CurrentThemeName()
                       : Text(kAllThemesText).substr(0, kTitleLength);
    if (CB_WordOnly->isChecked()) header.wordOnly = Text(kWordOnlyText).substr(0, kTitleLength);
    WriteSearchReportHeader(file, header);
    // The returned prefix goes before each record written below.
    const std::string prefix = WriteReportTitles(
        file, swap,
        {Text(kColumn0Title), Text(kColumn1Title), Text(kFilterTitle), Text(kThemeTitle)});
    int number = 1;
    const WordRecordSettings settings{swap, state_.settings.wordCharset};
    for (const SearchHit& hit : hits_)
        if (WriteWordRecord(file, hit.cell0, hit.cell1, prefix, number, settings) != 0) break;
    // Closed before PrintReport so the engine reads the complete file.
    file.Close();

    // PrintReport hides the wait message shown above in every outcome.
    PrintReport(ReportRequestFor(state_, *workFolder, kSearchTemplate), dialogs_, text, launcher);
    EditFind->setFocus();
}

void TFormFind::Warn() {
    // The warning sound plays when a player is set, and the system beep otherwise.
    if (PlaySound)
        PlaySound(kWarningSound);
    else
        QApplication::beep();
}

bool TFormFind::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // F7 in any watched widget returns to the search text.
        if (key->key() == Qt::Key_F7) {
            EditFind->setFocus();
            return true;
        }
        // Both the combo box and its line edit are checked, since either may receive the key.
        if ((watched == EditFind || watched == EditFind->lineEdit()) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            RunSearch();
            return true;
        }
        if (watched == DBGrid1) {
            // Return, Enter and Space in the grid choose the selected hit, which closes the dialog
            // only when the hit has a place.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                key->key() == Qt::Key_Space) {
                ChooseSelectedHit();
                return true;
            }
            const QString typed = key->text();
            // An unmodified printable key jumps to the next hit whose first column starts with
            // that letter, counting from the current row and never landing on row 0. The key is
            // swallowed even when no row matches or the key has no single-byte form.
            if (typed.size() == 1 && typed[0].isPrint() && key->modifiers() == Qt::NoModifier) {
                if (auto letter = ToBytes(typed)) {
                    // Row 0 is the title row.
                    const auto found = JumpToInitial(
                        (*letter)[0], DBGrid1->currentRow(), DBGrid1->rowCount(), 1,
                        [this](int row) {
                            return row < 1 ? std::string_view()
                                           : VisibleCellText(
                                                 hits_[static_cast<std::size_t>(row - 1)].cell0);
                        });
                    if (found) DBGrid1->selectRow(*found);
                }
                return true;
            }
        }
    }
    if (watched == DBGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The row under the cursor is selected first. An empty spot gives an invalid index,
            // and EditHit then only warns.
            const QModelIndex index = DBGrid1->indexAt(mouse->position().toPoint());
            if (index.isValid()) DBGrid1->selectRow(index.row());
            EditHit(index.row(), index.column());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tamarel
