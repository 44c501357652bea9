#include "ui/database/list_models.h"

#include "model/database/database.h"
#include "model/database/text_fields.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || index.column() != 0) return {};
    return text_(index.row());
}

void TextListModel::Reload() {
    beginResetModel();
    endResetModel();
}

TextListModel* NewThemeListModel(const Database& db, QObject* parent) {
    return new TextListModel([&db] { return std::max(1, db.ThemeCount()); },
                             [&db](int row) { return FromBytes(HeadOf(db.ThemeNameAt(row))).trimmed(); }, parent);
}

TextListModel* NewCardListModel(const Database& db, QObject* parent) {
    // Headwords are foreign text: shown in the theme's word character set.
    return new TextListModel([&db] { return db.CardListRowCount(); },
                             [&db](int row) { return FromBytes(db.CardTitleAt(row), db.Theme().wordCharset); },
                             parent);
}

}  // namespace tamarel
