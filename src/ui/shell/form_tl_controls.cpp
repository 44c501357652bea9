// The controls of the main window and how they follow its size.
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/shell/colour_scheme.h"
#include "ui/database/notes_panel.h"
#include "ui/shell/form_tl.h"

namespace tamarel {

namespace {

constexpr int kListWidth = 281;
constexpr int kArrowWidth = 9;
constexpr int kStartupTimerMs = 200;
constexpr int kSecondaryTimerMs = 1000;
constexpr int kSpecialLetterButtons = 16;
constexpr int kCounterGap = 3;  // between the caption "Cards" and the counters

QLabel* NewLabel(const char* name, const char* style, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QLatin1String(style));
    return label;
}

// A caption strip above a list (a sunken bevel with its label).
QFrame* NewStrip(QLabel* caption, std::initializer_list<QLabel*> counters, QWidget* parent) {
    auto* strip = new QFrame(parent);
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setFrameShadow(QFrame::Sunken);
    strip->setFixedHeight(18);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(0);
    row->addWidget(caption);
    if (counters.size() > 0) row->addSpacing(kCounterGap);
    // The counters follow one another, each as wide as its text (FitToText), so an empty one
    // leaves no gap.
    for (QLabel* counter : counters) row->addWidget(counter);
    row->addStretch(1);
    return strip;
}

}  // namespace

void TFormTL::BuildControls() {
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(2, 2, 2, 2);
    columns->setSpacing(2);
    auto* listColumn = new QWidget(central);
    auto* cardSide = new QWidget(central);
    BuildLists(listColumn);
    BuildCardSide(cardSide);
    columns->addWidget(listColumn, 0);
    columns->addWidget(cardSide, 1);
    // At the smallest window only the lists remain; the card side gives up its width.
    cardSide->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cardSide->setMinimumWidth(0);
    setCentralWidget(central);
    BuildStatusBar();
    WireLists();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kStartupTimerMs);
    connect(Timer1, &QTimer::timeout, this, &TFormTL::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(kSecondaryTimerMs);
    connect(Timer2, &QTimer::timeout, this, &TFormTL::Timer2Timer);
}

void TFormTL::BuildLists(QWidget* column) {
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    const CommandLookup commands = [this](const std::string& name) { return Command(name); };
    LabelThemes = NewLabel("LabelThemes", "color: navy; font-size: 9pt;", column);
    DBGrid1 = new ThemeList(state_, commands, column);
    LabelCards = NewLabel("LabelCards", "color: navy; font-size: 9pt;", column);
    LabelErr = NewLabel("LabelErr", "color: red; font-size: 12px;", column);
    LabelDated = NewLabel("LabelDated", "color: fuchsia; font-size: 12px;", column);
    LabelTotal = NewLabel("LabelTotal", "color: navy; font-size: 12px;", column);
    DBGrid2 = new CardList(state_, commands, column);
    DBGrid1->SetCardList(DBGrid2);
    DBGrid2->SetThemeList(DBGrid1);

    // The arrows that move the selected themes or cards, beside the active list.
    LabelUp = NewLabel("LabelUp", "color: navy;", column);
    LabelDown = NewLabel("LabelDown", "color: navy;", column);
    LabelUp->setText(QString(QChar(0x2191)));
    LabelDown->setText(QString(QChar(0x2193)));
    for (QLabel* arrow : {LabelUp, LabelDown}) {
        arrow->adjustSize();
        arrow->setFixedWidth(kArrowWidth);
        arrow->installEventFilter(this);  // a click moves the selected rows
    }

    // The arrows are placed by hand beside the active list (ArrangeOnResize); the lists leave
    // them a strip on the left.
    auto* lists = new QVBoxLayout;
    lists->setContentsMargins(kArrowWidth, 0, 0, 0);
    lists->setSpacing(2);
    lists->addWidget(NewStrip(LabelThemes, {}, column));
    lists->addWidget(DBGrid1, 2);
    lists->addWidget(NewStrip(LabelCards, {LabelErr, LabelDated, LabelTotal}, column));
    lists->addWidget(DBGrid2, 3);
    layout->addLayout(lists);
    column->setFixedWidth(kListWidth + kArrowWidth);

    // The arrows follow the lists whenever the layout moves them.
    DBGrid1->installEventFilter(this);
    DBGrid2->installEventFilter(this);
}

