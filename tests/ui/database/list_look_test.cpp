// What the theme list and the card list show: texts, colours, separators, character sets.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "lists_fixture.h"
#include "support/ui/wait.h"
#include "model/language/codepage.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;

using PixelTest = std::function<bool(QRgb)>;

bool Fuchsia(QRgb p) {
    return qRed(p) > 180 && qBlue(p) > 180 && qGreen(p) < 120;
}
bool Red(QRgb p) {
    return qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100;
}
bool Blue(QRgb p) {
    return qBlue(p) > 180 && qRed(p) < 100 && qGreen(p) < 100;
}
// Green is judged against the other channels rather than by fixed levels: green must exceed both
// red and blue by more than 40. So (30, 128, 30) counts as green, and a grey such as (128, 128,
// 128) does not.
bool Green(QRgb p) {
    return qGreen(p) - qRed(p) > 40 && qGreen(p) - qBlue(p) > 40;
}
bool Black(QRgb p) {
    return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90;
}

// The area is first clipped to the image so pixel() is never read outside it. Rows and columns run
// to bottom() and right() inclusive, and each passing pixel adds 1.
int Count(const QImage& image, QRect area, const PixelTest& test) {
    area &= image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixel(x, y));
    return n;
}

class ListLookTest : public testing::ListsFixture {
  protected:
    // Gives the rectangle of column 0 for that row in viewport coordinates, the same space as the
    // image Look grabs from the viewport.
    QRect RowRect(ListGrid* list, int row) {
        return list->visualRect(list->model()->index(row, 0));
    }
    // The colour of a row where no text stands.
    QColor Background(ListGrid* list, int row) {
        // The sample sits three pixels inside the right edge at the row's mid-height.
        const QRect rect = RowRect(list, row);
        return Look(list).pixelColor(list->viewport()->width() - 3, rect.center().y());
    }
    // Samples the middle of the viewport three pixels above its bottom, below the last row in
    // these short lists, where only the empty background shows.
    QColor Below(ListGrid* list) {
        return Look(list).pixelColor(list->viewport()->width() / 2, list->viewport()->height() - 3);
    }
};

TEST_F(ListLookTest, CardRowsShowTheStateOfTheirCard) {
    Open(Db().theme("T", {.interval = "1", .toLearn = "3"})
             .card("plain", {}, "26.12.12")
             .card("wrong", {}, "26.12.12", "", "2")
             .card("late", {}, "20.01.01")
             .card("bank~1234", {}, "26.12.12")
             .card("hello`'`\"hello.mp3\"\x01", {}, "26.12.12")
             .card("go [gou]", {}, "26.12.12")
             .card("late and marked~5", {}, "20.01.01"));
    const QImage look = Look(cards);
    const std::pair<const char*, PixelTest> colours[] = {
        {"red", Red}, {"fuchsia", Fuchsia}, {"blue", Blue}};
    struct Case {
        int row;
        QString shown;
        const char* ink;  // "black" or one of the colours
        bool bold, externalFile;
    } cases[] = {
        {0, QStringLiteral("plain"), "black", false, false},
        {1, QStringLiteral("wrong"), "red", false, false},
        {2, QStringLiteral("late"), "fuchsia", false, false},
        {3, QStringLiteral("bank"), "blue", true, false},
        {4, QStringLiteral("hello"), "black", false, true},
        {5, QStringLiteral("go"), "black", false, false},
        {6, QStringLiteral("late and marked"), "blue", true, false},  // the bookmark wins
    };
    // In the text area, black must appear only when the ink is black, and each colour only when it
    // is that row's ink. A red row with black letters therefore fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Shown(cards, c.row), c.shown);
        EXPECT_EQ(cards->LookOf(c.row).bold, c.bold);
        const QRect rect = RowRect(cards, c.row);
        // The "@" of an external file stands in fuchsia before the text, which starts further
        // right.
        const QRect mark(rect.left(), rect.top(), 15, rect.height());
        const QRect text = c.externalFile ? rect.adjusted(17, 0, 0, 0) : rect;
        EXPECT_EQ(Count(look, text, Black) > 0, std::string_view(c.ink) == "black");
        for (const auto& [name, colour] : colours)
            EXPECT_EQ(Count(look, text, colour) > 0, std::string_view(c.ink) == name) << name;
        if (c.externalFile) {
            EXPECT_GT(Count(look, mark, Fuchsia), 0);
            EXPECT_EQ(Count(look, mark, Black), 0);
        }
    }
}

