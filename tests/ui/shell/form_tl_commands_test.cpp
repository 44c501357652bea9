#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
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
        form = Start();
        state.settings.lastRunMonth = 12;  // no news reminder in these tests
    }

    // Closes the window as the window's close box does.
    bool CloseByCloseBox() {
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
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &other; }));
    state.firstActivationPending = false;

    // Centred on the active window, not on the main window.
    Point place = PlaceDialogOver(nullptr, 100, 50, false, false);
    const QRect frame = other.frameGeometry();
    EXPECT_EQ(place.left, frame.left() + (frame.width() - 100) / 2 + 1);
    EXPECT_EQ(place.top, frame.top() + (frame.height() - 50) / 2);

    // A wide dialog would pass the right edge: it is moved inside.
    place = PlaceDialogOver(nullptr, 500, 50, false, false);
    EXPECT_EQ(place.left, desktop.width() - 500);

    // Main window only.
    place = PlaceDialogOver(nullptr, 100, 50, true, false);
    EXPECT_EQ(place.left, form->frameGeometry().left() + (form->frameGeometry().width() - 100) / 2 + 1);
}

}  // namespace
}  // namespace tamarel
