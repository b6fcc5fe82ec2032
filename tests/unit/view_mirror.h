#pragma once
// What a view holds of a list model: every row's role values, read when the model announces rows
// and read again only when the model says they changed. A test compares it with the rows
// themselves, so a change the model did not announce shows as a difference.
#include <QAbstractItemModel>
#include <QHash>
#include <QVariant>
#include <vector>

namespace md::test {

class ViewMirror {
public:
    explicit ViewMirror(QAbstractItemModel& model) : model_(model) {
        using M = QAbstractItemModel;
        QObject::connect(&model, &M::rowsInserted, [this](const QModelIndex&, int first, int last) {
            std::vector<QHash<int, QVariant>> added;
            for (int i = first; i <= last; ++i) added.push_back(read(i));
            rows_.insert(rows_.begin() + first, added.begin(), added.end());
        });
        QObject::connect(&model, &M::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        });
        QObject::connect(&model, &M::dataChanged, [this](const QModelIndex& from, const QModelIndex& to) {
            for (int i = from.row(); i <= to.row(); ++i) rows_[size_t(i)] = read(i);
        });
        QObject::connect(&model, &M::modelReset, [this] { readAll(); });
        QObject::connect(&model, &M::layoutChanged, [this] { readAll(); });
        QObject::connect(&model, &M::rowsMoved, [this] { readAll(); });
        readAll();
    }

    int size() const { return int(rows_.size()); }
    QVariant value(int row, const char* role) const {
        return rows_[size_t(row)].value(model_.roleNames().key(QByteArray(role), -1));
    }

private:
    QHash<int, QVariant> read(int row) const {
        QHash<int, QVariant> values;
        const auto roles = model_.roleNames();
        for (auto it = roles.begin(); it != roles.end(); ++it)
            values.insert(it.key(), model_.data(model_.index(row, 0), it.key()));
        return values;
    }
    void readAll() {
        rows_.clear();
        for (int i = 0; i < model_.rowCount(); ++i) rows_.push_back(read(i));
    }

    QAbstractItemModel& model_;
    std::vector<QHash<int, QVariant>> rows_;
};

}  // namespace md::test
