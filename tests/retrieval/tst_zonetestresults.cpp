// Zone test results: the collector and the row builder against
// hand-written replies 46, 7 and 25 (outcome bits, device types, the three
// filters, the stamps, the host gate, addresses beyond the result table,
// keys the table already holds), and the request loop behind the real
// dispatch against an in-process panel.

#include "RetrievalFixtures.h"

#include "../link/LinkFakes.h"

#include <QtTest>

namespace {

// Reply 46 of loop `loop` with sub-code 18 and `result` at `address`; the
// other addresses get `others`.
QByteArray resultTable(quint8 loop, int address, quint8 result, quint8 others = 0x00, quint8 subCode = 18)
{
    // Result bytes for addresses 1 to 128 follow the loop and sub-code, so address j sits at
    // p[j+1]. Address 0 matches no slot, which gives every address `others`.
    QByteArray payload = bytesOf({loop, subCode});
    for (int j = 1; j <= 128; ++j)
        payload.append(char(j == address ? result : others));
    return payload;
}

// Reply 7: loop, address, flags, device type, zone, and an empty text pair.
QByteArray device(quint8 loop, quint8 address, quint8 type, quint8 zone)
{
    // The payload is eleven bytes: flags 1, then six zero bytes for the empty text pair after the
    // zone.
    return bytesOf({loop, address, 1, type, zone, 0, 0, 0, 0, 0, 0});
}

// Reply 25 with the test start and end stamps (month, day, hour, minute).
QByteArray zoneStamps(quint8 zone, const QByteArray &start, const QByteArray &end)
{
    // The start stamp sits at offset 13 and the end stamp at 17, as in a zone status reply. The
    // closing 0 and 0x10 are the modes and state bytes, making 21 bytes.
    return bytesOf({zone, 0, 0x40}) + QByteArray(10, '\0') + start + end + bytesOf({0, 0x10});
}

struct ZoneTestRig : DecoderRig
{
    explicit ZoneTestRig(int major = 8, int minor = 37)
    {
        // By default the host is 8.37, the first version whose results the collector reads, as
        // olderHostsKeepTheDefaults shows.
        setHost(session, major, minor);
        decoders.PrepareRetrieval(retrievalkind::ZoneTestResults);
    }

    // One device as the request loop meets it.
    void deviceAt(quint8 loop, quint8 address, quint8 type, quint8 zone, const QByteArray &start,
                  const QByteArray &end, int filter)
    {
        // Clearing the collected device first keeps one device's reply 7 and 25 values from
        // reaching the next row.
        decoders.resetZoneTestDevice();
        loadReply(session, 7, device(loop, address, type, zone));
        decoders.ZoneTestCollector(7);
        loadReply(session, 25, zoneStamps(zone, start, end));
        decoders.ZoneTestCollector(25);
        // The row builder runs only after both replies have been collected, and it uses the filter
        // the caller gives.
        decoders.ZoneTestRowBuilder(loop, address, filter);
    }
};

} // namespace

class TestZoneTestResults : public QObject
{
    Q_OBJECT

private slots:
    void rowBuilder_data();
    void rowBuilder();
    void fullRowAndRecord();
    void stampsAndGrowingGrid();
    void olderHostsKeepTheDefaults();
    void resultTableOnlyWithSubCode18();
    void addressesBeyondTheResultTable();
    void requestLoop();
    void requestLoopEndsAfterAbort();
};

