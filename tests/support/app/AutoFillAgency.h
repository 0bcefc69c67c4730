#pragma once
// Points the Auto-Fill and notice services at a loopback fake of the agency
// and trusts the fake's certificate, as every download test starts.
#include "CT1AppConfig.h"
#include "FakeHttpsServer.h"
#include "QWebClient.h"
#include "TabWndApp.h"

inline CT1AppConfig &pointAutoFillAt(const FakeHttpsServer &agency)
{
    QWebClient::setExtraCaCertificates({FakeHttpsServer::caCertificatePath()});
    CT1AppConfig &c = TabWndApp::instance()->config();
    c.tddHost = agency.hostPort();
    c.tddBasePath = QStringLiteral("/ebci/awsc/tdd/ws/");
    c.tddServiceName = QStringLiteral("/TaxDataDeliveryService");
    c.noaServiceName = QStringLiteral("/NoticeOfAssessmentService");
    return c;
}