void TFormTL::BuildCardSide(QWidget* side) {
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto* wordBevel = new QFrame(side);
    wordBevel->setObjectName(QStringLiteral("Bevel1"));
    wordBevel->setFrameShape(QFrame::StyledPanel);
    auto* wordRow = new QHBoxLayout(wordBevel);
    wordRow->setContentsMargins(3, 1, 3, 1);
    LabelTopWord = new MarkedTextLabel(wordBevel);
    LabelTopWord->setObjectName(QStringLiteral("LabelTopWord"));
    LabelTopWord->SetColour(kNavy);
    QFont wordFont = LabelTopWord->font();
    wordFont.setBold(true);
    LabelTopWord->setFont(wordFont);
    LabelTopWord->setMinimumHeight(24);
    ButtonX = new QPushButton(QStringLiteral("X"), wordBevel);
    ButtonX->setObjectName(QStringLiteral("ButtonX"));
    ButtonX->setStyleSheet(QStringLiteral("font-weight: bold;"));
    ButtonX->setFixedSize(22, 22);
    ButtonX->hide();
    wordRow->addWidget(LabelTopWord, 1);
    wordRow->addWidget(ButtonX);
    layout->addWidget(wordBevel);

    LabelPhone = NewLabel("LabelPhone", "color: green; font-size: 16px;", side);
    LabelPhone->setAlignment(Qt::AlignCenter);
    LabelPhone->hide();
    layout->addWidget(LabelPhone);

    // The time-limit bar stands just over the grid; the grid places it.
    LabelProc = new QFrame(side);
    LabelProc->setObjectName(QStringLiteral("LabelProc"));
    LabelProc->setStyleSheet(QStringLiteral("background: red;"));
    LabelProc->hide();
    StringGrid1 =
        new LearningGrid(state_, dialogs_, LabelTopWord, LabelPhone, ButtonX, LabelProc, side);
    layout->addWidget(StringGrid1, 1);

    // The notes lie over the grid's lower part; by default their bar stands one pixel above
    // the strip between the lists.
    auto notesDefaultTop = [this] {
        const QWidget* strip = LabelCards->parentWidget();
        return strip->mapTo(this, QPoint(0, 0)).y() - 1;
    };
    notesPanel_ = new NotesPanel(
        state_, StringGrid1, notesDefaultTop, [this] { DBGrid2->setFocus(Qt::OtherFocusReason); },
        side);
    PanelNotes = notesPanel_->Bar();
    MemoNotes = notesPanel_->Memo();

    PanelSpec = new QWidget(side);
    PanelSpec->setObjectName(QStringLiteral("PanelSpec"));
    PanelSpec->setStyleSheet(QStringLiteral("background: teal; color: white;"));
    auto* letters = new QHBoxLayout(PanelSpec);
    letters->setContentsMargins(2, 1, 2, 1);
    for (int i = 1; i <= kSpecialLetterButtons; ++i) {
        auto* letter = new QLabel(PanelSpec);
        letter->setObjectName(QStringLiteral("Button%1sp").arg(i));
        letters->addWidget(letter);
    }
    PanelSpec->hide();
    layout->addWidget(PanelSpec);
}

void TFormTL::BuildStatusBar() {
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(this);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setMinimumWidth(190);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    // At least 100 px, and wide enough for the longest card-type caption of any language.
    StatusPanel1->setMinimumWidth(100);
    StatusPanel1->setAlignment(Qt::AlignCenter);
    StatusPanel2 = new QLabel(this);
    StatusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    StatusPanel2->setMinimumWidth(60);
    StatusPanel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addWidget(StatusPanel0, 1);
    statusBar()->addWidget(StatusPanel1);
    statusBar()->addWidget(StatusPanel2);
}

void TFormTL::ArrangeOnResize() {
    // The close button of a training or editing state stands at the word label's corner.
    ButtonX->setVisible(StringGrid1->Training());
    PlaceArrows();
}

void TFormTL::PlaceArrows() {
    // The arrows stand beside the active list: at its top and near its bottom.
    const QTableView* active = DBGrid2->IsActive() ? static_cast<QTableView*>(DBGrid2) : DBGrid1;
    const QRect list = active->geometry();
    LabelUp->move(0, list.top());
    LabelDown->move(0, list.bottom() - LabelDown->sizeHint().height());
    LabelUp->raise();
    LabelDown->raise();
}

bool TFormTL::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == DBGrid1 || watched == DBGrid2) &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        PlaceArrows();
    if ((watched == LabelUp || watched == LabelDown) &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick)) {
        MoveSelectedRows(DBGrid2->IsActive() ? ListKind::Cards : ListKind::Themes,
                         watched == LabelUp ? -1 : 1, false);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormTL::FitToText(QLabel* label, const QString& text) {
    label->ensurePolished();  // the style sheet's font
    label->setText(text);
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(text));
}

void TFormTL::ApplyColourScheme() {
    ColourScheme scheme{state_.settings.backgroundColour, state_.settings.selectionColour, previousBackground_};
    ApplyColourSchemeToOpenWindows(scheme);
    previousBackground_ = state_.settings.backgroundColour;
}

}  // namespace tamarel
