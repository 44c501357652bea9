// A main window started on its own program folder, with scripted answers and a fixed date.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/shell/settings_file.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"
#include "ui/shell/form_tl.h"

namespace tamarel::testing {

class FormTLFixture : public ::testing::Test {
  protected:
    TempFolder folder;
    FixedClock clock{CivilDate{2026, 12, 12}};
    AppState state{clock, ProgramFilesIn(folder.path()), 1};
    ScriptedDialogs dialogs;

    // Our three language files in the program folder, as an installed program has them.
    void CopyLanguageFiles() {
        for (const char* name : {"TL1.lng", "TL2.lng", "TL3.lng"})
            std::filesystem::copy_file(std::filesystem::path(TAMAREL_SOURCE_DATA_DIR) / name,
                                       folder / name);
    }

    // Writes the settings file of a quiet start on "DBEngl.tl" in English: no greeting, no quit
    // question; `adjust` may change more before it is written.
    void SaveQuietSettings(const std::function<void(Settings&)>& adjust = {}) {
        Settings saved;
        saved.greetingDuration = 0;
        saved.databasePath = "DBEngl.tl";
        saved.interfaceLanguage = 1;
        saved.askBeforeQuit = false;
        if (adjust) adjust(saved);
        SaveSettingsFiles(state.files.settings, state.files.companion, saved, {}, 12, false);
    }

    // Creates the window as the program does (the start-up runs) and shows it.
    std::unique_ptr<TFormTL> Start(std::vector<std::string> parameters = {}) {
        state.commandLine = ParseCommandLine(parameters);
        auto form = std::make_unique<TFormTL>(state, dialogs);
        // The card dialog is modal; tests answer it through the scripted texts instead.
        form->AskCardHeadword = [this](const std::string& caption, const std::string& initial) {
            return dialogs.AskText(caption, "", initial, false);
        };
        form->show();
        return form;
    }
};

}  // namespace tamarel::testing
