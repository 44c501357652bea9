/*
 * Paints item-view cells that carry marked card bytes. The style first draws the cell's
 * background, selection and focus frame with the text cleared. The text colour then comes from the
 * palette group and the selection state. PaintMarkedText draws the bytes and red ranges with the
 * delegate's settings, and a cell may override their charset. Cells without the marked-text role
 * get the standard painting.
 */
#include "ui/learning/marked_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace tamarel {
namespace {

// A view into the array's bytes, valid while that QByteArray lives, as text and ranges do for the
// whole paint call.
std::string_view BytesOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

void MarkedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QVariant marked = index.data(kMarkedTextRole);
    if (!marked.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                 : (cell.state & QStyle::State_Active) ? QPalette::Active
                                                                       : QPalette::Inactive;
    QColor colour = cell.palette.color(
        group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);

    MarkedTextSettings settings = settings_;
    QVariant charset = index.data(kMarkedCharsetRole);
    if (charset.isValid()) settings.charset = charset.toInt();
    QByteArray text = marked.toByteArray();
    QByteArray ranges = index.data(kRedRangesRole).toByteArray();
    PaintMarkedText(*painter, cell.rect, cell.font, colour, settings, BytesOf(ranges),
                    BytesOf(text), &layout_);
}

}  // namespace tamarel
