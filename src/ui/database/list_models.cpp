/*
 * Answers display requests for column 0 from the text function; Reload makes views read every row
 * again.
 */
#include "ui/database/list_models.h"

namespace tamarel {

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.column() != 0) return {};
    return text_(index.row());
}

void TextListModel::Reload() {
    beginResetModel();
    endResetModel();
}

}  // namespace tamarel
