// The commands of the main window: the action list, the main menu, the tool bar, the three
// pop-up menus and the tray icon, and the handlers of the window's own commands.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "model/language/language_file.h"
#include "model/language/language_keys.h"
#include "model/shell/user_dialogs.h"
#include "model/shell/window_layout.h"
#include "platform/desktop.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/form_scrn.h"
#include "ui/shell/form_sizes.h"
#include "ui/prompter/message_window.h"
#include "ui/prompter/podkid_driver.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/place_dialog.h"
#include "ui/shell/symbol_icon.h"
#include "ui/shell/text_edge.h"
#include "ui/shell/virtual_keys.h"

namespace tamarel {

namespace {

using Handler = void (TFormTL::*)();

// A command: the action (or handler) that holds its state, and the menu items and tool
// buttons that run it.
struct CommandDef {
    // Key of the command's hidden action in commands_ and commandControls_. It must differ from
    // every control name, since both kinds of name share the one map.
    const char* name;
    // Names of the controls that run the command. A name that starts with "ToolButton", or that is
    // "bbNashi", becomes a tool button; any other name becomes a menu-item action of its own.
    std::initializer_list<const char*> controls;
    // Member run when the command's action triggers. A null handler leaves the action unconnected,
    // so its controls trigger it and nothing happens.
    Handler handler;
};

// Language text key of the error that OpenWithDesktop shows before the path it could not open.
constexpr int kCannotOpenText = 700;  // followed by the file name
constexpr int kEnterInTrainingKey = 46;  // the Enter command's caption and key while training

// Because BuildCommands connects only non-null handlers, these commands build their controls and
// take captions and shortcuts, but triggering them runs nothing.
const Handler kNotBuiltYet = nullptr;  // present with caption and shortcut; does nothing yet
// Connected where the learning grid is wired up (WireLearningGrid), since they drive it.
const Handler kConnectedWithTheGrid = nullptr;

// Menu item lists; "-" is a separator. The recent databases go in at index 14 of the first menu.
struct MenuDef {
    // Key under which the menu is kept in menus_; language captions find the menu by it through
    // Menu().
    const char* name;
    // Each name except "-" must already be in commands_, because BuildMenus looks it up with at(),
    // which throws std::out_of_range for an unknown name.
    std::initializer_list<const char*> items;
};

// Each entry becomes one menu of the menu bar, in this order. The two separators in a row after
// mn_PodkPrint (indices 13 and 14) frame the recent database items, which BuildMenus inserts
// between them.
const MenuDef kMainMenu[] = {
    {"N1", {"nmCtrlS", "nmDBSave", "nmDBRestore", "nmDBClear", "-", "nmNewBase", "nmOpenBase", "-", "nmExport",
            "nmImport", "-", "nmPrint", "mn_PodkPrint", "-", "-", "NM_Close"}},
    {"N3", {"NM_Enter", "NM_EnterErr", "-", "NM_Insert", "NM_Delete", "RealCorrection", "-", "NM_SelectAll",
            "NM_ClearAll", "-", "NMNotes", "NM_Advice", "NM_CtrlF3", "NMItem_Nashi", "-", "NM_Find", "NM_Dict",
            "NM_Book", "-", "NM_Podkid", "NM_Sufler", "-", "NM_Stat"}},
    {"N4", {"NM_Correct", "NM_Order", "NM_Spell", "NM_TextO", "-", "NM_Dct1", "NM_CardRange", "-", "NM_Diag"}},
    {"N3_2", {"NM_Setup", "NM_StdSetup", "-", "NM_Russian", "NM_English", "NM_Ukranian", "-", "NM_Help",
              "NM_Hello", "NM_UpdateTL", "NM_AboutPG"}},
};

// Free-standing menus. The first opens on four widgets of the window, the second is the tray
// icon's menu, and the third drops down from the ToolButton_F4 button.
const MenuDef kPopupMenus[] = {
    {"PopupMenu1", {"pp_Find", "pp_FindDct", "pp_AddDct", "pp_CardRange", "-", "pp_New", "pp_Del",
                    "pp_ChangeWords", "popupRealCorrection", "-", "pp_Notes", "pp_Comm", "pp_CtrlF3", "-",
                    "pp_ShiftEnter"}},
    {"PopupMenu2", {"pp2_Sufler", "pp2_ShowSufler", "pp2_PauseSufler", "pp2_ExitSufler", "-", "pp2_CallDict",
                    "pp2_Print", "-", "pp2_ExitFV", "pp2_ExitTL"}},
    {"PopupMenu3", {"pp3_Nashi", "pp3_Notes"}},
};

// Tool bar buttons in order, with the symbol each shows.
struct ToolDef {
    const char* name;
    // Character drawn by SymbolIcon as the button's icon; it is 0 and unused on separator entries.
    char16_t symbol;
};
// Order of the tool bar. Every name except "-" must be a tool button created by BuildCommands,
// since BuildToolBar fetches it with at(); ToolButton_F4 must be among them.
const ToolDef kToolBar[] = {
    {"ToolButton_Save", u'\u25A0'},  {"-", 0},
    {"ToolButtonOpen", u'\u25B6'},   {"ToolButtonHelp", u'\u2716'},   {"ToolButton_find", u'\u2315'},
    {"ToolButton_stdsetup", u'\u266B'}, {"ToolButtonPodkid", u'\u2B08'}, {"ToolButton_book", u'\u2630'},
    {"-", 0},
    {"ToolButton_del", u'\u2611'},   {"ToolButtonOrder", u'\u21C4'},  {"ToolButton_Spel", u'\u270E'},
    {"ToolButtonTextO", u'\u00B6'},  {"ToolButtonDct1", u'\u2263'},   {"ToolButtonDict", u'\u2139'},
    {"ToolButtonDiag", u'\u2581'},   {"bbNashi", u'\u03A3'},          {"-", 0},
    {"ToolButton_Exp", u'\u2197'},   {"ToolButton_Imp", u'\u2199'},   {"ToolButton_Prn", u'\u25A4'},
    {"ToolButton_F4", u'\u21C6'},
};

}  // namespace

// Each command gets one hidden QAction that holds its state and runs its handler, and each control
// forwards its clicks to that action. Menus, tool bar and tray icon are built afterwards from the
// same names.
void TFormTL::BuildCommands() {
    // Several commands share one handler: pp2_ExitFVClick and ActionClose both close the window.
    const CommandDef commands[] = {
        {"ActionEnter1", {"NM_Enter", "ToolButtonOpen"}, &TFormTL::ActionEnter1Execute},
        {"ActionEnterErr", {"NM_EnterErr", "ToolButtonHelp"}, kConnectedWithTheGrid},
        {"ActionFind", {"NM_Find", "pp_Find", "ToolButton_find"}, &TFormTL::ActionFindExecute},
        {"ActionSufler", {"NM_Sufler", "ToolButton_stdsetup"}, &TFormTL::ActionSuflerExecute},
        {"ActionPodkid", {"NM_Podkid", "ToolButtonPodkid"}, &TFormTL::ActionPodkidExecute},
        {"ActionBook", {"NM_Book", "ToolButton_book"}, kNotBuiltYet},
        {"NM_TextOClick", {"NM_TextO", "ToolButtonTextO"}, &TFormTL::NM_TextOClick},
        {"ActionOrder", {"NM_Order", "ToolButtonOrder"}, &TFormTL::ActionOrderExecute},
        {"ActionCorr", {"NM_Correct", "ToolButton_del"}, &TFormTL::ActionCorrExecute},
        {"ActionDct1", {"NM_Dct1", "ToolButtonDct1"}, &TFormTL::ActionDct1Execute},
        {"ActionSpell", {"NM_Spell", "ToolButton_Spel"}, &TFormTL::ActionSpellExecute},
        {"ActionCardRange", {"NM_CardRange", "pp_CardRange"}, &TFormTL::ActionCardRangeExecute},
        {"ActionDict",
         {"NM_Dict", "pp_FindDct", "pp2_CallDict", "ToolButtonDict"},
         &TFormTL::ActionDictExecute},
        {"pp_AddDctClick", {"pp_AddDct"}, &TFormTL::pp_AddDctClick},
        {"ActionDiag", {"NM_Diag", "ToolButtonDiag"}, &TFormTL::ActionDiagExecute},
        {"ActionStat", {"NM_Stat", "bbNashi"}, &TFormTL::ActionStatExecute},
        {"ActionNashi", {"NMItem_Nashi", "pp3_Nashi"}, kConnectedWithTheGrid},
        {"ActionNotes", {"NMNotes", "pp_Notes", "pp3_Notes"}, &TFormTL::ActionNotesExecute},
        {"ActionComments", {"NM_Advice", "pp_Comm"}, &TFormTL::ActionCommentsExecute},
        {"ActionNew", {"NM_Insert", "pp_New"}, &TFormTL::ActionNewExecute},
        {"ActionDel", {"NM_Delete", "pp_Del"}, &TFormTL::ActionDelExecute},
        {"pp_ChangeWordsClick", {"pp_ChangeWords"}, &TFormTL::pp_ChangeWordsClick},
        {"RealCorrectionClick",
         {"RealCorrection", "popupRealCorrection"},
         &TFormTL::RealCorrectionClick},
        {"NM_CtrlF3Click", {"NM_CtrlF3", "pp_CtrlF3"}, &TFormTL::NM_CtrlF3Click},
        {"pp_ShiftEnterClick", {"pp_ShiftEnter"}, kConnectedWithTheGrid},
        {"NM_SelectAllClick", {"NM_SelectAll"}, &TFormTL::SelectAllRows},
        {"NM_ClearAllClick", {"NM_ClearAll"}, &TFormTL::NM_ClearAllClick},
        {"ActionExport", {"nmExport", "ToolButton_Exp"}, &TFormTL::ActionExportExecute},
        {"ActionImport", {"nmImport", "ToolButton_Imp"}, &TFormTL::ActionImportExecute},
        {"nmPrintClick", {"nmPrint", "ToolButton_Prn"}, &TFormTL::nmPrintClick},
        {"mn_PodkPrintClick", {"mn_PodkPrint", "pp2_Print"}, &TFormTL::mn_PodkPrintClick},
        {"ActionSave", {"nmCtrlS", "ToolButton_Save"}, &TFormTL::ActionSaveExecute},
        {"nmDBSaveClick", {"nmDBSave"}, &TFormTL::nmDBSaveClick},
        {"nmDBRestoreClick", {"nmDBRestore"}, &TFormTL::nmDBRestoreClick},
        {"nmDBClearClick", {"nmDBClear"}, &TFormTL::nmDBClearClick},
        {"nmNewBaseClick", {"nmNewBase"}, &TFormTL::nmNewBaseClick},
        {"nmOpenBaseClick", {"nmOpenBase"}, &TFormTL::nmOpenBaseClick},
        {"NM_SetupClick", {"NM_Setup"}, &TFormTL::NM_SetupClick},
        {"ActionStd", {"NM_StdSetup"}, &TFormTL::ActionStdExecute},
        {"NM_RussianClick", {"NM_Russian"}, &TFormTL::NM_RussianClick},
        {"NM_EnglishClick", {"NM_English"}, &TFormTL::NM_EnglishClick},
        {"NM_UkranianClick", {"NM_Ukranian"}, &TFormTL::NM_UkranianClick},
        {"ActionHelp", {"NM_Help"}, &TFormTL::ActionHelpExecute},
        {"NM_HelloClick", {"NM_Hello"}, &TFormTL::NM_HelloClick},
        {"NM_UpdateTLClick", {"NM_UpdateTL"}, &TFormTL::NM_UpdateTLClick},
        {"NM_AboutPGClick", {"NM_AboutPG"}, &TFormTL::NM_AboutPGClick},
        {"ActionClose", {"NM_Close", "pp2_ExitTL"}, &TFormTL::ActionCloseExecute},
        {"ToolButton_F4Click", {"ToolButton_F4"}, &TFormTL::ToolButton_F4Click},
        {"pp2_SuflerClick", {"pp2_Sufler"}, &TFormTL::pp2_SuflerClick},
        {"pp2_ShowSuflerClick", {"pp2_ShowSufler"}, &TFormTL::pp2_ShowSuflerClick},
        {"pp2_PauseSuflerClick", {"pp2_PauseSufler"}, &TFormTL::pp2_PauseSuflerClick},
        {"pp2_ExitSuflerClick", {"pp2_ExitSufler"}, &TFormTL::pp2_ExitSuflerClick},
        {"pp2_ExitFVClick", {"pp2_ExitFV"}, &TFormTL::ActionCloseExecute},
    };

    for (const CommandDef& def : commands) {
        // Kept in table order; ShareCommandTexts walks this list to spread captions, shortcuts and
        // hints across each command's controls.
        commandControls_.emplace_back(def.name, std::vector<std::string>(def.controls.begin(), def.controls.end()));
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(def.name));
        commands_[def.name] = action;
        // Commands marked kConnectedWithTheGrid get their handlers connected later; until then
        // triggering them does nothing.
        if (def.handler) connect(action, &QAction::triggered, this, def.handler);
        for (const char* control : def.controls) {
            const bool toolButton = std::string_view(control).starts_with("ToolButton") || std::string_view(control) == "bbNashi";
            if (toolButton) {
                auto* button = new QToolButton(this);
                button->setObjectName(QLatin1String(control));
                button->setAutoRaise(true);
                toolButtons_[control] = button;
                // Whichever control is used, only the command action's trigger runs the handler,
                // so the handler sees one path.
                connect(button, &QToolButton::clicked, action, &QAction::trigger);
                // A tool button copies only the enabled state; its text and tool tip come from
                // ShareCommandTexts.
                connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
            } else {
                // A separate action for each menu item lets the language file give that item its
                // own caption, which the command's other controls need not share.
                auto* item = new QAction(this);
                item->setObjectName(QLatin1String(control));
                commands_[control] = item;
                connect(item, &QAction::triggered, action, &QAction::trigger);
                // An action's caption, shortcut and state show on the menu items it runs.
                connect(action, &QAction::changed, item, [item, action] {
                    item->setEnabled(action->isEnabled());
                    // An empty caption or shortcut on the command does not wipe what the item
                    // already shows. For example, a command with no text keeps "Find" on its menu
                    // item.
                    if (!action->text().isEmpty()) item->setText(action->text());
                    if (!action->shortcut().isEmpty()) item->setShortcut(action->shortcut());
                });
            }
        }
    }
    // setEnabled emits QAction::changed, so the lambdas above also disable these commands' menu
    // items and tool buttons.
    for (const char* disabledAtStart : {"ActionEnterErr", "ActionSave", "NM_HelloClick"})
        commands_[disabledAtStart]->setEnabled(false);
    // These commands also start disabled, and their controls follow them through the same changed
    // signal.
    for (const char* cardListCommand : CardList::kFocusCommands)
        commands_[cardListCommand]->setEnabled(false);
    // Only the three language items can be checked; CheckLanguageItem decides which one is.
    for (const char* language : {"NM_Russian", "NM_English", "NM_Ukranian"}) commands_[language]->setCheckable(true);
    // The about item carries the program's name, which no language translates. Its access
    // letter is not the "T" that the theme settings in the same menu take in English.
    commands_["NM_AboutPG"]->setText(QStringLiteral("T&amarel..."));
    // The order matters. BuildMenus needs the actions in commands_, BuildToolBar needs PopupMenu3,
    // and BuildTrayIcon needs PopupMenu2, and BuildMenus is what sets those two.
    BuildMenus();
    BuildToolBar();
    BuildTrayIcon();
}

