// The theme list and the card list as Qt table models: rows are read straight from the
// Database when drawn, so switching themes copies no text.
#pragma once

#include <functional>

#include <QAbstractTableModel>

namespace tamarel {

class Database;

// One column of texts that a function gives row by row.
class TextListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TextListModel(std::function<int()> rowCount, std::function<QString(int row)> text, QObject* parent = nullptr)
        : QAbstractTableModel(parent), rowCount_(std::move(rowCount)), text_(std::move(text)) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rowCount_(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override;
    // The lines changed: every row is read again.
    void Reload();

private:
    std::function<int()> rowCount_;
    std::function<QString(int)> text_;
};

// Theme list: one row per theme (one empty row when there is none), the name before its "#".
TextListModel* NewThemeListModel(const Database& db, QObject* parent);
// Card list: a row per listed card, then empty rows up to the list's row count.
TextListModel* NewCardListModel(const Database& db, QObject* parent);

}  // namespace tamarel
