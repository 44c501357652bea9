/*
 * Draws one character as a 40-pixel square icon on a transparent background: the glyph is centred,
 * 30 pixels high, anti-aliased and dark blue.
 */
#include "ui/shell/symbol_icon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace tamarel {

QIcon SymbolIcon(QChar symbol) {
    constexpr int kSide = 40;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kSide * 3 / 4);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(symbol));
    painter.end();
    return QIcon(pixmap);
}

}  // namespace tamarel
