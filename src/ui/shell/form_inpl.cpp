/*
 * Runs the theme settings dialog: it builds five tab pages of controls, takes their captions and
 * list items from the language texts, shows a ThemeDialogValues and reads the edited values back.
 * Fill must run before the dialog is shown, since it stores the values in held_ and sets the
 * character sets that later conversions use. Values starts from held_, so members that no control
 * shows, such as the font sizes, the font character sets and the colours, survive the round trip.
 * The font and colour buttons write their choices straight into held_. OK hands the values to
 * check_, and then either accepts or shows the error and the page it belongs to.
 */
#include "ui/shell/form_inpl.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/language/codepage.h"
#include "model/language/language_keys.h"
#include "model/language/language_texts.h"
#include "model/shell/file_filters.h"
#include "model/shell/settings_password.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/file_dialog_filters.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

// Language text keys of the card type list, one for each CB_CardType item in order. ApplyLanguage
// uses the item's 1-based number when a key has no text.
constexpr int kCardTypeKeys[kCardTypeItemCount] = {107, 108, 109, 110, 139};
// LabelRepint's caption when ApplyRepetitionRule reports a schedule; kAnswerTimeText is its
// caption otherwise.
constexpr int kFirstIntervalText = 115;
constexpr int kAnswerTimeText = 129;
// Language text block whose non-empty lines fill both keyboard lists alike.
constexpr int kKeyboardsText = 710;
// Zero-based offset of the two-byte keyboard code in an item's bytes, so an item shorter than 31
// bytes carries no code.
constexpr std::size_t kKeyboardCodeAt = 29;  // characters 30-31 of a keyboard item
// Each item is a three-digit character set number, a space and a name. LeadingNumber reads the
// number back, so "204 RUSSIAN_CHARSET" gives 204 and "000 ANSI_CHARSET" gives 0.
constexpr const char* kCharsets[] = {
    "238 EASTEUROPE_CHARSET", "000 ANSI_CHARSET",    "001 DEFAULT_CHARSET", "161 GREEK_CHARSET",
    "186 BALTIC_CHARSET",     "204 RUSSIAN_CHARSET", "178 ARABIC_CHARSET"};

// Text that ToBytes cannot convert to the given character set comes back as an empty string rather
// than as an error.
std::string Bytes(const QLineEdit* edit, int charset = kNativeCharset) {
    return ToBytes(edit->text(), charset).value_or(std::string());
}

// Returns "" for an item that is too short or does not convert. Values treats "" as "keep the held
// keyboard".
std::string KeyboardCode(const QString& item) {
    const std::string bytes = ToBytes(item).value_or(std::string());
    return bytes.size() >= kKeyboardCodeAt + 2 ? bytes.substr(kKeyboardCodeAt, 2) : std::string();
}

// The first item is selected beforehand, or none when the list is empty, so an unknown code still
// leaves a choice. The loop stops at the first match, so of two items with the same code the
// earlier one wins.
void SelectKeyboard(QComboBox* list, const std::string& code) {
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    for (int i = 0; i < list->count(); ++i) {
        if (KeyboardCode(list->itemText(i)) == code) {
            list->setCurrentIndex(i);
            return;
        }
    }
}

// The character set number at the start of an item of `CB_Charset`.
int LeadingNumber(const QString& item) {
    // Takes the text before the first space. toInt gives 0 for anything that is not a number, so
    // such an item would match character set 0.
    return item.section(QLatin1Char(' '), 0, 0).toInt();
}

// Builds the font dialog's starting font from a stored font field. The family comes from
// FontNameOf, and a '#' anywhere in the field means bold. The size is raised to at least 1, so a
// zero or negative stored size still yields a usable font.
QFont FontOfField(const std::string& field, int pointSize) {
    QFont font(FromBytes(FontNameOf(field)));
    font.setPointSize(std::max(1, pointSize));
    font.setBold(field.find('#') != std::string::npos);
    return font;
}

}  // namespace

