/*
 * Starts the main window through the fixture on databases and settings files built in a temporary
 * folder. Dialogs are scripted, and page opening is replaced by FakeOpener. The tests check
 * several behaviours: what the theme and card grids and the counters show, how the command line
 * picks a database or a quiet start, the first-start message, how settings are read at start and
 * written at close, how failures to load or open pages are reported, and the news page shown only
 * at the first close in a new month.
 */
#include "ui/shell/form_tl.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTimer>

#include "model/shell/settings_file.h"
#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"
#include "support/ui/fake_opener.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::WaitUntil;

class FormTLTest : public testing::FormTLFixture {
protected:
    // Reads the displayed text of column 0 in the given row.
    QString Cell(QTableView* grid, int row) { return grid->model()->index(row, 0).data().toString(); }
};

TEST_F(FormTLTest, ShowsTheThemesAndCardsOfTheDatabase) {
    // Both cards belong to the first theme, which is selected at start. Its counters read "1",
    // ",1" and ",2", and the status panel shows the 1-based theme number with its name.
    folder.Write("DBEngl.tl", Db()
                                  .theme("Глаголы", {.interval = "1", .toLearn = "3"})
                                  .card("go [gou]", {"идти", "go"}, "20.01.01")
                                  .card("run", {}, "26.12.12", "", "2")
                                  .theme("Числа")
                                  .fileBytes());
    auto form = Start();
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(Cell(form->DBGrid1, 1), QStringLiteral("Числа"));
    EXPECT_EQ(Cell(form->DBGrid2, 0), QStringLiteral("go"));  // the list leaves out transcriptions
    EXPECT_EQ(form->LabelErr->text(), QStringLiteral("1"));
    EXPECT_EQ(form->LabelDated->text(), QStringLiteral(",1"));
    EXPECT_EQ(form->LabelTotal->text(), QStringLiteral(",2"));
    EXPECT_EQ(form->StatusPanel0->text(), QStringLiteral("1. Глаголы"));

    form->DBGrid1->setCurrentIndex(form->DBGrid1->model()->index(1, 0));
    EXPECT_EQ(Cell(form->DBGrid2, 0), QString());
    // A theme without cards still shows a total of "0".
    EXPECT_EQ(form->LabelTotal->text(), QStringLiteral("0"));
    EXPECT_EQ(form->StatusPanel0->text(), QStringLiteral("2. Числа"));
}

TEST_F(FormTLTest, MissingDatabaseStartsEmptyAndCreatesNoFile) {
    auto form = Start();
    EXPECT_FALSE(state.databaseLoadFailed);
    EXPECT_FALSE(state.db.DatabaseExisted());
    EXPECT_EQ(state.db.ThemeCount(), 0);
    // The grid still shows one row although the database has no themes.
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 1);
    // Answers the quit question, so the close goes through.
    dialogs.answers = {Answer::Yes};  // quit
    EXPECT_TRUE(form->close());
    // Closing writes no database file when none existed at start.
    EXPECT_FALSE(std::filesystem::exists(folder / "DBEngl.tl"));
}

