/*
 * Fills and wires the special-letter labels, which are looked up inside the panel by the object
 * names Button1sp onward. FillExtraLetterPanel stores each label's letter as a dynamic property.
 * The LetterClicks filter installed by WatchSpecialLetterClicks reads that property on each press,
 * so a refill takes effect without new wiring, and a label missing from the panel is skipped by
 * both.
 */
#include "ui/learning/extra_letter_panel.h"

#include <QEvent>
#include <QFont>
#include <QLabel>

#include "model/database/theme_settings.h"
#include "model/language/keyboard_conversion.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

// The dynamic property that carries a label's letter from FillExtraLetterPanel to the click
// filter.
constexpr const char* kLetterProperty = "specialLetter";

QLabel* LetterLabel(QWidget* panel, int i) {
    return panel->findChild<QLabel*>(QStringLiteral("Button%1sp").arg(i));
}

class LetterClicks : public QObject {
  public:
    LetterClicks(QObject* parent, std::function<void(char)> typed)
        : QObject(parent), typed_(std::move(typed)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            const QVariant letter = watched->property(kLetterProperty);
            if (letter.isValid() && typed_) typed_(static_cast<char>(letter.toInt()));
            // Presses are consumed even when the label carries no letter or no callback is set.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void(char)> typed_;
};

}  // namespace

void FillExtraLetterPanel(QWidget* panel, const ThemeSettings& theme, bool shown) {
    const std::vector<char> letters = SpecialLetterLabels(theme);
    for (int i = 1; i <= kSpecialLetterLabels; ++i) {
        QLabel* label = LetterLabel(panel, i);
        if (!label) continue;
        // Labels beyond the theme's letters get a blank and are hidden below.
        const char letter = i <= static_cast<int>(letters.size()) ? letters[i - 1] : ' ';
        const QString text = FromBytes(std::string_view(&letter, 1), theme.specialLetterCharset);
        label->setText(text);
        label->setToolTip(text);
        label->setFont(QFont(QString::fromLatin1(theme.specialLetterFont)));
        // The letter passes through unsigned char, so bytes above 127 are stored as 128 to 255
        // rather than as negative values, and the filter casts them back to char.
        label->setProperty(kLetterProperty, static_cast<int>(static_cast<unsigned char>(letter)));
        label->setVisible(letter != ' ');
    }
    // A panel whose theme defines no letters stays hidden, even when `shown` is true.
    panel->setVisible(shown && !letters.empty());
}

void WatchSpecialLetterClicks(QWidget* panel, std::function<void(char letter)> typed) {
    // The filter is a child of the panel and is deleted with it; one filter serves every label.
    auto* clicks = new LetterClicks(panel, std::move(typed));
    for (int i = 1; i <= kSpecialLetterLabels; ++i)
        if (QLabel* label = LetterLabel(panel, i)) label->installEventFilter(clicks);
}

}  // namespace tamarel