void TFormTL::BuildMenus() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // Adds a menu's items in list order; an unknown name throws through commands_.at().
    auto fill = [this](QMenu* menu, const MenuDef& def) {
        for (const char* item : def.items) {
            if (std::string_view(item) == "-") menu->addSeparator();
            else menu->addAction(commands_.at(item));
        }
    };
    for (const MenuDef& def : kMainMenu) {
        // The title stays empty until a language caption sets it through Menu(name).
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(QLatin1String(def.name));
        menus_[def.name] = menu;
        fill(menu, def);
    }
    for (const MenuDef& def : kPopupMenus) {
        // Parented to the window but never added to the menu bar; they open only through popup()
        // or as attached menus.
        auto* menu = new QMenu(this);
        menu->setObjectName(QLatin1String(def.name));
        menus_[def.name] = menu;
        fill(menu, def);
    }
    // The eight recent databases stand in the first menu from index 14 on.
    QMenu* databaseMenu = menus_.at("N1");
    // QList::value returns nullptr for an index past the end. In that case insertAction appends,
    // and the recent items go to the end of the menu.
    QAction* before = databaseMenu->actions().value(kRecentItemsIndex);
    for (int i = 0; i < kRecentDatabaseCount; ++i) {
        auto* item = new QAction(this);
        item->setObjectName(QStringLiteral("RecentDatabase%1").arg(i + 1));
        // Hidden until ShowRecentItems gives it a path.
        item->setVisible(false);
        databaseMenu->insertAction(before, item);
        recentItems_.push_back(item);
        // i is captured by value, so item 3 always opens recent entry index 2, whatever caption it
        // shows.
        connect(item, &QAction::triggered, this, [this, i] { OpenRecent(i); });
    }
    // BuildToolBar and BuildTrayIcon read these fields, so they must run after this point.
    PopupMenu1 = menus_.at("PopupMenu1");
    PopupMenu2 = menus_.at("PopupMenu2");
    PopupMenu3 = menus_.at("PopupMenu3");
    for (QWidget* owner : {static_cast<QWidget*>(LabelTopWord), static_cast<QWidget*>(DBGrid1),
                           static_cast<QWidget*>(DBGrid2), static_cast<QWidget*>(StringGrid1)}) {
        // CustomContextMenu makes each widget emit customContextMenuRequested instead of showing
        // Qt's default menu.
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(owner, &QWidget::customContextMenuRequested, this,
                [this, owner](const QPoint& at) { PopupMenu1->popup(owner->mapToGlobal(at)); });
    }
}

