/*
 * Checks the main window's interface texts in each of the three languages. The fixture starts the
 * window on a minimal database with the language files copied in, and each test switches languages
 * through LoadLanguage. The tests then check four things: every visible command gets a caption or
 * hint, no two items of one menu share an access letter, a missing language file leaves the texts
 * as they were, and tool tips show the caption without mnemonics and with the shortcut.
 */
#include <gtest/gtest.h>

#include <map>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "model/language/language_keys.h"
#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"
#include "support/ui/form_tl_fixture.h"
#include "ui/shell/form_tl.h"

namespace tamarel {
namespace {

using testing::Db;

class FormTLLanguageTest : public testing::FormTLFixture {
protected:
    void SetUp() override {
        // The language files must be in the folder before Start, or LoadLanguage would have
        // nothing to read.
        CopyLanguageFiles();
        folder.Write("DBEngl.tl", Db().theme("A").card("a").fileBytes());
    }

    // Every menu item, menu and tool button that shows no text or hint.
    QStringList Unlabelled(TFormTL& form) {
        // Collects names from three sources: menu-bar actions, the listed menus with their items,
        // and tool buttons. Duplicates are removed at the end.
        QStringList missing;
        for (QAction* item : form.menuBar()->findChildren<QAction*>())
            if (!item->isSeparator() && item->isVisible() && item->text().isEmpty() && !item->objectName().isEmpty())
                missing << item->objectName();
        for (const char* menu : {"N1", "N3", "N4", "N3_2", "PopupMenu1", "PopupMenu2", "PopupMenu3"}) {
            if (QMenu* m = form.Menu(menu)) {
                // Only the titles of menus named "N…" are checked. The PopupMenu menus are still
                // searched for unlabelled items, but their own titles are never required.
                if (m->title().isEmpty() && std::string_view(menu).starts_with("N")) missing << m->objectName();
                for (QAction* item : m->actions())
                    if (!item->isSeparator() && item->isVisible() && item->text().isEmpty()) missing << item->objectName();
            }
        }
        for (QToolButton* button : form.findChildren<QToolButton*>()) {
            const QString name = button->objectName();
            // Only buttons named "ToolButton…" or bbNashi must carry a tool tip; any other tool
            // button is ignored.
            if ((name.startsWith(QLatin1String("ToolButton")) || name == QLatin1String("bbNashi")) && button->toolTip().isEmpty())
                missing << name;
        }
        // An action may be found both among the menu bar's children and in a menu's actions, so it
        // could be listed twice.
        missing.removeDuplicates();
        return missing;
    }
};

TEST_F(FormTLLanguageTest, EveryLanguageLabelsEveryCommand) {
    auto started = Start();
    TFormTL& form = *started;
    const QString expectedFile[] = {QStringLiteral("База"), QStringLiteral("Database"), QStringLiteral("База")};
    // Ends on language 0, so each language is loaded over a different one and must overwrite every
    // text it left behind. The language number indexes expectedFile: 0 and 2 expect "База", 1
    // expects "Database".
    for (int language : {1, 2, 0}) {
        SCOPED_TRACE(language);
        form.LoadLanguage(language);
        // Joining the names into one string makes a failure print every unlabelled command at
        // once. An empty string means none.
        EXPECT_EQ(Unlabelled(form).join(QStringLiteral(", ")).toStdString(), "");
        EXPECT_TRUE(form.Menu("N1")->title().contains(expectedFile[language]));
        EXPECT_TRUE(form.Command(language == 0 ? "NM_Russian" : language == 1 ? "NM_English" : "NM_Ukranian")->isChecked());
        // LoadLanguage also stores the chosen language in the settings.
        EXPECT_EQ(state.settings.interfaceLanguage, language);
    }
    EXPECT_FALSE(form.Command("NM_Help")->shortcut().isEmpty());
    EXPECT_FALSE(form.LabelThemes->text().isEmpty());

    // While the window is inactive its shortcuts are off; the captions stay.
    form.LoadLanguage(-1, true);
    // Reloading with -1 and the inactive flag clears the shortcuts. The plain reload afterwards
    // must bring F1 back on NM_Help.
    EXPECT_TRUE(form.Command("NM_Help")->shortcut().isEmpty());
    EXPECT_FALSE(form.Command("NM_Help")->text().isEmpty());
    form.LoadLanguage(-1);
    EXPECT_EQ(form.Command("NM_Help")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(FormTLLanguageTest, NoTwoItemsOfAMenuShareAnAccessLetter) {
    auto started = Start();
    TFormTL& form = *started;
    // Returns the lower-cased character after the first '&', e.g. "Save &As" gives 'a'. It returns
    // a null QChar when there is no '&' or the '&' is the last character.
    auto accessLetter = [](const QString& text) {
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        form.LoadLanguage(language);
        std::vector<QMenu*> menus;
        QStringList titles;
        for (const char* name : {"N1", "N3", "N4", "N3_2"}) {
            menus.push_back(form.Menu(name));
            titles << form.Menu(name)->title();
        }
        for (const char* name : {"PopupMenu1", "PopupMenu2", "PopupMenu3"})
            menus.push_back(form.Menu(name));
        // The menu-bar titles form a group of their own, so the titles are checked against each
        // other as well as each menu's items.
        std::vector<QStringList> groups{titles};
        for (QMenu* menu : menus) {
            QStringList items;
            for (QAction* item : menu->actions())
                if (!item->isSeparator() && item->isVisible()) items << item->text();
            groups.push_back(items);
        }
        for (const QStringList& group : groups) {
            // A fresh map per group: the same letter may appear in different menus. A failed
            // emplace reports both captions.
            std::map<QChar, QString> seen;
            for (const QString& text : group) {
                const QChar letter = accessLetter(text);
                if (letter.isNull()) continue;
                auto [it, added] = seen.emplace(letter, text);
                EXPECT_TRUE(added) << text.toStdString() << " and " << it->second.toStdString();
            }
        }
    }
}

TEST_F(FormTLLanguageTest, MissingFileKeepsTheTexts) {
    auto started = Start();
    TFormTL& form = *started;
    form.LoadLanguage(1);
    const QString caption = form.Command("NM_Help")->text();
    // Removing the file before switching to language 2 must leave the English captions from
    // language 1 in place rather than blanking them.
    std::filesystem::remove(folder / "TL3.lng");
    form.LoadLanguage(2);
    EXPECT_EQ(form.Command("NM_Help")->text(), caption);
}

TEST_F(FormTLLanguageTest, ToolTipsShowCaptionsWithoutMnemonicsAndTheirShortcuts) {
    auto started = Start();
    TFormTL& form = *started;
    for (int language : {0, 2, 1}) {
        SCOPED_TRACE(language);
        form.LoadLanguage(language);
        for (QToolButton* button : form.findChildren<QToolButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(
                QString(button->toolTip()).remove(QStringLiteral("&&")).contains(QLatin1Char('&')));
        }
    }
    struct Case {
        const char* button;
        const char* tip;
    } cases[] = {
        {"ToolButton_Save", "Save (Ctrl+S)"},         // a menu caption with its shortcut
        {"ToolButton_Exp", "Export themes... (F5)"},  // the same, a function key
        {"ToolButtonDict", "Dictionary (Ctrl+D)"},
        {"ToolButtonOpen", "Train (Enter)"},  // a hint of its own names its key already
        {"ToolButton_book", "Book (Ctrl+T)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(form.ToolButton(c.button)->toolTip().toStdString(), c.tip);
    }
    // While the window is inactive its shortcuts are off; the tool tips stay.
    form.LoadLanguage(-1, true);
    // The inactive reload turns shortcuts off, yet the tool tip still names Ctrl+S.
    EXPECT_EQ(form.ToolButton("ToolButton_Save")->toolTip().toStdString(), "Save (Ctrl+S)");
}

}  // namespace
}  // namespace tamarel
