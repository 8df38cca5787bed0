// The live data of a scenario's panel and the replies the simulator builds
// from it, compared with reply records written by hand from the panels'
// layouts; and the scenario errors of the status keys.

#include "PanelNetwork.h"
#include "Scenario.h"

#include <QtTest>

using namespace panelsim;

namespace {

// Node 4 runs host 8.37 and has configuration plus status for every kind of item. Node 5 runs host
// 7.10 and has status for one sensor. Rows pick a node to show the reply layouts that depend on
// the host version.
const QByteArray kScenario = R"({
  "nodes": [
    { "node": 4,
      "panel": {
        "host_version": "8.37",
        "loops": [ { "loop": 1, "sensors": [ { "address": 5, "type": 2, "zone": 3 }, { "address": 6, "type": 3 } ] } ],
        "zones": [ { "zone": 3, "flags": 1 }, { "zone": 4, "flags": 0 } ],
        "areas": [ { "area": 2 } ],
        "status": {
          "sensors": [ { "loop": 1, "address": 5, "field_value": 66, "adjusted_value": 60, "average": 64,
                         "lowest": 32, "lowest_at": "03-12 09:05", "highest": 144, "highest_at": "12-31 00:00",
                         "test": 85, "contamination": 17, "comms": 7, "alarm_count": 3 } ],
          "zones": [ { "zone": 3, "fire": true, "coincidence": true, "night_mode": true, "alarms": 258,
                       "faults": 3, "isolations": 65535, "test_start": "05-03 08:07" },
                     { "zone": 4, "enabled": true, "test": true, "condition": true, "security_mode": true } ],
          "areas": [ { "area": 2, "fault": true, "isolated": true, "coincidences": 256 } ],
          "loops": [ { "loop": 2, "overload_a": true, "open": true, "isolated": true } ],
          "inputs": [ { "input": 300, "active": true } ],
          "outputs": [ { "output": 2, "active": false }, { "output": 3, "active": true } ],
          "zone_tests": [ { "loop": 1, "address": 1, "activated": true, "reset": true },
                          { "loop": 1, "address": 128, "activated": true },
                          { "loop": 2, "address": 5, "reset": true } ]
        } } },
    { "node": 5,
      "panel": { "host_version": "7.10",
                 "status": { "sensors": [ { "loop": 1, "address": 1, "field_value": 40 } ] } } } ] })";

// 128 result bytes with the given (address, byte) pairs.
QByteArray results(std::initializer_list<std::pair<int, quint8>> set)
{
    // One byte per address from 1 to 128, with address 1 at index 0; addresses not in the list
    // stay zero.
    QByteArray out(128, '\0');
    for (const auto &[address, value] : set)
        out[address - 1] = char(value);
    return out;
}

} // namespace

// Status requests go through the same handleCommand path as configuration requests. Each row
// expects exactly one reply, including rows for items that are not configured or not listed.
class TestPanelStatus : public QObject
{
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void badStatus_data();
    void badStatus();
};

void TestPanelStatus::replies_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QByteArray>("command"); // code, payload
    QTest::addColumn<QByteArray>("reply");   // code, payload
    QTest::newRow("sensor values, host 8.37")
        << 4 << QByteArray::fromHex("980105")
        << QByteArray::fromHex("18" "01" "05" "03" "40" "00" "07" "20" "030C0905" "00" "90" "0C1F0000"
                               "000000000000000000" "11" "42" "00" "02" "00" "55" "3C");
    // Sensor 6 is configured but has no status entry. It is still answered, with its readings left
    // zero.
    QTest::newRow("sensor without values keeps its type")
        << 4 << QByteArray::fromHex("980106")
        << QByteArray::fromHex("18" "01" "06" "000000000000000000000000000000000000000000000000" "000000"
                               "03" "00" "00" "00");
    // The same kind of request to node 5, whose host is 7.10, is answered in the layout with no
    // adjusted value, as the row name says.
    QTest::newRow("sensor values, host 7: no adjusted value")
        << 5 << QByteArray::fromHex("980101")
        << QByteArray::fromHex("18" "01" "01" "000000000000000000000000000000000000000000000000" "00" "28" "00"
                               "00" "00" "00");
    QTest::newRow("zone status")
        << 4 << QByteArray::fromHex("9903")
        << QByteArray::fromHex("19" "03" "00" "40" "0102" "0003" "0000" "0000" "FFFF" "05030807" "00000000" "08" "05");
    // Zone 4 sets enabled, test, condition and security_mode, and leaves the counters and time
    // stamp unset.
    QTest::newRow("zone status, enabled given")
        << 4 << QByteArray::fromHex("9904")
        << QByteArray::fromHex("19" "04" "00" "40" "00000000000000000000" "00000000" "00000000" "10" "30");
    // Zone 9 is neither configured nor in the status list, and it still gets a reply.
    QTest::newRow("zone not listed")
        << 4 << QByteArray::fromHex("9909")
        << QByteArray::fromHex("19" "09" "00" "00" "00000000000000000000" "00000000" "00000000" "00" "00");
    QTest::newRow("area status")
        << 4 << QByteArray::fromHex("9A02")
        << QByteArray::fromHex("1A" "02" "10" "0000" "0000" "0000" "0100" "0000" "0A");
    // Area 7 is not configured, and it is still answered.
    QTest::newRow("area not configured")
        << 4 << QByteArray::fromHex("9A07") << QByteArray::fromHex("1A" "07" "00" "00000000000000000000" "00");
    QTest::newRow("loop status") << 4 << QByteArray::fromHex("9E02") << QByteArray::fromHex("1E" "02" "15");
    // Loop 1 has no status entry, so only loop 2's flags can show up in a loop reply.
    QTest::newRow("loop not listed") << 4 << QByteArray::fromHex("9E01") << QByteArray::fromHex("1E" "01" "00");
    QTest::newRow("input 300") << 4 << QByteArray::fromHex("9F012C") << QByteArray::fromHex("1F" "012C" "01");
    // Output 2 is listed with active false and output 3 with true; these two rows compare the two
    // states.
    QTest::newRow("output 2") << 4 << QByteArray::fromHex("A20002") << QByteArray::fromHex("22" "0002" "00");
    QTest::newRow("output 3") << 4 << QByteArray::fromHex("A20003") << QByteArray::fromHex("22" "0003" "01");
    // Addresses 1 and 128 fill the first and last of the 128 result slots. Address 1 is both
    // activated and reset, while 128 is only activated, so their expected bytes differ.
    QTest::newRow("zone test loop 1")
        << 4 << QByteArray::fromHex("AE011200")
        << QByteArray::fromHex("2E" "01" "12") + results({{1, 0x03}, {128, 0x01}});
    // Loop 2 has only address 5, marked reset, so a single slot in its block is set.
    QTest::newRow("zone test loop 2")
        << 4 << QByteArray::fromHex("AE021200") << QByteArray::fromHex("2E" "02" "12") + results({{5, 0x02}});
    // With a sub-code other than the one above, only the header comes back, with no block of 128
    // results.
    QTest::newRow("zone test, another sub-code")
        << 4 << QByteArray::fromHex("AE011100") << QByteArray::fromHex("2E" "01" "11");
}