void TestZoneTestResults::rowBuilder_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("outcome"); // empty: no row

    // A stamp of all zeros marks a zone that was never tested; the "tested" filter drops such
    // zones.
    const QByteArray tested = QByteArray::fromHex("05030807");
    const QByteArray never = QByteArray::fromHex("00000000");
    const QStringList none;
    // Filter 0 is All, 1 Tested, 2 Exceptions Only; 3 and -1 match no filter and give no row. Bit
    // 0 of the result gives Fire On, and bit 1 gives Fire Off.
    QTest::newRow("0x03 type 1 all") << 0x03 << 1 << tested << 0 << QStringList{"Ok", "Ok"};
    // Exceptions Only drops a device whose Fire On and Fire Off are both Ok.
    QTest::newRow("0x03 type 1 exceptions") << 0x03 << 1 << tested << 2 << none;
    QTest::newRow("0x01 type 1 all") << 0x01 << 1 << tested << 0 << QStringList{"Ok", "FAULT"};
    QTest::newRow("0x01 type 1 exceptions") << 0x01 << 1 << tested << 2 << QStringList{"Ok", "FAULT"};
    QTest::newRow("0x02 type 2 exceptions") << 0x02 << 2 << tested << 2 << QStringList{"FAULT", "Ok"};
    // 0xFC clears bits 0 and 1, so both columns read FAULT.
    QTest::newRow("0xFC type 3 exceptions") << 0xFC << 3 << tested << 2 << QStringList{"FAULT", "FAULT"};
    // Device type 0 shows "-" in both columns whatever the result byte.
    QTest::newRow("0x03 type 0 all") << 0x03 << 0 << tested << 0 << QStringList{"-", "-"};
    // Type 0 is never an exception even with result 0x00.
    QTest::newRow("0x00 type 0 exceptions") << 0x00 << 0 << tested << 2 << none;
    QTest::newRow("tested zone, tested") << 0x03 << 1 << tested << 1 << QStringList{"Ok", "Ok"};
    QTest::newRow("untested zone, tested") << 0x03 << 1 << never << 1 << none;
    QTest::newRow("untested zone, all") << 0x00 << 1 << never << 0 << QStringList{"FAULT", "FAULT"};
    // Under the Tested filter, a type 0 device in a tested zone still gets a row of dashes.
    QTest::newRow("type 0 in a tested zone, tested") << 0x00 << 0 << tested << 1 << QStringList{"-", "-"};
    QTest::newRow("another item keeps nothing") << 0x03 << 1 << tested << 3 << none;
    QTest::newRow("no item keeps nothing") << 0x03 << 1 << tested << -1 << none;
}

void TestZoneTestResults::rowBuilder()
{
    QFETCH(int, result);
    QFETCH(int, type);
    QFETCH(QByteArray, start);
    QFETCH(int, filter);
    QFETCH(QStringList, outcome);
    ZoneTestRig rig;
    QCOMPARE(rig.grid.rowCount(), 2);
    // Only address 9 gets `result`; every other address reads 0x03.
    loadReply(rig.session, 46, resultTable(2, 9, quint8(result), 0x03));
    rig.decoders.ZoneTestCollector(46);
    rig.deviceAt(2, 9, quint8(type), 4, start, QByteArray::fromHex("00000000"), filter);
    if (outcome.isEmpty()) {
        QCOMPARE(rig.grid.rowCount(), 2);
        // The row that no device fills keeps its ten empty cells, and the grid does not grow.
        QCOMPARE(rig.row(1), QStringList(QList<QString>(10)));
        QCOMPARE(rig.table.recordCount(), 0);
        return;
    }
    // A kept row fills row 1 and adds an empty row after it, so the grid goes from 2 rows to 3.
    QCOMPARE(rig.grid.rowCount(), 3);
    QCOMPARE(rig.row(1).mid(8), outcome);
    QCOMPARE(rig.records().value(0).value("Fire On").toString(), outcome.at(0));
    QCOMPARE(rig.records().value(0).value("Fire Off").toString(), outcome.at(1));
}

void TestZoneTestResults::fullRowAndRecord()
{
    ZoneTestRig rig;
    loadReply(rig.session, 46, resultTable(1, 128, 0x01));
    rig.decoders.ZoneTestCollector(46);
    // The result of address 128 is the last byte, p[129].
    rig.deviceAt(1, 128, 33, 12, QByteArray::fromHex("0C1F173B"), QByteArray::fromHex("01020304"), 0);
    // Here dates are day/month with two digits each: 0C1F173B gives "31/12" "23:59" and 01020304
    // gives "02/01" "03:04". Device type 33 shows as MCPW.
    QCOMPARE(rig.row(1), (QStringList{"12", "1", "128", "MCPW", "31/12", "23:59", "02/01", "03:04", "Ok", "FAULT"}));
    const QVariantMap record = rig.records().value(0);
    QCOMPARE(record.value("Zone"), QVariant(12));
    QCOMPARE(record.value("Loop"), QVariant(1));
    QCOMPARE(record.value("Address"), QVariant(128));
    QCOMPARE(record.value("Device Type").toString(), QStringLiteral("MCPW"));
    QCOMPARE(record.value("Test On Date").toString(), QStringLiteral("31/12"));
    QCOMPARE(record.value("Test On Time").toString(), QStringLiteral("23:59"));
    QCOMPARE(record.value("Test Off Date").toString(), QStringLiteral("02/01"));
    QCOMPARE(record.value("Test Off Time").toString(), QStringLiteral("03:04"));
}

