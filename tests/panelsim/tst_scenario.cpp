// Scenario files and the rules by which the simulated panels answer.

#include "PanelNetwork.h"
#include "Scenario.h"

#include <QtTest>

using namespace panelsim;

// Qt Test case for the scenario parser and for the answers PanelNetwork gives. QTEST_GUILESS_MAIN
// runs each private slot, and a slot with a _data twin runs once for each row that the twin adds.
class TestScenario : public QObject
{
    Q_OBJECT
private slots:
    void readsCompleteScenario();
    void refusesBadScenario_data();
    void refusesBadScenario();
    void demoScenarioLoads();
    void rules_data();
    void rules();
    void timesLimitedRuleThenFallsThrough();
};

void TestScenario::readsCompleteScenario()
{
    // Blanks inside a hex string are ignored: "86 00" reads as the two bytes 86 00. Blanks and
    // dashes are dropped from phone numbers, so "0123 456-789" becomes "0123456789". The calls are
    // listed out of time order on purpose, so the test can check that parsing sorts them.
    const QByteArray json = R"({
      "access_code": 1234,
      "modem_id": "SITE-7",
      "numbers": ["0123 456-789"],
      "busy_numbers": ["555"],
      "nodes": [ { "node": 3, "rules": [
          { "request": "86 00", "reply": ["06 7F 08", "25"], "unsolicited": ["1C0102"], "times": 2 },
          { "request": "87??05" } ] } ],
      "calls": [ { "at_ms": 900, "unsolicited": ["1C00"], "hangup_after_ms": 50 },
                 { "at_ms": 100, "node": 9, "modem_id": "OTHER" } ]
    })";
    // The second argument is only the name put in front of error messages, as the "x.json" rows of
    // refusesBadScenario show.
    const ScenarioResult r = parseScenario(json, QStringLiteral("inline"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    const Scenario &s = r.scenario;
    // The access code is optional; here it is present as 1234.
    QCOMPARE(s.accessCode, std::optional<quint16>(1234));
    QCOMPARE(s.modemId, QByteArray("SITE-7"));
    QCOMPARE(s.numbers, QStringList{QStringLiteral("0123456789")});
    QCOMPARE(s.busyNumbers, QStringList{QStringLiteral("555")});
    QCOMPARE(s.nodes.size(), 1);
    QCOMPARE(s.nodes[0].node, quint8(3));
    const Rule &first = s.nodes[0].rules[0];
    QCOMPARE(first.request, QByteArray::fromHex("8600"));
    // The first byte of each record string is its code and the rest is its payload: "06 7F 08"
    // gives code 0x06 with payload 7F 08, and "25" alone gives code 0x25 with an empty payload.
    QCOMPARE(first.replies, (QList<RecordSpec>{{0x06, QByteArray::fromHex("7f08")}, {0x25, QByteArray()}}));
    QCOMPARE(first.unsolicited, (QList<RecordSpec>{{0x1C, QByteArray::fromHex("0102")}}));
    // The times count is stored as given; timesLimitedRuleThenFallsThrough shows what it does.
    QCOMPARE(first.times, 2);
    QCOMPARE(s.nodes[0].rules[1].mask, QByteArray::fromHex("ff00ff"));
    // Calls come sorted by time; a call without node belongs to the first node.
    QCOMPARE(s.calls.size(), 2);
    // The calls were given at 900 and then 100, and after sorting the 100 ms call comes first.
    QCOMPARE(s.calls[0].atMs, 100);
    QCOMPARE(s.calls[0].node, quint8(9));
    QCOMPARE(s.calls[0].modemId, std::optional<QByteArray>("OTHER"));
    // The 900 ms call names no node, so it takes node 3, the first (and only) node listed.
    QCOMPARE(s.calls[1].node, quint8(3));
    QCOMPARE(s.calls[1].hangupAfterMs, 50);
}

void TestScenario::refusesBadScenario_data()
{
    // Each row gives a scenario text and a fragment that the error message must contain; the whole
    // message is not compared.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    QTest::newRow("syntax: missing comma, line and column")
        << QByteArray("{\n  \"access_code\": 1\n  \"numbers\": []\n}") << QStringLiteral("x.json:3:3: JSON syntax error");
    // Only the "x.json:1:" prefix is checked, because the row leaves the column of an unterminated
    // input open.
    QTest::newRow("syntax: unterminated")
        << QByteArray("{ \"nodes\": [") << QStringLiteral("x.json:1:");
    QTest::newRow("top level is a list") << QByteArray("[]") << QStringLiteral("x.json: (top level): not an object");
    // Paths use zero-based indices into the JSON arrays: the bad request sits in the second node,
    // so the path is nodes[1].
    QTest::newRow("request not hex")
        << QByteArray(R"({"nodes":[{"node":1},{"node":2,"rules":[{"request":"8G00"}]}]})")
        << QStringLiteral("x.json: nodes[1].rules[0].request: not hex");
    // Three hex digits cannot form whole bytes, so they are refused as "not hex" too.
    QTest::newRow("odd number of digits")
        << QByteArray(R"({"nodes":[{"node":1,"rules":[{"request":"860"}]}]})")
        << QStringLiteral("nodes[0].rules[0].request: not hex");
    QTest::newRow("wildcard only in requests")
        << QByteArray(R"({"nodes":[{"node":1,"rules":[{"request":"86","reply":["06??"]}]}]})")
        << QStringLiteral("nodes[0].rules[0].reply[0]: not hex");
    QTest::newRow("empty reply record")
        << QByteArray(R"({"nodes":[{"node":1,"rules":[{"request":"86","reply":[""]}]}]})")
        << QStringLiteral("nodes[0].rules[0].reply[0]: empty record");
    QTest::newRow("reply is not a list")
        << QByteArray(R"({"nodes":[{"node":1,"rules":[{"request":"86","reply":"0600"}]}]})")
        << QStringLiteral("nodes[0].rules[0].reply: not a list");
    QTest::newRow("request missing")
        << QByteArray(R"({"nodes":[{"node":1,"rules":[{"reply":["06"]}]}]})")
        << QStringLiteral("nodes[0].rules[0].request: missing");
    // 256 is one past the byte range 0..255.
    QTest::newRow("node out of range")
        << QByteArray(R"({"nodes":[{"node":256}]})") << QStringLiteral("nodes[0].node: out of range 0..255");
    // A duplicate node is reported at its second occurrence, index 1.
    QTest::newRow("node twice")
        << QByteArray(R"({"nodes":[{"node":4},{"node":4}]})") << QStringLiteral("nodes[1].node: node 4 listed twice");
    // times must be at least 1; zero is refused.
    QTest::newRow("times zero")
        << QByteArray(R"({"nodes":[{"node":1,"rules":[{"request":"86","times":0}]}]})")
        << QStringLiteral("nodes[0].rules[0].times: out of range");
    // 12.5 is a JSON number but not a whole one.
    QTest::newRow("access code not whole")
        << QByteArray(R"({"access_code":12.5})") << QStringLiteral("access_code: not a whole number");
    // A string is refused even when its text is numeric; no conversion from text is made.
    QTest::newRow("access code as text")
        << QByteArray(R"({"access_code":"1234"})") << QStringLiteral("access_code: not a number");
    // Unknown keys are refused, so a misspelt key is reported instead of being ignored.
    QTest::newRow("misspelt key")
        << QByteArray(R"({"nodes":[{"node":1,"rulez":[]}]})") << QStringLiteral("nodes[0].rulez: unknown key");
    QTest::newRow("number not text")
        << QByteArray(R"({"numbers":["1", 2]})") << QStringLiteral("numbers[1]: not a text");
    QTest::newRow("call without time")
        << QByteArray(R"({"calls":[{"unsolicited":[]}]})") << QStringLiteral("calls[0].at_ms: missing");
    QTest::newRow("call record not hex")
        << QByteArray(R"({"calls":[{"at_ms":1,"unsolicited":["1C","zz"]}]})")
        << QStringLiteral("calls[0].unsolicited[1]: not hex");
    // 2 × 257 'A' digits make 257 bytes: one code byte and a payload of 256 bytes, one over the
    // limit.
    QTest::newRow("payload over 255 bytes")
        << QByteArray(R"({"calls":[{"at_ms":1,"unsolicited":[")" + QByteArray(2 * 257, 'A') + R"("]}]})")
        << QStringLiteral("calls[0].unsolicited[0]: payload longer than 255 bytes");
    // A double beyond the range of an int is refused by its range before
    // anything casts it.
    QTest::newRow("panel number far beyond an int")
        << QByteArray(R"({"nodes":[{"node":4,"panel":{"variant":8e88}}]})")
        << QStringLiteral("x.json: nodes[0].panel.variant: not a whole number from 0 to 255");
    // 1e10 is far outside a byte, and the range check has to come before any cast to int.
    QTest::newRow("panel byte far beyond an int")
        << QByteArray(R"({"nodes":[{"node":1,"panel":{"areas":[{"area":1,"adjacent":[1e10]}]}}]})")
        << QStringLiteral("x.json: nodes[0].panel.areas[0].adjacent[0]: not a byte");
    QTest::newRow("event count far beyond an int")
        << QByteArray(R"({"nodes":[{"node":1,"panel":{"event_buffer":{"count":8e88}}}]})")
        << QStringLiteral("x.json: nodes[0].panel.event_buffer.count: not a whole number from 0 to 65535");
    // -1e300 fails the range check of 1 to 255, which also leaves out 0 as a loop number.
    QTest::newRow("status loop far beyond an int")
        << QByteArray(R"({"nodes":[{"node":1,"panel":{"status":{"loops":[{"loop":-1e300}]}}}]})")
        << QStringLiteral("x.json: nodes[0].panel.status.loops[0].loop: not a whole number from 1 to 255");
    // 1e300 lies beyond even a 64-bit integer, and the range check still catches it.
    QTest::newRow("node far beyond a 64-bit int")
        << QByteArray(R"({"nodes":[{"node":1e300}]})") << QStringLiteral("nodes[0].node: out of range 0..255");
}

void TestScenario::refusesBadScenario()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    // Every row is parsed under the name x.json, so the rows that include the prefix also check
    // that the name comes first in the message.
    const ScenarioResult r = parseScenario(json, QStringLiteral("x.json"));
    QVERIFY(!r.ok());
    // contains() is used, so a message may carry more text around the expected fragment.
    QVERIFY2(r.error.contains(expected), qPrintable(r.error));
}

