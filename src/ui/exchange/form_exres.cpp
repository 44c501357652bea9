/*
 * Shows an exchange report in a read-only, non-wrapping text box. A check box offers to append the
 * report to a protocol file. When the box is checked, OK writes the report with
 * AppendToProtocolFile, keeps any error, then closes the dialog. Checked() lets the caller
 * remember the box's state.
 */
#include "ui/exchange/form_exres.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "model/exchange/exchange_results.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 400;
}  // namespace

TFormExRes::TFormExRes(std::vector<std::string> report, std::filesystem::path protocolFile,
                       std::string_view checkText, bool checked, QWidget* parent)
    : QDialog(parent), report_(std::move(report)), protocolFile_(std::move(protocolFile)) {
    setObjectName(QStringLiteral("FormExRes"));
    resize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    QString text;
    // Each report line is converted with FromBytes and ends with a newline, so the box shows one
    // line per entry.
    for (const auto& line : report_) text += FromBytes(line) + QLatin1Char('\n');
    RichEdit1->setPlainText(text);
    layout->addWidget(RichEdit1);
    auto* panel = new QHBoxLayout;
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setText(FromBytes(checkText) +
                       QString::fromLocal8Bit(protocolFile_.filename().string()));
    CheckBox1->setChecked(checked);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    panel->addWidget(CheckBox1, 1);
    panel->addWidget(Button1);
    layout->addLayout(panel);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

bool TFormExRes::Checked() const {
    return CheckBox1->isChecked();
}

void TFormExRes::Button1Click() {
    // The write happens before accept(). protocolError_ holds the result for the caller.
    if (CheckBox1->isChecked()) protocolError_ = AppendToProtocolFile(protocolFile_, report_);
    accept();
}

}  // namespace tamarel
