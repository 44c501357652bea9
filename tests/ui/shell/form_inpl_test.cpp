/*
 * Drives the settings dialog TForm_InpL through the main window's NM_Setup command on a database
 * with the single theme "Animals". The tests check what OK, Cancel and refused values do to that
 * database, its two change flags, the settings and the extra settings file. Because the command
 * blocks while the dialog is modal, each test acts on the dialog from a zero-delay timer. A second
 * fixture starts with a stored edit password, to check that editing and the setup command stay
 * locked until the password is given.
 */
#include "ui/shell/form_inpl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include "model/shell/extra_settings.h"
#include "model/shell/settings_password.h"
#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
#include "ui/shell/form_tl.h"

namespace tamarel {
namespace {

using testing::Db;

// Copies the database lines into strings so that two states can be compared with EXPECT_EQ.
std::vector<std::string> LinesOf(const Database& db) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < db.Lines().size(); ++i) lines.emplace_back(db.Lines()[i]);
    return lines;
}

class FormInpLTest : public testing::FormTLFixture {
  protected:
    std::unique_ptr<TFormTL> form;

    void SetUp() override {
        // The file is written before Start, so the window loads this one-card theme.
        folder.Write("DBEngl.tl", Db().theme("Animals").card("cat").fileBytes());
        form = Start();
    }

    // Opens the dialog with its menu item and lets `drive` work on it while it is shown.
    bool RunSetup(std::function<void(TForm_InpL&)> drive) {
        // The command does not return until the dialog closes, so drive runs from a timer that
        // fires once the dialog is the active modal widget. A dialog still visible afterwards is
        // cancelled so that the command can return.
        QTimer::singleShot(0, [drive] {
            auto* dialog = qobject_cast<TForm_InpL*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "the settings dialog is not shown";
                return;
            }
            drive(*dialog);
            if (dialog->isVisible()) dialog->bbCancel->click();
        });
        form->Command("NM_Setup")->trigger();
        return true;
    }
};

TEST_F(FormInpLTest, OkStoresTheThemeHeaderAndMarksTheDatabaseChanged) {
    ASSERT_FALSE(state.db.UnsavedChanges());
    RunSetup([](TForm_InpL& dialog) {
        EXPECT_EQ(dialog.EditName1->text(), QStringLiteral("Animals"));
        dialog.EditName1->setText(QStringLiteral("Pets"));
        // ChooseFont replaces the font picker and returns a bold Arial six points larger than the
        // font it is given.
        dialog.ChooseFont = [](const QFont& initial) -> std::optional<QFont> {
            QFont font(QStringLiteral("Arial"), initial.pointSize() + 6);
            font.setBold(true);
            return font;
        };
        dialog.ButtonDir->click();
        // The field shows "Arial#" for the bold Arial, and the theme stores this same text, with
        // the size kept apart.
        EXPECT_EQ(dialog.EditFont1->text(), QStringLiteral("Arial#"));
        dialog.bb_OK1->click();
    });
    EXPECT_EQ(state.db.ThemeNameAt(0), "Pets");
    EXPECT_EQ(state.db.Theme().wordFontValue, "Arial#");
    // The size is compared with the default ThemeSettings size plus 6, since the theme was written
    // without a font of its own.
    EXPECT_EQ(state.db.Theme().wordFontSize, ThemeSettings{}.wordFontSize + 6);
    EXPECT_TRUE(state.db.UnsavedChanges());
    // OK marks both the unsaved changes and the change since the last safety copy.
    EXPECT_TRUE(state.db.ChangedSinceSafetyCopy());
}

TEST_F(FormInpLTest, CancelLeavesTheDatabaseTheFlagsAndTheSettingsAlone) {
    const auto lines = LinesOf(state.db);
    // Snapshots taken before the dialog opens, to show afterwards that Cancel changed none of
    // them.
    const Settings settings = state.settings;
    RunSetup([](TForm_InpL& dialog) {
        dialog.EditName1->setText(QStringLiteral("Pets"));
        dialog.Editpass1->setText(QStringLiteral("pw"));
        dialog.Editpass2->setText(QStringLiteral("pw"));
        dialog.CB_Music->setChecked(false);
        dialog.bbCancel->click();
    });
    EXPECT_EQ(LinesOf(state.db), lines);
    EXPECT_FALSE(state.db.UnsavedChanges());
    EXPECT_FALSE(state.db.ChangedSinceSafetyCopy());
    EXPECT_EQ(state.settings, settings);
}