TEST_F(FormTLTest, FirstStartMessageIsShownOnceAndItsFileDeleted) {
    folder.Write("DBEngl.tl", Db().theme("A").card("a").fileBytes());
    // The first line is the message caption and the rest its text.
    folder.Write("start_tl.1st", "Hello\r\nWelcome to the program\r\n");
    auto form = Start();
    ASSERT_TRUE(WaitUntil([&] { return !dialogs.messages.empty(); }));
    EXPECT_EQ(dialogs.messages[0].caption, "Hello");
    EXPECT_EQ(dialogs.messages[0].text, "Welcome to the program");
    EXPECT_FALSE(std::filesystem::exists(folder / "start_tl.1st"));
    // The startup timer has finished, and the pending startup flag is cleared.
    EXPECT_FALSE(state.startupPending);
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(FormTLTest, TimerParameterStartsOffScreenAndQuiet) {
    folder.Write("DBEngl.tl", Db().theme("A").fileBytes());
    // "/T=" with nothing after it still counts as timer parameter 1. It starts quiet, with the
    // window placed off screen at y = -9999.
    auto form = Start({"/T="});
    EXPECT_TRUE(state.commandLine.quiet);
    EXPECT_EQ(state.commandLine.timerParameter, 1);
    EXPECT_EQ(form->y(), -9999);
    EXPECT_FALSE(state.startupPending);
    EXPECT_FALSE(form->Timer1->isActive());
    // Another start (or the tray icon) brings it back on screen.
    form->WakeUp();
    EXPECT_GE(form->y(), 0);
}

TEST_F(FormTLTest, TimerParameterWithoutANumberStartsNormally) {
    folder.Write("DBEngl.tl", Db().theme("A").card("a").fileBytes());
    folder.Write("start_tl.1st", "Hello\r\nWelcome\r\n");
    // A parameter that is not empty and not a number is ignored, so the start shows the window and
    // the first-start message as usual.
    auto form = Start({"/T=abcd"});
    EXPECT_GE(form->y(), 0);
    EXPECT_TRUE(WaitUntil([&] { return !dialogs.messages.empty(); }));  // the first-start message
}

TEST_F(FormTLTest, DatabaseOnTheCommandLineKeepsTheDefaultSettings) {
    Settings saved;
    saved.greetingDuration = 0;
    saved.messageFontSizeLimit = 17;
    saved.databasePath = "DBEngl.tl";
    // The 12 is the month the settings were written in; per FormTLNewsTest's SameMonth case, it
    // matches the test's current month.
    SaveSettingsFiles(state.files.settings, state.files.companion, saved, {}, 12, false);
    folder.Write("DBEngl.tl", Db().theme("Default").fileBytes());
    auto other = folder.Write("Other.tl", Db().theme("Other").card("x").fileBytes());

    // A database named on the command line replaces the stored path for this run. The settings
    // file is still read, as messageFontSizeLimit shows.
    auto form = Start({other.string()});
    EXPECT_EQ(state.databasePath, other);
    EXPECT_EQ(state.db.ThemeNameAt(0), "Other");
    EXPECT_EQ(state.settings.messageFontSizeLimit, 17);
    EXPECT_EQ(state.settingsFile, state.files.settings);
}

TEST_F(FormTLTest, NamedDatabaseOutsideCp1251OpensWholeAndTheSettingsKeepTheirPath) {
    Settings saved;
    saved.greetingDuration = 0;
    saved.databasePath = "DBEngl.tl";
    saved.askBeforeQuit = false;
    // Any value the close writes differently shows afterwards that the close saved the settings.
    saved.mainWindowWidth = 1;  // anything the close writes differently
    SaveSettingsFiles(state.files.settings, state.files.companion, saved, {}, 12, false);
    folder.Write("DBEngl.tl", Db().theme("Default").fileBytes());
    auto named = folder.Write("Wörter.tl", Db().theme("Words").card("x").fileBytes());
    {
        auto form = Start({named.string()});
        EXPECT_EQ(state.databasePath, named);
        EXPECT_EQ(state.db.ThemeNameAt(0), "Words");
        ASSERT_EQ(dialogs.messages.size(), 1u);  // told once
        // The name cannot be written in cp1251, so the message shows the 'ö' as '?'.
        EXPECT_NE(dialogs.messages[0].text.find("W?rter.tl"), std::string::npos);
        form->close();
    }
    SettingsLoad load = LoadSettingsFiles(state.files.settings, state.files.companion,
                                          SettingsReadMode::TakeDatabasePath, true, {}, {});
    // The close did save, but it kept the stored path. It also left the named database out of the
    // recent list.
    EXPECT_NE(load.settings.mainWindowWidth, 1);
    EXPECT_EQ(load.settings.databasePath, "DBEngl.tl");
    EXPECT_TRUE(load.companion.recentDatabases.empty());
    // No copy of the file with the 'ö' dropped is created.
    EXPECT_FALSE(std::filesystem::exists(folder / "Wrter.tl"));
}

TEST_F(FormTLTest, NamedFileThatIsNeitherSettingsNorADatabaseIsLeftAsItIs) {
    folder.Write("DBEngl.tl", Db().theme("Default").fileBytes());
    const std::string letter = "Dear John,\r\nsee you.\r\n";
    auto named = folder.Write("letter.txt", letter);
    {
        // The default database opens instead, and one message names the rejected file.
        auto form = Start({named.string()});
        EXPECT_EQ(state.db.ThemeNameAt(0), "Default");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_NE(dialogs.messages[0].text.find("letter.txt"), std::string::npos);
        form->close();
    }
    // The rejected file's content is left unchanged.
    EXPECT_EQ(folder.Read("letter.txt"), letter);
}

TEST_F(FormTLTest, SettingsAreWrittenAtCloseAndRememberTheRows) {
    folder.Write("DBEngl.tl", Db().theme("A").theme("B").card("b1").card("b2").fileBytes());
    {
        auto form = Start();
        // Selects the second theme, so the saved row can be checked after the close.
        form->DBGrid1->setCurrentIndex(form->DBGrid1->model()->index(1, 0));
        dialogs.answers = {Answer::Yes};  // quit
        EXPECT_TRUE(form->close());
    }
    ASSERT_TRUE(std::filesystem::exists(state.files.settings));
    SettingsLoad load = LoadSettingsFiles(state.files.settings, state.files.companion,
                                          SettingsReadMode::TakeDatabasePath, true, {}, {});
    EXPECT_TRUE(load.settingsFileRead);
    EXPECT_EQ(load.settings.currentThemeRow, 1);
    ASSERT_FALSE(load.companion.recentDatabases.empty());
    // The recent list holds the full path, not the relative one stored in the settings.
    EXPECT_EQ(load.companion.recentDatabases[0], (folder / "DBEngl.tl").string());
}

TEST_F(FormTLTest, DatabaseThatCannotBeLoadedClosesTheWindow) {
    // The stored database's folder does not exist, and neither does the default database.
    Settings saved;
    // A path whose folder does not exist, so neither this database nor the default loads.
    saved.databasePath = "gone/x.tl";
    SaveSettingsFiles(state.files.settings, state.files.companion, saved, {}, 12, false);
    auto form = Start();
    EXPECT_TRUE(state.databaseLoadFailed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // After the one message the window closes, possibly later, so the test polls for it.
    EXPECT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
}

TEST_F(FormTLTest, StartShowsTheRememberedCard) {
    folder.Write(
        "DBEngl.tl",
        Db().theme("A").card("a1").theme("B").card("b1").card("b2").card("b3").fileBytes());
    Settings saved;
    saved.greetingDuration = 0;
    saved.databasePath = "DBEngl.tl";
    saved.currentThemeRow = 1;
    saved.currentCardRow = 2;
    // The user may be busy in another window while the program starts.
    for (bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere);
        SaveSettingsFiles(state.files.settings, state.files.companion, saved, {}, 12, false);
        // Both flags are set again before each Start, so the second run begins as a fresh start
        // too.
        state.firstActivationPending = state.startupPending = true;
        auto form = Start();
        QWidget other;
        if (elsewhere) {
            other.show();
            other.activateWindow();
            ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &other; }));
        }
        // The startup timer stopping marks the point where the remembered rows have been restored.
        ASSERT_TRUE(WaitUntil([&] { return !form->Timer1->isActive(); }));
        EXPECT_EQ(form->DBGrid1->currentIndex().row(), 1);
        // Focus goes to the card grid, and the word label shows card row 2, "b3", whether or not
        // the window was active.
        EXPECT_EQ(form->focusWidget(), form->DBGrid2);
        EXPECT_EQ(form->DBGrid2->currentIndex().row(), 2);
        EXPECT_EQ(form->LabelTopWord->Text(), "b3");
        dialogs.answers = {Answer::Yes};
        form->close();
    }
}

