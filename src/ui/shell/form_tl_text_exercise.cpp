// The text translation exercise started from the main window.
#include "ui/exercises/form_order_text.h"
#include "ui/exercises/main_window_away.h"
#include "ui/shell/form_tl.h"

namespace tamarel {
namespace {

// The exercise window shown modally in a top-level window of its own while the main window is
// away.
void RunHidden(QMainWindow& main, TFormOrderText& form,
               const std::function<void(TFormOrderText&)>& exec) {
    const MainWindowAway away(&main, form);
    if (exec)
        exec(form);
    else
        form.exec();
}

}  // namespace

void TFormTL::PrepareTextExerciseWindow(TFormOrderText& form) {
    form.LookUpWord = [this](const std::string& word) { LookUpInDictionary(word); };
    if (PrepareTextExercise) PrepareTextExercise(form);
}

void TFormTL::NM_TextOClick() {
    // The exercise's own keys (Ctrl+O, Ctrl+S, Ctrl+R ...) must not reach the main menu.
    LoadLanguage(-1, true);
    {
        TFormOrderText form(state_, dialogs_);
        PrepareTextExerciseWindow(form);
        if (form.OpenFile()) RunHidden(*this, form, ExecTextExercise);
    }
    LoadLanguage(-1, false);
}

void TFormTL::RunTextExercise(const std::string& left, const std::string& right) {
    TFormOrderText form(state_, dialogs_);
    PrepareTextExerciseWindow(form);
    if (form.StartWithFragments(left, right)) RunHidden(*this, form, ExecTextExercise);
}

}  // namespace tamarel
