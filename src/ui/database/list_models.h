// The theme list and the card list as Qt table models: rows read straight from the Database,
// so switching themes copies no text.
#pragma once

#include <QAbstractTableModel>

namespace tamarel {

class Database;

// Theme list: one row per theme, one empty row when there is none; column 0 is the name
// before its "#" tail.
class ThemeListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ThemeListModel(const Database& db, QObject* parent = nullptr) : QAbstractTableModel(parent), db_(db) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override;
    // The lines changed: every row is read again.
    void Reload();

private:
    const Database& db_;
};

// Card list: one row per listed card, then empty rows up to the list's row count.
class CardListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CardListModel(const Database& db, QObject* parent = nullptr) : QAbstractTableModel(parent), db_(db) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override;
    void Reload();

private:
    const Database& db_;
};

}  // namespace tamarel
