#pragma once
// Building downloaded tax data from XML text for the Auto-Fill model tests.
#include <memory>
#include <QString>
#include <tinyxml.h>

#include "TDDTaxDataOnePerson.h"
#include "TaxSlipKinds.h"

// A person parsed from the inner XML of one IndividualIncomeTaxDataItem.
inline std::unique_ptr<TDDTaxDataOnePerson> personFrom(const QString &inner, int *result = nullptr)
{
    TiXmlDocument doc;
    const QByteArray xml = ("<IndividualIncomeTaxDataItem>" + inner + "</IndividualIncomeTaxDataItem>").toUtf8();
    doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
    auto person = std::make_unique<TDDTaxDataOnePerson>(2024);
    const int r = person->parse(doc.RootElement());
    if (result)
        *result = r;
    return person;
}

// A person with an identifier and the given Slips content.
inline std::unique_ptr<TDDTaxDataOnePerson> personWithSlips(const QString &slips)
{
    return personFrom("<IndividualTaxpayerIdentifier>id</IndividualTaxpayerIdentifier><Slips>" + slips + "</Slips>");
}

// One box element of a slip.
inline QString box(const char *number, const QString &value, const char *name = "Amount")
{
    return QStringLiteral("<%1 boxNumber=\"%2\">%3</%1>").arg(QLatin1String(name), QLatin1String(number), value);
}
