// FormDiag: the check-date diagram of the current theme, as the running total of the cards
// checked (a line) or the cards checked per interval (bars), with the average per day as a flat
// red line.
#pragma once

#include <QDialog>

#include "model/exercises/check_date_diagram.h"

class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QBarSeries;
class QPushButton;
class QWidget;

namespace tamarel {

struct AppState;

class TFormDiag : public QDialog {
    Q_OBJECT
  public:
    // Builds the diagram of the current theme; the window's place and view come from the
    // settings and go back into them on closing.
    explicit TFormDiag(AppState& state, QWidget* parent = nullptr);

    const CheckDateDiagram& Diagram() const { return diagram_; }
    // True while the running total (line) is shown, false for the bars.
    bool LineShown() const;

    QChartView* Chart1 = nullptr;
    QLineSeries* Series1 = nullptr;  // running total
    QBarSeries* Series2 = nullptr;   // counts per interval
    QLineSeries* Series3 = nullptr;  // average per day
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* bbOK = nullptr;
    QLabel* LabelCaption = nullptr;  // what the diagram covers, or why it is empty

  protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildChart();
    void ShowView();
    QString Text(int key) const;

    AppState& state_;
    CheckDateDiagram diagram_;
};

}  // namespace tamarel
