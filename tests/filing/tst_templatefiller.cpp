// Template filling from a keyword map, the map itself, and the XML helpers
// the filing services read answers with.
#include <QtTest>
#include <QTemporaryDir>
#include <tinyxml.h>

#include "BwXml.h"
#include "KeywordMap.h"
#include "TemplateFiller.h"

// Checks how templates are filled from a KeywordMap, how the map keeps its entries, and how the
// XML and date helpers read and write text. The fill rows name their entries as a flat list, which
// mapOf turns into a map; fill() then runs each row through fillTemplateText and
// processTemplateText and expects the same text from both. Further tests send filled text through
// an XML parser, load templates from a real file and from a missing one, and call the map and the
// helpers directly. Apart from the template file in a temporary folder, the tests share no state.
class TestTemplateFiller : public QObject
{
    Q_OBJECT

    // Pairs of name and value; a name starting with '=' is a prebuilt entry.
    static KeywordMap mapOf(const QStringList &pairs)
    {
        KeywordMap map;
        // Stops before an unpaired last item, so a list of odd length drops it instead of reading
        // past the end.
        for (int i = 0; i + 1 < pairs.size(); i += 2) {
            // The mark is cut off before storing: "=p" becomes the entry p, whose text goes into
            // the template without escaping.
            if (pairs[i].startsWith(QLatin1Char('=')))
                map.setXml(pairs[i].mid(1), pairs[i + 1]);
            else
                map.set(pairs[i], pairs[i + 1]);
        }
        return map;
    }

private slots:
    void fill_data()
    {
        // A placeholder name ending in 0 is optional: $$(y0) looks up y, and if that is missing or
        // empty the whole line goes, line end included. Without the 0 a missing entry just leaves
        // an empty text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain entry") << "<a>$$(x)</a>\n" << QStringList{"x", "1"} << "<a>1</a>\n";
        QTest::newRow("two on a line") << "<a>$$(x)-$$(y)</a>\n" << QStringList{"x", "1", "y", "2"} << "<a>1-2</a>\n";
        QTest::newRow("missing plain entry fills empty") << "<a>$$(z)</a>\n" << QStringList{} << "<a></a>\n";
        QTest::newRow("optional, entry missing") << "<r>\n  <b>$$(y0)</b>\n</r>\n" << QStringList{} << "<r>\n</r>\n";
        QTest::newRow("optional, entry empty") << "<r>\n  <b>$$(y0)</b>\n</r>\n"
                                               << QStringList{"y", ""} << "<r>\n</r>\n";
        QTest::newRow("optional, entry set") << "<r>\n  <b>$$(y0)</b>\n</r>\n"
                                             << QStringList{"y", "v"} << "<r>\n  <b>v</b>\n</r>\n";
        // Only an entry called y0 exists. The lookup is for y, so the line is dropped and the
        // result is empty.
        QTest::newRow("optional reads the name without 0, not the 0 entry") << "<b>$$(y0)</b>\n"
                                                                            << QStringList{"y0", "v"} << "";
        // A single blank is not empty, so the marker lines stay, and the blank itself remains in
        // the output after <s> and </s>.
        QTest::newRow("block marker blank keeps both lines")
            << "<s>$$(m0)\n<c>$$(c0)</c>\n</s>$$(m0)\n"
            << QStringList{"m", " ", "c", "1"} << "<s> \n<c>1</c>\n</s> \n";
        // Each of the three lines has an optional placeholder of its own with no entry, so the
        // block vanishes while its neighbours stay untouched.
        QTest::newRow("block marker unset drops both lines") << "<p/>\n<s>$$(m0)\n<c>$$(c0)</c>\n</s>$$(m0)\n<q/>\n"
                                                             << QStringList{} << "<p/>\n<q/>\n";
        QTest::newRow("CR LF kept, dropped line with its CR LF") << "<a>\r\n<b>$$(y0)</b>\r\n<c>$$(x)</c>\r\n"
                                                                 << QStringList{"x", "1"} << "<a>\r\n<c>1</c>\r\n";
        QTest::newRow("last line without line end")
            << "<a/>\n<b>$$(x)</b>" << QStringList{"x", "1"} << "<a/>\n<b>1</b>";
        // Only the last line is removed; the line end before it belongs to <a/> and stays.
        QTest::newRow("optional last line without line end dropped")
            << "<a/>\n<b>$$(y0)</b>" << QStringList{} << "<a/>\n";
        QTest::newRow("special characters escaped") << "<a>$$(x)</a>" << QStringList{"x", "O'Brien & Sons <\"x\">"}
                                                    << "<a>O&apos;Brien &amp; Sons &lt;&quot;x&quot;&gt;</a>";
        // A value is taken as typed text, never as markup that is already escaped, so its
        // ampersand is escaped like any other.
        QTest::newRow("an escaped-looking value is text, escaped once")
            << "<a>$$(x)</a>" << QStringList{"x", "&amp;"} << "<a>&amp;amp;</a>";
        QTest::newRow("prebuilt fragment untouched")
            << "<a>$$(p)</a>" << QStringList{"=p", "<t:x k='1'>&amp;</t:x>"} << "<a><t:x k='1'>&amp;</t:x></a>";
        QTest::newRow("prebuilt optional entry")
            << "<a>\n$$(p0)\n</a>" << QStringList{"=p", "<i/>"} << "<a>\n<i/>\n</a>";
        // The entry x exists, yet without the closing bracket the text is copied through and the
        // fill does not fail.
        QTest::newRow("unclosed placeholder left alone") << "<a>$$(x</a>\n" << QStringList{"x", "1"} << "<a>$$(x</a>\n";
    }

