/*
 * Builds the export dialog and reads back what the user chose. The constructor creates the
 * controls, wires the date field to the "since" choice and makes the freeze and on-update boxes
 * exclude each other. UsePrintMode changes the dialog for printing and must be called before the
 * dialog runs; it also changes how ChooseFile behaves. MaskEdit1Exit rewrites the typed date, and
 * Choice reads all the controls again when the caller asks, after the dialog is confirmed.
 */
#include "ui/exchange/form_export.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/language/language_texts.h"
#include "ui/shell/file_dialog_filters.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kTitleText = 509;
constexpr int kFileLabelText = 590;
constexpr int kAllThemesText = 591;
constexpr int kCurrentThemeText = 592;
constexpr int kCurrentCardText = 593;
constexpr int kSelectedCardsText = 594;
constexpr int kSelectedThemesText = 595;
constexpr int kSinceText = 596;
constexpr int kFreezeText = 597;
constexpr int kOnUpdateText = 598;
constexpr int kCancelText = 200;
constexpr int kFilterText = 690;
constexpr int kSaveDialogTitle = 692;
constexpr int kViewerLabelText = 22;
constexpr int kPrintAtOnceText = 23;

// Looks up a caption by its text key and converts its bytes into a QString with FromBytes.
QString Caption(const LanguageTexts& texts, int key) {
    return FromBytes(texts.Text(key));
}

}  // namespace

TFormExport::TFormExport(const LanguageTexts& texts, const QString& fileName, bool selection,
                         bool themes, CivilDate today, QWidget* parent)
    : QDialog(parent), texts_(texts), today_(today) {
    setObjectName(QStringLiteral("FormExport"));
    setWindowTitle(Caption(texts, kTitleText));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(Caption(texts, kFileLabelText), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    auto* fileRow = new QHBoxLayout;
    EditFileName = new QLineEdit(fileName, this);
    EditFileName->setObjectName(QStringLiteral("EditFileName"));
    ButtonDialog = new QPushButton(QStringLiteral("..."), this);
    ButtonDialog->setObjectName(QStringLiteral("ButtonDialog"));
    fileRow->addWidget(EditFileName, 1);
    fileRow->addWidget(ButtonDialog);
    layout->addLayout(fileRow);

    // All the radio buttons have this dialog as their parent, so Qt makes them exclusive, and
    // checking one unchecks the others. The lambda adds each button on its own row of the main
    // layout.
    auto radio = [this, layout](const char* name, const QString& caption) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(QLatin1String(name));
        layout->addWidget(button);
        return button;
    };
    RadioButtonExp1 = radio("RadioButtonExp1", Caption(texts, kAllThemesText));
    RadioButtonExp2 = radio("RadioButtonExp2", Caption(texts, kCurrentThemeText));
    RadioButtonExp3 = radio("RadioButtonExp3", Caption(texts, kCurrentCardText));
    // The fourth choice is worded for themes or for cards, depending on which list holds the
    // selection.
    RadioButtonExp4 =
        radio("RadioButtonExp4", Caption(texts, themes ? kSelectedThemesText : kSelectedCardsText));
    auto* dateRow = new QHBoxLayout;
    RadioButtonExp5 = new QRadioButton(Caption(texts, kSinceText), this);
    RadioButtonExp5->setObjectName(QStringLiteral("RadioButtonExp5"));
    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    // The mask allows only digits in the "dd.mm.yyyy" shape and shows '_' for positions not yet
    // filled.
    MaskEdit1->setInputMask(QStringLiteral("99.99.9999;_"));
    MaskEdit1->setText(QString::fromStdString(FormatDate(kLongDateLayout, today)));
    dateRow->addWidget(RadioButtonExp5);
    dateRow->addWidget(MaskEdit1);
    dateRow->addStretch(1);
    layout->addLayout(dateRow);
    RadioButtonExp4->setEnabled(selection);
    (selection ? RadioButtonExp4 : RadioButtonExp5)->setChecked(true);
    // The date field is editable only while "since a date" is checked, and the toggled connection
    // on the next line keeps it that way.
    MaskEdit1->setEnabled(RadioButtonExp5->isChecked());
    connect(RadioButtonExp5, &QRadioButton::toggled, MaskEdit1, &QLineEdit::setEnabled);
    // Leaving the field or pressing Return rewrites the date at once.
    connect(MaskEdit1, &QLineEdit::editingFinished, this, [this] { MaskEdit1Exit(); });

    CheckBoxFreeze = new QCheckBox(Caption(texts, kFreezeText), this);
    CheckBoxFreeze->setObjectName(QStringLiteral("CheckBoxFreeze"));
    CheckBoxOnupdate = new QCheckBox(Caption(texts, kOnUpdateText), this);
    CheckBoxOnupdate->setObjectName(QStringLiteral("CheckBoxOnupdate"));
    layout->addWidget(CheckBoxFreeze);
    layout->addWidget(CheckBoxOnupdate);
    // The two options exclude each other: checking one clears the other.
    connect(CheckBoxFreeze, &QCheckBox::toggled, this, [this](bool on) {
        if (on) CheckBoxOnupdate->setChecked(false);
    });
    connect(CheckBoxOnupdate, &QCheckBox::toggled, this, [this](bool on) {
        if (on) CheckBoxFreeze->setChecked(false);
    });

    auto* buttons = new QHBoxLayout;
    bbExport = new QPushButton(QStringLiteral("OK"), this);
    bbExport->setObjectName(QStringLiteral("bbExport"));
    bbExport->setDefault(true);
    bbCancel = new QPushButton(Caption(texts, kCancelText), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    buttons->addStretch(1);
    buttons->addWidget(bbExport);
    buttons->addWidget(bbCancel);
    layout->addLayout(buttons);
    connect(bbExport, &QPushButton::clicked, this, [this] {
        // Normalizes the date before closing, in case editingFinished never fired (for example, OK
        // was pressed while the field kept focus). After this, the caller sees the same date in
        // the field and in Choice().since.
        MaskEdit1Exit();
        accept();
    });
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonDialog, &QPushButton::clicked, this, &TFormExport::ChooseFile);
}