// Shows one menu item for each stored recent database, in stored order, and hides the remaining
// items. For example, with three stored paths, items 0 to 2 show them and the others are hidden
// with empty text.
void TFormTL::ShowRecentItems() {
    const auto& recent = state_.companion.recentDatabases;
    for (std::size_t i = 0; i < recentItems_.size(); ++i) {
        const QString caption = i < recent.size() ? FromBytes(recent[i]) : QString();
        // Doubling '&' stops Qt from reading it as an access key marker, so "A&B.db" shows as
        // written.
        recentItems_[i]->setText(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
        // A stored path that converts to an empty caption also leaves its item hidden.
        recentItems_[i]->setVisible(!caption.isEmpty());
    }
}

void TFormTL::BuildToolBar() {
    ToolBar1 = addToolBar(QString());
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    for (const ToolDef& def : kToolBar) {
        if (std::string_view(def.name) == "-") {
            ToolBar1->addSeparator();
            continue;
        }
        // The buttons were created in BuildCommands with no icon; this gives each its symbol and
        // its place on the bar.
        QToolButton* button = toolButtons_.at(def.name);
        button->setIcon(SymbolIcon(QChar(def.symbol)));
        ToolBar1->addWidget(button);
    }
    QToolButton* f4 = toolButtons_.at("ToolButton_F4");
    f4->setMenu(PopupMenu3);
    // MenuButtonPopup splits the button in two: its main part runs ToolButton_F4Click through its
    // action, and its arrow opens PopupMenu3.
    f4->setPopupMode(QToolButton::MenuButtonPopup);
}

void TFormTL::BuildTrayIcon() {
    RxTrayIcon1 = new QSystemTrayIcon(SymbolIcon(QChar(u'T')), this);
    RxTrayIcon1->setObjectName(QStringLiteral("RxTrayIcon1"));
    RxTrayIcon1->setToolTip(QStringLiteral("Tamarel"));
    RxTrayIcon1->setContextMenu(PopupMenu2);
    // Any mouse button on the icon opens its menu (the right button through the context menu).
    connect(RxTrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Qt already shows the context menu for the Context reason, so opening it here as
                // well would show it twice.
                if (reason != QSystemTrayIcon::Context) PopupMenu2->popup(QCursor::pos());
            });
}

