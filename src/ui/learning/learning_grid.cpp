// LearningGrid: the display of the browse and the training states.
#include "ui/learning/learning_grid.h"

#include <algorithm>
#include <cstdlib>

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "model/database/list_rows.h"
#include "model/database/text_fields.h"
#include "model/shell/app_state.h"
#include "ui/learning/marked_text_delegate.h"
#include "ui/learning/marked_text_label.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {
// Keys of the LanguageTexts used for the browse titles and for the direction line.
constexpr int kFirstSideTitle = 182;
constexpr int kSecondSideTitle = 183;
constexpr int kForeignNativeText = 400;
constexpr int kNativeForeignText = 401;
constexpr int kHalvesMargin = 8;    // two halves leave this much of the grid width
constexpr int kColumnEdgeZone = 3;  // pixels either side of column 0's edge where a drag starts
constexpr int kLeastColumnWidth = 20;
// Up to this many data rows fit without a scroll bar; the browse view always keeps one more row
// for the titles.
constexpr int kRowsWithoutScrollBar = 20;
constexpr int kMinimumWindowHeight = 455;  // the main window's least height: font sizes scale to it
const QColor kAnsweredTeal(0, 128, 128);
const QColor kWrongRed(255, 0, 0);
}  // namespace

// The table starts with twenty data rows plus the title row, in two columns. The delegate is a
// child of the grid. The session is built on the state's database, random source, dialogs and
// texts.
LearningGrid::LearningGrid(AppState& state, UserDialogs& dialogs, MarkedTextLabel* topWord,
                           QLabel* phone, QPushButton* buttonX, QFrame* proc, QWidget* parent)
    : QTableWidget(kRowsWithoutScrollBar + 1, 2, parent),
      state_(state),
      dialogs_(dialogs),
      topWord_(topWord),
      phone_(phone),
      buttonX_(buttonX),
      proc_(proc),
      delegate_(new MarkedTextDelegate(this)),
      session_(state.db, state.random, dialogs, state.texts) {
    setObjectName(QStringLiteral("StringGrid1"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The columns are sized only by SetColumnWidths, never by the header.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::PointingHandCursor);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(delegate_);
    // Mouse tracking delivers moves without a pressed button, which NearColumnEdge needs for the
    // column-edge drag.
    setMouseTracking(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, ColourOfWindows(state_.settings.selectionColour));
    colours.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(colours);
    // The X button leaves editing first if that is active, otherwise training; in the browse view
    // it does nothing.
    connect(buttonX_, &QPushButton::clicked, this, [this] {
        if (editing_)
            LeaveEditingAsk();
        else if (training_)
            LeaveTraining();
    });
    // host.PlaySound is looked up at each call, so the host may set it after construction; while
    // it is empty, no sound plays.
    session_.seams.PlaySound = [this](char code) {
        if (host.PlaySound) host.PlaySound(code);
    };
}

LearningGrid::~LearningGrid() = default;

std::string LearningGrid::Text(int key) const {
    return std::string(state_.texts.Text(key));
}

// The charset is chosen from the part before "#" with its brackets taken out, between the theme's
// word and native charsets.
int LearningGrid::CellCharset(std::string_view text) const {
    const ThemeSettings& theme = state_.db.Theme();
    return ShownCharset(TakeBrackets(HeadOf(text)).text, theme.wordCharset, theme.nativeCharset);
}

QFont LearningGrid::CellFont(std::string_view text) const {
    const ThemeSettings& theme = state_.db.Theme();
    // Outside training, or with a theme word size of 7 or less, cells use 8 points. In training
    // the size scales with the window height: size 12 in a 910-pixel window gives 12 × 1.04 × 2 ≈
    // 24.96, truncated to 24. A window narrower than 368 pixels takes one more point off sizes of
    // 10 and above.
    int size = 8;
    if (training_ && theme.wordFontSize > 7)
        size =
            static_cast<int>(theme.wordFontSize * 1.04 * window()->height() / kMinimumWindowHeight);
    if (size >= 10 && window()->width() < 368) --size;
    const bool latin = LatinMajority(HeadOf(text));
    QFont font(QString::fromLatin1(latin ? theme.wordFontName : theme.nativeFont));
    font.setPointSize(std::max(1, size));
    // Cells are bold whenever the theme's doubleHashPosition is positive.
    font.setBold(theme.doubleHashPosition > 0);
    return font;
}

void LearningGrid::ShowCard() {
    // In training or editing, the cells belong to those states and are left as they are.
    if (training_ || editing_) return;
    browseRows_ = ReadCardRows(state_.db, state_.db.CurrentCardLine());
    // Row-mode cards show their sides swapped while the column swap is on.
    if (state_.settings.columnSwap && state_.db.RunOrder() == 0 && state_.db.CardKind() == 0)
        for (CardRow& row : browseRows_) std::swap(row.first, row.second);
    FillCells();
}

void LearningGrid::ToggleColumnSwap() {
    state_.settings.columnSwap = !state_.settings.columnSwap;
    // The setting always flips, but during training or editing the display keeps its current order
    // until the next ShowCard.
    if (training_ || editing_) return;
    ShowCard();
    ShowDirection();
}

void LearningGrid::ShowDirection() {
    MarkedTextSettings settings = topWord_->Settings();
    // The direction line is a language text, so it is always shown in the native charset.
    settings.charset = kNativeCharset;
    topWord_->SetSettings(settings);
    topWord_->SetText(Text(state_.settings.columnSwap ? kNativeForeignText : kForeignNativeText));
}

void LearningGrid::FillCells() {
    const std::vector<CardRow>& rows = training_ ? session_.Rows() : browseRows_;
    const int dataRows = static_cast<int>(rows.size());
    // The browse view keeps row 0 for the titles; in training the data starts at row 0.
    const int first = training_ ? 0 : 1;
    // For example, 5 browse rows give 21 table rows, 5 in training give 5 rows, an empty training
    // card gives one row, and 25 browse rows give 26 rows with the scroll bar on.
    const int shown = dataRows > kRowsWithoutScrollBar
                          ? dataRows + first
                          : (training_ ? std::max(dataRows, 1) : kRowsWithoutScrollBar + 1);
    setRowCount(shown);
    setColumnCount(2);
    // Training shows a single column, which SetColumnWidths makes as wide as the viewport.
    setColumnHidden(1, training_);
    setVerticalScrollBarPolicy(dataRows > kRowsWithoutScrollBar ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
    SetColumnWidths();
    MarkedTextSettings settings = delegate_->Settings();
    settings.training = training_;
    settings.oneRowCard = dataRows == 1;
    settings.commentFamily = QString::fromLatin1(state_.db.Theme().nativeFont);
    settings.commentCharset = state_.db.Theme().nativeCharset;
    delegate_->SetSettings(settings);
    // The setItem call passes each new item to the table, which owns it; clearContents below
    // deletes the previous items.
    auto put = [this](int row, int column, const std::string& text, const std::string& ranges,
                      bool title) {
        auto* item = new QTableWidgetItem;
        // Outside training a "|" does not break the line.
        std::string shownText = text;
        if (!training_) std::erase(shownText, '|');
        // The part after "#" is the row's comment; the grid shows what stands before it.
        shownText = std::string(HeadOf(shownText));
        item->setData(kMarkedTextRole,
                      QByteArray(shownText.data(), static_cast<qsizetype>(shownText.size())));
        item->setData(kRedRangesRole,
                      QByteArray(ranges.data(), static_cast<qsizetype>(ranges.size())));
        // Title cells are language texts and use the native charset; other cells take theirs from
        // their own text.
        item->setData(kMarkedCharsetRole, title ? kNativeCharset : CellCharset(text));
        item->setData(Qt::FontRole, CellFont(text));
        if (title) {
            item->setForeground(QColor(0, 0, 128));
            // With only the enabled flag, title cells cannot be selected.
            item->setFlags(Qt::ItemIsEnabled);
        }
        setItem(row, column, item);
    };
    clearContents();
    if (!training_) {
        const bool swap = state_.settings.columnSwap;
        put(0, 0, Text(swap ? kSecondSideTitle : kFirstSideTitle), {}, true);
        put(0, 1, Text(swap ? kFirstSideTitle : kSecondSideTitle), {}, true);
    }
    for (int r = 0; r < dataRows; ++r) {
        // In training, the row's second field goes into the cell's red-range data instead of into
        // a second column.
        put(r + first, 0, rows[r].first, training_ ? rows[r].second : std::string(), false);
        if (!training_) put(r + first, 1, rows[r].second, {}, false);
    }
    // Row heights are set after filling because the training height depends on the session's row
    // count; the answer colours are painted last.
    SetRowHeights();
    PaintStates();
}

void LearningGrid::PaintStates() {
    if (!training_) return;
    for (int r = 0; r < session_.RowCount() && r < rowCount(); ++r) {
        QTableWidgetItem* cell = item(r, 0);
        if (!cell) continue;
        const RowAnswer& answer = session_.Row(r);
        QVariant colour;
        // The colours apply only with boldPassed on; a wrong answer outranks an answered one. In
        // every other case an empty value resets the cell to the default colour.
        if (state_.settings.boldPassed && answer.wrong)
            colour = kWrongRed;
        else if (state_.settings.boldPassed && answer.answered)
            colour = kAnsweredTeal;
        cell->setData(Qt::ForegroundRole, colour);
    }
}

void LearningGrid::SetRowHeights() {
    if (!training_) {
        const int height = fontMetrics().height() + 6;
        for (int r = 0; r < rowCount(); ++r) setRowHeight(r, height);
        return;
    }
    // The viewport height is divided among 1 to 20 rows, less one pixel per row and three more,
    // with at least 8. A viewport of 423 pixels with 10 rows gives (423 − 13) / 10 = 41.
    const int n = std::clamp(session_.RowCount(), 1, kRowsWithoutScrollBar);
    const int height = std::max(8, (viewport()->height() - n - 3) / n);
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, height);
    MarkedTextSettings settings = delegate_->Settings();
    settings.rowHeight = height;
    // The delegate receives the same height so that it can lay out each cell's text.
    delegate_->SetSettings(settings);
}

void LearningGrid::SetColumnWidths() {
    const int client = viewport()->width();
    if (training_) {
        setColumnWidth(0, client);
        return;
    }
    // A width set by dragging is kept but clamped so that both columns stay at least 20 pixels:
    // with a 300-pixel viewport and a width of 290, the columns become 280 and 20.
    if (widenedColumn_ > 0) {
        const int first = std::clamp(widenedColumn_, kLeastColumnWidth,
                                     std::max(kLeastColumnWidth, client - kLeastColumnWidth));
        setColumnWidth(0, first);
        setColumnWidth(1, std::max(kLeastColumnWidth, client - first));
        return;
    }
    // Without a drag, each column takes half of the widget width less 8 pixels: a width of 408
    // gives 200 each.
    const int half = std::max(kLeastColumnWidth, (width() - kHalvesMargin) / 2);
    setColumnWidth(0, half);
    setColumnWidth(1, half);
}

bool LearningGrid::NearColumnEdge(int x) const {
    // True within 3 pixels either side of column 0's right edge (x from 197 to 203 for width 200),
    // and never in training.
    return !training_ && std::abs(x - columnWidth(0)) <= kColumnEdgeZone;
}

void LearningGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    // While editing, resizing leaves column widths and row heights as they are.
    if (editing_) return;
    SetColumnWidths();
    if (training_) SetRowHeights();
}

void LearningGrid::ShowTitleSuffix() {
    if (!host.SetTitleSuffix) return;
    // The browse view shows its counter only while the grid has the focus; training and editing
    // show it always.
    if (!hasFocus() && !training_ && !editing_) return;
    QString suffix;
    // In the browse view, the row number is the table row itself because row 0 holds the titles.
    // With no current row (-1), it shows 0.
    if (editing_)
        suffix = QStringLiteral("%1/%2").arg(std::max(0, currentRow()) + 1).arg(rowCount());
    else if (training_ && session_.RunGoing())
        suffix = QStringLiteral("%1/%2").arg(session_.RunPosition() + 1).arg(session_.RunLimit());
    else if (training_)
        suffix = QStringLiteral("%1/%2").arg(currentRow() + 1).arg(session_.RowCount());
    else
        suffix = QStringLiteral("%1/%2").arg(std::max(0, currentRow())).arg(browseRows_.size());
    host.SetTitleSuffix(suffix);
}

// Receiving focus lets the browse view show its counter, which it keeps hidden while unfocused.
void LearningGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    ShowTitleSuffix();
}

}  // namespace tamarel
