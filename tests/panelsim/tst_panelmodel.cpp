// The panel data of a scenario and the replies the simulator builds from it,
// compared with reply records written by hand from the panels' layouts.

#include "PanelNetwork.h"
#include "Scenario.h"

#include <QtTest>

using namespace panelsim;

namespace {

// One node, 4, with one rule, an access code and a panel that configures one item of each kind.
// Each replies row parses this text afresh and addresses node 4.
const QByteArray kScenario = R"({
  "access_code": 1234,
  "nodes": [
    { "node": 4,
      "rules": [ { "request": "A500", "reply": ["250004392E3939"] } ],
      "panel": {
        "host_version": "10.05", "variant": 1, "sensors_per_loop": 126, "event_capacity": 300,
        "last_zone": 20,
        "loops": [
          { "loop": 1, "sensors": [
              { "address": 5, "type": 12, "zone": 3, "soak_test": true, "alarm_store": true,
                "day_level": 3, "night_level": 1, "config": 10, "led_mode": 2, "virtual_sub": 4,
                "text": "Lab", "text2": "B" } ] },
          { "loop": 2, "enabled": false, "sensors": [] } ],
        "zones": [ { "zone": 3, "flags": 9, "flags2": 5, "area": 2, "system_zone": 900, "zone_led": 258,
                     "text": "Z3" } ],
        "areas": [ { "area": 2, "coincidence": true, "adjacent": [1, 3], "text": "North" } ],
        "inputs": [ { "input": 300, "type": 5, "flags": 33, "address": [1, 2, 3], "text": "Key" } ],
        "outputs": [ { "output": 2, "type": 4, "flags": 49, "address": [1, 2, 33, 7], "text": "FB" } ],
        "logic": [ { "line": 3, "operator": 1, "operand": 4, "value": [2, 30] } ]
      } } ] })";

} // namespace

// Each row sends one command to the parsed scenario and compares the single reply with a record
// written by hand.
class TestPanelModel : public QObject
{
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void badPanelData_data();
    void badPanelData();
};

void TestPanelModel::replies_data()
{
    QTest::addColumn<QByteArray>("command"); // code, payload
    QTest::addColumn<QByteArray>("reply");   // code, payload; empty: no reply
    // The limits reply is built from the panel's sizes and counts in the scenario, not from any
    // one listed item.
    QTest::newRow("limits") << QByteArray::fromHex("8600")
                            << QByteArray::fromHex("06" "7E" "00000000000000" "0003" "012C" "0002" "012C"
                                                   "0000000000000000000000000000000000000000000000000000"
                                                   "02" "01" "14" "02");
    // The request equals the node's rule, and the reply is exactly the rule's reply text; a
    // matching rule is answered before the panel model is consulted.
    QTest::newRow("a rule comes first") << QByteArray::fromHex("A500") << QByteArray::fromHex("250004392E3939");
    QTest::newRow("variant") << QByteArray::fromHex("9500") << QByteArray::fromHex("1501");
    QTest::newRow("sensor") << QByteArray::fromHex("870105")
                            << QByteArray::fromHex("07" "01" "05" "37" "0C" "03" "00" "03" "4C6162" "01" "42"
                                                   "0A" "12" "04");
    // Address 6 on loop 1 is not configured, yet a reply still comes back, unlike an unknown
    // request.
    QTest::newRow("sensor not configured") << QByteArray::fromHex("870106")
                                           << QByteArray::fromHex("07" "01" "06" "00" "00" "00" "00" "00" "00"
                                                                  "00" "00" "00");
    QTest::newRow("zone") << QByteArray::fromHex("8803")
                          << QByteArray::fromHex("08" "03" "09" "02" "02" "5A33" "05" "0384" "0102");
    // Zone 7 is not listed, and a reply is still built for it.
    QTest::newRow("zone not listed") << QByteArray::fromHex("8807")
                                     << QByteArray::fromHex("08" "07" "00" "00" "00" "00" "0000" "0000");
    QTest::newRow("area") << QByteArray::fromHex("8902")
                          << QByteArray::fromHex("09" "02" "03" "0103000000" "05" "4E6F727468");
    // Loop 1 has no "enabled" key and loop 2 sets it to false. These two rows show how an omitted
    // key is answered, compared with an explicit false.
    QTest::newRow("loop enabled") << QByteArray::fromHex("8A01") << QByteArray::fromHex("0A" "01" "01");
    QTest::newRow("loop disabled") << QByteArray::fromHex("8A02") << QByteArray::fromHex("0A" "02" "00");
    QTest::newRow("input 300") << QByteArray::fromHex("8B012C")
                               << QByteArray::fromHex("0B" "012C" "05" "21" "010203" "03" "4B6579");
    QTest::newRow("output") << QByteArray::fromHex("8C0002")
                            << QByteArray::fromHex("0C" "0002" "04" "31" "01022107" "02" "4642");
    QTest::newRow("logic") << QByteArray::fromHex("8D0003") << QByteArray::fromHex("0D" "0003" "01" "04" "02" "1E");
    // The payload carries the scenario's access code, and the simulator answers a log-in with it.
    QTest::newRow("log-in by the access code") << QByteArray::fromHex("0104D2") << QByteArray::fromHex("2300");
    // The node is known, but nothing in the model answers this request, so the reply list stays
    // empty.
    QTest::newRow("no data for an unknown request") << QByteArray::fromHex("8E0105") << QByteArray();
}