TEST_F(ListLookTest, CardsFallingDueOvernightAreMarkedAtTheNextMinute) {
    // The clock starts thirty seconds before midnight, with neither card due yet and row 0 at
    // state 0.
    clock.Set(LocalDateTime{{2026, 12, 12}, 23, 59, 30, 0});
    Open(Db().theme("T", {.interval = "1", .toLearn = "3"})
             .card("today", {}, "26.12.12")
             .card("another", {}, "26.12.12"));
    cards->SelectRow(1);
    EXPECT_EQ(state.db.CardRows()[0].state, 0);
    // The clock moves past a later midnight with no key or click. WaitUntil polls until the list's
    // own refresh marks row 0 kOverdue; both cards then count as overdue, and row 1 stays current.
    clock.Set(LocalDateTime{{2026, 12, 14}, 0, 0, 10, 0});
    ASSERT_TRUE(testing::WaitUntil([&] { return state.db.CardRows()[0].state == kOverdue; }));
    EXPECT_EQ(state.db.Counters().overdue, "2");
    EXPECT_EQ(cards->CurrentRow(), 1);
    EXPECT_GT(Count(Look(cards), RowRect(cards, 0), Fuchsia), 0);
}

TEST_F(ListLookTest, SeparatorThemesAreEmptyGreyRowsThatCannotBeSelected) {
    // Rows 0, 2 and 4 are separators, and rows 1 and 3, "Alpha" and "Beta", are the only themes
    // that can be selected.
    Open(Db().theme("-----")
             .theme("Alpha")
             .theme("-------- Grammar --------")
             .theme("Beta")
             .theme("---"));
    // The first theme that can be selected is current from the start.
    EXPECT_EQ(themes->CurrentRow(), 1);
    const QImage look = Look(themes);
    for (int row : {0, 2, 4}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Shown(themes, row), QString());
        const QRect rect = RowRect(themes, row);
        // Every pixel of a separator row must be the separator grey, so nothing at all is drawn
        // over it.
        EXPECT_EQ(Count(look, rect, [](QRgb p) { return QColor(p) != kSeparatorGrey; }), 0);
    }
    struct Step {
        const char* name;
        std::function<void()> act;
        int row;
    } steps[] = {
        {"Down passes over a separator", [&] { Key(themes, Qt::Key_Down); }, 3},
        {"Down stops before a last separator", [&] { Key(themes, Qt::Key_Down); }, 3},
        {"Up passes over a separator", [&] { Key(themes, Qt::Key_Up); }, 1},
        {"Up stops below a first separator", [&] { Key(themes, Qt::Key_Up); }, 1},
        {"End: the last theme", [&] { Key(themes, Qt::Key_End); }, 3},
        {"Home: the first theme", [&] { Key(themes, Qt::Key_Home); }, 1},
        {"a click on a separator selects nothing", [&] { Click(themes, 2); }, 1},
        {"a minus sign jumps to no separator", [&] { Type(themes, QStringLiteral("-")); }, 1},
    };
    // The steps run in order from row 1: Down reaches 3 and stays there, Up returns to 1 and
    // stays, and End and Home give 3 and 1. Neither a click on row 2 nor a typed "-" moves away
    // from 1.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(themes->CurrentRow(), step.row);
    }
}

TEST_F(ListLookTest, ActiveListIsWhiteAndTheOtherOneButtonFace) {
    Open(Db().theme("A").card("a1").card("a2").theme("B").card("b1"));
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    const QColor selection = cards->SelectionColour();
    struct Case {
        const char* name;
        Qt::Key key;
        ListGrid* active;
        ListGrid* inactive;
    } cases[] = {{"card list", Qt::Key_Tab, cards, themes},
                 {"theme list", Qt::Key_Escape, themes, cards}};
    // The theme list is active from the start; its current row in the selection colour, the
    // frozen card list without a current row.
    EXPECT_EQ(Below(themes), QColor(Qt::white));
    EXPECT_EQ(Below(cards), buttonFace);
    EXPECT_EQ(Background(themes, 0), selection);
    EXPECT_EQ(Background(cards, 0), buttonFace);
    // Each key goes to whichever widget has focus: Tab from the theme list enters the cards, then
    // Escape returns. After each key, the active list is white below its rows with its current row
    // in the selection colour, and the other list is button face.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Key(QApplication::focusWidget(), c.key);
        ASSERT_EQ(QApplication::focusWidget(), c.active);
        EXPECT_EQ(Below(c.active), QColor(Qt::white));
        EXPECT_EQ(Below(c.inactive), buttonFace);
        EXPECT_EQ(Background(c.active, c.active->CurrentRow()), selection);
        EXPECT_EQ(Background(c.inactive, 0), buttonFace);
    }
    // The inactive theme list keeps its current row in navy.
    Key(themes, Qt::Key_Tab);
    EXPECT_EQ(themes->LookOf(0).colour, kNavy);
}

