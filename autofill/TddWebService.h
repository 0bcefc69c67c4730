#pragma once
// The program's client of the agency's two download services: Auto-Fill tax
// data (kind 1) and notices of assessment (any other kind, 2 in use).  One
// object serves both for the whole run.  It keeps what a download needs
// between its steps (kind, year, tokens, busy flag, the progress receiver),
// makes the WS-Security credentials and fills the Stage and Get requests from
// the :/tdd/tdd/ templates.
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>
#include <QByteArray>
#include <QList>
#include <QString>

#include "CString.h"
#include "QWebClient.h"

class TddProgressReceiver;
class TiXmlDocument;

// The fields read from one SOAP answer of the agency.
struct TddReply
{
    CString returnCode;
    std::string value;
    CString message;
};
// 0 answer element found, 1 not well-formed, 10 no answer element (message
// then holds the fault string or an error text).
int parseTddReply(const std::string &answer, const char *answerElement, const char *valueElement, TddReply &out);

// The text of each Auto-Fill item of an answer (the outermost
// IndividualIncomeTaxDataItem elements, any prefix), in document order, cut
// by the markup: comments, CDATA and attribute values hold no item.  None
// when the answer's markup cannot be followed.
std::vector<std::string> cutTaxDataItems(const std::string &answer);
// One notice of an answer: the item's own text and the notice document, the
// answer with this one item left inside the first NoticeOfAssessmentData.
struct NoticeCut
{
    std::string item;
    std::string document;
};
// The notices of the items inside the answer's first NoticeOfAssessmentData
// element, in document order, cut by the markup as above.
std::vector<NoticeCut> cutNoticeDocuments(const std::string &answer);

// What differs between the two kinds of service.
struct TddServiceKindInfo
{
    const char *userSuffix;
    const char *stageTemplate;
    const char *stageElement;
    const char *stageAnswerElement;
    const char *getTemplate;
    const char *getElement;
    const char *getAnswerElement;
    const char *productionPath;
    const char *testingPath;
    const char *authPath;
};
const TddServiceKindInfo &tddServiceKindInfo(int kind);

class TddWebService
{
public:
    TddWebService();
    virtual ~TddWebService();
    TddWebService(const TddWebService &) = delete;
    TddWebService &operator=(const TddWebService &) = delete;

    // Stores the year text, its decimal value (0 when it is not a number) and
    // the kind.
    void setServiceKind(const CString &taxYearText, short kind);
    short serviceKind() const { return m_serviceKind; }
    const CString &taxYearText() const { return m_taxYearText; }
    int taxYear() const { return m_taxYear; }

    // The busy flag: setBusy claims it with one atomic test-and-set and
    // answers true when this caller got it, false when it was already taken.
    bool setBusy();
    bool isBusy() const { return m_busy.load(); }
    void clearBusy();

    // The browser's token, URL-decoded; true when the decoded token is shorter
    // than 6 characters (stored all the same) or holds a control character
    // (then not stored).  Written by the listener, read by the Get step.
    bool setToken(const std::string &text);
    std::string browserToken() const;
    void setStageToken(const std::string &token);
    std::string stageToken() const;

    // Attaching and detaching the receiver (GUI thread).  Detach only clears
    // the pointer when it is the one attached.
    void attachReceiver(TddProgressReceiver *receiver);
    void detachReceiver(TddProgressReceiver *receiver);
    bool hasReceiver() const;

    // Uses of the receiver by a step, each under the mutex and skipped when
    // none is attached.  reportProgress answers 1 when the report was dropped
    // (none, or a disabled one), else 0; the others answer whether a receiver
    // took the call.
    int reportProgress(int value, int detail);
    bool enteredSins(QList<QByteArray> &sins) const;
    bool setSavedCount(int count);
    bool addNoticeMessage(const QString &message);

    // Clears the busy flag, both tokens and the receiver.
    void reset();