void TestZoneTestResults::stampsAndGrowingGrid()
{
    ZoneTestRig rig;
    // With two rows visible, the grid scrolls as rows are added.
    rig.grid.setVisibleRowCount(2);
    loadReply(rig.session, 46, resultTable(1, 0, 0, 0x03));
    rig.decoders.ZoneTestCollector(46);
    // Stamp bytes 5, 3, 8, 7: on date 03/05, on time 08:07.
    rig.deviceAt(1, 1, 2, 3, QByteArray::fromHex("05030807"), QByteArray::fromHex("05030910"), 0);
    QCOMPARE(rig.grid.rowCount(), 3);
    QCOMPARE(rig.row(1).mid(3, 5), (QStringList{"OPT", "03/05", "08:07", "03/05", "09:16"}));
    QCOMPARE(rig.row(2), QStringList(QList<QString>(10)));
    // Each record goes into the last row and adds one; the newest stays in view.
    rig.deviceAt(1, 2, 14, 3, QByteArray::fromHex("05030807"), QByteArray::fromHex("05030910"), 0);
    rig.deviceAt(1, 3, 22, 3, QByteArray::fromHex("05030807"), QByteArray::fromHex("05030910"), 0);
    QCOMPARE(rig.grid.rowCount(), 5);
    QCOMPARE(rig.row(2).mid(2, 2), (QStringList{"2", "none"}));
    QCOMPARE(rig.row(3).mid(2, 2), (QStringList{"3", "1IO/ASP1"}));
    // After three records the grid has five rows, and the top row is 2, which keeps the newest row
    // in view.
    QCOMPARE(rig.grid.topRow(), 2);
    QCOMPARE(rig.table.recordCount(), 3);
}

void TestZoneTestResults::olderHostsKeepTheDefaults()
{
    // 8.36 keeps no results this reading understands: every reply is ignored.
    ZoneTestRig rig(8, 36);
    loadReply(rig.session, 46, resultTable(1, 1, 0x03));
    rig.decoders.ZoneTestCollector(46);
    rig.deviceAt(1, 1, 2, 3, QByteArray::fromHex("05030807"), QByteArray::fromHex("00000000"), 0);
    // On 8.36 the collector ignores reply 25, so no zone is noted to ask for.
    QCOMPARE(rig.decoders.zoneTest().zoneToAsk, 0);
    // These defaults show times as "0:0" without padding, unlike the decoded "00:00".
    const QStringList defaults = {"0", "0", "0", "none", "00/00", "0:0", "00/00", "0:0", "-", "-"};
    QCOMPARE(rig.row(1), defaults);
    // The second device has the same key: its row stays in the grid, the
    // table keeps the first record only, and nothing is thrown.
    rig.deviceAt(1, 2, 2, 3, QByteArray::fromHex("05030807"), QByteArray::fromHex("00000000"), 0);
    QCOMPARE(rig.row(2), defaults);
    // Two default rows, the trailing empty row and row 0 make four rows.
    QCOMPARE(rig.grid.rowCount(), 4);
    QCOMPARE(rig.table.recordCount(), 1);
    // The refusal is counted, not thrown.
    QCOMPARE(rig.decoders.zoneTest().refusedRecords, 1);
    // "Tested" and "Exceptions Only" give no rows.
    rig.deviceAt(1, 3, 2, 3, QByteArray::fromHex("05030807"), QByteArray::fromHex("00000000"), 1);
    rig.deviceAt(1, 4, 2, 3, QByteArray::fromHex("05030807"), QByteArray::fromHex("00000000"), 2);
    // With nothing collected, neither filter keeps a row.
    QCOMPARE(rig.grid.rowCount(), 4);

    // From version 9 on the collector works.
    ZoneTestRig nine(9, 0);
    nine.deviceAt(1, 1, 2, 3, QByteArray::fromHex("05030807"), QByteArray::fromHex("00000000"), 0);
    // Reply 25 and reply 7 are read on 9.0, so zone, loop, address and type fill in.
    QCOMPARE(nine.row(1).mid(0, 4), (QStringList{"3", "1", "1", "OPT"}));
}

