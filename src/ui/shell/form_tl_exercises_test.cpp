// The multiple-choice test: over the cards (the test command) and over a dictionary stretch.
#include <QToolButton>

#include "ui/exercises/form_target.h"
#include "ui/exercises/test_run.h"
#include "ui/shell/form_tl.h"

namespace tamarel {

void TFormTL::ActionCorrExecute() {
    if (state_.db.ThemeCount() == 0) return;
    // The current theme alone may be chosen where the prompter could run, and the theme's
    // cards are not bound to a fixed order, or the current card has a type of its own.
    const QToolButton* podkid = ToolButton("ToolButtonPodkid");
    const Database& db = state_.db;
    const bool themeOption = podkid && podkid->isEnabled() &&
                             (db.CardCount() == 0 || db.CardKind() != 0 || db.RunOrder() == 0);
    QWidget* focused = DBGrid2->hasFocus() ? static_cast<QWidget*>(DBGrid2) : DBGrid1;
    RunCardTest({state_, dialogs_, playSound_, this, testReportLauncher, ExecTestWindow},
                themeOption);
    focused->setFocus();
}

void TFormTL::RunDictionaryStretchTest(const std::function<std::string_view(std::size_t)>& line,
                                       std::size_t lineCount, std::size_t first, std::size_t last,
                                       const std::filesystem::path& dictionaryFile) {
    QWidget* focused = StringGrid1->hasFocus() ? static_cast<QWidget*>(StringGrid1) : DBGrid2;
    RunDictionaryTest({state_, dialogs_, playSound_, this, testReportLauncher, ExecTestWindow},
                      line, lineCount, first, last, dictionaryFile);
    focused->setFocus();
}

}  // namespace tamarel
