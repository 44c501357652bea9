// Cells of any item view painted as marked card texts.
#pragma once

#include <QStyledItemDelegate>

#include "model/learning/marked_text.h"
#include "ui/learning/paint_marked_text.h"

namespace tamarel {

// Item data roles the delegate reads. A cell without kMarkedTextRole is painted as usual.
inline constexpr int kMarkedTextRole =
    Qt::UserRole + 0x4D30;  // QByteArray: stored bytes with markup
inline constexpr int kRedRangesRole = Qt::UserRole + 0x4D31;      // QByteArray: "from#to#..."
inline constexpr int kMarkedCharsetRole = Qt::UserRole + 0x4D32;  // int: the cell's own base set

// Paints kMarkedTextRole with PaintMarkedText over the style's usual background, selection and
// focus frame, in the cell's font (Qt::FontRole or the view's) and text colour (the palette's
// text, or highlighted text when selected; Qt::ForegroundRole overrides the text colour).
class MarkedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit MarkedTextDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    // Takes effect at the next repaint; the owner updates the view.
    void SetSettings(const MarkedTextSettings& settings) { settings_ = settings; }
    const MarkedTextSettings& Settings() const { return settings_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    MarkedTextSettings settings_;
    mutable MarkedTextLayout layout_;  // reused from cell to cell
};

}  // namespace tamarel