void TestScenario::demoScenarioLoads()
{
    // The demo scenario is read from the source tree, whose root comes from an environment
    // variable.
    const QString path = qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/tools/panelsim/scenarios/demo.json");
    const ScenarioResult r = loadScenario(path);
    QVERIFY2(r.ok(), qPrintable(r.error));
    PanelNetwork network(r.scenario);
    // The opening requests of a retrieval are answered by both panels.
    for (quint8 node : {quint8(1), quint8(2)}) {
        // Command 0x86 with payload 00 must get exactly one reply, with code 6.
        const CommandAnswer limits = network.handleCommand(node, 0x86, QByteArray::fromHex("00"));
        QCOMPARE(limits.replies.size(), 1);
        QCOMPARE(limits.replies[0].code, quint8(6));
        // The demo's answer to 0x86 must be longer than 45 bytes.
        QVERIFY(limits.replies[0].payload.size() > 45); // loops, zones and areas present
        // QList::value(0) returns a default-constructed record when there is no reply, so a
        // missing answer fails the comparison instead of indexing an empty list.
        QCOMPARE(network.handleCommand(node, 0xA5, QByteArray::fromHex("00")).replies.value(0).code, quint8(37));
        QCOMPARE(network.handleCommand(node, 0x95, QByteArray::fromHex("00")).replies.value(0).code, quint8(21));
    }
    // The demo must also schedule at least one incoming call.
    QVERIFY(!r.scenario.calls.isEmpty());
}