// Unchecking dated backups is stored in the extra settings file, not in Settings. After a save the
// file reads back as ExtraSettings{false, "", false}, and a fresh start reads the switch back. A
// later save then creates no backups folder.
TEST_F(FormInpLTest, DatedBackupsSwitchIsKeptBesideTheSettingsAndStopsTheCopies) {
    RunSetup([](TForm_InpL& dialog) {
        EXPECT_TRUE(dialog.CB_DatedBackups->isChecked());
        dialog.CB_DatedBackups->setChecked(false);
        dialog.bb_OK1->click();
    });
    EXPECT_FALSE(state.datedBackups);
    form->Command("ActionSave")->trigger();  // OK changed the theme: the database is saved
    EXPECT_EQ(LoadExtraSettings(state.settingsFile), (ExtraSettings{false, "", false}));

    // The window is dropped and the start-up flags are set again so that Start runs as a new
    // launch. datedBackups is set to true first, so a false afterwards can only come from the
    // stored file.
    form.reset();
    state.datedBackups = true;
    state.firstActivationPending = state.startupPending = true;
    form = Start();
    EXPECT_FALSE(state.datedBackups);
    RunSetup([](TForm_InpL& dialog) {
        EXPECT_FALSE(dialog.CB_DatedBackups->isChecked());
        dialog.bb_OK1->click();
    });
    form->Command("ActionSave")->trigger();
    EXPECT_FALSE(state.db.UnsavedChanges());
    EXPECT_FALSE(std::filesystem::exists(folder / "backups"));
}

// In each case a value is set that OK refuses. The dialog must stay open on that value's page,
// exactly one message must be shown, and the database lines must stay unchanged.
TEST_F(FormInpLTest, RefusedValuesKeepTheDialogOpenOnTheirPage) {
    struct Case {
        const char* what;
        std::function<void(TForm_InpL&)> change;
        // A pointer to member lets each case name the tab the dialog must switch to.
        QWidget* TForm_InpL::*page;
        std::string message;  // "" when the model words it
    } cases[] = {
        {"password typed differently",
         [](TForm_InpL& d) {
             d.Editpass1->setText(QStringLiteral("one"));
             d.Editpass2->setText(QStringLiteral("two"));
         },
         &TForm_InpL::TabSheet3, std::string(kPasswordTypedTwice)},
        {"hash in the speech command",
         [](TForm_InpL& d) { d.EditSufler->setText(QStringLiteral("say#it")); },
         &TForm_InpL::TabSheet5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        const auto lines = LinesOf(state.db);
        RunSetup([&c](TForm_InpL& dialog) {
            c.change(dialog);
            dialog.bb_OK1->click();
            // The click returns while the dialog is still shown, because the refusal keeps it
            // open; RunSetup cancels it once this lambda ends.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.*c.page);
            // The fields get back what they held: no password.
            EXPECT_EQ(dialog.Editpass1->text(), dialog.Editpass2->text());
        });
        // The messages are recorded by the fixture's scripted dialogs, so they can be counted and
        // their texts compared.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(dialogs.messages[0].text, c.message);
        }
        EXPECT_EQ(LinesOf(state.db), lines);
    }
}

// The link fields start disabled and painted in the button face. Choosing the text-linked item
// enables them and fills in 100, 20 and 30. OK then stores everything in the theme name, joined by
// "#".
TEST_F(FormInpLTest, TextLinkedItemOpensTheLinkFields) {
    RunSetup([](TForm_InpL& dialog) {
        QLineEdit* links[] = {dialog.OrigText, dialog.TransText, dialog.EditRelat,
                              dialog.EditRelat2, dialog.EditRelat3};
        for (QLineEdit* link : links) {
            EXPECT_FALSE(link->isEnabled());
            EXPECT_EQ(link->palette().color(QPalette::Disabled, QPalette::Base),
                      link->palette().color(QPalette::Button));
        }
        dialog.CB_CardType->setCurrentIndex(kTextLinkedItem);
        // setCurrentIndex does not emit activated, so the test emits it by hand, as a user's pick
        // would.
        emit dialog.CB_CardType->activated(kTextLinkedItem);
        for (QLineEdit* link : links) EXPECT_TRUE(link->isEnabled());
        EXPECT_EQ(dialog.EditName1->text(), QStringLiteral("Animals"));
        // The three fields read together as "1002030", that is 100, 20 and 30.
        EXPECT_EQ(dialog.EditRelat->text() + dialog.EditRelat2->text() + dialog.EditRelat3->text(),
                  QStringLiteral("1002030"));
        dialog.OrigText->setText(QStringLiteral("en.txt"));
        dialog.bb_OK1->click();
    });
    EXPECT_EQ(state.db.ThemeNameAt(0), "Animals#en.txt##100#20#30");
}

// The speech command field and its button are enabled and disabled along with the voice check box.
TEST_F(FormInpLTest, SpeechCommandFollowsTheVoiceBox) {
    RunSetup([](TForm_InpL& dialog) {
        dialog.CB_Voice->setChecked(false);
        EXPECT_FALSE(dialog.EditSufler->isEnabled());
        EXPECT_FALSE(dialog.ButtonSufler->isEnabled());
        dialog.CB_Voice->setChecked(true);
        EXPECT_TRUE(dialog.EditSufler->isEnabled());
    });
}

