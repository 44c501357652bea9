// The input dialog's choice from a list, driven by the keys a user presses.
#include "ui/shell/choice_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "model/language/language_texts.h"
#include "model/shell/settings.h"
#include "ui/shell/form_inplc.h"

namespace tamarel {
namespace {

// Each case presses its keys in the list of three items and expects the index that AskChoice
// returns, or nothing when Esc closes the list. In "past the end", three Downs from item 0 still
// give 2, so moving down stops at the last item rather than wrapping.
TEST(ChoiceDialog, EnterChoosesTheCurrentItemAndEscCancels) {
    struct Case {
        const char* name;
        std::vector<Qt::Key> keys;
        std::optional<std::size_t> chosen;
    };
    const Case cases[] = {
        {"Enter", {Qt::Key_Return}, 0},
        {"Down, Enter", {Qt::Key_Down, Qt::Key_Enter}, 1},
        {"past the end", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 2},
        {"Esc", {Qt::Key_Escape}, std::nullopt},
        {"Down, Esc", {Qt::Key_Down, Qt::Key_Escape}, std::nullopt},
    };
    Settings settings;
    LanguageTexts texts;
    TForm_InpLC dialogs(settings, texts, [](int) { return 0; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString prompt;
        // AskChoice shows the list modally and blocks until it closes, so the keys are sent from a
        // zero-delay timer that fires inside the dialog's event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ChoiceDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "the list is not shown";
                return;
            }
            prompt = dialog->LabelPrompt->text();
            for (Qt::Key key : c.keys) QTest::keyClick(dialog->ListChoices, key);
            // If the keys did not close the list, it is rejected here so that AskChoice returns
            // and the next case can run.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the list stays open";
                dialog->reject();
            }
        });
        EXPECT_EQ(dialogs.AskChoice("Restore", "Which copy?|Pick one", {"a", "b", "c"}), c.chosen);
        // The "|" in the prompt is shown as a line break in the label.
        EXPECT_EQ(prompt, QStringLiteral("Which copy?\nPick one"));
    }
}

}  // namespace
}  // namespace tamarel
