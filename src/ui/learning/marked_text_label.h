// A label that shows one marked card text (the big word of the main window).
#pragma once

#include <optional>
#include <string>

#include <QColor>
#include <QWidget>

#include "model/learning/marked_text.h"
#include "ui/learning/paint_marked_text.h"

namespace tamarel {

// Paints its text with PaintMarkedText in the widget's font over its background, centred by
// default (see MarkedTextSettings::alignment). The text colour is the palette's window text
// unless SetColour gave one.
class MarkedTextLabel : public QWidget {
    Q_OBJECT
  public:
    explicit MarkedTextLabel(QWidget* parent = nullptr);

    // Stored bytes with markup, read with the settings' character sets.
    void SetText(std::string text);
    const std::string& Text() const { return text_; }
    void SetSettings(const MarkedTextSettings& settings);
    const MarkedTextSettings& Settings() const { return settings_; }
    void SetColour(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string text_;
    MarkedTextSettings settings_;
    std::optional<QColor> colour_;
    MarkedTextLayout layout_;
};

}  // namespace tamarel