// Finds command actions and menu-item actions alike; tool buttons live only in toolButtons_, so
// their names return nullptr. Unlike the at() calls used while building, an unknown name gives
// nullptr.
QAction* TFormTL::Command(const std::string& name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : it->second;
}

QToolButton* TFormTL::ToolButton(const std::string& name) const {
    auto it = toolButtons_.find(name);
    return it == toolButtons_.end() ? nullptr : it->second;
}

QMenu* TFormTL::Menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

// ---- language ----

void TFormTL::LoadLanguage(int language, bool shortcutsOff) {
    // Training keeps every menu shortcut off, also when the window is activated again after a
    // message: the grid takes the keys of the answers, and no command may change the database
    // under the card in training.
    if (StringGrid1 && StringGrid1->Training()) shortcutsOff = true;
    // A negative language keeps the current one and only reapplies its texts; the theme reload and
    // card redraw below also run only for a real choice.
    if (language >= 0) state_.settings.interfaceLanguage = language;
    CheckLanguageItem();
    LanguageLoadOptions options;
    options.shortcutsOff = shortcutsOff;
    LanguageLoad load =
        LoadLanguageFile(state_.files.Language(state_.settings.interfaceLanguage + 1), options, state_.texts);
    ApplyLanguageTargets(load.keys, shortcutsOff);
    if (language >= 0) {
        state_.db.ForgetLoadedTheme();
        state_.db.LoadCurrentTheme();
        ShowCurrentCard();
    }
}

