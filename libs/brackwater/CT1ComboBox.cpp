#include "CT1ComboBox.h"

#include "FormPredicates.h"

CT1ComboBox::CT1ComboBox(QWidget *parent) : QComboBox(parent) {}

int CT1ComboBox::LoadTaxForms(unsigned char edition, const QList<int> &codes, const QString &filter)
{
    Q_UNUSED(edition) // one edition's table; the argument is the common signature
    const QString f = filter.trimmed();
    int added = 0;
    for (int code : codes) {
        const FORM_INFO *row = getFormInfo(code);
        if (!row || !row->shortName || !*row->shortName)
            continue;
        const QString shortName = QString::fromUtf8(row->shortName);
        const QString name = QString::fromUtf8(row->name ? row->name : "");
        const QString desc = QString::fromUtf8(row->description ? row->description : "");
        if (!f.isEmpty() && !shortName.contains(f, Qt::CaseInsensitive) && !name.contains(f, Qt::CaseInsensitive)
            && !desc.contains(f, Qt::CaseInsensitive))
            continue;
        const QString text =
            (name.isEmpty() || name == shortName) ? shortName : shortName + QStringLiteral(" - ") + name;
        addItem(text, code);
        ++added;
    }
    return added;
}

int CT1ComboBox::loadProvRange(int first, int last)
{
    clear();
    addItem(QString(), 0);
    for (int code = first; code <= last; ++code) {
        const char *name = getProvName(code);
        if (name && *name)
            addItem(QString::fromUtf8(name), code);
    }
    return count();
}

int CT1ComboBox::LoadProvs()
{
    return loadProvRange(1, PROV_CODE_LAST);
}

int CT1ComboBox::LoadProvForNonResi()
{
    return loadProvRange(PROV_CODE_LAST_RESIDENT + 1, PROV_CODE_LAST);
}

bool CT1ComboBox::SetCurSelData(int value)
{
    const int i = findData(value);
    if (i < 0)
        return false;
    setCurrentIndex(i);
    return true;
}
