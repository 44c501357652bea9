/*
 * Program entry. The command line is classified first: help, version, format check, import and
 * refused options are answered on the console and return before any Qt object exists. Otherwise it
 * builds the application, prepares the program folder and makes sure only one instance runs. It
 * then chooses the clock, builds AppState, the dialogs and the main form, wires them together with
 * callbacks and runs the event loop. State, dialogs and form all live on main's stack, so the
 * lambdas that capture them by reference stay valid until exec returns.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>

#include "model/database/format_check.h"
#include "model/exchange/import_command.h"
#include "model/shell/app_state.h"
#include "model/shell/startup.h"
#include "platform/program_folder.h"
#include "platform/single_instance.h"
#include "platform/sound.h"
#include "platform/xml_reader.h"
#include "ui/shell/form_inplc.h"
#include "ui/shell/form_tl.h"

namespace {

// An error inside an event handler is shown and the program goes on.
class TamarelApplication : public QApplication {
public:
    using QApplication::QApplication;
    // Any exception thrown by an event handler is caught here, shown in a warning, and the event
    // is reported as not handled, so it never leaves the event loop.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            QMessageBox::warning(nullptr, QStringLiteral("Don't !"), QString::fromLocal8Bit(error.what()));
        } catch (...) {
            QMessageBox::warning(nullptr, QStringLiteral("Don't !"), QStringLiteral("Unexpected error"));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    using namespace tamarel;
    // Before anything else, so that an option never opens a window or makes a file.
    std::vector<std::string> parameters(argv + 1, argv + argc);
    const ProgramRequest request = ClassifyCommandLine(parameters);
    switch (request.action) {
        case ProgramAction::Help:
            std::cout << UsageText();
            return 0;
        case ProgramAction::Version:
            std::cout << "tamarel " << TAMAREL_VERSION << "\n";
            return 0;
        case ProgramAction::Check:
            // The check's result becomes the exit code.
            return RunFormatCheck(request.file, std::cout, std::cerr);
        case ProgramAction::Import: {
            SystemClock clock;
            std::vector<std::filesystem::path> files(request.imports.begin(),
                                                     request.imports.end());
            return RunImportCommand(files, request.file, request.update, clock, std::cout,
                                    std::cerr, &platform::ReadXmlTree);
        }
        case ProgramAction::Refuse:
            std::cerr << "tamarel: " << request.error << "\n" << UsageText();
            // A refused command line exits with 2, apart from the 1 returned when another instance
            // is already running.
            return 2;
        case ProgramAction::Start:
            break;
    }

    TamarelApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamarel"));

    const auto folder = platform::ProgramFolder();
    if (auto error = platform::PrepareProgramFolder(folder); !error.empty())
        std::cerr << "tamarel: " << error << "\n";

    platform::SingleInstance instance(QString::fromStdString(folder.string()));
    // When another instance is already running, this one exits with 1 and shows no window.
    if (!instance.BecomePrimaryOrWakeOther()) return 1;

    SystemClock systemClock;
    // Test hook, not for learners: TAMAREL_TODAY=YYYY-MM-DD[Thh:mm:ss] makes the whole program
    // live on another day from its start on, so a test walk can use it over several days.
    std::optional<ShiftedClock> testClock;
    // A variable that is set but empty counts as unset.
    if (const char* today = std::getenv("TAMAREL_TODAY"); today && *today) {
        if (auto start = ParseTestClockStart(today, systemClock.Now())) {
            testClock.emplace(systemClock, *start);
            std::cerr << "tamarel: test clock: the program starts at " << today << "\n";
        } else {
            std::cerr << "tamarel: TAMAREL_TODAY is not YYYY-MM-DD or YYYY-MM-DDThh:mm:ss; "
                         "the computer's clock is used\n";
        }
    }
    // The clock is chosen once here; AppState and everything built after it use this reference, so
    // a test clock moves the whole run. testClock lives in the same scope as state, so it outlives
    // every user.
    const Clock& clock = testClock ? static_cast<const Clock&>(*testClock) : systemClock;
    const LocalDateTime now = clock.Now();
    // The seed is milliseconds since midnight: 10:30:15.250 gives 36 000 000 + 1 800 000 + 15 000
    // + 250 = 37 815 250, and the largest value, 86 399 999, fits in 32 bits.
    AppState state(clock, ProgramFilesIn(folder),
                   static_cast<std::uint32_t>(now.hour * 3600000 + now.minute * 60000 + now.second * 1000 + now.millisecond));
    state.random.Below(2);  // the first draw after seeding is not used

    state.commandLine = ParseCommandLine(parameters);
    if (state.commandLine.file) {
        // A relative name on the command line means the folder the program was started in.
        state.commandLine.file = std::filesystem::absolute(*state.commandLine.file).string();
    }

    platform::SoundPlayer sounds;
    // soundsOn is read on each call, so changing the setting takes effect at once.
    auto playSound = [&state, &sounds](char code) {
        if (state.settings.soundsOn) sounds.Play(state.files.Sound(code));
    };
    // The dialogs draw from the same generator as the rest of the program, through this lambda.
    TForm_InpLC dialogs(state.settings, state.texts, [&state](int n) { return state.random.Below(n); }, playSound);
    TFormTL form(state, dialogs, playSound);
    // These callbacks are set after the form is built, because the wait message needs the form and
    // the form needs the dialogs.
    dialogs.SetWaitMessage([&form](bool shown) { form.ShowWaitMessage(shown); });
    dialogs.SetSecondCharset([&state] { return state.db.Theme().wordCharset; });
    form.AskImportRequest = [&dialogs, &state](const ImportRequest& initial) {
        return dialogs.AskImport(state.texts.Text(kImportCaptionText),
                                 state.texts.Text(kImportHeadingText), initial,
                                 state.texts.Text(kTakeOverText), state.texts.Text(kContentsText));
    };
    form.InstallSessionEndHandlers();
    // A wake request from a second start of the program reaches form.WakeUp.
    QObject::connect(&instance, &platform::SingleInstance::WakeRequested, &form, &TFormTL::WakeUp);
    // When the database failed to load, the program exits with 0 without showing the form.
    if (state.databaseLoadFailed) return 0;
    form.show();
    return QApplication::exec();
}