// Checks the item at the same index as interfaceLanguage (0 to 2, in menu order); a value outside
// that range leaves all three unchecked.
void TFormTL::CheckLanguageItem() {
    const char* items[] = {"NM_Russian", "NM_English", "NM_Ukranian"};
    for (int i = 0; i < 3; ++i) commands_.at(items[i])->setChecked(i == state_.settings.interfaceLanguage);
}

void TFormTL::ApplyLanguageTargets(const std::vector<int>& keys, bool shortcutsOff) {
    const bool training = StringGrid1 && StringGrid1->Training();
    const bool paused = podkid_ && podkid_->Mode().Paused();
    // A target with a non-empty condition applies only when its text equals one of these four
    // current states. For example, a caption marked "column swap on" is skipped while columnSwap
    // is off.
    const std::string_view states[] = {training ? "training display" : "outside the training display",
                                       state_.settings.automaticComments ? "automatic comments on" : "automatic comments off",
                                       state_.settings.columnSwap ? "column swap on" : "column swap off",
                                       paused ? "prompter paused" : "prompter running"};
    // In file order: of two keys that set one control, the later wins.
    for (int key : keys)
    for (const LanguageTarget& target : TargetsOfKey(key)) {
        // The same language file also holds targets for other forms, and those are ignored here.
        if (target.form != "FormTL") continue;
        if (!target.when.empty() && std::find(std::begin(states), std::end(states), target.when) == std::end(states))
            continue;
        const std::string name(target.control);
        const QString text = FromBytes(state_.texts.Text(target.key));
        if (target.role == LanguageRole::Shortcut) {
            // In training the Enter command keeps its key, which leaves training from anywhere.
            if (QAction* action = Command(name); action && training && target.key == kEnterInTrainingKey)
                action->setShortcut(KeySequenceOf(state_.texts.KeptShortcut(target.key)));
            else if (action)
                action->setShortcut(shortcutsOff ? QKeySequence() : KeySequenceOf(state_.texts.Shortcut(target.key)));
        } else if (target.role == LanguageRole::Caption) {
            // The name is tried as a command or item action, then a menu, a label and a button,
            // and the first match takes the caption.
            if (QAction* action = Command(name)) action->setText(text);
            else if (QMenu* menu = Menu(name)) menu->setTitle(text);
            else if (auto* label = findChild<QLabel*>(QString::fromStdString(name))) label->setText(text);
            else if (auto* button = findChild<QAbstractButton*>(QString::fromStdString(name))) button->setText(text);
        } else if (target.role == LanguageRole::Hint) {
            // Hints of tool buttons and commands become tool tips with their command's shortcut.
            if (ToolButton(name) || Command(name))
                hints_[name] = text;
            else if (auto* widget = findChild<QWidget*>(QString::fromStdString(name)))
                widget->setToolTip(ToolTipOf(text, {}));
        }
    }
    // Must run after the loop, since it fills only the captions and shortcuts that the loop left
    // empty.
    ShareCommandTexts(shortcutsOff);
}

