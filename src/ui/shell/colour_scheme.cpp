/*
 * Paints windows and their controls with the settings' background and selection colours. Each
 * painted control keeps its Windows colour number in a widget property, so later passes can tell
 * which controls still follow the scheme. ApplyColourScheme walks one window, and
 * ApplyColourSchemeToOpenWindows calls it for the top-level windows it does not skip by object
 * name. KeepOwnColour overwrites the property with kOwnColour. ShowDisabledFieldsInButtonFace
 * changes only the disabled palette afterwards.
 */
#include "ui/shell/colour_scheme.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include "model/shell/settings.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

// The Windows colour a control shows, kept as a property; a control that never got one shows
// the design colour of the program's windows.
constexpr char kColourProperty[] = "windowsColour";
constexpr int kOwnColour = -1;  // no Windows colour number: never the design or a background

// A control that has no property yet counts as showing the design colour kDefaultBackgroundColour.
int ShownColour(const QWidget* widget) {
    QVariant colour = widget->property(kColourProperty);
    return colour.isValid() ? colour.toInt() : kDefaultBackgroundColour;
}

// A control follows the scheme while it shows the design colour or whatever the previous pass set.
// Example: with previousBackground 5, a grid painted 5 is repainted, while one recorded with
// another number keeps its colour.
bool FollowsScheme(const QWidget* widget, const ColourScheme& scheme) {
    int colour = ShownColour(widget);
    return colour == kDefaultBackgroundColour || colour == scheme.previousBackground;
}

void Paint(QWidget* widget, QPalette::ColorRole role, int colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, ColourOfWindows(static_cast<std::uint32_t>(colour)));
    widget->setPalette(palette);
    // Recording the number here is what lets the next pass compare it against previousBackground.
    widget->setProperty(kColourProperty, colour);
}

}  // namespace

void ApplyColourScheme(QWidget* window, const ColourScheme& scheme) {
    if (FollowsScheme(window, scheme)) {
        Paint(window, QPalette::Window, scheme.background);
        // Turns on background filling so that the palette's Window colour is painted behind the
        // controls.
        window->setAutoFillBackground(true);
    }
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<QAbstractSpinBox*>(child)) {
            // Single-line fields, combo boxes and spin boxes take the background unconditionally,
            // overwriting whatever they had.
            Paint(child, QPalette::Base, scheme.background);
        } else if (qobject_cast<QTextEdit*>(child) || qobject_cast<QAbstractItemView*>(child)) {
            if (FollowsScheme(child, scheme)) Paint(child, QPalette::Base, scheme.background);
            // Only item views get the selection colour, with the highlighted text set to black.
            if (qobject_cast<QAbstractItemView*>(child) && !qobject_cast<QTextEdit*>(child)) {
                QPalette palette = child->palette();
                palette.setColor(QPalette::Highlight, ColourOfWindows(static_cast<std::uint32_t>(scheme.selection)));
                palette.setColor(QPalette::HighlightedText, Qt::black);
                child->setPalette(palette);
            }
        }
    }
}

void KeepOwnColour(QWidget* control) {
    control->setProperty(kColourProperty, kOwnColour);
}

void ShowDisabledFieldsInButtonFace(QWidget* window) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(child) && !qobject_cast<QTextEdit*>(child)) continue;
        QPalette palette = child->palette();
        // Only the Disabled group's Base changes, and it copies the field's own Button colour, so
        // enabled fields keep the scheme background.
        palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Button));
        child->setPalette(palette);
    }
}

void ApplyColourSchemeToOpenWindows(const ColourScheme& scheme) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("FormScrn")) continue;
        // The message window takes the background for its text at every showing; its frame
        // keeps its own colour.
        if (window->objectName() == QLatin1String("FormMess")) continue;
        // FormTL is painted even while it is hidden; every other window is painted only while it
        // is visible.
        if (window->isVisible() || window->objectName() == QLatin1String("FormTL")) ApplyColourScheme(window, scheme);
    }
}

}  // namespace tamarel
