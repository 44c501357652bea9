/*
 * Stores a marked text, its settings and an optional colour, and each setter schedules a repaint.
 * paintEvent draws across the whole widget with PaintMarkedText, reusing one layout buffer.
 */
#include "ui/learning/marked_text_label.h"

#include <QPainter>

namespace tamarel {

MarkedTextLabel::MarkedTextLabel(QWidget* parent) : QWidget(parent) {
    // Centred both ways, unlike the settings' left-top default.
    settings_.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
}

void MarkedTextLabel::SetText(std::string text) {
    text_ = std::move(text);
    update();
}

void MarkedTextLabel::SetSettings(const MarkedTextSettings& settings) {
    settings_ = settings;
    update();
}

void MarkedTextLabel::SetColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void MarkedTextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor colour = colour_.value_or(palette().color(QPalette::WindowText));
    PaintMarkedText(painter, rect(), font(), colour, settings_, {}, text_, &layout_);
}

}  // namespace tamarel
