#pragma once
// Table model of the recent return files shown by the welcome page: the rows
// of the last listing, in listing order.  The model owns its entries.
#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "ReturnFileEntry.h"

class ReturnFileEntriesModel : public QAbstractTableModel
{
public:
    explicit ReturnFileEntriesModel(QObject *parent = nullptr);
    ~ReturnFileEntriesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void appendEntry(ReturnFileEntry *entry);
    bool removeEntry(const QModelIndex &index);
    void clear();

    QString filePathAt(int row) const;
    QString filePathAt(const QModelIndex &index) const { return filePathAt(index.row()); }
    const ReturnFileEntry *entryAt(int row) const;

private:
    std::vector<std::unique_ptr<ReturnFileEntry>> m_entries;
};
