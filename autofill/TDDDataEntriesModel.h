#pragma once
// The records of the records dialog as a table (S.I.N., update time, tax
// year), in the order they were appended.  The model owns its entries.
#include <QAbstractTableModel>
#include <QList>

class TDDDataEntry;

class TDDDataEntriesModel : public QAbstractTableModel
{
public:
    explicit TDDDataEntriesModel(QObject *parent = nullptr);
    ~TDDDataEntriesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Takes ownership and appends the entry as the last row.
    void appendEntry(TDDDataEntry *entry);
    // Deletes the row's entry; false when there is no such row.
    bool removeEntry(int row);
    void clear();
    // The row's entry, or null.
    TDDDataEntry *entryAt(int row) const;

private:
    QList<TDDDataEntry *> m_entries;
};
