/*
 * Builds and runs the Podkid settings dialog. BuildControls creates the time spin boxes, the check
 * boxes, the stop-time edits each with its colour button, and OK/Cancel; ApplyLanguage fills in
 * their captions. Fill loads a PodkidSettings into the controls and Values reads them back.
 * SetDependentFields ties the repetitions box and the splash box to their check boxes and
 * normalises the stop times whenever either check box toggles or a stop edit is finished.
 * EditPodkidSettings runs the whole cycle, and only an accepted dialog stores the values, changes
 * the list limit and writes or removes the autostart entry.
 */
#include "ui/prompter/form_sufler_tune.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/language/codepage.h"
#include "model/language/language_texts.h"
#include "model/prompter/podkid_words.h"
#include "platform/autostart.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

// Language texts of the captions.
constexpr int kShowTimeCaption = 630;
constexpr int kPauseCaption = 631;
constexpr int kSoundCaption = 632;
constexpr int kAutomaticStartCaption = 633;
constexpr int kSplashCaption = 634;
constexpr int kMinutesCaption = 635;
constexpr int kSecondsCaption = 636;
constexpr int kWidthCaption = 637;
constexpr int kRepetitionsCaption = 638;
constexpr int kStopTimesCaption = 641;
constexpr int kListSizeCaption = 142;
constexpr int kCancelCaption = 200;

// In a Qt input mask each 9 allows an optional digit, the colon is fixed and '_' shows empty
// places, so an edit may be left partly filled; NormalisedStopTime tidies such text.
const QString kStopTimeMask = QStringLiteral("99:99;_");

}  // namespace

TFormSuflerTune::TFormSuflerTune(const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
    setObjectName(QStringLiteral("FormSuflerTune"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The default asks QColorDialog and turns a cancelled dialog, which gives an invalid colour,
    // into nullopt. A caller may replace it, and ColourButtonClick treats an empty ChooseColour as
    // a cancel.
    ChooseColour = [this](const QColor& initial) -> std::optional<QColor> {
        QColor colour = QColorDialog::getColor(initial, this);
        return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
    };
    BuildControls();
    // Comes after BuildControls because it writes into the widgets built there.
    ApplyLanguage();
}

void TFormSuflerTune::BuildControls() {
    // Returns the same pointer with its concrete type, so the created widgets keep their own type.
    auto named = [this](auto* widget, const QString& name) {
        widget->setObjectName(name);
        return widget;
    };
    auto label = [&](const char* name) { return named(new QLabel(this), QLatin1String(name)); };
    auto spin = [&](const char* name, int low, int high) {
        auto* box = named(new QSpinBox(this), QLatin1String(name));
        box->setRange(low, high);
        return box;
    };

    auto* layout = new QVBoxLayout(this);
    auto* times = new QGridLayout;
    layout->addLayout(times);
    Label1 = label("Label1");
    // Show time goes up to 999 minutes and pause time up to 9999; seconds are held to 0–59.
    CSE_LongMin = spin("CSE_LongMin", 0, 999);
    Label3 = label("Label3");
    CSE_LongSec = spin("CSE_LongSec", 0, 59);
    Label5 = label("Label5");
    Label2 = label("Label2");
    CSE_InterMin = spin("CSE_InterMin", 0, 9999);
    Label4 = label("Label4");
    CSE_InterSec = spin("CSE_InterSec", 0, 59);
    Label6 = label("Label6");
    times->addWidget(Label1, 0, 0);
    times->addWidget(CSE_LongMin, 0, 1);
    times->addWidget(Label3, 0, 2);
    times->addWidget(CSE_LongSec, 0, 3);
    times->addWidget(Label5, 0, 4);
    times->addWidget(Label2, 1, 0);
    times->addWidget(CSE_InterMin, 1, 1);
    times->addWidget(Label4, 1, 2);
    times->addWidget(CSE_InterSec, 1, 3);
    times->addWidget(Label6, 1, 4);

    CheckBoxSound = named(new QCheckBox(this), QStringLiteral("CheckBoxSound"));
    Label7 = label("Label7");
    // The repetitions box never goes below 1, which matches what SetDependentFields and Values
    // fall back to.
    CSE_Reps = spin("CSE_Reps", 1, kMostRepetitions);
    times->addWidget(CheckBoxSound, 2, 0, 1, 2);
    times->addWidget(Label7, 2, 2, 1, 1, Qt::AlignRight);
    times->addWidget(CSE_Reps, 2, 3);
    LabelWidth = label("LabelWidth");
    CSE_Width = spin("CSE_Width", kSmallestTranslationWidth, kLargestTranslationWidth);
    times->addWidget(LabelWidth, 3, 0, 1, 3);
    times->addWidget(CSE_Width, 3, 3);

    CheckBoxAuto = named(new QCheckBox(this), QStringLiteral("CheckBoxAuto"));
    CheckBoxSplash = named(new QCheckBox(this), QStringLiteral("CheckBoxSplash"));
    layout->addWidget(CheckBoxAuto);
    layout->addWidget(CheckBoxSplash);

    LabelStop = label("LabelStop");
    layout->addWidget(LabelStop);
    auto* stops = new QGridLayout;
    layout->addLayout(stops);
    for (int i = 0; i < kStopTimeCount; ++i) {
        const QString n = QString::number(i + 1);
        auto* edit = named(new QLineEdit(this), QStringLiteral("MaskEditStop") + n);
        edit->setInputMask(kStopTimeMask);
        edit->setAlignment(Qt::AlignCenter);
        // Allows twice the width of "00:00" in the edit's font.
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) * 2);
        auto* button =
            named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("btnCol") + n);
        // With autoDefault off, Enter goes to the dialog's default OK button rather than to a
        // focused colour button.
        button->setAutoDefault(false);
        MaskEditStop[i] = edit;
        btnCol[i] = button;
        stops->addWidget(edit, 0, i);
        stops->addWidget(button, 1, i);
        // `i` is captured by value, so each button changes its own stop slot.
        connect(button, &QPushButton::clicked, this, [this, i] { ColourButtonClick(i); });
        // Finishing an edit normalises all stop times through SetDependentFields.
        connect(edit, &QLineEdit::editingFinished, this, [this] { SetDependentFields(); });
    }

    auto* list = new QHBoxLayout;
    layout->addLayout(list);
    LabelPodkPrint = label("LabelPodkPrint");
    CS_PodkPrint = spin("CS_PodkPrint", 0, kLargestPodkidList);
    list->addWidget(LabelPodkPrint);
    list->addWidget(CS_PodkPrint);
    list->addStretch();

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    BitBtn1 = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("BitBtn1"));
    BitBtn2 = named(new QPushButton(this), QStringLiteral("BitBtn2"));
    BitBtn1->setDefault(true);
    BitBtn2->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    // EditPodkidSettings reads the outcome through result().
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckBoxSound, &QCheckBox::toggled, this, [this] { SetDependentFields(); });
    connect(CheckBoxAuto, &QCheckBox::toggled, this, [this] { SetDependentFields(); });
}