void TFormTL::ShareCommandTexts(bool shortcutsOff) {
    // A menu item or tool button that the language file leaves bare shows what the other
    // controls of its command show.
    for (const auto& [name, controls] : commandControls_) {
        // The caption and shortcut start from the command action; if either is empty, the first
        // control in table order that has one supplies it. For example, an empty ActionFind with
        // NM_Find "Find" and pp_Find "Search" takes "Find".
        QAction* action = commands_.at(name);
        QString caption = action->text();
        QKeySequence shortcut = action->shortcut();
        for (const std::string& control : controls) {
            QAction* item = Command(control);
            // Tool buttons are not in commands_ and are skipped here; they get only tool tips
            // below.
            if (!item) continue;
            if (caption.isEmpty()) caption = item->text();
            if (shortcut.isEmpty()) shortcut = item->shortcut();
        }
        for (const std::string& control : controls) {
            // Only empty items are filled, so pp_Find in the example keeps "Search"; the command
            // action itself keeps its own text.
            if (QAction* item = Command(control); item && item->text().isEmpty()) item->setText(caption);
        }
        // Without shortcuts (the window is inactive) the tool tips keep the ones they show.
        if (shortcutsOff) continue;
        // A command with no stored hint reads as empty and falls back to its caption.
        QString hint = hints_[name];
        if (hint.isEmpty()) hint = caption;
        for (const std::string& control : controls) {
            QToolButton* button = ToolButton(control);
            if (!button) continue;
            // A hint given to the button itself takes precedence over its command's hint; either
            // way the tip carries the command's shortcut.
            const QString& own = hints_[control];
            const QString tip = ToolTipOf(own.isEmpty() ? hint : own, shortcut);
            button->setToolTip(tip);
            // The tip stays longer the longer its text is, through HintHidePause.
            button->setToolTipDuration(HintHidePause(static_cast<int>(tip.size())));
        }
    }
}