void TestZoneTestResults::resultTableOnlyWithSubCode18()
{
    ZoneTestRig rig;
    loadReply(rig.session, 46, resultTable(1, 5, 0x03));
    rig.decoders.ZoneTestCollector(46);
    // Another sub-code leaves the table as it was; so does sensor values (24).
    loadReply(rig.session, 46, resultTable(2, 5, 0x00, 0x00, 17));
    rig.decoders.ZoneTestCollector(46);
    loadReply(rig.session, 24, QByteArray(33, '\0'));
    rig.decoders.ZoneTestCollector(24);
    // The table is indexed by address: address 5's byte is still 0x03 from the first sub-code 18
    // reply.
    QCOMPARE(int(rig.decoders.zoneTest().ZoneTestResults[5]), 0x03);
    loadReply(rig.session, 46, resultTable(2, 5, 0x01));
    rig.decoders.ZoneTestCollector(46);
    // A later sub-code 18 reply overwrites the table, even for another loop.
    QCOMPARE(int(rig.decoders.zoneTest().ZoneTestResults[5]), 0x01);
}

void TestZoneTestResults::addressesBeyondTheResultTable()
{
    ZoneTestRig rig;
    loadReply(rig.session, 46, resultTable(1, 0, 0, 0x03));
    rig.decoders.ZoneTestCollector(46);
    rig.deviceAt(1, 129, 2, 3, QByteArray::fromHex("05030807"), QByteArray::fromHex("00000000"), 0);
    // Address 129 is past the 128 results, so both columns read "-". The decoded end stamp of
    // zeros shows as padded "00/00" "00:00".
    QCOMPARE(rig.row(1).mid(2), (QStringList{"129", "OPT", "03/05", "08:07", "00/00", "00:00", "-", "-"}));
    // No result is no exception.
    rig.deviceAt(1, 200, 2, 3, QByteArray::fromHex("05030807"), QByteArray::fromHex("00000000"), 2);
    QCOMPARE(rig.grid.rowCount(), 3);
}

namespace {

struct ExchangeHarness
{
    QTemporaryDir programDirectory;
    LinkSession session;
    FakeView view;
    FakeKxLink api;
    MemoryRetrievalGrid grid;
    platform::Table table;
    SensorZoneMark zoneMark;
    // Members are built in declaration order, so session, grid, table and zoneMark exist before
    // decoders, dispatch, window, requests and control take them.
    RetrievalDecoders decoders{session, grid, table, zoneMark, programDirectory.path()};
    LinkDispatch dispatch{session, view, api, decoders};
    LinkMessageWindow window{dispatch};
    LinkRequests requests{session, view, api, zoneMark};
    SessionControl control{session, view, api, requests};

    ExchangeHarness()
    {
        // The fake link and the fake view both hold the message window's handle.
        api.window = window.windowHandle();
        view.handle = window.windowHandle();
        // The view's timers are connected to the session control's handlers, so their timeouts
        // drive the same code the page uses.
        QObject::connect(view.timers[LinkTimer::AckNTimeOutTimer], &QTimer::timeout,
                         [this] { control.AckNTimeOutTimerTimer(); });
        QObject::connect(view.timers[LinkTimer::ReplyTimeOutTimer], &QTimer::timeout,
                         [this] { control.ReplyTimeOutTimerTimer(); });
        QObject::connect(view.timers[LinkTimer::TimerAck], &QTimer::timeout, [this] { control.TimerAckTimer(); });
        // The session is set up as on line with node 5, link state 4 and host 8.37, and the
        // retrieval is already prepared for zone test results.
        session.OnLine = true;
        session.RequestNode = 5;
        session.LinkState = 4;
        setHost(session, 8, 37);
        view.infoIndex = retrievalkind::ZoneTestResults;
        decoders.PrepareRetrieval(retrievalkind::ZoneTestResults);
    }

    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells.append(grid.cell(c, r));
        return cells;
    }
};

QByteArray record(quint8 node, quint8 code, const QByteArray &payload)
{
    // A reply record is node, code, payload length, then the payload.
    return bytesOf({node, code, int(payload.size())}) + payload;
}

// Loop 1: address 1 an optical detector of zone 4 (activated and reset),
// address 2 empty; loop 2: address 1 an MCP of zone 5 (activated only),
// address 2 empty. Zone 4 was tested, zone 5 not.
PanelAnswer panel(const QByteArray &command)
{
    // Byte 1 of a command is the request code plus 128; byte 3 is the loop or zone, and byte 4 is
    // the address.
    const quint8 code = quint8(command.at(1));
    if (code == 46 + 128) {
        const quint8 loop = quint8(command.at(3));
        // Address 1 gets 0x03 on loop 1 and 0x01 on loop 2; all other addresses read 0.
        return {true, record(5, 46, resultTable(loop, 1, loop == 1 ? 0x03 : 0x01))};
    }
    if (code == 7 + 128) {
        const quint8 loop = quint8(command.at(3));
        const quint8 address = quint8(command.at(4));
        if (address != 1)
            return {true, record(5, 7, device(loop, address, 0, 0))};
        return {true, record(5, 7, device(loop, address, loop == 1 ? 2 : 1, loop == 1 ? 4 : 5))};
    }
    if (code == 25 + 128) {
        const quint8 zone = quint8(command.at(3));
        // Only zone 4 has a start stamp, 0B0E0A1E, which reads as 14/11 10:30.
        const QByteArray start = zone == 4 ? QByteArray::fromHex("0B0E0A1E") : QByteArray(4, '\0');
        return {true, record(5, 25, zoneStamps(zone, start, QByteArray(4, '\0')))};
    }
    // Any other command gets a code 35 reply with one zero byte.
    return {true, record(5, 35, QByteArray::fromHex("00"))};
}

} // namespace