void TFormSuflerTune::ApplyLanguage() {
    // Captions are bytes converted with FromBytes' default character set.
    auto text = [this](int key) { return FromBytes(texts_.Text(key)); };
    Label1->setText(text(kShowTimeCaption));
    Label2->setText(text(kPauseCaption));
    CheckBoxSound->setText(text(kSoundCaption));
    CheckBoxAuto->setText(text(kAutomaticStartCaption));
    CheckBoxSplash->setText(text(kSplashCaption));
    // The minutes and seconds captions are each shared by the show row and the pause row.
    Label3->setText(text(kMinutesCaption));
    Label4->setText(text(kMinutesCaption));
    Label5->setText(text(kSecondsCaption));
    Label6->setText(text(kSecondsCaption));
    LabelWidth->setText(text(kWidthCaption));
    Label7->setText(text(kRepetitionsCaption));
    LabelStop->setText(text(kStopTimesCaption));
    LabelPodkPrint->setText(text(kListSizeCaption));
    BitBtn2->setText(text(kCancelCaption));
}

void TFormSuflerTune::Fill(const PodkidSettings& given, bool automaticStart, bool soundAllowed,
                           bool voiceOn) {
    PodkidSettings v = given;
    // Defaults are applied to a copy; `given` stays untouched.
    ApplyOpeningDefaults(v);
    CSE_LongMin->setValue(v.showMinutes);
    CSE_LongSec->setValue(v.showSeconds);
    CSE_InterMin->setValue(v.pauseMinutes);
    CSE_InterSec->setValue(v.pauseSeconds);
    CSE_Reps->setValue(v.repetitions);
    widthStored_ = v.widthStored;
    // When no width was stored, the box shows kDefaultTranslationWidth. Values always marks the
    // width as stored, so after OK it counts as set.
    CSE_Width->setValue(v.widthStored ? v.translationWidth : kDefaultTranslationWidth);
    CheckBoxSplash->setChecked(v.splashAtAutomaticStart);
    CheckBoxAuto->setChecked(automaticStart);
    // The sound box is usable only when sound is allowed and the voice is on. With the voice off
    // it also shows unchecked, so accepting the dialog stores sound as false.
    CheckBoxSound->setEnabled(soundAllowed && voiceOn);
    CheckBoxSound->setChecked(v.sound && voiceOn);
    for (int i = 0; i < kStopTimeCount; ++i) {
        // Stop times are normalised before display; the result is bytes, read as Latin-1.
        MaskEditStop[i]->setText(QString::fromLatin1(NormalisedStopTime(v.stopTimes[i])));
        colours_[i] = v.stopColours[i];
        ShowStopColour(i);
    }
    CS_PodkPrint->setValue(v.listSize);
    // Run once everything is set, because the toggled signals may have fired earlier against
    // half-filled controls.
    SetDependentFields();
    BitBtn1->setFocus();
}

