/*
 * Starts speech programs detached, and lends the clipboard for a while, putting its earlier text
 * back once the last pending loan ends.
 */
#include "platform/speech.h"

#include <cstdio>
#include <set>

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

namespace tamarel::platform {

bool StartSpeechProgram(const QString& program, const QStringList& arguments) {
    if (QProcess::startDetached(program, arguments)) return true;
    // A missing speech program must not interrupt the learner with a message each time.
    static std::set<QString> reported;
    if (reported.insert(program).second)
        std::fprintf(stderr, "tamarel: cannot start the speech program \"%s\"\n",
                     program.toLocal8Bit().constData());
    return false;
}

void LendClipboard(const QString& text, int milliseconds) {
    // `pending` counts loans not yet returned. Only the first of overlapping loans saves the
    // earlier text, and only the timer that brings `pending` to zero restores it: with two
    // overlapping 500 ms loans, the text comes back once, when the second timer fires.
    static int pending = 0;
    static QString earlier;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (pending++ == 0) earlier = clipboard->text();
    clipboard->setText(text);
    QTimer::singleShot(milliseconds, qApp, [] {
        if (--pending == 0) QGuiApplication::clipboard()->setText(earlier);
    });
}

}  // namespace tamarel::platform
