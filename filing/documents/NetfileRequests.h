#pragma once
// The SOAP requests of the agency's filing services, assembled from the
// templates under :/net/net/: the document (T1 return, T1135 statement, or
// T1013 or pre-authorised debit form) goes unchanged between a filled first
// part and a filled end part.
#include <string>

#include <QString>

#include "CString.h"

class KeywordMap;

// The agency's XML namespace host (the templates carry the same value).
constexpr const char *kAgencyXmlNamespaceHost = WF_AGENCY_NS_HOST;

// Makes the templates reachable as resources; every function here calls it,
// and so must code that fills a template of :/net/net/ itself.
void initNetTemplates();

// What the builders below return for a request that would not be well-formed XML.
constexpr int kRequestNotWellFormed = -2;

// Cut the document out of xml (UTF-8): the first "<t1:T1Return" through the
// first "</t1:T1Return>" when t1Return is set, else the T1135 statement
// element; then wrap it.  0; -1 when the document's start or end is missing
// or out of order, or the first part failed; -10 when the end part failed;
// -2 when the request would not be well-formed XML (request then empty).
int buildEfileRequest(bool t1Return, const KeywordMap &map, const std::string &xml, std::string &request);
int buildNetfileRequest(bool t1Return, const KeywordMap &map, const std::string &xml, std::string &request);
// First part, body, end part.  0, -1 (first part), -10 (end part) or -2
// (not well-formed).
int fillEfileEnvelope(std::string &request, const KeywordMap &map, const std::string &body);
int fillNetfileEnvelope(std::string &request, const KeywordMap &map, const std::string &body);
// The T1013 (t1013 set) or pre-authorised debit envelope about formText;
// 0, the filler's non-zero code, or -2 when the request would not be
// well-formed XML (a form text that does not parse).
int buildRepresentativeRequest(bool t1013, const KeywordMap &map, const QString &formText, CString &request);

// The request as it may be written to a trace: the content of every
// ef:PasswordID, t1rq:NetfileAccessCode, wsse:Password and
// padrq:PasswordIdentifier element becomes eight asterisks.
std::string maskFilingSecrets(const std::string &request);
QString maskFilingSecrets(const QString &request);
