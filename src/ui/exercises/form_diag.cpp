/*
 * Shows the check-date diagram of the current theme in a chart and remembers how the window was
 * left. The constructor builds diagram_ from the database's check dates and today before anything
 * else, so BuildChart can fill three series from its arrays: the running total as a line, the
 * counts per interval as bars, and the average as a flat line. ShowView shows the line or the
 * bars, as the combo box chooses, and refits the left axis to what is shown. done writes the view
 * and the window's place and size into the settings on every close.
 */
#include "ui/exercises/form_diag.h"

#include <algorithm>

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>

#include "model/database/text_fields.h"
#include "model/shell/app_state.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/place_dialog.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kMinimumWidth = 400;
constexpr int kMinimumHeight = 300;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 420;
constexpr int kScreenMargin = 4;
constexpr int kSeriesColour = 12582312;
constexpr int kGradientEndColour = 14941178;
constexpr int kLineWidth = 3;
// The values kept in the settings for the view; on reading, anything but kViewLine selects the
// bars.
constexpr int kViewLine = 1;
constexpr int kViewBars = 2;
constexpr double kMostTicks = 8;
// Candidate distances between left-axis ticks, tried smallest first by ShowView.
constexpr int kTickSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};

// Language texts.
constexpr int kLineItem = 430;
constexpr int kBarsItem = 431;
constexpr int kLineAxisTitle = 432;
constexpr int kBarsAxisTitle = 433;
constexpr int kDateAxisTitle = 434;
constexpr int kViewLabel = 436;
constexpr int kNoCardsCaption = 980;
constexpr int kOneDayCaption = 981;
constexpr int kCardsCaption = 982;

QString DateText(CivilDate date) {
    return QString::fromStdString(FormatDate(kShortDateLayout, date));
}

}  // namespace