void TestPanelModel::replies()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);
    // Parsing again for every row keeps state from carrying over between rows; a parse failure
    // prints the parser's error text.
    const ScenarioResult r = parseScenario(kScenario, QStringLiteral("test"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    PanelNetwork network(r.scenario);
    // The first byte of a command is its code and the rest is its payload.
    const CommandAnswer answer = network.handleCommand(4, quint8(command.at(0)), command.mid(1));
    // Tells a known node that has no answer apart from an unknown node; it must hold even when no
    // reply is expected.
    QVERIFY(answer.nodeKnown);
    if (reply.isEmpty()) {
        QVERIFY(answer.replies.isEmpty());
        return;
    }
    QCOMPARE(answer.replies.size(), 1);
    // The reply is put back together as its code byte followed by its payload, then compared with
    // the hand-written record.
    QCOMPARE(QByteArray(1, char(answer.replies[0].code)) + answer.replies[0].payload, reply);
}

// Each row is one panel object. badPanelData puts it into a one-node scenario, so every error path
// starts with nodes[0].panel.
void TestPanelModel::badPanelData_data()
{
    QTest::addColumn<QByteArray>("panel");
    QTest::addColumn<QString>("error");
    // Panel keys are checked by name; a misspelt key is refused, not ignored.
    QTest::newRow("unknown key") << QByteArray(R"({"hostversion": "8.37"})")
                                 << "test: nodes[0].panel.hostversion: unknown key";
    // Levels must fit a nibble, so 16 is the first value refused.
    QTest::newRow("level beyond a nibble")
        << QByteArray(R"({"loops": [{"loop": 1, "sensors": [{"address": 1, "type": 1, "day_level": 16}]}]})")
        << "test: nodes[0].panel.loops[0].sensors[0].day_level: not a whole number from 0 to 15";
    QTest::newRow("sensor without type") << QByteArray(R"({"loops": [{"loop": 1, "sensors": [{"address": 1}]}]})")
                                         << "test: nodes[0].panel.loops[0].sensors[0].type: missing";
    // At most five adjacent areas are accepted.
    QTest::newRow("six adjacent areas") << QByteArray(R"({"areas": [{"area": 1, "adjacent": [1,2,3,4,5,6]}]})")
                                        << "test: nodes[0].panel.areas[0].adjacent: more than 5 values";
    QTest::newRow("text beyond 8 bits") << QByteArray(R"({"zones": [{"zone": 1, "text": "\u20ac"}]})")
                                        << "test: nodes[0].panel.zones[0].text: a character beyond 8 bits";
    // The panel must be a JSON object; an array is refused at the panel itself.
    QTest::newRow("not an object") << QByteArray("[]") << "test: nodes[0].panel: not an object";
    // Numbers far beyond an int: refused by their range, never cast first
    // (more in tst_scenario's table).
    QTest::newRow("count far below an int") << QByteArray(R"({"input_count": -1e300})")
                                            << "test: nodes[0].panel.input_count: not a whole number from 0 to 65535";
    // 1e19 lies beyond a 64-bit integer; the message names the address range, 1 to 255.
    QTest::newRow("sensor address beyond a 64-bit int")
        << QByteArray(R"({"loops": [{"loop": 1, "sensors": [{"address": 1e19, "type": 1}]}]})")
        << "test: nodes[0].panel.loops[0].sensors[0].address: not a whole number from 1 to 255";
    // A fraction inside the range is still refused, because only whole numbers pass.
    QTest::newRow("fraction in range") << QByteArray(R"({"variant": 2.5})")
                                       << "test: nodes[0].panel.variant: not a whole number from 0 to 255";
    // An address byte far below an int gets the byte message rather than a range.
    QTest::newRow("address byte below an int")
        << QByteArray(R"({"outputs": [{"output": 1, "type": 1, "address": [-3e9]}]})")
        << "test: nodes[0].panel.outputs[0].address[0]: not a byte";
    QTest::newRow("logic value fraction") << QByteArray(R"({"logic": [{"line": 1, "value": [0.5]}]})")
                                          << "test: nodes[0].panel.logic[0].value[0]: not a byte";
}

void TestPanelModel::badPanelData()
{
    QFETCH(QByteArray, panel);
    QFETCH(QString, error);
    // The error names the array position nodes[0], not the node number 1, and starts with the
    // source name given to the parser.
    const ScenarioResult r = parseScenario(R"({"nodes": [{"node": 1, "panel": )" + panel + "}]}", QStringLiteral("test"));
    QCOMPARE(r.error, error);
}

QTEST_MAIN(TestPanelModel)
#include "tst_panelmodel.moc"