// ---- the window's own commands ----

void TFormTL::OpenWithDesktop(const std::filesystem::path& file) {
    // A missing file and any outcome other than Opened both lead to the error below.
    if (std::filesystem::exists(file) &&
        platform::OpenWithDesktopProgram(file) == platform::OpenOutcome::Opened)
        return;
    // The wait message is taken down first so that it does not stay up behind the error.
    dialogs_.ShowWaitMessage(false);
    dialogs_.ShowError(Text(kCannotOpenText) + ShownPathText(file));
}

void TFormTL::ActionHelpExecute() {
    repaint();
    OpenWithDesktop(state_.files.help);
}

void TFormTL::ActionStdExecute() {
    TFormSizes sizes(state_.texts, this);
    tamarel::ApplyColourScheme(&sizes, {state_.settings.backgroundColour, state_.settings.selectionColour, 0});
    // The screen size is read before the dialog runs and used for every standard size.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Point place = PlaceDialogOver(this, sizes.width(), sizes.height(), true, state_.firstActivationPending);
    sizes.move(place.left, place.top);
    // Cancelling the dialog leaves the window as it was.
    if (sizes.exec() != QDialog::Accepted) return;
    // The screen is passed as a rectangle at 0,0 with the available width and height.
    SizeChoice choice = StandardSizeOf(sizes.Choice(), {0, 0, screen.width(), screen.height()});
    if (choice.maximised) {
        showMaximized();
        return;
    }
    // Restores the normal state first, so the resize and move below apply to a window that is no
    // longer maximised.
    showNormal();
    // Three quarters of the screen puts the notes back at their default place.
    if (sizes.Choice() == StandardSize::ThreeQuarters) state_.settings.notesPanelHeight = 0;
    // The chosen size never goes below the window's minimum size.
    resize(std::max(minimumWidth(), choice.rect.width), std::max(minimumHeight(), choice.rect.height));
    if (choice.moves) move(choice.rect.left, choice.rect.top);
}

