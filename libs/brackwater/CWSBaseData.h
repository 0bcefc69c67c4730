#pragma once
// A data-bound field set: the fields behind a wizard page or dialog.  A field
// named "fld_<x>" is bound to the widget of the same object name; a set whose
// fields carry no names (or are not in the list at all) is bound field by
// field by its page.
#include "CFieldList.h"

#include <QMap>

class MyDataStream;

class CWSBaseData : public CFieldList
{
public:
    // Fields are named and added at run time: the set keeps its own list.
    CWSBaseData() : CFieldList(OwnList()) {}
    ~CWSBaseData() override = default;

    // Virtual operations in this order.
    virtual int adjustData();
    virtual void copyFrom(const CWSBaseData &other);
    virtual void Serialize(MyDataStream &ar);
    virtual void ChangeToNewYearData();
    // "name=value" lines of the named fields.
    virtual void writeToString(CString &out) const;
    virtual void readFromStringMap(const QMap<QString, QString> &values);
    virtual void WriteJavaFileDeclaration(CString &out) const;
    virtual void WriteJavaFileContruction(CString &out) const;

    // The field of a widget's object name, or null.
    CField *fieldByName(const QString &name) const { return findField(name); }
    // Adds a field that was built without an owner and names it.
    void addNamedField(CField *f, const QString &name);
};