TEST_F(FormTLTest, WordLabelFollowsTheTheme) {
    folder.Write(
        "DBEngl.tl",
        Db().theme("A").card("a1").card("a2").theme("B").card("b1").theme("Empty").fileBytes());
    auto form = Start();
    form->DBGrid2->setFocus();
    form->DBGrid2->setCurrentIndex(form->DBGrid2->model()->index(1, 0));
    // Card row 1 of theme A is selected before the theme changes.
    ASSERT_EQ(form->LabelTopWord->Text(), "a2");
    struct Case {
        int theme;
        std::string word;
    } cases[] = {{1, "b1"}, {2, ""}, {0, "a1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        // Focus is on the theme grid, as when a user moves through themes.
        form->DBGrid1->setFocus();
        form->DBGrid1->setCurrentIndex(form->DBGrid1->model()->index(c.theme, 0));
        EXPECT_EQ(form->LabelTopWord->Text(), c.word);
    }
}

TEST_F(FormTLTest, CountersStandSideBySideEachAsWideAsItsText) {
    folder.Write("DBEngl.tl", Db().theme("Errors only")
                                  .card("e", {}, "26.12.12", "", "2")
                                  .theme("Fresh only")
                                  .card("x")
                                  .theme("All three", {.interval = "1", .toLearn = "3"})
                                  .card("e", {}, "26.12.12", "", "2")
                                  .card("o", {}, "20.01.01")
                                  .card("x")
                                  .fileBytes());
    auto form = Start();
    QLabel* counters[] = {form->LabelErr, form->LabelDated, form->LabelTotal};
    struct Case {
        int theme;
        QString shown[3];
    } cases[] = {{0, {QStringLiteral("1"), QString(), QStringLiteral(",1")}},
                 {1, {QString(), QString(), QStringLiteral("1")}},
                 {2, {QStringLiteral("1"), QStringLiteral(",1"), QStringLiteral(",3")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        form->DBGrid1->setCurrentIndex(form->DBGrid1->model()->index(c.theme, 0));
        // Lets the relayout after the theme change happen before positions are read.
        QApplication::processEvents();
        int left = counters[0]->x();
        EXPECT_GT(left, form->LabelCards->geometry().right());
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            QLabel* label = counters[i];
            EXPECT_EQ(label->text(), c.shown[i]);
            EXPECT_EQ(label->x(), left);
            // Each label is exactly as wide as its text, so an empty label has width 0 and the
            // next one starts at the same x.
            EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            left = label->x() + label->width();
        }
    }
}

struct NewsCase {
    const char* name;
    // The month value is passed as the month SaveSettingsFiles writes.
    int settingsWrittenInMonth;  // 0: no settings file yet
    bool news;
};

class FormTLNewsTest : public testing::FormTLFixture,
                       public ::testing::WithParamInterface<NewsCase> {};

TEST_P(FormTLNewsTest, NewsPageOnlyAtTheFirstCloseOfAnotherMonth) {
    const NewsCase& c = GetParam();
    folder.Write("DBEngl.tl", Db().theme("A").fileBytes());
    folder.Write("TLnews.htm", "<html></html>");
    if (c.settingsWrittenInMonth != 0) {
        Settings saved;
        saved.greetingDuration = 0;
        saved.databasePath = "DBEngl.tl";
        SaveSettingsFiles(state.files.settings, state.files.companion, saved, {},
                          c.settingsWrittenInMonth, false);
    }
    // The opener reports success and records what was opened.
    testing::FakeOpener opener(true);
    dialogs.answers = {Answer::Yes};  // quit
    auto form = Start();
    EXPECT_TRUE(form->close());
    // The news page opens only when the settings were written in another month. No settings file
    // at all, the first start, shows no news.
    EXPECT_EQ(opener.Opened().find("TLnews.htm") != std::string::npos, c.news);
}

INSTANTIATE_TEST_SUITE_P(Months, FormTLNewsTest,
                         ::testing::Values(NewsCase{"FirstStart", 0, false},
                                           NewsCase{"SameMonth", 12, false},
                                           NewsCase{"NewMonth", 11, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTLTest, PagesThatCannotBeOpenedSayWhich) {
    CopyLanguageFiles();
    folder.Write("DBEngl.tl", Db().theme("A").fileBytes());
    Settings saved;
    saved.greetingDuration = 0;
    saved.databasePath = "DBEngl.tl";
    // Language 1 gives the English caption "Don't !" in the messages.
    saved.interfaceLanguage = 1;
    // Month 11 differs from the current one, so the close tries to open the news page.
    SaveSettingsFiles(state.files.settings, state.files.companion, saved, {}, 11, false);
    // Every page file exists, so the failure comes from the opener and not from a missing file.
    for (const auto& page : {state.files.help, state.files.webHelp, state.files.news})
        folder.Write(page.filename().string(), "<html></html>");
    testing::FakeOpener opener(false);  // xdg-open is there, but no browser
    auto form = Start();
    struct Case {
        const char* name;
        std::function<void()> act;
        std::filesystem::path page;
    } cases[] = {
        {"help", [&] { form->Command("NM_Help")->trigger(); }, state.files.help},
        {"update page",
         [&] {
             // The update command asks first and needs a Yes to try the page.
             dialogs.answers = {Answer::Yes};
             form->Command("NM_UpdateTL")->trigger();
         },
         state.files.webHelp},
        {"news at the close", [&] { form->close(); }, state.files.news},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        c.act();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].caption, "Don't !");
        // The message names the full path of the page that could not be opened.
        EXPECT_EQ(dialogs.messages[0].text, "Cannot open: " + c.page.string());
    }
}

}  // namespace
}  // namespace tamarel