void TestScenario::rules_data()
{
    QTest::addColumn<quint8>("node");
    // The first byte is the command code and the rest is its payload; rules() splits them.
    QTest::addColumn<QByteArray>("command"); // code then payload
    QTest::addColumn<bool>("nodeKnown");
    QTest::addColumn<QList<OutRecord>>("replies");
    QTest::addColumn<QList<OutRecord>>("unsolicited");

    using L = QList<OutRecord>;
    // The first field of an OutRecord is the node that answers; here it is node 1.
    QTest::newRow("exact request") << quint8(1) << QByteArray::fromHex("8600") << true
                                   << L{{1, 0x06, QByteArray::fromHex("7f")}} << L{};
    // Node 1 has two rules for A500. The first one (payload 0004) answers, so the later FFFF rule
    // is never reached.
    QTest::newRow("first matching rule wins") << quint8(1) << QByteArray::fromHex("a500") << true
                                              << L{{1, 0x25, QByteArray::fromHex("0004")}} << L{};
    // Rule 2701 gives its reply 23 00 first, then its unsolicited records 27 41 and 36, in the
    // order listed; "36" alone is a code with an empty payload.
    QTest::newRow("replies then unsolicited, in order")
        << quint8(1) << QByteArray::fromHex("2701") << true
        << L{{1, 0x23, QByteArray::fromHex("00")}} << L{{1, 0x27, QByteArray::fromHex("41")}, {1, 0x36, QByteArray()}};
    QTest::newRow("wildcard byte") << quint8(1) << QByteArray::fromHex("87022a") << true
                                   << L{{1, 0x07, QByteArray::fromHex("aa")}} << L{};
    // 87 02 has only two bytes while the rule needs three, so it does not match: a wildcard stands
    // for exactly one byte.
    QTest::newRow("wildcard does not stretch the length")
        << quint8(1) << QByteArray::fromHex("8702") << true << L{} << L{};
    // 86 01 matches no rule and has no built-in answer, so both lists are empty while the node is
    // still known.
    QTest::newRow("payload differs: no answer") << quint8(1) << QByteArray::fromHex("8601") << true << L{} << L{};
    // Node 1 has no rule for 01 04D2, so the built-in log-in check answers. 0x04D2 is 1234, the
    // scenario's access code, which gives the reply 23 00.
    QTest::newRow("log-in with the access code") << quint8(1) << QByteArray::fromHex("0104d2") << true
                                                 << L{{1, 0x23, QByteArray::fromHex("00")}} << L{};
    // 0x04D3 is 1235, one off the access code, so the reply is 23 11.
    QTest::newRow("log-in with another code") << quint8(1) << QByteArray::fromHex("0104d3") << true
                                              << L{{1, 0x23, QByteArray::fromHex("11")}} << L{};
    // A payload of 00 00 also gets the reply 23 00.
    QTest::newRow("log-out") << quint8(1) << QByteArray::fromHex("010000") << true
                             << L{{1, 0x23, QByteArray::fromHex("00")}} << L{};
    // With a single payload byte no two-byte code can be formed, so nothing answers.
    QTest::newRow("log-in with one payload byte is no log-in") << quint8(1) << QByteArray::fromHex("0104") << true
                                                               << L{} << L{};
    // Node 2 has a rule for exactly 0104D2, and that rule's reply 23 2B wins over the built-in
    // access-code answer.
    QTest::newRow("a rule overrides the access code") << quint8(2) << QByteArray::fromHex("0104d2") << true
                                                       << L{{2, 0x23, QByteArray::fromHex("2b")}} << L{};
    // Node 5 is not listed, so nodeKnown is false and nothing answers.
    QTest::newRow("node not in the network") << quint8(5) << QByteArray::fromHex("8600") << false << L{} << L{};
}

