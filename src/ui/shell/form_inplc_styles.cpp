// The text area's tool buttons of the input dialog: bold, italic and red (a second quick click
// keeps the style on for what is typed next), the plain style, "^", undo and the extra letters.
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "ui/shell/form_inplc.h"
#include "ui/shell/form_inplc_formats.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

// A second click on the same style button counts as a double click when it comes at most this many
// milliseconds after the first (exactly 700 still counts), and it makes that style sticky.
constexpr qint64 kStickyClickMs = 700;

// True when position `pos` of the text lies after a "[" that no "]" has closed yet.
bool InsideBrackets(const QString& text, int pos) {
    // lastIndexOf gives -1 when the character is absent, so with neither bracket both sides are -1
    // and the result is false. Example: in "a[bc" at position 3 it is 1 > -1, true; in "a[b]c" at
    // position 5 it is 1 > 3, false.
    auto before = QStringView(text).left(pos);
    return before.lastIndexOf(u'[') > before.lastIndexOf(u']');
}

// Indexes follow the Style enum: 0 bold, 1 italic, any other value red. Red is also stored in
// kRedProperty, because the foreground colour alone cannot tell red from the green of a
// transcription.
void SetStyle(QTextCharFormat& format, int style, bool on) {
    switch (style) {
        case 0:
            format.setFontWeight(on ? QFont::Bold : QFont::Normal);
            break;
        case 1:
            format.setFontItalic(on);
            break;
        default:
            format.setProperty(kRedProperty, on);
            format.setForeground(on ? kRedColour : QColor(Qt::black));
    }
}

bool HasStyle(const QTextCharFormat& format, int style) {
    switch (style) {
        case 0:
            return format.fontWeight() > QFont::Normal;
        case 1:
            return format.fontItalic();
        default:
            return format.boolProperty(kRedProperty);
    }
}

// True when every character of the cursor's selection has the style.
bool SelectionHas(const QTextCursor& selection, int style) {
    QTextCursor probe(selection.document());
    for (int pos = selection.selectionStart(); pos < selection.selectionEnd(); ++pos) {
        // A cursor's charFormat is that of the character before its position, so pos + 1 reads the
        // character at pos.
        probe.setPosition(pos + 1);
        if (!HasStyle(probe.charFormat(), style)) return false;
    }
    return true;
}

}  // namespace

void TForm_InpLC::StyleButtonClick(Style style) {
    qint64 now = clock_();
    // A stored time of 0 means no first click is waiting. Resetting it to 0 after a double click
    // makes a third click count as a first click again.
    bool second = lastStyleClick_[style] != 0 && now - lastStyleClick_[style] <= kStickyClickMs;
    QTextCursor cursor = Memo1->textCursor();
    if (second) {
        lastStyleClick_[style] = 0;
        sticky_[style] = true;
        KeepStickyStyles();
    } else {
        lastStyleClick_[style] = now;
        if (cursor.hasSelection()) {
            QTextCharFormat change;
            // Toggles the style over the whole selection: it is removed only when every selected
            // character has it. A mixed selection gets the style everywhere.
            SetStyle(change, style, !SelectionHas(cursor, style));
            cursor.mergeCharFormat(change);
        }
    }
    // The plain-style button shows as checked only while no style is sticky.
    ToolButtonNone->setChecked(
        std::none_of(sticky_.begin(), sticky_.end(), [](bool s) { return s; }));
    Memo1->setFocus();
}

void TForm_InpLC::ToolButtonNoneClick() {
    sticky_ = {};
    lastStyleClick_ = {};
    QTextCharFormat plain;
    for (int style = 0; style < kStyleCount; ++style) SetStyle(plain, style, false);
    QTextCursor cursor = Memo1->textCursor();
    if (cursor.hasSelection()) cursor.mergeCharFormat(plain);
    Memo1->mergeCurrentCharFormat(plain);
    ToolButtonNone->setChecked(true);
    Memo1->setFocus();
}

void TForm_InpLC::KeepStickyStyles() {
    // The static flag makes a call that arrives while one is still running return at once. The
    // method only acts while a card text is being edited.
    static bool busy = false;
    if (busy || mode_ != Mode::CardText) return;
    busy = true;
    QTextCharFormat current = Memo1->currentCharFormat();
    QTextCharFormat change;
    bool changed = false;
    for (int style = 0; style < kStyleCount; ++style) {
        if (sticky_[style] && !HasStyle(current, style)) {
            SetStyle(change, style, true);
            changed = true;
        }
    }
    // Typing after a transcription leaves the phonetic font.
    bool inside = InsideBrackets(Memo1->toPlainText(), Memo1->textCursor().position());
    // The phonetic font follows the cursor: it is switched on inside an open "[" and off outside
    // it.
    if (current.boolProperty(kPhoneticProperty) != inside) {
        // Red comes from a sticky red just set in `change` if there is one, otherwise from the
        // current format. Leaving a transcription therefore restores red or black.
        bool red = change.hasProperty(kRedProperty) ? change.boolProperty(kRedProperty)
                                                    : current.boolProperty(kRedProperty);
        SetPhonetic(change, inside, red);
        changed = true;
    }
    // With a selection, merging would restyle the selected text, so only the format for the next
    // typed characters is changed, and only when nothing is selected.
    if (changed && !Memo1->textCursor().hasSelection()) Memo1->mergeCurrentCharFormat(change);
    busy = false;
}

void TForm_InpLC::ToolButtonUpClick() {
    Memo1->textCursor().insertText(QStringLiteral("^"));
    Memo1->setFocus();
}

void TForm_InpLC::ToolButtonUndoClick() {
    Memo1->undo();
    Memo1->setFocus();
}

void TForm_InpLC::SpecialLetterClick(int index) {
    // Each extra letter is a single byte of `letters`. A button index past the end of the string
    // does nothing.
    if (index >= static_cast<int>(letters_.letters.size())) return;
    QTextCharFormat current = Memo1->currentCharFormat();
    QTextCharFormat letter = current;
    letter.setFontFamilies({FromBytes(letters_.fontName)});
    letter.setProperty(kCharsetProperty, letters_.charset);
    Memo1->textCursor().insertText(
        FromBytes(std::string_view(letters_.letters).substr(index, 1), letters_.charset), letter);
    // Restores the previous format so that text typed after the letter is not in the letter's font
    // or character set.
    Memo1->setCurrentCharFormat(current);
    Memo1->setFocus();
}

}  // namespace tamarel