    void fill()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QFETCH(QString, expected);
        const KeywordMap map = mapOf(entries);
        QCOMPARE(fillTemplateText(text, map), expected);
        // Old content that must be gone afterwards, which shows that the output is replaced and
        // not appended to.
        std::string out = "old";
        QCOMPARE(processTemplateText(out, text, map, 1), 0);
        QCOMPARE(QString::fromStdString(out), expected);
    }

    // What goes in escaped comes back unchanged through an XML reader.
    void escapedValueReadsBack()
    {
        const QString value = QStringLiteral("O'Brien & Sons <Zoë> \"quoted\" & more");
        KeywordMap map;
        map.set("v", value);
        std::string out;
        // The same value is placed in an attribute and in element text. The attribute is the
        // stricter place, since a bare double quote would end it early.
        QCOMPARE(
            processTemplateText(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"$$(v)\">$$(v)</r>\n", map, 1),
            0);
        TiXmlDocument doc;
        // Stating UTF-8 matters for the "ë", which takes two bytes.
        doc.Parse(out.c_str(), nullptr, TIXML_ENCODING_UTF8);
        QVERIFY2(!doc.Error(), doc.ErrorDesc());
        QCOMPARE(elementText(doc.RootElement()), value);
        QCOMPARE(QString::fromUtf8(doc.RootElement()->Attribute("a")), value);
    }

    void filesAndResources()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("t.xmt");
        {
            // The inner block closes the file through the destructor of QFile, so the text is on
            // disk before the template functions open it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<n>$$(name)</n>\n<o>$$(opt0)</o>\n");
        }
        KeywordMap map;
        // opt is left unset, so the second line of the file must disappear from each filled
        // result.
        map.set("name", QStringLiteral("Zoë"));

        std::string bytes = "old";
        QCOMPARE(processTemplatePartInString(bytes, CString(path), map, 1), 0);
        // The std::string form receives UTF-8 bytes, two for the "ë"; the CString form below is
        // compared as text.
        QCOMPARE(QByteArray::fromStdString(bytes), QByteArray("<n>Zo\xc3\xab</n>\n"));
        CString text("old");
        QCOMPARE(processTemplatePartInString(text, CString(path), map, 64), 0);
        QCOMPARE(QString(text), QStringLiteral("<n>Zoë</n>\n"));
        // Emptied first, so the check after the call holds whether the function replaces or
        // appends.
        bytes.clear();
        QCOMPARE(processTemplatePart(bytes, path.toUtf8().constData(), map, 1), 0);
        QCOMPARE(QByteArray::fromStdString(bytes), QByteArray("<n>Zo\xc3\xab</n>\n"));

        QString loaded;
        // Loading alone does not fill anything: the placeholders come back as they are in the
        // file.
        QCOMPARE(loadFileToQString(path, loaded, 64), 0);
        QCOMPARE(loaded, QStringLiteral("<n>$$(name)</n>\n<o>$$(opt0)</o>\n"));

        // An unknown template is a failure with nothing written.
        const CString missing(":/net/net/no-such-template.xmt");
        // Stale text is put in before the call so that the emptiness check proves the output was
        // cleared on failure.
        bytes = "old";
        QVERIFY(processTemplatePartInString(bytes, missing, map, 1) != 0);
        QVERIFY(bytes.empty());
        text = "old";
        QVERIFY(processTemplatePartInString(text, missing, map, 1) != 0);
        QVERIFY(text.isEmpty());
        // A null path is reported as a failure through the return value and must not crash.
        QVERIFY(processTemplatePart(bytes, nullptr, map, 1) != 0);
        QVERIFY(loadFileToQString(dir.filePath("none"), loaded, 64) != 0);
        // loaded still held the template text from the successful call above, so it was cleared by
        // this failure.
        QVERIFY(loaded.isEmpty());
    }

    void keywordMap()
    {
        KeywordMap map;
        // Entered as b, a, c so that insertion order cannot be mistaken for sorted order.
        map.set("b", "1");
        map.setXml("a", "<x/>");
        map.set("c", "3");
        QCOMPARE(map.keys(), QStringList({"b", "a", "c"}));
        QVERIFY(map.isPrebuilt("a"));
        // Setting again keeps the place; a plain set makes the entry plain.
        map.set("a", "text");
        QCOMPARE(map.keys(), QStringList({"b", "a", "c"}));
        QVERIFY(!map.isPrebuilt("a"));
        QCOMPARE(QString(map.value("a")), QStringLiteral("text"));
        // Reading through [] adds an empty entry at the end.
        QVERIFY(map["d"].isEmpty());
        QCOMPARE(map.keys(), QStringList({"b", "a", "c", "d"}));
        // The operator returns a reference into the map, so assigning through it changes the
        // stored entry.
        map["d"] = "4";
        QCOMPARE(QString(map.value("d")), QStringLiteral("4"));
        map.remove("a");
        QCOMPARE(map.keys(), QStringList({"b", "c", "d"}));
        // The entry behind the removed one must still be found by name once the places have moved
        // up.
        QCOMPARE(QString(map.value("c")), QStringLiteral("3"));
        QVERIFY(!map.find("a"));
        // value() on a missing name gives an empty text and, unlike the [] operator, adds no
        // entry.
        QVERIFY(map.value("a").isEmpty());
        map.clear();
        QVERIFY(map.isEmpty());
    }

    void xmlReading()
    {
        TiXmlDocument doc;
        doc.Parse("<r><a>7</a><b/><c>x</c><ns2:Code>5</ns2:Code><d><e>deep</e></d></r>", nullptr, TIXML_ENCODING_UTF8);
        QVERIFY(!doc.Error());
        const TiXmlElement *root = doc.RootElement();
        QCOMPARE(QByteArray(getElementSubEleStringText(root, "a")), QByteArray("7"));
        QCOMPARE(QByteArray(getElementSubEleStringText(root, "b")), QByteArray(""));
        // A missing child gives a null pointer, as does a null parent, so lookups can be chained
        // without a test in between.
        QVERIFY(getElementSubEleStringText(root, "missing") == nullptr);
        QVERIFY(getElementSubEleStringText(nullptr, "a") == nullptr);
        QCOMPARE(getElementSubEleStringAsInt(root, "a", 0), 7);
        // The default covers both a text that is not a number and a missing element, so a caller
        // cannot tell these apart by the result.
        QCOMPARE(getElementSubEleStringAsInt(root, "c", -3), -3);
        QCOMPARE(getElementSubEleStringAsInt(root, "missing", 9), 9);

        const MyTiXmlHandle h(doc.RootElement());
        QCOMPARE(elementText(h.FirstChildElement("d").FirstChildElement("e").ToElement()), QStringLiteral("deep"));
        // A missing step stays empty to the end.
        QVERIFY(!h.FirstChildElement("x").FirstChildElement("e").ToElement());
        // The prefix hint finds an element whose prefix starts with it.
        QVERIFY(!h.FirstChildElement("Code").ToElement());
        // The hint "ns" matches because the prefix "ns2" begins with it; "xs" does not, and
        // without a hint the prefixed element is not found under its bare name.
        QCOMPARE(elementText(h.FirstChildElement("Code", "ns").ToElement()), QStringLiteral("5"));
        QVERIFY(!h.FirstChildElement("Code", "xs").ToElement());
    }

    void dateAndEscapeTexts()
    {
        // Style 1 gives digits only and style 2 puts dashes between them; both pad month and day
        // to two digits. An invalid date or an unknown style gives an empty text.
        QCOMPARE(QString(GetDateStr(QDate(2024, 3, 9), 1)), QStringLiteral("20240309"));
        QCOMPARE(QString(GetDateStr(QDate(2024, 3, 9), 2)), QStringLiteral("2024-03-09"));
        QVERIFY(GetDateStr(QDate(), 2).isEmpty());
        QVERIFY(GetDateStr(QDate(2024, 3, 9), 3).isEmpty());
        // Covers the five characters XML reserves, while the next line shows that accented letters
        // pass through unchanged.
        QCOMPARE(QString(convertToXMLString("a&b<c>d\"e'f")), QStringLiteral("a&amp;b&lt;c&gt;d&quot;e&apos;f"));
        QCOMPARE(QString(convertToXMLString("plain é")), QStringLiteral("plain é"));
    }
};

QTEST_GUILESS_MAIN(TestTemplateFiller)
#include "tst_templatefiller.moc"
