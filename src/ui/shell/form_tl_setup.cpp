// The theme and settings dialog run from the main window, and the editing lock.
#include <QDir>
#include <QLabel>
#include <QWidget>

#include "model/database/editing.h"
#include "model/shell/settings_password.h"
#include "model/shell/theme_dialog.h"
#include "model/shell/user_dialogs.h"
#include "ui/shell/colour_scheme.h"
#include "ui/shell/form_inpl.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/place_dialog.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

constexpr int kPasswordCaption = 408;
constexpr int kPasswordPrompt = 409;
constexpr int kEditThemeCaption = 450;
constexpr int kNewThemeCaption = 452;
constexpr int kThemeNameTaken = 454;
// The salt is drawn from 0 to 2^24 − 1, that is 16777215.
constexpr int kSaltBits = 24;
// The size the main window may shrink to once it is sizeable again (set at first activation).
constexpr int kSizeableMinimumWidth = 296;
constexpr int kSizeableMinimumHeight = 470;

}  // namespace

// The password is asked only while editing is locked, outside demo mode and when a password hash
// is set; a cancelled or wrong answer returns false and keeps the lock. Nothing here locks editing
// again once it is unlocked.
bool TFormTL::UnlockEditing() {
    if (!editingUnlocked_ && !state_.demoMode &&
        IsEditPasswordHash(state_.settings.editPasswordHash)) {
        auto typed = dialogs_.AskText(Text(kPasswordCaption), Text(kPasswordPrompt), {}, true);
        if (!typed || !EditPasswordMatches(state_.settings.editPasswordHash, *typed)) return false;
    }
    editingUnlocked_ = true;
    EvaluateEditingLock();
    return true;
}

void TFormTL::EvaluateEditingLock() {
    // Without a password hash, or in demo mode, editing counts as unlocked.
    if (!IsEditPasswordHash(state_.settings.editPasswordHash) || state_.demoMode)
        editingUnlocked_ = true;
    const bool locked = EditingLocked(state_.settings, editingUnlocked_);
    if (locked) {
        // A dialog border: the window keeps its size until editing is unlocked.
        if (!isMaximized()) setFixedSize(size());
        StatusPanel2->clear();
        return;
    }
    // Unlocked, the window can be resized again.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Before the first activation the window gets no minimum size.
    if (!state_.firstActivationPending)
        setMinimumSize(kSizeableMinimumWidth, kSizeableMinimumHeight);
    else
        setMinimumSize(0, 0);
    // The database path is shown only while editing is unlocked.
    StatusPanel2->setText(QString::fromStdString(state_.databasePath.string()));
}

void TFormTL::NM_SetupClick() {
    if (UnlockEditing()) ShowSettings(false);
}

bool TFormTL::ShowSettings(bool insert, bool insertBefore) {
    Database& db = state_.db;
    // With no themes at all, the dialog can only add a new theme.
    if (db.ThemeCount() == 0) insert = true;
    ThemeSettings theme = db.Theme();
    if (db.ThemeCount() == 0) ApplyFirstThemeSchedule(theme);
    const std::string name(db.ThemeNameAt(db.ThemeRow()));
    TForm_InpL dialog(state_.texts, this);
    dialog.setWindowTitle(FromBytes(Text(insert ? kNewThemeCaption : kEditThemeCaption)));
    tamarel::ApplyColourScheme(
        &dialog, {state_.settings.backgroundColour, state_.settings.selectionColour, 0});
    dialog.Fill(FillThemeDialog(name, theme, state_.settings, CurrentExtraSettings()),
                DBGrid1->NameCharset(db.ThemeRow()));
    dialog.ShowMessage = [this](const std::string& text) { dialogs_.ShowError(text); };
    dialog.OpenHelp = [this] { ActionHelpExecute(); };
    // One salt is drawn for each opening of the dialog, and every check run in that dialog reuses
    // it.
    const std::uint32_t salt = static_cast<std::uint32_t>(state_.random.Below(1 << kSaltBits));
    // The check reads the values against the local theme copy, not the database's theme.
    dialog.SetCheck([&](const ThemeDialogValues& values) {
        return ReadThemeDialog(values, theme, state_.settings, salt);
    });
    dialog.adjustSize();
    Point place = PlaceDialogOver(&dialog, dialog.width(), dialog.height(), true,
                                  state_.firstActivationPending);
    dialog.move(place.left, place.top);
    const bool confirmed = dialog.exec() == QDialog::Accepted;

    // The dialog unlocks editing even when it is cancelled, and the working folder returns to the
    // database's folder.
    editingUnlocked_ = true;
    if (state_.databasePath.has_parent_path())
        QDir::setCurrent(QString::fromStdString(state_.databasePath.parent_path().string()));
    if (!confirmed) {
        EvaluateEditingLock();
        return false;
    }
    const ThemeDialogResult& result = dialog.Result();
    state_.settings = result.settings;
    state_.datedBackups = result.extra.datedBackups;
    greetingTicks_ = kTicksPerGreetingUnit * state_.settings.greetingDuration;
    EvaluateEditingLock();
    ApplyColourScheme();
    // An empty name keeps the new settings but leaves the themes untouched.
    if (result.name.empty()) return true;
    // The name is checked before the dialog's values become the current theme's: a refused
    // new theme leaves the current one as it was.
    if (insert && ThemeNameTaken(db, result.name)) {
        dialogs_.ShowError(Text(kThemeNameTaken));
        return true;
    }
    db.Theme() = result.theme;
    // A new theme starts with no notes instead of the current theme's notes.
    if (insert) db.Theme().notes.clear();
    StoreTheme(db, dialogs_, state_.texts, insert, result.name, result.font, insertBefore);
    DBGrid1->SelectRow(db.ThemeRow());
    DBGrid2->setFocus();
    // Focus finally rests on the theme grid, on the stored theme's row.
    DBGrid1->setFocus();
    return true;
}

}  // namespace tamarel
