/*
 * Free helpers used by both spelling windows, with no state of their own. They convert typed text
 * to bytes with fallbacks, route answer feedback either to a message or to the wrong-layout
 * rescue, set the look of answer fields, and place a window with the settings' colour scheme.
 */
#include "ui/exercises/spelling_window.h"

#include <QPalette>
#include <QWidget>

#include "model/shell/app_state.h"
#include "model/shell/user_dialogs.h"
#include "ui/learning/typed_answer_rescue.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/place_dialog.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

// Three tries, in order: the answer's charset, then cp1251 for the whole text, then character by
// character. In the last try, a character cp1251 cannot hold becomes "?", so one foreign character
// among letters spoils only its own byte.
std::string TypedBytes(const QString& typed, int charset) {
    if (std::optional<std::string> bytes = ToBytes(typed, charset)) return *bytes;
    if (std::optional<std::string> bytes = ToBytes(typed, kNativeCharset)) return *bytes;
    // Neither alphabet of the keyboard: a character no answer holds.
    std::string bytes;
    for (QChar c : typed) bytes += ToBytes(QString(c), kNativeCharset).value_or("?");
    return bytes;
}

bool ShowSpellingFeedback(UserDialogs& dialogs, const AppState& state,
                          const SpellingFeedback& feedback) {
    // Only the wrong-layout case can ask for the answer to be typed again; every other outcome
    // shows its message and returns false.
    if (feedback.outcome == SpellingOutcome::WrongLayout)
        return RescueWrongLayout(dialogs, state.texts, feedback.check);
    dialogs.ShowAnswerMessage(feedback.caption, feedback.text,
                              feedback.outcome == SpellingOutcome::Wrong);
    return false;
}

void SetSpellingFieldLook(QWidget* field, int textColour, bool bold) {
    QPalette palette = field->palette();
    // The background is always the default exercise background, whatever `textColour` is.
    palette.setColor(QPalette::Base, ColourOfWindows(kDefaultBackgroundColour));
    if (textColour >= 0) palette.setColor(QPalette::Text, ColourOfWindows(textColour));
    field->setPalette(palette);
    QFont font = field->font();
    font.setBold(bold);
    field->setFont(font);
}

void PlaceSpellingWindow(QWidget* window, const AppState& state) {
    ApplyColourScheme(window, {state.settings.backgroundColour, state.settings.selectionColour, 0});
    // The place is computed from the window's current size, so the window should be sized before
    // this is called.
    const Point place = PlaceDialogOver(window, window->width(), window->height(), true, false);
    window->move(place.left, place.top);
}

}  // namespace tamarel