void TestZoneTestResults::requestLoop()
{
    ExchangeHarness h;
    h.session.LoopCount = 2;
    h.session.SensorFrom = 1;
    h.session.SensorTo = 2;
    h.api.panel = panel;
    // The loop runs over loops 1 to 2 and addresses SensorFrom to SensorTo. For each loop it sends
    // one result request, then one device request per address, each followed by a zone request
    // when the device's zone is not 0.
    ZoneTestLoop(h.session, h.requests, h.decoders, zonetestfilter::All);
    QVERIFY(!h.session.AbortFlag);
    QCOMPARE(h.session.LoopFrom, 1);
    QCOMPARE(h.session.LoopTo, 2);
    // node 5 | code | length | payload. A device of zone 0 asks for no zone.
    QCOMPARE(h.api.commandHex(), (QStringList{"05ae03" "011200", "05870201" "01", "059901" "04", "05870201" "02",
                                              "05ae03" "021200", "05870202" "01", "059901" "05", "05870202" "02",
                                              "05010200" "00"}));
    // Zone 4's result 0x03 gives Ok, Ok, and its start stamp is shown.
    QCOMPARE(h.row(1), (QStringList{"4", "1", "1", "OPT", "14/11", "10:30", "00/00", "00:00", "Ok", "Ok"}));
    // Empty slots keep the default cells, with unpadded "0:0".
    QCOMPARE(h.row(2), (QStringList{"0", "1", "2", "none", "00/00", "0:0", "00/00", "0:0", "-", "-"}));
    QCOMPARE(h.row(3), (QStringList{"5", "2", "1", "MCP", "00/00", "00:00", "00/00", "00:00", "Ok", "FAULT"}));
    QCOMPARE(h.row(4), (QStringList{"0", "2", "2", "none", "00/00", "0:0", "00/00", "0:0", "-", "-"}));
    // Four data rows, the trailing empty row and row 0 make six rows; each of the four rows also
    // became a table record.
    QCOMPARE(h.grid.rowCount(), 6);
    QCOMPARE(h.table.recordCount(), 4);

    // Exceptions only: the MCP that did not reset.
    ExchangeHarness e;
    e.session.LoopCount = 2;
    e.session.SensorFrom = 1;
    e.session.SensorTo = 2;
    e.api.panel = panel;
    ZoneTestLoop(e.session, e.requests, e.decoders, zonetestfilter::ExceptionsOnly);
    QCOMPARE(e.grid.rowCount(), 3);
    // Only loop 2's MCP, with result 0x01 (Ok, FAULT), passes Exceptions Only; the empty slots and
    // the Ok, Ok detector are dropped.
    QCOMPARE(e.row(1).mid(0, 4), (QStringList{"5", "2", "1", "MCP"}));
}

void TestZoneTestResults::requestLoopEndsAfterAbort()
{
    ExchangeHarness h;
    h.session.LoopCount = 2;
    h.session.SensorFrom = 1;
    h.session.SensorTo = 2;
    // The operator aborts while the first device's configuration comes in.
    h.api.panel = [&h](const QByteArray &command) -> PanelAnswer {
        if (quint8(command.at(1)) == 7 + 128)
            h.session.AbortFlag = true;
        return panel(command);
    };
    ZoneTestLoop(h.session, h.requests, h.decoders, zonetestfilter::All);
    // No zone request and no log-out after the abort.
    QCOMPARE(h.api.commandHex(), (QStringList{"05ae03" "011200", "05870201" "01"}));
    // No row is built for the aborted device, so the grid keeps its initial two rows.
    QCOMPARE(h.grid.rowCount(), 2);
}

QTEST_MAIN(TestZoneTestResults)
#include "tst_zonetestresults.moc"