TFormDiag::TFormDiag(AppState& state, QWidget* parent)
    : QDialog(parent),
      state_(state),
      diagram_(BuildCheckDateDiagram(CheckDatesOfTheme(state.db), state.db.Today())) {
    setObjectName(QStringLiteral("FormDiag"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setWindowTitle(FromBytes(HeadOf(state_.db.ThemeNameAt(state_.db.ThemeRow()))));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildChart();
    layout->addWidget(Chart1, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QHBoxLayout(Panel1);
    LabelCaption = new QLabel(Panel1);
    LabelCaption->setObjectName(QStringLiteral("LabelCaption"));
    // Three captions: no cards at all; cards all on one day (spanDays 0), with that date; else the
    // card count with the first and last date.
    if (diagram_.cards == 0)
        LabelCaption->setText(Text(kNoCardsCaption));
    else if (diagram_.spanDays == 0)
        LabelCaption->setText(Text(kOneDayCaption) + QLatin1Char(' ') + DateText(diagram_.first));
    else
        LabelCaption->setText(Text(kCardsCaption) + QLatin1Char(' ') +
                              QString::number(diagram_.cards) + QStringLiteral("  (") +
                              DateText(diagram_.first) + QStringLiteral(" - ") +
                              DateText(diagram_.last) + QLatin1Char(')'));
    panel->addWidget(LabelCaption, 1);
    Label1 = new QLabel(Text(kViewLabel), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    panel->addWidget(Label1);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({Text(kLineItem), Text(kBarsItem)});
    ComboBox1->setCurrentIndex(state_.settings.diagramView == kViewLine ? 0 : 1);
    // Return, Enter and Space on the combo box and the OK button are taken over by eventFilter.
    ComboBox1->installEventFilter(this);
    panel->addWidget(ComboBox1);
    bbOK = new QPushButton(QStringLiteral("OK"), Panel1);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setDefault(true);
    bbOK->installEventFilter(this);
    panel->addWidget(bbOK);
    panel->setContentsMargins(6, 4, 10, 4);
    layout->addWidget(Panel1);
    connect(bbOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ShowView(); });
    ApplyColourScheme(this, {state_.settings.backgroundColour, state_.settings.selectionColour, 0});

    // The stored place and size, else over the main window; inside the screen in any case.
    const Settings& s = state_.settings;
    int left = s.diagramValue1, top = s.diagramValue2;
    int height = s.diagramValue3, width = s.diagramValue4;
    // A size of zero or less, or a top at or below -1000, counts as no stored place: the window
    // then gets the default size and is placed by PlaceDialogOver.
    if (height <= 0 || width <= 0 || top <= -1000) {
        width = kDefaultWidth, height = kDefaultHeight;
        const Point place = PlaceDialogOver(this, width, height, true, false);
        left = place.left, top = place.top;
    }
    width = std::max(width, kMinimumWidth);
    height = std::max(height, kMinimumHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // A window reaching past the right or bottom edge is moved inside by kScreenMargin: with
        // the area's right edge at 1919, width 640 at left 1500 moves to left 1275; a window wider
        // than the area goes to 0.
        if (left + width > area.right()) left = std::max(0, area.right() - width - kScreenMargin);
        if (top + height > area.bottom()) top = std::max(0, area.bottom() - height - kScreenMargin);
    }
    resize(width, height);
    move(left, top);
    // The combo's index was set before its signal was connected, so the first view is applied
    // here.
    ShowView();
    bbOK->setFocus();
}

QString TFormDiag::Text(int key) const {
    return FromBytes(state_.texts.Text(key));
}

void TFormDiag::BuildChart() {
    auto* chart = new QChart;
    // A vertical gradient, scaled to the chart's own box, from white at the top to the end colour
    // at the bottom.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, ColourOfWindows(kGradientEndColour));
    chart->setBackgroundBrush(gradient);
    chart->legend()->hide();

    const QColor colour = ColourOfWindows(kSeriesColour);
    Series1 = new QLineSeries(chart);
    Series1->setObjectName(QStringLiteral("Series1"));
    Series1->setPen(QPen(colour, kLineWidth));
    Series1->setPointsVisible(true);
    auto* counts = new QBarSet(QString(), chart);
    counts->setColor(colour);
    counts->setBorderColor(colour.darker(130));
    Series2 = new QBarSeries(chart);
    Series2->setObjectName(QStringLiteral("Series2"));
    Series2->setBarWidth(0.8);
    Series3 = new QLineSeries(chart);
    Series3->setObjectName(QStringLiteral("Series3"));
    Series3->setPen(QPen(Qt::red, 1));
    // Interval k gives one point of the running total, one bar and one point of the average, all
    // at x = k, so the three series share the bottom axis.
    for (int k = 0; k < kDiagramIntervals; ++k) {
        Series1->append(k, diagram_.runningTotals[k]);
        *counts << diagram_.counts[k];
        Series3->append(k, diagram_.average);
    }
    Series2->append(counts);
    chart->addSeries(Series2);
    chart->addSeries(Series1);
    chart->addSeries(Series3);

    // The bottom axis names the dates of every tenth limit; equal dates stay apart as labels.
    auto* dates = new QCategoryAxis(chart);
    dates->setObjectName(QStringLiteral("BottomAxis"));
    dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The axis runs half an interval past the first and last k, which leaves room for bars centred
    // on whole numbers.
    dates->setRange(-0.5, kDiagramIntervals - 0.5);
    QStringList used;
    for (int k = 0; k < kDiagramIntervals; ++k) {
        // Intervals without a label get no category.
        if (diagram_.labels[k].empty()) continue;
        QString label = QString::fromStdString(diagram_.labels[k]);
        while (used.contains(label)) label += QLatin1Char(' ');
        used << label;
        dates->append(label, k);
    }
    dates->setTitleText(Text(kDateAxisTitle));
    auto* values = new QValueAxis(chart);
    values->setObjectName(QStringLiteral("LeftAxis"));
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    // Both axes are attached to all three series, so the line, the bars and the average share one
    // scale.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(dates);
        series->attachAxis(values);
    }
    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
}

bool TFormDiag::LineShown() const {
    return Series1->isVisible();
}

void TFormDiag::ShowView() {
    // The view is chosen by comparing the combo's text with the line item's text.
    const bool line = ComboBox1->currentText() == Text(kLineItem);
    Series3->setVisible(true);
    Series1->setVisible(line);
    Series2->setVisible(!line);
    // The line's top is the card total, the bars' top the largest count; 1 and the average are
    // floors, so the axis never has zero height.
    int top =
        line ? diagram_.cards : *std::max_element(diagram_.counts.begin(), diagram_.counts.end());
    const double highest = std::max({1.0, static_cast<double>(top), diagram_.average});
    auto* values = qobject_cast<QValueAxis*>(Chart1->chart()->axes(Qt::Vertical).value(0));
    if (values) {
        // Whole numbers of cards on at most about eight ticks.
        int step = kTickSteps[0];
        // Takes the first step that leaves at most kMostTicks ticks under the top: for 37 the
        // steps 1 and 2 give 37 and 18.5, and 5 gives 7.4, so the step is 5. If none fits, the
        // last step stays.
        for (int candidate : kTickSteps) {
            step = candidate;
            if (highest / step <= kMostTicks) break;
        }
        values->setTickType(QValueAxis::TicksDynamic);
        values->setTickAnchor(0);
        values->setTickInterval(step);
        // The top is rounded up past highest to the next step: 37 with step 5 gives 40, and 40
        // gives 45.
        values->setRange(0, (static_cast<int>(highest) / step + 1) * step);
        values->setTitleText(Text(line ? kLineAxisTitle : kBarsAxisTitle));
    }
    bbOK->setFocus();
}

void TFormDiag::done(int result) {
    Settings& s = state_.settings;
    // Runs on accept and reject alike, so the view and geometry are kept whichever way the window
    // closes.
    s.diagramView = LineShown() ? kViewLine : kViewBars;
    s.diagramValue1 = x();
    s.diagramValue2 = y();
    s.diagramValue3 = height();
    s.diagramValue4 = width();
    QDialog::done(result);
}

bool TFormDiag::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == bbOK || watched == ComboBox1)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys close the window from either control instead of opening the combo's list or
        // only pressing the button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tamarel
