#include "ReturnFileEntriesModel.h"

ReturnFileEntriesModel::ReturnFileEntriesModel(QObject *parent) : QAbstractTableModel(parent) {}

ReturnFileEntriesModel::~ReturnFileEntriesModel() = default;

int ReturnFileEntriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int ReturnFileEntriesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ReturnFileEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0: return tr("Tax Payer's Name");
    case 1: return tr("Last Open Time");
    case 2: return tr("Return File Path");
    default: return QVariant();
    }
}

QVariant ReturnFileEntriesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const ReturnFileEntry *entry = entryAt(index.row());
    if (!index.isValid() || !entry)
        return QVariant();
    switch (index.column()) {
    case 0: return entry->taxpayerName;
    case 1: return entry->lastOpenTime;
    case 2: return entry->filePath;
    default: return QVariant();
    }
}

Qt::ItemFlags ReturnFileEntriesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void ReturnFileEntriesModel::appendEntry(ReturnFileEntry *entry)
{
    if (!entry)
        return;
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.emplace_back(entry);
    endInsertRows();
}

bool ReturnFileEntriesModel::removeEntry(const QModelIndex &index)
{
    const int row = index.row();
    if (row < 0 || row >= int(m_entries.size()))
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
    return true;
}

void ReturnFileEntriesModel::clear()
{
    if (m_entries.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_entries.size()) - 1);
    m_entries.clear();
    endRemoveRows();
}

QString ReturnFileEntriesModel::filePathAt(int row) const
{
    const ReturnFileEntry *entry = entryAt(row);
    return entry ? entry->filePath : QString();
}

const ReturnFileEntry *ReturnFileEntriesModel::entryAt(int row) const
{
    if (row < 0 || row >= int(m_entries.size()))
        return nullptr;
    return m_entries[size_t(row)].get();
}