void TestPanelStatus::replies()
{
    QFETCH(int, node);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);
    // Parsed afresh for every row, so nothing carries over between rows.
    const ScenarioResult r = parseScenario(kScenario, QStringLiteral("test"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    PanelNetwork network(r.scenario);
    const CommandAnswer answer = network.handleCommand(quint8(node), quint8(command.at(0)), command.mid(1));
    QVERIFY(answer.nodeKnown);
    QCOMPARE(answer.replies.size(), 1);
    // Compares hex text, so a failing row prints readable bytes instead of raw binary.
    QCOMPARE((QByteArray(1, char(answer.replies[0].code)) + answer.replies[0].payload).toHex(), reply.toHex());
}

// Each row is one status object. badStatus places it in node 1's panel, so every error path starts
// with nodes[0].panel.status.
void TestPanelStatus::badStatus_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown key") << QByteArray(R"({"sensor": []})") << "test: nodes[0].panel.status.sensor: unknown key";
    // Month 13 fits the "MM-DD hh:mm" pattern but is refused as beyond a clock.
    QTest::newRow("stamp beyond a clock")
        << QByteArray(R"({"zones": [{"zone": 1, "test_start": "13-01 10:00"}]})")
        << "test: nodes[0].panel.status.zones[0].test_start: not a time stamp \"MM-DD hh:mm\"";
    // Slashes and single-digit fields do not match the fixed two-digit pattern.
    QTest::newRow("stamp in another form")
        << QByteArray(R"({"sensors": [{"loop": 1, "address": 1, "lowest_at": "1/3 9:05"}]})")
        << "test: nodes[0].panel.status.sensors[0].lowest_at: not a time stamp \"MM-DD hh:mm\"";
    // A reading must fit one byte, so 256 is the first value refused.
    QTest::newRow("reading beyond a byte")
        << QByteArray(R"({"sensors": [{"loop": 1, "address": 1, "field_value": 256}]})")
        << "test: nodes[0].panel.status.sensors[0].field_value: not a whole number from 0 to 255";
    // Counters such as alarms are 16 bits, so 65536 is the first value refused.
    QTest::newRow("counter beyond 16 bits") << QByteArray(R"({"areas": [{"area": 1, "alarms": 65536}]})")
                                            << "test: nodes[0].panel.status.areas[0].alarms: not a whole number from 0 to 65535";
    // Zone test addresses fill 128 result slots, so 129 is the first address refused.
    QTest::newRow("zone test address 129")
        << QByteArray(R"({"zone_tests": [{"loop": 1, "address": 129}]})")
        << "test: nodes[0].panel.status.zone_tests[0].address: not a whole number from 1 to 128";
    // Only JSON true or false is accepted; the number 1 is refused.
    QTest::newRow("state not a flag") << QByteArray(R"({"inputs": [{"input": 1, "active": 1}]})")
                                      << "test: nodes[0].panel.status.inputs[0].active: not true or false";
    QTest::newRow("not an object") << QByteArray("[]") << "test: nodes[0].panel.status: not an object";
}

void TestPanelStatus::badStatus()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, error);
    // Wraps the status object in node 1's panel; the node has no other panel keys.
    const ScenarioResult r =
        parseScenario(R"({"nodes": [{"node": 1, "panel": {"status": )" + status + "}}]}", QStringLiteral("test"));
    QCOMPARE(r.error, error);
}

QTEST_MAIN(TestPanelStatus)
#include "tst_panelstatus.moc"
