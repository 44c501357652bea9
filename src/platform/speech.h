// Hands a word to an external speech program: started detached, without a shell, so its
// arguments reach it exactly as given.
#pragma once

#include <QString>
#include <QStringList>

namespace tamarel::platform {

// Starts `program` with `arguments` and returns at once. False when it cannot be started; the
// first failure of each program is written to standard error, later ones are silent.
bool StartSpeechProgram(const QString& program, const QStringList& arguments);

// Puts `text` on the clipboard for `milliseconds` (for a speech program that reads it from
// there), then puts the text it held before back. A later call while one is pending keeps the
// first call's earlier text.
void LendClipboard(const QString& text, int milliseconds);

}  // namespace tamarel::platform
