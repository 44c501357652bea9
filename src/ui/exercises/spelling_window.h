// What the two spelling windows share: the typed text as bytes, the feedback after an answer
// (a message, or the wrong-layout rescue) and the look of their answer fields.
#pragma once

#include <functional>
#include <string>

#include <QString>

#include "model/exercises/spelling_run.h"

class QWidget;

namespace tamarel {

struct AppState;
class UserDialogs;

// Pronounces a text (cp1251 bytes); empty while no speech is available.
using SpeakText = std::function<void(const std::string& text)>;

// The bytes of typed text in the character set of the answer it is compared with; text that
// set cannot hold (an answer typed in the other layout) is read as cp1251, which holds both
// alphabets of the keyboard.
std::string TypedBytes(const QString& typed, int charset);

// Shows the message of `feedback`, or for a wrong-layout answer tells the learner so and
// switches the layout; true when the answer is to be typed again.
bool ShowSpellingFeedback(UserDialogs& dialogs, const AppState& state,
                          const SpellingFeedback& feedback);

// An answer field or memo: the exercises' background colour, `textColour` (Windows colour
// number; -1 leaves it), bold when `bold`.
void SetSpellingFieldLook(QWidget* field, int textColour, bool bold);

// The colour scheme of the settings and a place over the main window.
void PlaceSpellingWindow(QWidget* window, const AppState& state);

}  // namespace tamarel