PodkidSettings TFormSuflerTune::Values() const {
    PodkidSettings v;
    v.showMinutes = CSE_LongMin->value();
    v.showSeconds = CSE_LongSec->value();
    v.pauseMinutes = CSE_InterMin->value();
    v.pauseSeconds = CSE_InterSec->value();
    // With sound off, 1 is stored whatever the box shows.
    v.repetitions = CheckBoxSound->isChecked() ? CSE_Reps->value() : 1;
    v.sound = CheckBoxSound->isChecked();
    v.translationWidth = CSE_Width->value();
    v.widthStored = true;
    v.splashAtAutomaticStart = CheckBoxSplash->isChecked();
    for (int i = 0; i < kStopTimeCount; ++i) {
        v.stopTimes[i] = NormalisedStopTime(MaskEditStop[i]->text().toStdString());
        v.stopColours[i] = colours_[i];
    }
    v.listSize = CS_PodkPrint->value();
    return v;
}

bool TFormSuflerTune::AutomaticStart() const {
    return CheckBoxAuto->isChecked();
}

void TFormSuflerTune::SetDependentFields() {
    const bool sound = CheckBoxSound->isChecked();
    CSE_Reps->setEnabled(sound);
    // The palette is copied from CSE_LongMin, so turning sound back on gives the repetitions box
    // its normal base colour again; with sound off its base takes the Button colour and its value
    // drops to 1.
    QPalette palette = CSE_LongMin->palette();
    if (!sound) {
        CSE_Reps->setValue(1);
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    }
    CSE_Reps->setPalette(palette);
    CheckBoxSplash->setEnabled(CheckBoxAuto->isChecked());
    // The splash box is cleared whenever automatic start is off, so Values never reports a splash
    // without automatic start.
    if (!CheckBoxAuto->isChecked()) CheckBoxSplash->setChecked(false);
    for (QLineEdit* edit : MaskEditStop) {
        const std::string time = NormalisedStopTime(edit->text().toStdString());
        // The text is written back only when normalisation changed it.
        if (edit->text().toStdString() != time) edit->setText(QString::fromLatin1(time));
    }
}

void TFormSuflerTune::ColourButtonClick(int index) {
    auto chosen = ChooseColour
                      ? ChooseColour(ColourOfWindows(static_cast<std::uint32_t>(colours_[index])))
                      : std::nullopt;
    // A cancelled choice leaves the stored colour and its display unchanged.
    if (!chosen) return;
    colours_[index] = static_cast<int>(WindowsColourOf(
        {static_cast<std::uint8_t>(chosen->red()), static_cast<std::uint8_t>(chosen->green()),
         static_cast<std::uint8_t>(chosen->blue())}));
    ShowStopColour(index);
}

void TFormSuflerTune::ShowStopColour(int index) {
    QPalette palette = MaskEditStop[index]->palette();
    // A stop's colour shows as the text colour of its edit.
    palette.setColor(QPalette::Text, ColourOfWindows(static_cast<std::uint32_t>(colours_[index])));
    MaskEditStop[index]->setPalette(palette);
}

bool EditPodkidSettings(const LanguageTexts& texts, const PodkidSettingsEdit& edit,
                        std::string& error, QWidget* parent,
                        const std::function<void(TFormSuflerTune&)>& run) {
    // Cleared first, so after a rejection or a clean autostart step it stays empty.
    error.clear();
    const PodkidSettings before = PodkidSettingsFrom(edit.settings, edit.companion);
    TFormSuflerTune dialog(texts, parent);
    dialog.setWindowTitle(FromBytes(edit.title, edit.titleCharset));
    // The automatic-start box reflects whether an autostart entry exists now, not a stored
    // setting.
    dialog.Fill(before, platform::AutostartEntryExists(), edit.soundAllowed,
                edit.settings.speechOn);
    // `run` lets a caller drive the dialog instead of exec(); the result is read the same way in
    // both cases, so `run` must end by accepting or rejecting.
    if (run)
        run(dialog);
    else
        dialog.exec();
    // On rejection nothing is stored and the autostart entry is left as it is.
    if (dialog.result() != QDialog::Accepted) return false;
    const PodkidSettings after = dialog.Values();
    // The list is told both the old and the new size limit.
    edit.list.ChangeLimit(before.listSize, after.listSize);
    StorePodkidSettings(after, edit.settings, edit.companion);
    // Every accepted dialog writes or removes the autostart entry, even when the box was not
    // changed; `error` holds what that call returned.
    error = dialog.AutomaticStart() ? platform::WriteAutostartEntry(AutostartEntryText(
                                          edit.program, edit.database, edit.theme))
                                    : platform::RemoveAutostartEntry();
    return true;
}

}  // namespace tamarel
