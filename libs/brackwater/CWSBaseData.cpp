#include "CWSBaseData.h"
#include "MyDataStream.h"

int CWSBaseData::adjustData()
{
    return 0;
}

void CWSBaseData::copyFrom(const CWSBaseData &other)
{
    copyFieldsFrom(other);
}

void CWSBaseData::Serialize(MyDataStream &ar)
{
    if (ar.IsStoring()) {
        writeKeyedValues(ar);
    } else {
        resetFields();
        readKeyedValues(ar);
    }
}

void CWSBaseData::ChangeToNewYearData()
{
    // A set keeps what was entered, except what must never carry over.
    for (CField *f : fields())
        if (f->hasFlag(FF_CLEAR_CF | FF_TRANSIENT))
            f->reset();
}

void CWSBaseData::writeToString(CString &out) const
{
    QString s;
    for (const CField *f : fields()) {
        if (f->key().isEmpty() || f->isTransient())
            continue;
        QString v = f->text();
        v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        s += f->key() + QLatin1Char('=') + v + QLatin1Char('\n');
    }
    out = s;
}

void CWSBaseData::readFromStringMap(const QMap<QString, QString> &values)
{
    for (CField *f : fields()) {
        auto it = values.constFind(f->key());
        if (it == values.constEnd())
            continue;
        QString v;
        const QString &raw = it.value();
        for (int i = 0; i < raw.size(); ++i) {
            if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
                ++i;
                v += raw[i] == QLatin1Char('n') ? QLatin1Char('\n') : raw[i];
            } else {
                v += raw[i];
            }
        }
        f->setText(v);
    }
}

static const char *javaType(CField::Kind k)
{
    switch (k) {
    case CField::KindFloat: return "double";
    case CField::KindInt: return "int";
    case CField::KindBool: return "boolean";
    default: return "String";
    }
}

void CWSBaseData::WriteJavaFileDeclaration(CString &out) const
{
    QString s;
    for (const CField *f : fields())
        if (!f->key().isEmpty() && f->kind() != CField::KindTable)
            s += QStringLiteral("    public %1 %2;\n").arg(QLatin1String(javaType(f->kind())), f->key());
    out = s;
}

void CWSBaseData::WriteJavaFileContruction(CString &out) const
{
    QString s;
    for (const CField *f : fields()) {
        if (f->key().isEmpty() || f->kind() == CField::KindTable)
            continue;
        QString v;
        switch (f->kind()) {
        case CField::KindFloat:
        case CField::KindInt: v = f->text(); break;
        case CField::KindBool: v = f->value().toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
        default: {
            QString t = f->text();
            t.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                .replace(QLatin1Char('"'), QLatin1String("\\\""))
                .replace(QLatin1Char('\n'), QLatin1String("\\n"));
            v = QLatin1Char('"') + t + QLatin1Char('"');
        }
        }
        s += QStringLiteral("        %1 = %2;\n").arg(f->key(), v);
    }
    out = s;
}

void CWSBaseData::addNamedField(CField *f, const QString &name)
{
    addField(f);
    f->setName(name);
}