// The hooks are set to their dialog-based defaults before the controls exist, and callers may
// replace them afterwards. BuildControls must come before ApplyLanguage, which fills the lists and
// finds controls by object name.
TForm_InpL::TForm_InpL(const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
    setObjectName(QStringLiteral("Form_InpL"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Gives nullopt when the user cancels the font dialog.
    ChooseFont = [this](const QFont& initial) -> std::optional<QFont> {
        bool ok = false;
        QFont font = QFontDialog::getFont(&ok, initial, this);
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };
    ChooseColour = [this](const QColor& initial) -> std::optional<QColor> {
        // QColorDialog returns an invalid colour on cancel, which becomes nullopt here.
        QColor colour = QColorDialog::getColor(initial, this);
        return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
    };
    ChooseSpeechProgram = [this] { return ChooseAnyFile(this, texts_.Text(kExchangeFileFilter)); };
    BuildControls();
    ApplyLanguage();
}

// Every control gets an object name, because ApplyLanguage later finds the target of each caption
// by that name.
void TForm_InpL::BuildControls() {
    auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    auto label = [&](QWidget* page, const char* name) { return named(new QLabel(page), name); };
    auto edit = [&](QWidget* page, const char* name) { return named(new QLineEdit(page), name); };
    auto check = [&](QWidget* page, const char* name) { return named(new QCheckBox(page), name); };
    auto spin = [&](QWidget* page, const char* name, int low, int high) {
        auto* box = named(new QSpinBox(page), name);
        box->setRange(low, high);
        return box;
    };
    auto button = [&](QWidget* page, const char* name, const QString& text) {
        auto* b = named(new QPushButton(text, page), name);
        // Auto-default is off, so Enter never presses a "..." button; only bb_OK1 is the default.
        b->setAutoDefault(false);
        return b;
    };

    auto* layout = new QVBoxLayout(this);
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    layout->addWidget(PageControl1);
    // Pages are added with empty titles, and ApplyLanguage fills them in. The tab indices follow
    // the order below (TabSheet1, 4, 2, 3, 5), and bb_OK1Click uses check_'s errorPage as such an
    // index.
    auto page = [&](const char* name) {
        QWidget* p = named(new QWidget(PageControl1), name);
        PageControl1->addTab(p, QString());
        return p;
    };
    TabSheet1 = page("TabSheet1");
    TabSheet4 = page("TabSheet4");
    TabSheet2 = page("TabSheet2");
    TabSheet3 = page("TabSheet3");
    TabSheet5 = page("TabSheet5");

    // Theme page.
    auto* g = new QGridLayout(TabSheet1);
    LabelHead = label(TabSheet1, "LabelHead");
    EditName1 = edit(TabSheet1, "EditName1");
    CB_CardType = named(new QComboBox(TabSheet1), "CB_CardType");
    OrigText = edit(TabSheet1, "OrigText");
    TransText = edit(TabSheet1, "TransText");
    EditRelat = edit(TabSheet1, "EditRelat");
    EditRelat2 = edit(TabSheet1, "EditRelat2");
    EditRelat3 = edit(TabSheet1, "EditRelat3");
    EditSpec = edit(TabSheet1, "EditSpec");
    // The field accepts at most kSpecialLetterCount characters.
    EditSpec->setMaxLength(kSpecialLetterCount);
    auto* relat = new QHBoxLayout;
    for (QLineEdit* e : {EditRelat, EditRelat2, EditRelat3}) relat->addWidget(e);
    g->addWidget(LabelHead, 0, 0);
    g->addWidget(EditName1, 0, 1);
    g->addWidget(CB_CardType, 1, 1);
    g->addWidget(label(TabSheet1, "Label4"), 2, 0);
    g->addWidget(OrigText, 2, 1);
    g->addWidget(label(TabSheet1, "Label5"), 3, 0);
    g->addWidget(TransText, 3, 1);
    g->addWidget(label(TabSheet1, "Label10"), 4, 0);
    g->addLayout(relat, 4, 1);
    g->addWidget(label(TabSheet1, "Label11"), 5, 0);
    g->addWidget(EditSpec, 5, 1);
    g->setRowStretch(6, 1);

    // Font page.
    g = new QGridLayout(TabSheet4);
    // The members are held by reference, so the loop's assignments store the new widgets into
    // EditFont1..EditFont5 and their buttons.
    struct FontRow {
        const char* label;
        QLineEdit*& edit;
        const char* editName;
        QPushButton*& button;
        const char* buttonName;
        FontField field;
    } fontRows[] = {
        {"Label8", EditFont1, "EditFont1", ButtonDir, "ButtonDir", FontField::Word},
        {"Label16", EditFont0, "EditFont0", ButtonFont0, "ButtonFont0", FontField::Native},
        {"Label15", EditFont2, "EditFont2", ButtonFont2, "ButtonFont2", FontField::Greeting},
        {"Label14", EditFont3, "EditFont3", ButtonFont3, "ButtonFont3", FontField::Special},
        {"LabelFont0", EditFont5, "EditFont5", ButtonFont5, "ButtonFont5", FontField::Message},
    };
    int row = 0;
    for (FontRow& r : fontRows) {
        r.edit = edit(TabSheet4, r.editName);
        r.button = button(TabSheet4, r.buttonName, QStringLiteral("..."));
        g->addWidget(label(TabSheet4, r.label), row, 0);
        g->addWidget(r.edit, row, 1);
        g->addWidget(r.button, row++, 2);
        // Copied out of r so that the click lambda keeps the value and not a reference to the loop
        // variable.
        const FontField field = r.field;
        connect(r.button, &QPushButton::clicked, this, [this, field] { FontButtonClick(field); });
    }
    CB_Keyb1 = named(new QComboBox(TabSheet4), "CB_Keyb1");
    CB_Keyb2 = named(new QComboBox(TabSheet4), "CB_Keyb2");
    auto* keyboards = new QHBoxLayout;
    keyboards->addWidget(CB_Keyb1);
    keyboards->addWidget(CB_Keyb2);
    g->addWidget(label(TabSheet4, "Label18"), row, 0);
    g->addLayout(keyboards, row++, 1, 1, 2);
    LabelBG = label(TabSheet4, "LabelBG");
    ButtonBG = button(TabSheet4, "ButtonBG", QStringLiteral("..."));
    LabelSelection = label(TabSheet4, "LabelSelection");
    ButtonSelection = button(TabSheet4, "ButtonSelection", QStringLiteral("..."));
    // Auto-fill lets the palette colour set by ShowColour paint the label's background.
    for (QLabel* colourLabel : {LabelBG, LabelSelection}) {
        colourLabel->setAutoFillBackground(true);
        colourLabel->setFrameShape(QFrame::Box);
    }
    auto* colours = new QHBoxLayout;
    colours->addWidget(LabelBG, 1);
    colours->addWidget(ButtonBG);
    colours->addWidget(LabelSelection, 1);
    colours->addWidget(ButtonSelection);
    g->addLayout(colours, row++, 0, 1, 3);
    CB_Charset = named(new QComboBox(TabSheet4), "CB_Charset");
    // The character set list is fixed and does not come from the language texts.
    for (const char* item : kCharsets) CB_Charset->addItem(QLatin1String(item));
    g->addWidget(label(TabSheet4, "Label17"), row, 0);
    g->addWidget(CB_Charset, row++, 1, 1, 2);
    g->setRowStretch(row, 1);
    // held_'s colour member is passed by reference, so the chosen colour goes into held_, and
    // Values returns it through its copy of held_.
    connect(ButtonBG, &QPushButton::clicked, this,
            [this] { ColourButtonClick(LabelBG, held_.backgroundColour); });
    connect(ButtonSelection, &QPushButton::clicked, this,
            [this] { ColourButtonClick(LabelSelection, held_.selectionColour); });

    // Repetition page.
    g = new QGridLayout(TabSheet2);
    // QSpinBox clamps any value that Fill sets outside these ranges, so Values can return a
    // clamped value, for example 3 for a stored maximum of 1 row.
    CSE_Maxrows = spin(TabSheet2, "CSE_Maxrows", 3, 99);
    CSE_Repint = spin(TabSheet2, "CSE_Repint", 0, 99);
    CSE_Repadd = spin(TabSheet2, "CSE_Repadd", 0, 99);
    CSE_Repdel = spin(TabSheet2, "CSE_Repdel", 0, 99999999);
    CB_Yesdel = check(TabSheet2, "CB_Yesdel");
    LabelRepint = label(TabSheet2, "LabelRepint");
    g->addWidget(label(TabSheet2, "Label9"), 0, 0);
    g->addWidget(CSE_Maxrows, 0, 1);
    g->addWidget(LabelRepint, 1, 0);
    g->addWidget(CSE_Repint, 1, 1);
    g->addWidget(label(TabSheet2, "LabelRepadd"), 2, 0);
    g->addWidget(CSE_Repadd, 2, 1);
    g->addWidget(label(TabSheet2, "LabelRepdel1"), 3, 0);
    g->addWidget(CSE_Repdel, 3, 1);
    g->addWidget(label(TabSheet2, "LabelRepdel2"), 3, 2);
    g->addWidget(CB_Yesdel, 4, 0, 1, 3);
    g->setRowStretch(5, 1);

    // General page.
    g = new QGridLayout(TabSheet3);
    EditDBpath = edit(TabSheet3, "EditDBpath");
    EditSmpFile = edit(TabSheet3, "EditSmpFile");
    CSE_reptimer = spin(TabSheet3, "CSE_reptimer", 0, 99);
    CSE_messize = spin(TabSheet3, "CSE_messize", 0, 20);
    Editpass1 = edit(TabSheet3, "Editpass1");
    Editpass2 = edit(TabSheet3, "Editpass2");
    for (QLineEdit* pass : {Editpass1, Editpass2}) {
        pass->setEchoMode(QLineEdit::Password);
        pass->setMaxLength(static_cast<int>(kEditPasswordLength));
    }
    g->addWidget(label(TabSheet3, "Label6"), 0, 0);
    g->addWidget(EditDBpath, 0, 1, 1, 3);
    g->addWidget(label(TabSheet3, "Label7"), 1, 0);
    g->addWidget(EditSmpFile, 1, 1, 1, 3);
    g->addWidget(label(TabSheet3, "Label2"), 2, 0);
    g->addWidget(CSE_reptimer, 2, 1);
    g->addWidget(label(TabSheet3, "Label1"), 2, 2);
    g->addWidget(CSE_messize, 2, 3);
    g->addWidget(label(TabSheet3, "Label3"), 3, 0);
    g->addWidget(Editpass1, 3, 1);
    g->addWidget(label(TabSheet3, "Label12"), 3, 2);
    g->addWidget(Editpass2, 3, 3);
    row = 4;
    // Each pair pairs a member's address with its object name, and each check box spans the four
    // columns from row 4 down.
    for (auto [box, name] : {std::pair{&CB_BoldPassed, "CB_BoldPassed"},
                             {&CB_Hide, "CB_Hide"},
                             {&CB_Remind, "CB_Remind"},
                             {&CB_AskQuit, "CB_AskQuit"},
                             {&CB_AskBackup, "CB_AskBackup"},
                             {&CB_DatedBackups, "CB_DatedBackups"}}) {
        *box = check(TabSheet3, name);
        g->addWidget(*box, row++, 0, 1, 4);
    }
    g->setRowStretch(row, 1);

    // Exercises and speech page.
    g = new QGridLayout(TabSheet5);
    CB_Voice = check(TabSheet5, "CB_Voice");
    EditSufler = edit(TabSheet5, "EditSufler");
    ButtonSufler = button(TabSheet5, "ButtonSufler", QStringLiteral("..."));
    CB_Music = check(TabSheet5, "CB_Music");
    // Its title is set by the group box branch of ApplyLanguage.
    auto* order = named(new QGroupBox(TabSheet5), "GroupBoxOrder");
    auto* orderLayout = new QGridLayout(order);
    CB_OneClick = check(order, "CB_OneClick");
    CSE_OrderTries = spin(order, "CSE_OrderTries", 1, 3);
    CSE_OrderHints = spin(order, "CSE_OrderHints", 0, 99);
    CB_SoundHints = check(order, "CB_SoundHints");
    orderLayout->addWidget(CB_OneClick, 0, 0, 1, 2);
    orderLayout->addWidget(label(order, "LabelOrderTries"), 1, 0);
    orderLayout->addWidget(CSE_OrderTries, 1, 1);
    orderLayout->addWidget(label(order, "LabelOrderHints"), 2, 0);
    orderLayout->addWidget(CSE_OrderHints, 2, 1);
    orderLayout->addWidget(CB_SoundHints, 3, 0, 1, 2);
    g->addWidget(CB_Voice, 0, 0, 1, 2);
    g->addWidget(EditSufler, 1, 0);
    g->addWidget(ButtonSufler, 1, 1);
    g->addWidget(CB_Music, 2, 0, 1, 2);
    g->addWidget(order, 3, 0, 1, 2);
    g->setRowStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    bb_OK1 = named(new QPushButton(QStringLiteral("OK"), this), "bb_OK1");
    // As the default button it takes Enter pressed in line edits. keyPressEvent covers spin boxes
    // and check boxes.
    bb_OK1->setDefault(true);
    bbCancel = named(new QPushButton(this), "bbCancel");
    buttons->addWidget(bb_OK1);
    buttons->addWidget(bbCancel);
    layout->addLayout(buttons);

    // Typed text must fit the code page it is stored in.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setValidator(new CodePageValidator(kNativeCharset, e));

    connect(bb_OK1, &QPushButton::clicked, this, &TForm_InpL::bb_OK1Click);
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only on a user's choice and not on the setCurrentIndex in ShowThemePage, so
    // showing a page does not call this handler again.
    connect(CB_CardType, &QComboBox::activated, this, &TForm_InpL::CB_CardTypeChange);
    // Changing the tab recomputes the repetition rule from the current values.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm_InpL::ShowRepetitionRule);
    connect(CB_Voice, &QCheckBox::toggled, this, &TForm_InpL::ApplySpeechRule);
    connect(ButtonSufler, &QPushButton::clicked, this, &TForm_InpL::ButtonSuflerClick);
}

// Items are added without clearing the lists first, so this runs only once, from the constructor.
void TForm_InpL::ApplyLanguage() {
    for (int i = 0; i < kCardTypeItemCount; ++i) {
        const QString caption = FromBytes(texts_.Text(kCardTypeKeys[i]));
        CB_CardType->addItem(caption.isEmpty() ? QString::number(i + 1) : caption);
    }
    for (const std::string& line : texts_.Block(kKeyboardsText, 0)) {
        if (line.empty()) continue;
        CB_Keyb1->addItem(FromBytes(line));
        CB_Keyb2->addItem(FromBytes(line));
    }
    // Tab pages are tested first because a page is a plain QWidget that the later casts would not
    // match. The label, button and group box tests follow, and a name that matches nothing is
    // skipped.
    for (const LanguageTarget& target : TargetsOfForm("Form_InpL")) {
        if (target.role != LanguageRole::Caption) continue;
        const QString text = FromBytes(texts_.Text(target.key));
        const QString name = QString::fromLatin1(target.control);
        if (auto* pageWidget = PageControl1->findChild<QWidget*>(name);
            pageWidget && PageControl1->indexOf(pageWidget) >= 0)
            PageControl1->setTabText(PageControl1->indexOf(pageWidget), text);
        else if (auto* l = findChild<QLabel*>(name))
            l->setText(text);
        else if (auto* b = findChild<QAbstractButton*>(name))
            b->setText(text);
        else if (auto* box = findChild<QGroupBox*>(name))
            box->setTitle(text);
    }
    // The colour labels show their colours, not only their captions.
    for (QLabel* colourLabel : {LabelBG, LabelSelection})
        colourLabel->setAlignment(Qt::AlignCenter);
}

// Stores v as held_ and nameCharset_ before any decoding, because ShowThemePage and Values depend
// on both. It also clears the previous result_.
void TForm_InpL::Fill(const ThemeDialogValues& v, int nameCharset) {
    held_ = v;
    nameCharset_ = nameCharset;
    result_ = {};
    // The name, original and translation fields use the theme name's character set. EditSpec uses
    // specialCharset, and the other edits keep kNativeCharset.
    for (QLineEdit* e : {EditName1, OrigText, TransText})
        static_cast<CodePageValidator*>(const_cast<QValidator*>(e->validator()))
            ->SetCharset(nameCharset);
    static_cast<CodePageValidator*>(const_cast<QValidator*>(EditSpec->validator()))
        ->SetCharset(v.specialCharset);
    CB_AskQuit->setChecked(v.askQuit);
    CB_AskBackup->setChecked(v.askBackup);
    CB_DatedBackups->setChecked(v.datedBackups);
    EditFont1->setText(FromBytes(v.wordFont));
    EditFont0->setText(FromBytes(v.nativeFont));
    EditFont2->setText(FromBytes(v.greetingFont));
    EditFont3->setText(FromBytes(v.specialFont));
    EditFont5->setText(FromBytes(v.messageFont));
    EditSpec->setText(FromBytes(v.specialLetters, v.specialCharset));
    ShowSpecialLetterFont();
    // Must follow the store into nameCharset_, which ShowThemePage uses to decode the page texts.
    ShowThemePage(v.page);
    CSE_Maxrows->setValue(v.maxRows);
    CSE_Repint->setValue(v.repInterval);
    CSE_Repadd->setValue(v.repIncrement);
    CSE_Repdel->setValue(v.repToLearn);
    CB_Yesdel->setChecked(v.yesDel);
    EditDBpath->setText(FromBytes(v.databasePath));
    EditSmpFile->setText(FromBytes(v.sampleFile));
    CSE_reptimer->setValue(v.greetingDuration);
    CSE_messize->setValue(v.messageSize);
    // The stored form stands in both fields: it shows as stars and is never the password.
    Editpass1->setText(QString::fromLatin1(v.password1));
    Editpass2->setText(QString::fromLatin1(v.password2));
    CB_BoldPassed->setChecked(v.boldPassed);
    CB_Hide->setChecked(v.hide);
    CB_Remind->setChecked(v.remind);
    CB_Music->setChecked(v.music);
    CB_Voice->setChecked(v.voice);
    EditSufler->setText(FromBytes(v.speechCommand));
    CB_OneClick->setChecked(v.oneClick);
    CSE_OrderTries->setValue(v.orderTries);
    CSE_OrderHints->setValue(v.orderHints);
    CB_SoundHints->setChecked(v.soundHints);
    SelectKeyboard(CB_Keyb1, v.foreignKeyboard);
    SelectKeyboard(CB_Keyb2, v.nativeKeyboard);
    ShowColour(LabelBG, v.backgroundColour);
    ShowColour(LabelSelection, v.selectionColour);
    // Without a break the last matching item wins. When nothing matches, the selection that was
    // current stays.
    for (int i = 0; i < CB_Charset->count(); ++i) {
        if (LeadingNumber(CB_Charset->itemText(i)) == v.programCharset)
            CB_Charset->setCurrentIndex(i);
    }
    // Runs the rules so that the enabled states and LabelRepint agree with the values just filled.
    ShowRepetitionRule();
    ApplySpeechRule();
    // Called after the rules above have decided which fields are enabled.
    ShowDisabledFieldsInButtonFace(this);
    bb_OK1->setFocus();
}

// Starts from held_ and overwrites only what the controls show. A keyboard item without a code
// keeps the held code, and the character set comes from the selected item's leading number.
ThemeDialogValues TForm_InpL::Values() const {
    ThemeDialogValues v = held_;
    v.page.name = Bytes(EditName1, nameCharset_);
    v.page.cardTypeItem = CB_CardType->currentIndex();
    v.page.origText = Bytes(OrigText, nameCharset_);
    v.page.transText = Bytes(TransText, nameCharset_);
    v.page.relat1 = Bytes(EditRelat);
    v.page.relat2 = Bytes(EditRelat2);
    v.page.relat3 = Bytes(EditRelat3);
    v.specialLetters = Bytes(EditSpec, held_.specialCharset);
    v.wordFont = Bytes(EditFont1);
    v.nativeFont = Bytes(EditFont0);
    v.greetingFont = Bytes(EditFont2);
    v.specialFont = Bytes(EditFont3);
    v.messageFont = Bytes(EditFont5);
    if (auto code = KeyboardCode(CB_Keyb1->currentText()); !code.empty()) v.foreignKeyboard = code;
    if (auto code = KeyboardCode(CB_Keyb2->currentText()); !code.empty()) v.nativeKeyboard = code;
    v.programCharset = LeadingNumber(CB_Charset->currentText());
    v.maxRows = CSE_Maxrows->value();
    v.repInterval = CSE_Repint->value();
    v.repIncrement = CSE_Repadd->value();
    v.repToLearn = CSE_Repdel->value();
    v.yesDel = CB_Yesdel->isChecked();
    v.databasePath = Bytes(EditDBpath);
    v.sampleFile = Bytes(EditSmpFile);
    v.greetingDuration = CSE_reptimer->value();
    v.messageSize = CSE_messize->value();
    v.boldPassed = CB_BoldPassed->isChecked();
    v.hide = CB_Hide->isChecked();
    v.remind = CB_Remind->isChecked();
    v.askQuit = CB_AskQuit->isChecked();
    v.askBackup = CB_AskBackup->isChecked();
    v.datedBackups = CB_DatedBackups->isChecked();
    v.password1 = Bytes(Editpass1);
    v.password2 = Bytes(Editpass2);
    v.voice = CB_Voice->isChecked();
    v.music = CB_Music->isChecked();
    v.speechCommand = Bytes(EditSufler);
    v.oneClick = CB_OneClick->isChecked();
    v.orderTries = CSE_OrderTries->value();
    v.orderHints = CSE_OrderHints->value();
    v.soundHints = CB_SoundHints->isChecked();
    return v;
}

// The text link fields are editable only on a linked page. The card type index is set last and
// does not fire activated.
void TForm_InpL::ShowThemePage(const ThemePage& page) {
    EditName1->setText(FromBytes(page.name, nameCharset_));
    OrigText->setText(FromBytes(page.origText, nameCharset_));
    TransText->setText(FromBytes(page.transText, nameCharset_));
    EditRelat->setText(FromBytes(page.relat1));
    EditRelat2->setText(FromBytes(page.relat2));
    EditRelat3->setText(FromBytes(page.relat3));
    for (QLineEdit* e : {OrigText, TransText, EditRelat, EditRelat2, EditRelat3})
        e->setEnabled(page.linked);
    CB_CardType->setCurrentIndex(page.cardTypeItem);
}

// Values is read first, so edits made under the current card type are in v when ChooseCardTypeItem
// switches to the chosen item.
void TForm_InpL::CB_CardTypeChange() {
    ThemeDialogValues v = Values();
    ChooseCardTypeItem(v, CB_CardType->currentIndex());
    ShowThemePage(v.page);
}

// Whatever ApplyRepetitionRule changes in the increment, the count to learn or yesDel is written
// back to the controls. All three are disabled when it reports no schedule.
void TForm_InpL::ShowRepetitionRule() {
    ThemeDialogValues v = Values();
    const bool schedule = ApplyRepetitionRule(v);
    CSE_Repadd->setValue(v.repIncrement);
    CSE_Repdel->setValue(v.repToLearn);
    CB_Yesdel->setChecked(v.yesDel);
    for (QWidget* w : std::initializer_list<QWidget*>{CSE_Repadd, CSE_Repdel, CB_Yesdel})
        w->setEnabled(schedule);
    LabelRepint->setText(FromBytes(texts_.Text(schedule ? kFirstIntervalText : kAnswerTimeText)));
}

// The speech command can be edited or chosen only while speech is switched on.
void TForm_InpL::ApplySpeechRule() {
    EditSufler->setEnabled(CB_Voice->isChecked());
    ButtonSufler->setEnabled(CB_Voice->isChecked());
}

// Finds the edit for the field, then opens the font dialog at that edit's font. The size for every
// field is wordFontSize. A cancelled dialog changes nothing.
void TForm_InpL::FontButtonClick(FontField field) {
    const std::pair<FontField, QLineEdit*> edits[] = {{FontField::Word, EditFont1},
                                                      {FontField::Native, EditFont0},
                                                      {FontField::Greeting, EditFont2},
                                                      {FontField::Special, EditFont3},
                                                      {FontField::Message, EditFont5}};
    QLineEdit* edit = nullptr;
    for (auto [f, e] : edits)
        if (f == field) edit = e;
    ThemeDialogValues v = Values();
    auto font = ChooseFont ? ChooseFont(FontOfField(Bytes(edit), v.wordFontSize)) : std::nullopt;
    if (!font) return;
    // A family name that does not convert becomes an empty name.
    const std::string name = ToBytes(font->family()).value_or(std::string());
    TakeFontChoice(v, field, {name, font->bold(), font->pointSize()});
    // The size and the character sets are copied into held_, because Values rebuilds from held_
    // and would otherwise drop them. All five font fields are then shown again from v.
    held_.wordFontSize = v.wordFontSize;
    held_.wordCharset = v.wordCharset;
    held_.nativeCharset = v.nativeCharset;
    held_.greetingCharset = v.greetingCharset;
    held_.specialCharset = v.specialCharset;
    held_.messageCharset = v.messageCharset;
    EditFont1->setText(FromBytes(v.wordFont));
    EditFont0->setText(FromBytes(v.nativeFont));
    EditFont2->setText(FromBytes(v.greetingFont));
    EditFont3->setText(FromBytes(v.specialFont));
    EditFont5->setText(FromBytes(v.messageFont));
    ShowSpecialLetterFont();
}

// Also sets the validator's character set to specialCharset, so that typed letters are checked in
// that set.
void TForm_InpL::ShowSpecialLetterFont() {
    // The letters are drawn as the panel draws them (the phonetic symbols in "PhoneticTM").
    QFont font = EditSpec->font();
    font.setFamily(FromBytes(FontNameOf(Bytes(EditFont3))));
    EditSpec->setFont(font);
    static_cast<CodePageValidator*>(const_cast<QValidator*>(EditSpec->validator()))
        ->SetCharset(held_.specialCharset);
}

// colour is a Windows colour number, such as held_'s colour member. It is converted to a QColor
// for the dialog and the chosen red, green and blue are converted back, while a cancel keeps the
// old number.
void TForm_InpL::ColourButtonClick(QLabel* label, int& colour) {
    auto chosen = ChooseColour ? ChooseColour(ColourOfWindows(static_cast<std::uint32_t>(colour)))
                               : std::nullopt;
    if (!chosen) return;
    colour = static_cast<int>(WindowsColourOf({static_cast<std::uint8_t>(chosen->red()),
                                               static_cast<std::uint8_t>(chosen->green()),
                                               static_cast<std::uint8_t>(chosen->blue())}));
    ShowColour(label, colour);
}

// The colour shows because BuildControls turned on the label's auto-fill background.
void TForm_InpL::ShowColour(QLabel* label, int colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ColourOfWindows(static_cast<std::uint32_t>(colour)));
    label->setPalette(palette);
}

void TForm_InpL::ButtonSuflerClick() {
    const QString file = ChooseSpeechProgram ? ChooseSpeechProgram() : QString();
    if (file.isEmpty()) return;
    // The path is wrapped in double quotes, so a path with spaces stays one word of the speech
    // command.
    EditSufler->setText(QLatin1Char('"') + file + QLatin1Char('"'));
}

// Without check_ the result is empty and the dialog accepts. Otherwise an error is shown, the
// passwords are refilled from held_ when they mismatch, the page named by errorPage is opened, and
// the dialog stays open.
void TForm_InpL::bb_OK1Click() {
    const ThemeDialogValues v = Values();
    result_ = check_ ? check_(v) : ThemeDialogResult{};
    if (result_.error.empty()) {
        accept();
        return;
    }
    if (ShowMessage) ShowMessage(result_.error);
    if (result_.passwordMismatch) {
        Editpass1->setText(QString::fromLatin1(held_.password1));
        Editpass2->setText(QString::fromLatin1(held_.password1));
    }
    if (result_.errorPage >= 0) PageControl1->setCurrentIndex(result_.errorPage);
    if (result_.passwordMismatch) Editpass1->setFocus();
}

// F1 opens help only when OpenHelp is set. Every other key, Esc included, goes to QDialog's own
// handling.
void TForm_InpL::keyPressEvent(QKeyEvent* event) {
    // Enter in a spin edit or a check box confirms as OK does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (qobject_cast<QSpinBox*>(focusWidget()) || qobject_cast<QCheckBox*>(focusWidget()))) {
        bb_OK1Click();
        return;
    }
    if (event->key() == Qt::Key_F1 && OpenHelp) {
        OpenHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tamarel