TEST_F(FormInpLTest, SpeechProgramIsPickedAmongAllFilesAndQuoted) {
    // An empty file named "say" is written so that the file dialog has an existing file to select.
    folder.Write("say", "");
    const QString program = QString::fromStdString((folder.path() / "say").string());
    RunSetup([&program](TForm_InpL& dialog) {
        dialog.CB_Voice->setChecked(true);
        QString filter;
        // ButtonSufler opens a modal file dialog inside the settings dialog, which is itself
        // modal, so a second timer is needed to work that file dialog.
        QTimer::singleShot(0, [&filter, &program] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!files) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            filter = files->selectedNameFilter();
            files->selectFile(program);
            QMetaObject::invokeMethod(files, "accept");
        });
        dialog.ButtonSufler->click();
        // The filter in use ends in "(*)", so the pick is made among all files; the chosen path is
        // then stored in quotes.
        EXPECT_TRUE(filter.endsWith(QStringLiteral("(*)"))) << filter.toStdString();
        EXPECT_EQ(dialog.EditSufler->text(), QLatin1Char('"') + program + QLatin1Char('"'));
    });
}

TEST_F(FormInpLTest, ColourButtonSetsTheBackground) {
    RunSetup([](TForm_InpL& dialog) {
        // ChooseColour replaces the colour picker and returns pure red.
        dialog.ChooseColour = [](const QColor&) -> std::optional<QColor> {
            return QColor(255, 0, 0);
        };
        dialog.ButtonBG->click();
        dialog.bb_OK1->click();
    });
    EXPECT_EQ(state.settings.backgroundColour, 255);  // 0x00BBGGRR
}

class EditingLockTest : public testing::FormTLFixture {
  protected:
    std::unique_ptr<TFormTL> form;

    // The settings file is written before Start with the hash of "secret" as the edit password, no
    // greeting and a window that is not maximised.
    void SetUp() override {
        folder.Write("DBEngl.tl", Db().theme("Animals").card("cat").fileBytes());
        Settings settings;
        settings.editPasswordHash = MakeEditPasswordHash("secret", 5);
        settings.greetingDuration = 0;
        settings.mainWindowMaximised = false;
        folder.Write(state.files.settings.filename().string(), WriteSettings(settings, 12));
        form = Start();
    }
};

// A wrong or cancelled password keeps the window fixed in size and the status panel empty. The
// right password frees the window size, shows the database path and is not asked for again.
TEST_F(EditingLockTest, WrongOrCancelledPasswordKeepsTheLock) {
    ASSERT_TRUE(IsEditPasswordHash(state.settings.editPasswordHash));
    // The start-up gives the locked window a dialog border.
    ASSERT_TRUE(testing::WaitUntil([&] { return form->maximumSize() == form->minimumSize(); }));
    for (std::optional<std::string> typed :
         {std::optional<std::string>("wrong"), std::optional<std::string>()}) {
        // Each entry in dialogs.texts answers one text request in turn; an empty optional answers
        // it as cancelled.
        dialogs.texts = {typed};
        EXPECT_FALSE(form->UnlockEditing());
        EXPECT_EQ(form->maximumSize(), form->minimumSize());  // a fixed window
        EXPECT_TRUE(form->StatusPanel2->text().isEmpty());
    }
    dialogs.texts = {std::string("secret")};
    EXPECT_TRUE(form->UnlockEditing());
    EXPECT_NE(form->maximumSize(), form->minimumSize());
    EXPECT_EQ(form->StatusPanel2->text().toStdString(), state.databasePath.string());
    // Given once, it is not asked again.
    dialogs.questions.clear();
    EXPECT_TRUE(form->UnlockEditing());
    EXPECT_TRUE(dialogs.questions.empty());
}

// With the wrong password the setup dialog never opens. With the right one it opens, and clearing
// both password fields and pressing OK removes the stored hash and unlocks the window.
TEST_F(EditingLockTest, SetupCommandAsksForThePasswordAndClearingItUnlocks) {
    dialogs.texts = {std::string("wrong")};
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        if (auto* dialog = qobject_cast<TForm_InpL*>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->bbCancel->click();
        }
    });
    form->Command("NM_Setup")->trigger();
    // processEvents lets the zero-delay timer run now, while no dialog is open, so that it cannot
    // fire later during the second command.
    QApplication::processEvents();
    EXPECT_FALSE(shown);

    dialogs.texts = {std::string("secret")};
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TForm_InpL*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The fields never hold the password itself.
        EXPECT_NE(dialog->Editpass1->text(), QStringLiteral("secret"));
        EXPECT_EQ(dialog->Editpass1->echoMode(), QLineEdit::Password);
        dialog->Editpass1->clear();
        dialog->Editpass2->clear();
        dialog->bb_OK1->click();
    });
    form->Command("NM_Setup")->trigger();
    EXPECT_FALSE(IsEditPasswordHash(state.settings.editPasswordHash));
    EXPECT_NE(form->maximumSize(), form->minimumSize());
}

}  // namespace
}  // namespace tamarel