void TFormTL::NM_UpdateTLClick() {
    if (!state_.demoMode) {
        // The question's caption is the menu item's text without its access key; text that ToBytes
        // cannot convert gives an empty caption.
        std::string caption =
            ToBytes(WithoutAccessKey(Command("NM_UpdateTL")->text())).value_or("");
        // Any answer but Yes stops here. In demo mode the question is not asked.
        if (dialogs_.AskQuestion(caption, Text(490), QuestionButtons::YesNoYesFocused) != Answer::Yes) return;
    }
    showMinimized();
    if (state_.demoMode) {
        // Leaving demo mode drops its unsaved changes and clears the safety-copy flag; outside
        // demo mode the flag is set instead.
        state_.db.ClearUnsavedChanges();
        state_.db.SetChangedSinceSafetyCopy(false);
        state_.demoMode = false;
    } else {
        state_.db.SetChangedSinceSafetyCopy(true);
    }
    OpenWithDesktop(state_.files.webHelp);
    updateCountdown_ = 12;
}

void TFormTL::NM_AboutPGClick() {
    messages_->CloseMessageWindow();
    // The window is created on first use and reused afterwards; its pages open through
    // OpenWithDesktop.
    if (!FormScrn)
        FormScrn = new TFormScrn(
            state_, [this](const std::filesystem::path& page) { OpenWithDesktop(page); }, this);
    FormScrn->SetPathHints(FromBytes(Text(145)), FromBytes(Text(146)), FromBytes(Text(147)));
    Point place = PlaceDialogOver(FormScrn, FormScrn->width(), FormScrn->height(), false, state_.firstActivationPending);
    FormScrn->move(place.left, place.top);
    FormScrn->show();
    // For example, a greetingDuration of 3 gives 3 × kTicksPerGreetingUnit + kAboutExtraTicks
    // ticks, counted from a startup tick count reset to 0.
    greetingTicks_ = kTicksPerGreetingUnit * state_.settings.greetingDuration + kAboutExtraTicks;
    startupTicks_ = 0;
    Timer1->start();
}

void TFormTL::ActionCloseExecute() {
    // Set before close() so that it is already set while the close is being handled.
    closingByProgram_ = true;
    close();
}

}  // namespace tamarel
