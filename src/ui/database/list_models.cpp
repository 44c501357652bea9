#include "ui/database/list_models.h"

#include "model/database/database.h"
#include "model/database/text_fields.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

int ThemeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(1, db_.ThemeCount());
}

QVariant ThemeListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.column() != 0) return {};
    return FromBytes(HeadOf(db_.ThemeNameAt(index.row()))).trimmed();
}

void ThemeListModel::Reload() {
    beginResetModel();
    endResetModel();
}

int CardListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : db_.CardListRowCount();
}

QVariant CardListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.column() != 0) return {};
    // Headwords are foreign text: shown in the theme's word character set.
    return FromBytes(db_.CardTitleAt(index.row()), db_.Theme().wordCharset);
}

void CardListModel::Reload() {
    beginResetModel();
    endResetModel();
}

}  // namespace tamarel