void TFormExport::UsePrintMode(const QString& title, const QString& viewer, bool printAtOnce) {
    printMode_ = true;
    setWindowTitle(title);
    Label1->setText(Caption(texts_, kViewerLabelText));
    CheckBoxFreeze->setText(Caption(texts_, kPrintAtOnceText));
    // The on-update box is cleared before it is hidden, so Choice().onUpdate is false in print
    // mode. Checking the freeze box afterwards would clear it through the toggled handler anyway.
    CheckBoxOnupdate->setChecked(false);
    CheckBoxOnupdate->hide();
    EditFileName->setText(viewer);
    CheckBoxFreeze->setChecked(printAtOnce);
}

void TFormExport::ChooseFile() {
    // In print mode, the file dialog reuses the title given to UsePrintMode.
    QFileDialog dialog(this, printMode_ ? windowTitle() : Caption(texts_, kSaveDialogTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (printMode_) {
        // A viewer program, not a file to write.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("tls"));
        // When the text under kFilterText yields no filters, the dialog keeps its default of
        // showing all files.
        const QStringList filters = NameFiltersOf(texts_.Text(kFilterText));
        if (!filters.isEmpty()) dialog.setNameFilters(filters);
    }
    // On cancel or an empty selection, the file field keeps its old text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString chosen = dialog.selectedFiles().front();
    // The viewer command is split at blanks like a command line.
    if (printMode_ && chosen.contains(u' ')) chosen = u'"' + chosen + u'"';
    EditFileName->setText(chosen);
}

void TFormExport::MaskEdit1Exit() {
    const auto date = ParseDayMonthYear(MaskEdit1->text().toStdString());
    // When ParseDayMonthYear gives no value, the field is rewritten with today's date in the long
    // layout.
    MaskEdit1->setText(QString::fromStdString(FormatDate(kLongDateLayout, date.value_or(today_))));
}

ExportChoice TFormExport::Choice() const {
    ExportChoice choice;
    choice.fileName = EditFileName->text();
    const QRadioButton* modes[] = {RadioButtonExp1, RadioButtonExp2, RadioButtonExp3,
                                   RadioButtonExp4, RadioButtonExp5};
    for (int i = 0; i < 5; ++i) {
        // Because the radio buttons are exclusive, at most one matches. The mode is the button's
        // position counted from 1, and if none is checked the mode stays at its default of 5.
        if (modes[i]->isChecked()) choice.mode = i + 1;
    }
    choice.freeze = CheckBoxFreeze->isChecked();
    choice.onUpdate = CheckBoxOnupdate->isChecked();
    // The date is parsed again here, with today as the fallback, even when the mode is not 5.
    choice.since = ParseDayMonthYear(MaskEdit1->text().toStdString()).value_or(today_);
    return choice;
}

}  // namespace tamarel
