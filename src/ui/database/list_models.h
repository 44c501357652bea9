// The rows of the theme list and the card list as a Qt table model: rows are read straight from
// the Database when asked for, so switching themes copies no text. The lists draw the rows
// themselves (ListGrid::LookOf); the display text is the row's text as a user reads it.
#pragma once

#include <functional>

#include <QAbstractTableModel>

namespace tamarel {

// One column of texts that a function gives row by row.
class TextListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    TextListModel(std::function<int()> rowCount, std::function<QString(int row)> text,
                  QObject* parent = nullptr)
        : QAbstractTableModel(parent), rowCount_(std::move(rowCount)), text_(std::move(text)) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rowCount_();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 1;
    }
    QVariant data(const QModelIndex& index, int role) const override;
    // The lines changed: every row is read again.
    void Reload();

  private:
    std::function<int()> rowCount_;
    std::function<QString(int)> text_;
};

}  // namespace tamarel