void TestScenario::rules()
{
    QFETCH(quint8, node);
    QFETCH(QByteArray, command);
    QFETCH(bool, nodeKnown);
    QFETCH(QList<OutRecord>, replies);
    QFETCH(QList<OutRecord>, unsolicited);

    const ScenarioResult r = parseScenario(R"({
      "access_code": 1234,
      "nodes": [
        { "node": 1, "rules": [
          { "request": "8600", "reply": ["067F"] },
          { "request": "A500", "reply": ["250004"] },
          { "request": "A500", "reply": ["25FFFF"] },
          { "request": "2701", "reply": ["2300"], "unsolicited": ["2741", "36"] },
          { "request": "87 02 ??", "reply": ["07AA"] } ] },
        { "node": 2, "rules": [ { "request": "0104D2", "reply": ["232B"] } ] }
      ] })",
                                           QStringLiteral("inline"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    PanelNetwork network(r.scenario);
    // at() returns a char that may be signed; the cast to quint8 keeps 0x86 as 134 and not as a
    // negative value.
    const CommandAnswer a = network.handleCommand(node, quint8(command.at(0)), command.mid(1));
    QCOMPARE(a.nodeKnown, nodeKnown);
    QCOMPARE(a.replies, replies);
    QCOMPARE(a.unsolicited, unsolicited);
}

void TestScenario::timesLimitedRuleThenFallsThrough()
{
    // Both rules match 9B00, but the first is limited to two uses; after that, matching falls
    // through to the second.
    const ScenarioResult r = parseScenario(R"({"nodes":[{"node":1,"rules":[
        {"request":"9B00", "reply":["1B01"], "times":2},
        {"request":"9B00", "reply":["1B02"]} ]}]})",
                                           QStringLiteral("inline"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    PanelNetwork network(r.scenario);
    QByteArray seen;
    // Four equal requests; each appends the payload of its first reply, one byte per answer.
    for (int i = 0; i < 4; ++i)
        seen += network.handleCommand(1, 0x9B, QByteArray(1, '\0')).replies.value(0).payload;
    // 01 twice and then 02 twice: the counted rule is used up after two answers.
    QCOMPARE(seen.toHex(), QByteArray("01010202"));
}

QTEST_GUILESS_MAIN(TestScenario)
#include "tst_scenario.moc"