TEST_F(ListLookTest, ForeignThemesShowTheirLettersInTheListsTheWordLabelAndTheStatusBar) {
    struct Case {
        const char* name;
        CodePage page;
        const char* charset;
        const char* theme;
        const char* word;
    } cases[] = {
        {"German", CodePage::Cp1252, "0", "Deutsche Wörter", "Straße"},
        {"Polish", CodePage::Cp1250, "238", "Polskie słowa", "źdźbło"},
        {"Greek", CodePage::Cp1253, "161", "Ελληνικά", "λόγος"},
        {"Turkish", CodePage::Cp1254, "162", "Türkçe kelimeler", "üçgen"},
        {"Russian name of a German theme", CodePage::Cp1251, "0", "Немецкий", "Wörter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes the theme with the placeholders "NAME" and "WORD" and the case's
        // charset. It then replaces each four-byte placeholder with the text encoded in a Windows
        // code page.
        std::string bytes = Db().theme("NAME", {.charset = c.charset}).card("WORD").fileBytes();
        const std::string theme = FromUtf8(c.page, c.theme).bytes;
        // The word is foreign: in the theme's word code page, whatever the name's is.
        const std::string word =
            FromUtf8(c.page == CodePage::Cp1251 ? CodePage::Cp1252 : c.page, c.word).bytes;
        bytes.replace(bytes.find("NAME"), 4, theme);
        bytes.replace(bytes.find("WORD"), 4, word);
        // The same text must come back as Unicode in four places: the theme list, the status bar
        // after "1. ", the card list and the word label.
        Open(bytes);
        EXPECT_EQ(Shown(themes, 0), QString::fromUtf8(c.theme));
        EXPECT_EQ(form->StatusPanel0->text(), QStringLiteral("1. ") + QString::fromUtf8(c.theme));
        EXPECT_EQ(Shown(cards, 0), QString::fromUtf8(c.word));
        EXPECT_EQ(WordLabel(), QString::fromUtf8(c.word));
        // The window is destroyed so that the next case's Open starts a fresh one on its own file.
        form.reset();
    }
}

TEST_F(ListLookTest, WordLabelDrawsTheTranscription) {
    Open(Db().theme("T").card("go [gou]"));
    // The label keeps the raw text with the bracketed part, while the card list shows "go" alone
    // in the row test. Green pixels must appear somewhere in the grabbed label.
    EXPECT_EQ(form->LabelTopWord->Text(), "go [gou]");
    QApplication::processEvents();
    EXPECT_GT(Count(form->LabelTopWord->grab().toImage(), form->LabelTopWord->rect(), Green), 0);
}

TEST_F(ListLookTest, CurrentCardHintTellsTheDateAndTheErrors) {
    Open(Db().theme("T").card("new|word", {}, "26.01.05").card("wrong", {}, "25.11.30", "2", "1"));
    // The captions are set by number before the card list is entered.
    state.texts.SetText(722, "Repeated: ");
    state.texts.SetText(803, "New: ");
    state.texts.SetText(723, "|Has errors");
    Key(themes, Qt::Key_Tab);
    // The first card's "|" shows as a space, and a new card gets the "New: " line. The second
    // card, which has errors, gets the "Repeated: " line plus the errors line, without the leading
    // "|" of that caption.
    EXPECT_EQ(cards->toolTip(), QStringLiteral("1. new word\nNew: 05.01.2026"));
    Key(cards, Qt::Key_Down);
    EXPECT_EQ(cards->toolTip(), QStringLiteral("2. wrong\nRepeated: 30.11.2025\nHas errors"));
}

}  // namespace
}  // namespace tamarel