    // The filled Stage and Get requests of the kind: 0, or the template
    // filler's non-zero result, or -2 for a Get request that would not be
    // well-formed XML (request empty).  Each carries its own created
    // time, a fresh nonce and the digest made from them.
    int buildStageRequest(const CString &taxYearText, short kind, std::string &request);
    int buildGetRequest(const CString &taxYearText, short kind, const std::string &token, std::string &request);

    // The exchange with the agency (TddWebService_exchange.cpp).
    // 0, -20 the post failed, -99 an exception.
    int postRequest(const std::string &request, std::string &answer);
    // 0, -5 no receiver, -10 no request, the post's code, 100 refused.
    int stage();
    // The last return code or a failure code.
    int fetchData();
    // The number of items stored, or -2 (not XML), -5 (no delivery).
    bool parseAnswer(FILE *log, const std::string &answer, TiXmlDocument &doc);
    int saveTaxData(FILE *log, const std::string &answer);
    int saveNoticesOfAssessment(FILE *log, const std::string &answer);

    // The browser sign-in (TddWebService_signin.cpp): opens the signed start
    // page, 0 when the desktop took the URL, 99 when not.
    int openSignInPage();
    // The URL-encoded Base64 HMAC-SHA256, keyed with the kind's password, of
    // user name, encoded host and path, timestamp, encoded auth path,
    // language and encoded token-and-year.
    int signSignInRequest(short kind, std::string &signature, const std::string &timestamp,
                          const std::string &encodedAuthPath, const std::string &language,
                          const std::string &encodedTokenAndYear);
    // The sign-in URL stamped with now (seconds since 1970).
    std::string signInUrl(qint64 now);

    // True from the moment the sign-in page opened until a Get step starts:
    // only then does the listener take a token.
    void setAwaitingRedirect(bool waiting) { m_awaitingRedirect.store(waiting); }
    bool awaitingRedirect() const { return m_awaitingRedirect.load(); }

    // Waits between not-ready answers and before a save (shortened by tests).
    int notReadyWaitMs = 4000;
    int saveWaitMs = 1000;
    // The whole-exchange time limit of each post (shortened by tests).
    int exchangeTimeLimitMs = QWebClient::DefaultTimeoutMs;
    // Asked during waits and between steps: true stops the step.
    void setCancelCheck(bool (*check)(void *), void *context);
    bool cancelRequested() const;

private:
    // Sleeps up to ms, cut short by a cancel request; false when cancelled.
    bool waitMs(int ms) const;
    int buildRequest(const char *templatePath, const CString &taxYearText, short kind, const char *bodyKey,
                     const char *bodyElement, const std::string *token, std::string &request);

    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_awaitingRedirect{false};
    std::string m_stageToken;
    std::string m_browserToken;
    TddProgressReceiver *m_receiver = nullptr;
    short m_serviceKind = 1;
    CString m_taxYearText;
    int m_taxYear = 0;
    mutable std::mutex m_mutex;
    bool (*m_cancelCheck)(void *) = nullptr;
    void *m_cancelContext = nullptr;
};

// The last hit of needle in text (case-sensitive), searching first from the
// needle's length and then on from each hit plus the needle's length; -1
// when the first search finds nothing.
int findLastOccurrence(const std::string &text, const std::string &needle);

// User name (software code + "N" for kind 1, "U" otherwise) and the service
// password for the software code ("095" in any case, or any other) and kind.
// The software code is read from the configuration at every call.
void makeWsseCredentials(short kind, std::string &userName, std::string &password);
// Base64 of SHA-1 over nonce + created + password (the nonce's raw
// characters); always 28 characters.
void makePasswordDigest(const std::string &password, const std::string &created, const std::string &nonce,
                        std::string &digest);
// A fresh nonce: 16 lower-case letters and digits from the system's
// cryptographic random source.
std::string makeWsseNonce();
// text with the content of every Password and Nonce element (any prefix,
// any case) replaced by a mask: what a log or a kept answer may show of the
// WS-Security header, since the nonce and digest let the password be
// attacked offline.  An element left open is masked to the end.
std::string maskWsseSecrets(const std::string &text);
