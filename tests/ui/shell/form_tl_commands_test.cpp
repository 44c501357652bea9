/*
 * Tests the main window's general commands by driving a live window and checking what the user
 * would see. The fixture puts a one-theme database in the program folder before starting the
 * window, and scripted dialogs take the place of real message boxes. The tests cover the close box
 * and Exit command, standard window sizes, dialog placement, which commands the focus enables, the
 * arrow labels beside the lists, and the About window. Tests that read active-window or focus
 * state first wait until the window system has really activated the window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"
#include "support/ui/fake_opener.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
#include "ui/shell/form_scrn.h"
#include "ui/shell/form_sizes.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/place_dialog.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::WaitUntil;

class FormTLCommandsTest : public testing::FormTLFixture {
protected:
    std::unique_ptr<TFormTL> form;

    void SetUp() override {
        folder.Write("DBEngl.tl", Db().theme("A").card("a").fileBytes());
        // Start() reads the database written on the line above, so the file must exist before the
        // window is created.
        form = Start();
        state.settings.lastRunMonth = 12;  // no news reminder in these tests
    }

    // Closes the window as the window's close box does.
    bool CloseByCloseBox() {
        // Showing the window first makes close() go through the same close event a visible window
        // gets. close() then reports whether the window agreed to close.
        form->show();
        return form->close();
    }
};

TEST_F(FormTLCommandsTest, CloseBoxAsksOnlyWhenAskingBeforeQuittingIsOn) {
    struct Case {
        bool ask;
        std::deque<Answer> answers;
        bool closes;
        std::size_t questions;
    } cases[] = {{false, {}, true, 0}, {true, {Answer::No}, false, 1}, {true, {Answer::Yes}, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ask) + " " + ::testing::PrintToString(c.closes));
        // Clearing the questions makes each case count only its own questions, because the
        // scripted dialogs keep them across cases.
        dialogs.questions.clear();
        dialogs.answers = c.answers;
        state.settings.askBeforeQuit = c.ask;
        EXPECT_EQ(CloseByCloseBox(), c.closes);
        EXPECT_EQ(dialogs.questions.size(), c.questions);
    }
    // The Exit command ends the program without the question.
    dialogs.questions.clear();
    state.settings.askBeforeQuit = true;
    form->show();
    form->Command("ActionClose")->trigger();
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTLCommandsTest, NewMonthClosesWithoutTheQuestion) {
    state.settings.lastRunMonth = 11;
    state.settings.newsReminder = true;
    state.settings.askBeforeQuit = true;
    EXPECT_TRUE(CloseByCloseBox());
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(FormTLCommandsTest, SmallestStandardSizeIsTheMinimumWindow) {
    // The action runs the modal sizes dialog and does not return until it closes. The queued
    // lambda runs inside that dialog's event loop, picks the second size and confirms it.
    QTimer::singleShot(0, [] {
        auto* sizes = qobject_cast<TFormSizes*>(QApplication::activeModalWidget());
        ASSERT_NE(sizes, nullptr);
        sizes->RB2->setChecked(true);
        sizes->BitBtn1->click();
    });
    form->Command("NM_StdSetup")->trigger();
    EXPECT_EQ(form->size(), QSize(296, 470));
}

TEST_F(FormTLCommandsTest, DialogsOpenOverTheActiveWindowAndInsideTheDesktop) {
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    form->setGeometry(0, 0, 400, 470);
    QWidget other;
    other.setGeometry(desktop.width() - 300, 100, 200, 200);
    other.show();
    other.activateWindow();
    // Activation is asynchronous, so the test waits for it. Otherwise activeWindow() could still
    // be the main window when the placement is computed.
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &other; }));
    state.firstActivationPending = false;

    // Centred on the active window, not on the main window.
    Point place = PlaceDialogOver(nullptr, 100, 50, false, false);
    const QRect frame = other.frameGeometry();
    // The dialog is centred on the other window's frame, with one extra pixel horizontally. For a
    // 200-wide frame at x 1000, left is 1000 + (200 - 100) / 2 + 1 = 1051.
    EXPECT_EQ(place.left, frame.left() + (frame.width() - 100) / 2 + 1);
    EXPECT_EQ(place.top, frame.top() + (frame.height() - 50) / 2);

    // A wide dialog would pass the right edge: it is moved inside.
    place = PlaceDialogOver(nullptr, 500, 50, false, false);
    // The other window sits 300 pixels from the desktop's right edge, so a 500-wide dialog centred
    // on it would cross that edge. It is pushed left until its right edge meets the desktop's.
    EXPECT_EQ(place.left, desktop.width() - 500);

    // Main window only.
    place = PlaceDialogOver(nullptr, 100, 50, true, false);
    // With the fourth argument true, the main window is used as the centre even though the other
    // window is active.
    EXPECT_EQ(place.left, form->frameGeometry().left() + (form->frameGeometry().width() - 100) / 2 + 1);
}

TEST_F(FormTLCommandsTest, CardCommandsOnlyWhileTheCardListHasTheFocus) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const char* cardCommands[] = {"NM_SelectAll", "NM_ClearAll", "pp_ChangeWords"};
    struct Case {
        const char* list;
        bool enabled;
    } cases[] = {{"DBGrid1", false}, {"DBGrid2", true}, {"DBGrid1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // The lists are found by object name, so renaming them in the form breaks this lookup.
        form->findChild<QWidget*>(QLatin1String(c.list))->setFocus();
        for (const char* command : cardCommands) {
            SCOPED_TRACE(command);
            EXPECT_EQ(form->Command(command)->isEnabled(), c.enabled);
        }
    }
}

TEST_F(FormTLCommandsTest, ArrowsStandBesideTheActiveList) {
    // The up arrow at the list's top, the down arrow inside it near its bottom.
    auto expectBeside = [this](QTableView* list) {
        const QRect rect = list->geometry();
        EXPECT_EQ(form->LabelUp->y(), rect.top());
        EXPECT_LE(form->LabelDown->geometry().bottom(), rect.bottom());
        EXPECT_GT(form->LabelDown->y(), rect.center().y());
    };
    // As the window first shows, before anything else moved.
    expectBeside(form->DBGrid1);

    // Then with the focus in either list, also after the window changed its height.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    struct Case {
        QTableView* list;
        int windowHeight;
    } cases[] = {
        {form->DBGrid1, 470}, {form->DBGrid2, 470}, {form->DBGrid2, 640}, {form->DBGrid1, 560}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString() + " " + std::to_string(c.windowHeight));
        c.list->setFocus();
        form->resize(form->width(), c.windowHeight);
        // Letting the event loop run applies the focus change and resize before the label geometry
        // is read.
        QApplication::processEvents();
        expectBeside(c.list);
    }
}

TEST_F(FormTLCommandsTest, AboutWindowShowsTheProgramFolderAndTakesTheKeys) {
    folder.Write("TLmain.htm", "<html></html>");
    // A letter, an arrow and Escape must each close the About window, so it is opened again for
    // every key.
    for (int key : {Qt::Key_A, Qt::Key_Left, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        form->Command("NM_AboutPG")->trigger();
        // The About window is looked up by object name among the main window's children.
        auto* about = form->findChild<TFormScrn*>(QStringLiteral("FormScrn"));
        ASSERT_NE(about, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == about; }));
        EXPECT_EQ(about->EditPath->text().toStdString(), folder.path().string());
        // A raised frame: its edge is drawn in other colours than the window inside.
        const QImage look = about->grab().toImage();
        // The sample point is the middle column, eight pixels above the bottom, taken as the
        // window's inside colour. Both opposite corners must differ from it.
        const QColor inside = look.pixelColor(look.width() / 2, look.height() - 8);
        EXPECT_NE(look.pixelColor(0, 0), inside);
        EXPECT_NE(look.pixelColor(look.width() - 1, look.height() - 1), inside);
        // The key goes to whichever widget in the About window has the focus, as a real key press
        // would.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        EXPECT_FALSE(about->isVisible());
    }
}

TEST_F(FormTLCommandsTest, AboutWindowOpensTheManual) {
    const auto manual = folder.Write("TLmain.htm", "<html></html>");
    // No language file here: the message is the name alone.
    struct Case {
        bool browser;
        std::string opened;
        std::vector<std::string> messages;
    } cases[] = {{true, manual.string() + "\n", {}}, {false, "", {manual.string()}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.browser);
        // Each case has its own opener, so the recorded text starts empty and only this case's
        // click shows up in it.
        testing::FakeOpener opener(c.browser);
        dialogs.messages.clear();
        form->Command("NM_AboutPG")->trigger();
        auto* about = form->findChild<TFormScrn*>(QStringLiteral("FormScrn"));
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->LabelHome->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(about->LabelHome, Qt::LeftButton);
        EXPECT_FALSE(about->isVisible());
        EXPECT_EQ(opener.Opened(), c.opened);
        std::vector<std::string> messages;
        for (const auto& shown : dialogs.messages) messages.push_back(shown.text);
        EXPECT_EQ(messages, c.messages);
    }
}

}  // namespace
}  // namespace tamarel
