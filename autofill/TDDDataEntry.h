#pragma once
// One downloaded record as the records dialog lists it: its row id in
// tb_taxdata or tb_taxnoa, the taxpayer's S.I.N., when it was stored (as
// stored) and its tax year.
#include <QString>

class TDDDataEntry
{
public:
    TDDDataEntry(int id, const QString &sin, const QString &updateTime, int taxYear)
        : m_id(id), m_sin(sin), m_updateTime(updateTime), m_taxYear(taxYear)
    {}

    int id() const { return m_id; }
    const QString &sin() const { return m_sin; }
    const QString &updateTime() const { return m_updateTime; }
    int taxYear() const { return m_taxYear; }

private:
    int m_id;
    QString m_sin;
    QString m_updateTime;
    int m_taxYear;
};
