// Reply decoders checked against hand-written records: every cell of the
// grid row and the fields of the table record, for each host-version band
// that changes the decoding, the codes beyond a code table, and texts whose
// length runs past the end of the receive buffer.

#include "RetrievalFixtures.h"

#include <CodeTables.h>

#include <QtTest>

// Runs hand-built reply payloads through RetrievalDecoders and checks the grid cells and table
// records that each decoder writes. Each test builds a rig, either the fixture DecoderRig or the
// local CountingRig, and then works in a fixed order: it sets the host version with setHost, calls
// PrepareRetrieval for one retrieval kind, loads a reply with loadReply, and calls the matching
// decoder. Data-driven tests pair a _data slot, whose rows give the host band, the payload and the
// expected cells, with a test slot that fetches those rows. CountingGrid counts cell writes,
// clears and the peak row count, so that two tests can check how much work preparing and decoding
// do. The failure tests check what stays written after a thrown codetables::CodeTableError, or
// after a platform::TableError that the test swallows.
Q_DECLARE_METATYPE(QList<int>)

class TestRetrievalDecoders : public QObject
{
    Q_OBJECT

private slots:
    // Each *_data slot fills the table for the test slot of the same name. QtTest then runs that
    // slot once per newRow, and the slot reads the columns with QFETCH.
    void hostVersion_data();
    void hostVersion();
    void panelLimits();
    void sensorConfiguration_data();
    void sensorConfiguration();
    void sensorRecordFields();
    void virtualAddress();
    void zoneConfiguration_data();
    void zoneConfiguration();
    void areaAndLoop();
    void inputConfiguration_data();
    void inputConfiguration();
    void outputConfiguration_data();
    void outputConfiguration();
    void logicLine_data();
    void logicLine();
    void codeBeyondItsTable_data();
    void codeBeyondItsTable();
    void textLengthsPastTheBuffer();
    void rowsBeyondThePreparedGrid();
    void claimedNumberGrowsTheGridByOneRow_data();
    void claimedNumberGrowsTheGridByOneRow();
    void preparingTouchesNoDataCell();
};

namespace {

// A grid that counts the work done on it: every cell written, every
// one-operation clear, and the most rows it ever held.
class CountingGrid : public MemoryRetrievalGrid
{
public:
    // Counts every setCell call, including calls the test makes itself. A test therefore resets
    // the counter before the step it measures.
    int cellWrites = 0;
    // preparingTouchesNoDataCell expects exactly one of these for each PrepareRetrieval, in place
    // of writing every old cell empty.
    int clears = 0;
    // Holds the highest row count ever seen and is never lowered. A brief growth past the final
    // size therefore still shows here.
    int mostRows = 0;

    void setCell(int column, int row, const QString &text) override
    {
        ++cellWrites;
        // The base call must still run so that cell() reads back what the decoders wrote. The
        // override only counts.
        MemoryRetrievalGrid::setCell(column, row, text);
    }
    void clearData() override
    {
        ++clears;
        MemoryRetrievalGrid::clearData();
    }
    void setRowCount(int count) override
    {
        MemoryRetrievalGrid::setRowCount(count);
        // Reads rowCount() after the base call instead of taking count, so the peak is the size
        // the grid actually applied.
        mostRows = qMax(mostRows, rowCount());
    }
};

// Bundles a decoder with the counting grid. Members are built in declaration order, so decoders
// must stay last: it is initialised with references to the session, grid, table and zone mark, and
// with the directory path.
struct CountingRig
{
    // QTemporaryDir removes its directory when the rig is destroyed, so each test gets a fresh
    // program directory.
    QTemporaryDir programDirectory;
    LinkSession session;
    CountingGrid grid;
    platform::Table table;
    SensorZoneMark zoneMark;
    RetrievalDecoders decoders{session, grid, table, zoneMark, programDirectory.path()};
};

} // namespace

// Rows cover several cases: a plain dotted version; a text cut to "10.0", which gives minor 0; a
// payload whose first byte differs from the others with no effect on the result; text with no dot,
// which gives 0 and 0; a non-numeric major, which gives 0 with minor 10; and an empty text.
void TestRetrievalDecoders::hostVersion_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::newRow("8.37") << QByteArray::fromHex("0004382E3337") << QByteArray("8.37") << 8 << 37;
    QTest::newRow("10.05 cut to 10.0") << QByteArray::fromHex("000531302E3035") << QByteArray("10.0") << 10 << 0;
    QTest::newRow("9.5") << QByteArray::fromHex("FF03392E35") << QByteArray("9.5") << 9 << 5;
    QTest::newRow("no dot") << QByteArray::fromHex("0003413142") << QByteArray("A1B") << 0 << 0;
    QTest::newRow("major not a number") << QByteArray::fromHex("0004582E3130") << QByteArray("X.10") << 0 << 10;
    QTest::newRow("empty") << QByteArray::fromHex("0000") << QByteArray() << 0 << 0;
}

void TestRetrievalDecoders::hostVersion()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, text);
    QFETCH(int, major);
    QFETCH(int, minor);
    DecoderRig rig;
    // The host starts at 7.7, so the rows that expect 0 show that the decoder overwrites both
    // parts when the text does not parse, instead of leaving the earlier values.
    setHost(rig.session, 7, 7);
    QString shown;
    // The sink captures shown by reference and must be installed before HostVersion runs. It
    // receives "V" plus the kept text, for example "V8.37", or just "V" for the empty reply.
    rig.decoders.setVersionLabelSink([&shown](const QString &label) { shown = label; });
    loadReply(rig.session, 37, payload);
    rig.decoders.HostVersion();
    QCOMPARE(rig.decoders.HostVersionText, text);
    QCOMPARE(rig.session.HostVersionMajor, major);
    QCOMPARE(rig.session.HostVersionMinor, minor);
    QCOMPARE(shown, QStringLiteral("V") + QString::fromLatin1(text));
    // versionLabelText must return the same string the sink last received.
    QCOMPARE(rig.decoders.versionLabelText(), shown);
}

void TestRetrievalDecoders::panelLimits()
{
    // p[0] 126 sensors per loop; p[8..15] 256 logic lines, 1000 inputs, 512
    // outputs, 2000 events; p[42] 8 loops; p[43..44] zones 5 to 80; p[45] 32 areas.
    const QByteArray head = QByteArray::fromHex("7E00000000000000" "010003E8020007D0") + QByteArray(26, '\0');
    const QByteArray full = head + QByteArray::fromHex("08055020");
    DecoderRig rig;
    loadReply(rig.session, 6, full);
    // The length argument tells the decoder how much of the reply to use. The later checks show
    // that this length, not the payload size, chooses which trailing fields are read.
    rig.decoders.PanelLimits(46);
    // s is a reference, so each later check sees the values stored by the latest PanelLimits call.
    const LinkSession &s = rig.session;
    QCOMPARE(s.SensorsPerLoop, 126);
    QCOMPARE(s.LogicCount, 256);
    QCOMPARE(s.InputCount, 1000);
    QCOMPARE(s.OutputCount, 512);
    QCOMPARE(s.EventCapacity, 2000);
    QCOMPARE(s.LoopCount, 8);
    QCOMPARE(s.FirstZone, 5);
    QCOMPARE(s.LastZone, 80);
    QCOMPARE(s.AreaCount, 32);

    // A 43-byte reply: the defaults, whatever older bytes the buffer holds there.
    loadReply(rig.session, 6, head + QByteArray::fromHex("04"));
    // The loop count 4 comes from the appended byte. The zone range and area count take the
    // defaults 1 to 112 and 99, even though the 46-byte reply left its bytes behind.
    rig.decoders.PanelLimits(43);
    QCOMPARE(s.LoopCount, 4);
    QCOMPARE(s.FirstZone, 1);
    QCOMPARE(s.LastZone, 112);
    QCOMPARE(s.AreaCount, 99);

    // 44 bytes: zones from the reply, areas by default.
    loadReply(rig.session, 6, head + QByteArray::fromHex("040210"));
    // The loaded payload is 45 bytes but the length passed is 44. The zone pair 2 to 16 is taken,
    // and the area count stays at the default 99.
    rig.decoders.PanelLimits(44);
    QCOMPARE(s.FirstZone, 2);
    QCOMPARE(s.LastZone, 16);
    QCOMPARE(s.AreaCount, 99);
}

void TestRetrievalDecoders::sensorConfiguration_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QByteArray>("payload");
    // The cell count changes with the host band: 8 cells at 4.00, 10 at 5.00, 12 at 7.00 and 8.00,
    // 14 at 8.37 and 9.00, and 15 at 10.00. At 10.00 the extra empty cell is the virtual address
    // column, which SensorVirtualAddress fills later.
    QTest::addColumn<QStringList>("cells");

    // loop, address, flags, type, zone, unused | text pair | c, night/LED, virtual sub-address
    QTest::newRow("8.00 flags 0x53")
        << 8 << 0 << 0 << QByteArray::fromHex("010553020300" "03414243" "024445" "0000")
        << QStringList{"1", "5", "EN", "EN", "DIS", "5", "OPT", "3", "-", "-", "-", "ABC    DE"};
    QTest::newRow("9.00 variant 0 multi-sensor levels")
        << 9 << 0 << 0 << QByteArray::fromHex("0207310C0200" "00" "00" "0010")
        << QStringList{"2", "7", "EN", "DIS", "DIS", "3(MUL(Normal))", "1(MUL(High))", "MUL", "2",
                       "-", "-", "-", "-", "    "};
    // Same payload as the row above, with only PanelVariant changed. Variant 0 shows the
    // multi-sensor level names and "-" for the LED column; variant 1 shows bare levels and
    // "ON/ON".
    QTest::newRow("9.00 variant 1 multi-sensor levels")
        << 9 << 0 << 1 << QByteArray::fromHex("0207310C0200" "00" "00" "0010")
        << QStringList{"2", "7", "EN", "DIS", "DIS", "3", "1", "MUL", "2", "-", "-", "-", "ON/ON", "    "};
    QTest::newRow("8.37 variant 1 optical, LED mode 2")
        << 8 << 37 << 1 << QByteArray::fromHex("010801020100" "00" "00" "0052")
        << QStringList{"1", "8", "EN", "DIS", "DIS", "0", "5", "OPT", "1", "-", "-", "-", "ON/PROGRAMMABLE", "    "};
    QTest::newRow("8.37 variant 1 LED mode 3")
        << 8 << 37 << 1 << QByteArray::fromHex("010801030100" "00" "00" "0003")
        << QStringList{"1", "8", "EN", "DIS", "DIS", "0", "0", "ION", "1", "-", "-", "-", "-", "    "};
    // A c byte of 0x0A turns the two columns after the zone into "Input" and "N/C". A zero c
    // leaves them "-".
    QTest::newRow("8.37 input unit c 0x0A")
        << 8 << 37 << 0 << QByteArray::fromHex("0101010A0100" "00" "00" "0A00")
        << QStringList{"1", "1", "EN", "DIS", "DIS", "0", "0", "SIM", "1", "Input", "N/C", "-", "-", "    "};
    QTest::newRow("7.00 aspiration unit variant 0")
        << 7 << 0 << 0 << QByteArray::fromHex("030A07160400" "00" "00" "9F00")
        << QStringList{"3", "10", "EN", "EN", "EN", "0", "ASP1", "4", "-", "-", "12", "    "};
    // Same payload as the row above with variant 2: the type shows as "1IO" instead of "ASP1", and
    // the "12" cell becomes "-".
    QTest::newRow("7.00 same unit variant 2")
        << 7 << 0 << 2 << QByteArray::fromHex("030A07160400" "00" "00" "9F00")
        << QStringList{"3", "10", "EN", "EN", "EN", "0", "1IO", "4", "-", "-", "-", "    "};
    QTest::newRow("5.00 MCP configuration")
        << 5 << 0 << 0 << QByteArray::fromHex("0402000101000141" "00" "0400")
        << QStringList{"4", "2", "DIS", "DIS", "0", "MCP", "1", "MCPW", "-", "A    "};
    QTest::newRow("4.00 text only")
        << 4 << 0 << 0 << QByteArray::fromHex("0102F3020700" "025859" "00")
        << QStringList{"1", "2", "EN", "EN", "15", "OPT", "7", "XY    "};
    // From host 10 the reply carries a trailing virtual sub-address. It is zero here, so the
    // address cell stays empty.
    QTest::newRow("10.00 virtual sub-address 0")
        << 10 << 0 << 0 << QByteArray::fromHex("010101020900" "00" "00" "000000")
        << QStringList{"1", "1", "EN", "DIS", "DIS", "0", "0", "OPT", "9", "-", "-", "-", "-", "", "    "};
}

void TestRetrievalDecoders::sensorConfiguration()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, variant);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    setHost(rig.session, major, minor);
    rig.session.PanelVariant = quint8(variant);
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileSensorData);
    // RecordCounter is reset after PrepareRetrieval, so the check below shows that one reply
    // advances it by exactly one.
    rig.decoders.context().RecordCounter = 0;
    loadReply(rig.session, 7, payload);
    rig.decoders.SensorConfiguration();
    QCOMPARE(rig.decoders.context().RecordCounter, 1);
    QCOMPARE(rig.row(1), cells);
    // QList<QString>(n) builds n empty strings, so row 2 must still be blank: one reply never
    // spills into the next row.
    QCOMPARE(rig.row(2), QStringList(QList<QString>(cells.size())));
    // Host 10 with sub-address 0: no zone is to be requested.
    QCOMPARE(rig.zoneMark.VirtualSubAddress, quint8(0));
    // Exactly one table record per reply, whatever the host band.
    QCOMPARE(rig.table.recordCount(), 1);
}

void TestRetrievalDecoders::sensorRecordFields()
{
    DecoderRig rig;
    setHost(rig.session, 8, 37);
    rig.session.PanelVariant = 0;
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileSensorData);
    loadReply(rig.session, 7, QByteArray::fromHex("0207310C0200" "0452414D31" "00" "0010"));
    rig.decoders.SensorConfiguration();
    loadReply(rig.session, 7, QByteArray::fromHex("010553020300" "03414243" "024445" "0000"));
    rig.decoders.SensorConfiguration();
    // Loop 2 arrived first and took row 1. Loop 1 arrived second and took row 2, so sensor rows
    // follow arrival order, not loop or address.
    QCOMPARE(rig.row(2).first(), QStringLiteral("1"));

    const QList<QVariantMap> records = rig.records(); // key order: loop 1 first
    QCOMPARE(records.size(), 2);
    const QVariantMap &a = records.at(0);
    QCOMPARE(a.value("Loop"), QVariant(1));
    QCOMPARE(a.value("Sensor"), QVariant(5));
    QCOMPARE(a.value("Enable Disable").toString(), QStringLiteral("EN"));
    QCOMPARE(a.value("Enable With Alarm").toString(), QStringLiteral("DIS"));
    // Level fields hold the same text as the grid cells: "5" and "0" here, and the multi-sensor
    // names in record b.
    QCOMPARE(a.value("Day Level").toString(), QStringLiteral("5"));
    QCOMPARE(a.value("Night Level").toString(), QStringLiteral("0"));
    QCOMPARE(a.value("Device Type").toString(), QStringLiteral("OPT"));
    QCOMPARE(a.value("Zone"), QVariant(3));
    QCOMPARE(a.value("RemoteLED").toString(), QStringLiteral("-"));
    QCOMPARE(a.value("Text").toString(), QStringLiteral("ABC    DE"));
    const QVariantMap &b = records.at(1);
    QCOMPARE(b.value("Day Level").toString(), QStringLiteral("3(MUL(Normal))"));
    QCOMPARE(b.value("Night Level").toString(), QStringLiteral("1(MUL(High))"));
    // "RAM1" with an empty second text gives "RAM1" plus four spaces, the same joining as the grid
    // cell.
    QCOMPARE(b.value("Text").toString(), QStringLiteral("RAM1    "));
}

void TestRetrievalDecoders::virtualAddress()
{
    DecoderRig rig;
    setHost(rig.session, 10, 2);
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileSensorData);
    // Sensor 3 of loop 2, zone 9, virtual sub-address 4.
    loadReply(rig.session, 7, QByteArray::fromHex("020301020900" "00" "00" "000004"));
    rig.decoders.SensorConfiguration();
    // A nonzero sub-address at host 10 marks which zone to ask for next. The mark holds the
    // sensor's zone 9, and the address cell waits empty.
    QCOMPARE(rig.zoneMark.VirtualSubAddress, quint8(4));
    QCOMPARE(rig.zoneMark.Zone, quint8(9));
    QCOMPARE(rig.grid.cell(13, 1), QString());

    // The zone's reply: text "AB", system zone 123.
    loadReply(rig.session, 8, QByteArray::fromHex("09010102" "4142" "00" "007B" "0001"));
    // SensorVirtualAddress completes row 1, the row the last sensor reply wrote; it does not start
    // a new row.
    rig.decoders.SensorVirtualAddress();
    // The system zone 123 is padded to five digits and the sub-address 4 to two digits, joined by
    // a slash: "00123/04".
    QCOMPARE(rig.grid.cell(13, 1), QStringLiteral("00123/04"));
    QCOMPARE(rig.grid.cell(14, 1), QStringLiteral("    "));
    // The table record written with the sensor gets the same address text as the grid.
    QCOMPARE(rig.records().value(0).value("Virtual Address").toString(), QStringLiteral("00123/04"));

    // The next sensor has none: nothing more to request.
    loadReply(rig.session, 7, QByteArray::fromHex("020401020900" "00" "00" "000000"));
    rig.decoders.SensorConfiguration();
    // The mark goes back to 0, although the previous sensor left 4 there.
    QCOMPARE(rig.zoneMark.VirtualSubAddress, quint8(0));

    // Below host 10 the zone reply changes nothing.
    DecoderRig old;
    setHost(old.session, 9, 0);
    old.decoders.PrepareRetrieval(retrievalkind::NonVolatileSensorData);
    loadReply(old.session, 7, QByteArray::fromHex("020301020900" "00" "00" "000004"));
    old.decoders.SensorConfiguration();
    loadReply(old.session, 8, QByteArray::fromHex("09010102" "4142" "00" "007B" "0001"));
    old.decoders.SensorVirtualAddress();
    // The host-9 row has only 14 cells, with no virtual address column, and the zone reply leaves
    // it as it was.
    QCOMPARE(old.row(1).join('|'), QStringLiteral("2|3|EN|DIS|DIS|0|0|OPT|9|-|-|-|-|    "));
    // Below host 10, the trailing 4 in the sensor reply never reaches the mark.
    QCOMPARE(old.zoneMark.VirtualSubAddress, quint8(0));
}

void TestRetrievalDecoders::zoneConfiguration_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");
    // Cell counts grow with the host: 10 at host 7, 12 at host 8, and 17 at hosts 9 and 10. The
    // flag bytes become EN/DIS cells. The zone text is shown as sent, with no padding, so an empty
    // text gives an empty cell.
    QTest::newRow("host 7") << 7 << QByteArray::fromHex("05" "55" "02" "03414243")
                            << QStringList{"5", "EN", "DIS", "EN", "DIS", "EN", "DIS", "EN", "2", "ABC"};
    QTest::newRow("host 8, flags 0x01") << 8 << QByteArray::fromHex("05" "01" "02" "03414243")
                                        << QStringList{"5", "EN", "DIS", "DIS", "DIS", "DIS", "DIS", "DIS", "DIS",
                                                       "DIS", "2", "ABC"};
    QTest::newRow("host 8, flags 0x11") << 8 << QByteArray::fromHex("05" "11" "02" "03414243")
                                        << QStringList{"5", "EN", "DIS", "DIS", "DIS", "EN", "DIS", "DIS", "DIS",
                                                       "EN", "2", "ABC"};
    QTest::newRow("host 8, flags 0x90") << 8 << QByteArray::fromHex("05" "90" "02" "03414243")
                                        << QStringList{"5", "DIS", "DIS", "DIS", "DIS", "EN", "DIS", "DIS", "EN",
                                                       "DIS", "2", "ABC"};
    // Two-byte fields read high byte first: 01 02 gives system zone 258, and 00 10 gives LED 16.
    QTest::newRow("host 9") << 9 << QByteArray::fromHex("05" "81" "02" "03414243" "05" "0102" "0010")
                            << QStringList{"5", "EN", "DIS", "DIS", "DIS", "DIS", "DIS", "DIS", "EN", "EN", "EN",
                                           "DIS", "DIS", "258", "16", "2", "ABC"};
    // FFFF reads as 65535, with no sign.
    QTest::newRow("host 10, empty text") << 10 << QByteArray::fromHex("05" "00" "01" "00" "18" "FFFF" "0000")
                                         << QStringList{"5", "DIS", "DIS", "DIS", "DIS", "DIS", "DIS", "DIS", "DIS",
                                                        "DIS", "DIS", "EN", "EN", "65535", "0", "1", ""};
}

void TestRetrievalDecoders::zoneConfiguration()
{
    QFETCH(int, major);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    setHost(rig.session, major, 0);
    // A zone lands on the row given by zone minus FirstZone plus one. Zone 5 therefore goes to row
    // 5 - 3 + 1 = 3.
    rig.session.FirstZone = 3;
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileZoneData);
    loadReply(rig.session, 8, payload);
    rig.decoders.ZoneConfiguration();
    // Zone 5 of a panel whose zones start at 3: row 3.
    QCOMPARE(rig.row(3), cells);
    const QVariantMap record = rig.records().value(0);
    QCOMPARE(record.value("Zone"), QVariant(5));
    QCOMPARE(record.value("Status").toString(), cells.at(1));
    // Area is the next-to-last cell in every band, since the text always comes last. The record
    // stores it as a number.
    QCOMPARE(record.value("Area"), QVariant(cells.at(cells.size() - 2).toInt()));
    // The HMO, system zone and LED columns exist only from host 9, at cells 9, 13 and 14.
    if (major >= 9) {
        QCOMPARE(record.value("HMO").toString(), cells.at(9));
        QCOMPARE(record.value("SystemZone"), QVariant(cells.at(13).toInt()));
        QCOMPARE(record.value("ZoneLED"), QVariant(cells.at(14).toInt()));
    }
}

void TestRetrievalDecoders::areaAndLoop()
{
    DecoderRig rig;
    setHost(rig.session, 8, 0);
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileAreaData);
    loadReply(rig.session, 9, QByteArray::fromHex("07" "02" "0A0B0C0D0E" "0441726561"));
    rig.decoders.AreaConfiguration();
    // An area lands on the row equal to its number, so area 7 goes to row 7. The five
    // adjacent-area bytes 0A to 0E appear as 10 to 14.
    QCOMPARE(rig.row(7), (QStringList{"7", "DIS", "EN", "10", "11", "12", "13", "14", "Area"}));
    const QVariantMap area = rig.records().value(0);
    QCOMPARE(area.value("Area"), QVariant(7));
    QCOMPARE(area.value("Coinc").toString(), QStringLiteral("EN"));
    QCOMPARE(area.value("Adj1"), QVariant(10));
    QCOMPARE(area.value("Adj5"), QVariant(14));
    QCOMPARE(area.value("Text").toString(), QStringLiteral("Area"));

    // The same rig is now prepared for loops. Its rows below have the two-column loop layout.
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileLoopData);
    loadReply(rig.session, 10, QByteArray::fromHex("02FE"));
    rig.decoders.LoopConfiguration();
    // Loop 2 arrived before loop 1, yet each lands on the row of its own number.
    loadReply(rig.session, 10, QByteArray::fromHex("0101"));
    rig.decoders.LoopConfiguration();
    QCOMPARE(rig.row(1), (QStringList{"1", "EN"}));
    QCOMPARE(rig.row(2), (QStringList{"2", "DIS"}));
    QCOMPARE(rig.records().value(1).value("Status").toString(), QStringLiteral("DIS"));
}

void TestRetrievalDecoders::inputConfiguration_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");
    // Number 258; bits 0x4D: latched, continuous, state 3, logging 2.
    const QStringList head = {"258"};
    const QStringList bits = {"Latched", "Cont.", "Short", "fire"};
    // Builds each expected line as the number, the type name, the four bit cells, the three
    // address cells and the text "ABC". head and bits are captured by reference and live through
    // every call.
    auto row = [&](const char *name, const char *hex, const QString &type, const QStringList &addresses) {
        QTest::newRow(name) << QByteArray::fromHex(hex) << (head + QStringList{type} + bits + addresses + QStringList{"ABC"});
    };
    row("general", "0102014D2C0000" "03414243", "General", {"Maitenance Fault", "-", "-"});
    row("zone", "0102024D070500" "03414243", "Zone", {"ZONE = 7", "Pre Warning", "-"});
    row("adjacent area", "0102044D0C0800" "03414243", "Adj. Area", {"ADJ.AREA = 12", "Sprinkler alarm", "-"});
    row("internal", "0102054D020300" "03414243", "Internal", {"BOARD = 2", "CHANNEL = 3", "-"});
    // 07 and 1E give hour 7 and minute 30. The third byte becomes a list of day names.
    row("time", "0102064D071E06" "03414243", "Time", {"HOUR = 7", "MIN = 30", "Saturday Thusday"});
    // 01, FE and 02 read as loop 1, sensor 254 and channel 2, one byte each.
    row("device input", "0102074D01FE02" "03414243", "Device Input", {"LOOP = 1", "SENSOR = 254", "CHANNEL = 2"});
    row("device", "0102084D010202" "03414243", "Device", {"LOOP = 1", "SENSOR = 2", "Condition"});
    // The two bytes 01 02 form output 258, high byte first.
    row("network", "0102094D010235" "03414243", "Network", {"OUTPUT  = 258", "PANEL = 12/5", "-"});
    row("action", "01020A4D140000" "03414243", "Action", {"Maintenance Reminder", "-", "-"});
    row("current loop", "01020B4D030D00" "03414243", "Curr. Loop", {"DEVICE = 3", "Fault Rounting On", "-"});
    // 1F, 0C and 63 read as day 31, month 12 and year 99.
    row("date", "01020C4D1F0C63" "03414243", "Date", {"DAY = 31", "MONTH = 12", "YEAR = 99"});
    row("LON", "01020E4D040500" "03414243", "Sup.LON Dev.In ", {"LON NR. = 4", "INPUT NR. = 5", "-"});
    // Type 0 shows the three address bytes as bare numbers.
    row("none", "0102004D010203" "03414243", "None", {"1", "2", "3"});
}

void TestRetrievalDecoders::inputConfiguration()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    setHost(rig.session, 9, 0);
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileInputData);
    loadReply(rig.session, 11, payload);
    rig.decoders.InputConfiguration();
    QCOMPARE(rig.row(1), cells);
    const QVariantMap record = rig.records().value(0);
    QCOMPARE(record.value("Input"), QVariant(258));
    // The grid keeps the full type name, and the record keeps its first 10 characters: "Device
    // Input" becomes "Device Inp".
    QCOMPARE(record.value("Type").toString(), cells.at(1).left(10));
    // Every row shares the bits 0x4D, so Logging is "fire" throughout.
    QCOMPARE(record.value("Logging").toString(), QStringLiteral("fire"));
    // Text fields keep at most 10 characters.
    QCOMPARE(record.value("Adr0").toString(), cells.at(6).left(10));
    QCOMPARE(record.value("Adr2").toString(), cells.at(8).left(10));
    QCOMPARE(record.value("Text").toString(), QStringLiteral("ABC"));
}

void TestRetrievalDecoders::outputConfiguration_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("adr3");
    // Output 5; bits 0x36: unlatched, T-shape pulse, inverted, O-shape
    // continuous, two-tone, logged.
    const QStringList head8 = {"5", "Internal", "Unlatched", "Pulse", "Inverted", "Cont.", "Two-Tone", "logged"};
    // In the link byte, the high nibble picks the function (1 Sounder, 2 Fire Brigade), and the
    // low nibble picks the link (0 No Link, 1 Zone Link, 2 Area Link). A function of 0 shows Logic
    // and "-" for the link.
    QTest::newRow("internal, fire brigade zone link")
        << 8 << QByteArray::fromHex("00050436" "01022107" "024F4B") << head8 + QStringList{"BOARD = 1", "CHANNEL = 2",
                                                                                         "Fire Brigade", "Zone Link",
                                                                                         "ZONE = 7", "OK"}
        << "Zone Link";
    QTest::newRow("internal, logic")
        << 8 << QByteArray::fromHex("00050436" "01020007" "024F4B")
        << head8 + QStringList{"BOARD = 1", "CHANNEL = 2", "Logic", "-", "-", "OK"} << "-";
    QTest::newRow("internal, sounder without link")
        << 8 << QByteArray::fromHex("00050436" "01021007" "024F4B")
        << head8 + QStringList{"BOARD = 1", "CHANNEL = 2", "Sounder", "No Link", "-", "OK"} << "No Link";
    // 0x23 splits into channel 2 from the high nibble and loop 3 from the low nibble, and 0x11 is
    // sensor 17.
    QTest::newRow("device output, area link")
        << 8 << QByteArray::fromHex("00050536" "23111204" "00")
        << QStringList{"5", "Dev. output", "Unlatched", "Pulse", "Inverted", "Cont.", "Two-Tone", "logged",
                       "LOOP = 3 / CHANNEL = 2", "SENSOR = 17", "Sounder", "Area Link", "AREA = 4", ""}
        << "Area Link";
    QTest::newRow("network")
        << 8 << QByteArray::fromHex("00050836" "01032107" "00")
        << QStringList{"5", "Network", "Unlatched", "Pulse", "Inverted", "Cont.", "Two-Tone", "logged",
                       "INPUT  = 259", "PANEL = 4/1", "-", "-", "-", ""}
        << "-";
    // Type 0 shows the four address bytes as numbers, so the link byte 0x21 becomes 33.
    QTest::newRow("type 0")
        << 8 << QByteArray::fromHex("00050029" "09082107" "00")
        << QStringList{"5", "None", "Latched", "Cont.", "Non inverted", "Pulse", "Continuous", "logged", "9", "8",
                       "33", "0", "7", ""}
        << "0";
    QTest::newRow("event")
        << 8 << QByteArray::fromHex("00050B00" "09082107" "00")
        << QStringList{"5", "Event", "Unlatched", "Cont.", "Non inverted", "Cont.", "Continuous", "unlogged", "-", "-",
                       "-", "-", "-", ""}
        << "-";
    // Host 7 has no shape cell, so the row has 13 cells instead of 14 and the record's Shape is
    // empty.
    QTest::newRow("host 7: no shape column")
        << 7 << QByteArray::fromHex("00050436" "01022107" "024F4B")
        << QStringList{"5", "Internal", "Unlatched", "Pulse", "Inverted", "Cont.", "logged", "BOARD = 1",
                       "CHANNEL = 2", "Fire Brigade", "Zone Link", "ZONE = 7", "OK"}
        << "Zone Link";
}

void TestRetrievalDecoders::outputConfiguration()
{
    QFETCH(int, major);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    QFETCH(QString, adr3);
    DecoderRig rig;
    setHost(rig.session, major, 0);
    rig.session.NetworkMode = 1;
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileOutputData);
    loadReply(rig.session, 12, payload);
    rig.decoders.OutputConfiguration();
    QCOMPARE(rig.row(1), cells);
    const QVariantMap record = rig.records().value(0);
    QCOMPARE(record.value("Output"), QVariant(5));
    QCOMPARE(record.value("Adr3").toString(), adr3);
    // Shape matches cell 6 from host 8 on, the tone column of head8.
    QCOMPARE(record.value("Shape").toString(), major >= 8 ? cells.at(6) : QString());
}

void TestRetrievalDecoders::logicLine_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");
    // The line number is two bytes, high byte first, and the operand type decides how the value
    // bytes are read. Timer keeps the two bytes apart (5 and 9). Input and output join them, so 01
    // 02 gives 258 and 03 04 gives 772.
    QTest::newRow("timer") << QByteArray::fromHex("0007" "06" "04" "0509")
                           << QStringList{"7", "and", "timer", "5", "9"};
    QTest::newRow("input") << QByteArray::fromHex("0008" "0A" "01" "0102") << QStringList{"8", "or", "input", "258", ""};
    QTest::newRow("not output") << QByteArray::fromHex("0008" "07" "06" "0304")
                                << QStringList{"8", "and not", "not output", "772", ""};
    // Marker uses only the second byte, so AA 0C gives 12. Operator 00 shows as eight spaces.
    QTest::newRow("marker") << QByteArray::fromHex("0009" "00" "03" "AA0C")
                            << QStringList{"9", "        ", "marker", "12", ""};
    QTest::newRow("not timer") << QByteArray::fromHex("0009" "0F" "08" "0102")
                               << QStringList{"9", "not (", "not timer", "1", "2"};
    // Operand code 0 shows two spaces and leaves the value and timer cells empty.
    QTest::newRow("no operand") << QByteArray::fromHex("0009" "11" "00" "0102") << QStringList{"9", "end", "  ", "", ""};
}

void TestRetrievalDecoders::logicLine()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    setHost(rig.session, 8, 0);
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileLogicData);
    loadReply(rig.session, 13, payload);
    rig.decoders.LogicConfiguration();
    // The two-byte line number in the reply picks the row, and the test reads that number back
    // from the first cell.
    const int line = cells.first().toInt();
    QCOMPARE(rig.row(line), cells);
    const QVariantMap record = rig.records().value(0);
    QCOMPARE(record.value("LogicLine"), QVariant(line));
    QCOMPARE(record.value("Value").toString(), cells.at(3));
    QCOMPARE(record.value("Timer").toString(), cells.at(4));
}

void TestRetrievalDecoders::codeBeyondItsTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");
    // lastField names the record field filled just before the bad code, and lastValue gives the
    // value it must hold.
    QTest::addColumn<QString>("lastField");
    QTest::addColumn<QString>("lastValue");
    // Logging code 5 is past its table. State "Passive" is already written when decoding stops,
    // and the later cells stay empty.
    QTest::newRow("input logging 5") << int(retrievalkind::NonVolatileInputData) << 11
                                     << QByteArray::fromHex("0001" "01" "A0" "000000" "0141")
                                     << QStringList{"1", "General", "Unlatched", "Cont.", "Passive", "", "", "", "", ""}
                                     << "State" << "Passive";
    // Type 15 fails first, so only the number is written.
    QTest::newRow("input type 15") << int(retrievalkind::NonVolatileInputData) << 11
                                   << QByteArray::fromHex("0001" "0F" "00" "000000" "0141")
                                   << QStringList{"1", "", "", "", "", "", "", "", "", ""} << "Type" << "";
    // Link nibble 3 fails after the high nibble has already given "Sounder".
    QTest::newRow("output link nibble 3") << int(retrievalkind::NonVolatileOutputData) << 12
                                          << QByteArray::fromHex("0002" "04" "00" "01021307" "0141")
                                          << QStringList{"2", "Internal", "Unlatched", "Cont.", "Non inverted", "Cont.",
                                                         "Continuous", "unlogged", "BOARD = 1", "CHANNEL = 2",
                                                         "Sounder", "", "", ""}
                                          << "Adr2" << "Sounder";
    // Operator 18 fails before any cell after the line number.
    QTest::newRow("logic operator 18") << int(retrievalkind::NonVolatileLogicData) << 13
                                       << QByteArray::fromHex("0001" "12" "01" "0005")
                                       << QStringList{"1", "", "", "", ""} << "Oprator" << "";
}

void TestRetrievalDecoders::codeBeyondItsTable()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    QFETCH(QString, lastField);
    QFETCH(QString, lastValue);
    DecoderRig rig;
    setHost(rig.session, 8, 0);
    rig.decoders.PrepareRetrieval(kind);
    auto decode = [&] {
        // code is both the reply code and the choice of decoder.
        if (code == 11)
            rig.decoders.InputConfiguration();
        else if (code == 12)
            rig.decoders.OutputConfiguration();
        else
            rig.decoders.LogicConfiguration();
    };
    loadReply(rig.session, quint8(code), payload);
    // The test fails if decode returns normally or throws any other type.
    QVERIFY_THROWS_EXCEPTION(codetables::CodeTableError, decode());
    // The cells written before the bad code stay; the record is kept as far as it was filled.
    QCOMPARE(rig.row(1), cells);
    QList<QVariantMap> records = rig.records();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).value(lastField).toString(), lastValue);

    // The next record decodes as usual (row 2: the counted kinds count it,
    // the logic line is number 2).
    QByteArray next = payload;
    // Every payload starts with a two-byte number whose low byte is 1 or 2, so adding one cannot
    // carry into the high byte.
    next[1] = char(payload.at(1) + 1);
    next[2] = 1; // a valid type or operator
    // Byte 3 is zeroed as well, which removes the logging code 5 that broke the first input row.
    next[3] = 0;
    // For outputs, byte 6 is the link byte. Zeroing it removes the bad nibble 3.
    if (code == 12)
        next[6] = 0;
    loadReply(rig.session, quint8(code), next);
    decode();
    records = rig.records();
    QCOMPARE(records.size(), 2);
    // Column 0 must show the bumped number, 2 or 3, so the row holds this record and not what the
    // failed one left.
    QCOMPARE(rig.grid.cell(0, 2), QString::number(quint8(next.at(1))));
}

void TestRetrievalDecoders::textLengthsPastTheBuffer()
{
    DecoderRig rig;
    setHost(rig.session, 9, 0);
    // The fill makes every byte past the payload a known 'Q', so a clipped text shows exactly how
    // far the read went.
    rig.session.ReceiveBuffer.fill('Q');

    // Area text of 255 characters from p[8]: only 247 are left in the buffer.
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileAreaData);
    loadReply(rig.session, 9, QByteArray::fromHex("01" "01" "0000000000" "FF"));
    rig.decoders.AreaConfiguration();
    // The grid cell gets everything up to the buffer end, 255 - 8 = 247 characters. The record
    // stores only the first 80.
    QCOMPARE(rig.grid.cell(8, 1), QString(247, QLatin1Char('Q')));
    QCOMPARE(rig.records().value(0).value("Text").toString(), QString(80, QLatin1Char('Q')));

    // Zone text of 255: the second flags, system zone and LED lie past the
    // buffer and read as 0.
    rig.session.ReceiveBuffer.fill(0xFF);
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileZoneData);
    loadReply(rig.session, 8, QByteArray::fromHex("01" "01" "02" "FF"));
    rig.decoders.ZoneConfiguration();
    QCOMPARE(rig.grid.cell(9, 1), QStringLiteral("DIS"));   // HMO
    QCOMPARE(rig.grid.cell(13, 1), QStringLiteral("0"));    // system zone
    // The zone text starts at p[4], so 255 - 4 = 251 characters remain.
    QCOMPARE(rig.grid.cell(16, 1).size(), 251);

    // Sensor text pair whose first length runs past the end.
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileSensorData);
    // The length 0xFA (250) sits at p[6], and the text starts at p[7], leaving 248 bytes.
    loadReply(rig.session, 7, QByteArray::fromHex("010101050100" "FA"));
    rig.decoders.SensorConfiguration();
    // Each 0xFF byte becomes the character U+00FF. The missing second text still adds the four
    // joining spaces.
    QCOMPARE(rig.grid.cell(13, 1), QString(248, QChar(0xFF)) + QStringLiteral("    "));
    // This shows "-", as a zero byte does in sensorConfiguration_data, rather than a value taken
    // from the 0xFF fill.
    QCOMPARE(rig.grid.cell(9, 1), QStringLiteral("-"));
}

void TestRetrievalDecoders::rowsBeyondThePreparedGrid()
{
    DecoderRig rig;
    setHost(rig.session, 8, 0);
    rig.session.LoopCount = 2;
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileLoopData);
    // The prepared rows are the header row plus one per loop, so 2 loops give 3 rows.
    QCOMPARE(rig.grid.rowCount(), 3);
    // A loop above the panel's count still gets a row: the next one.
    loadReply(rig.session, 10, QByteArray::fromHex("0501"));
    // By its number, loop 5 would go to row 5. Instead the grid grows by one row and puts it at
    // row 3.
    rig.decoders.LoopConfiguration();
    QCOMPARE(rig.grid.rowCount(), 4);
    QCOMPARE(rig.row(3), (QStringList{"5", "EN"}));
    // Loop 0 would land on the header row: the header stays, the record is kept.
    loadReply(rig.session, 10, QByteArray::fromHex("0001"));
    rig.decoders.LoopConfiguration();
    QCOMPARE(rig.headers(), (QStringList{"LOOP", "STATUS"}));
    // Both loop 5 and loop 0 are in the table.
    QCOMPARE(rig.records().size(), 2);
    // A zone below the first zone: row 0 or less, no cell written.
    rig.session.FirstZone = 10;
    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileZoneData);
    loadReply(rig.session, 8, QByteArray::fromHex("0101020141"));
    rig.decoders.ZoneConfiguration();
    // ZONE in column 0 shows that the zone layout's header survived the reply.
    QCOMPARE(rig.headers().first(), QStringLiteral("ZONE"));
}

void TestRetrievalDecoders::claimedNumberGrowsTheGridByOneRow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("number"); // column 0 of the record's row
    // Logic lines 1 to 3, zones 1 to 3, areas and loops 1 to 2 prepared.
    QTest::newRow("logic line 65535") << int(retrievalkind::NonVolatileLogicData) << 13
                                      << QByteArray::fromHex("FFFF" "01" "01" "0000") << "65535";
    QTest::newRow("zone 255") << int(retrievalkind::NonVolatileZoneData) << 8
                              << QByteArray::fromHex("FF" "01" "01" "00") << "255";
    QTest::newRow("area 255") << int(retrievalkind::NonVolatileAreaData) << 9
                              << QByteArray::fromHex("FF" "01" "0000000000" "00") << "255";
    QTest::newRow("loop 255") << int(retrievalkind::NonVolatileLoopData) << 10 << QByteArray::fromHex("FF01")
                              << "255";
}

void TestRetrievalDecoders::claimedNumberGrowsTheGridByOneRow()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QByteArray, payload);
    QFETCH(QString, number);
    CountingRig rig;
    setHost(rig.session, 8, 0);
    // Small limits keep the prepared grid to a few rows, so indexing rows by the claimed number
    // would show as a large jump in mostRows.
    rig.session.LogicCount = 3;
    rig.session.FirstZone = 1;
    rig.session.LastZone = 3;
    rig.session.AreaCount = 2;
    rig.session.LoopCount = 2;
    rig.decoders.PrepareRetrieval(kind);
    // prepared includes the header row, so it is also the index of the first row past the prepared
    // grid.
    const int prepared = rig.grid.rowCount();
    loadReply(rig.session, quint8(code), payload);
    const auto decode = [&] {
        switch (code) {
        case 8: rig.decoders.ZoneConfiguration(); break;
        case 9: rig.decoders.AreaConfiguration(); break;
        case 10: rig.decoders.LoopConfiguration(); break;
        default: rig.decoders.LogicConfiguration(); break;
        }
    };
    decode();
    // One reply, at most one more row, and the record is in it.
    QCOMPARE(rig.grid.mostRows, prepared + 1);
    QCOMPARE(rig.grid.cell(0, prepared), number);
    // The same number again takes the row after it (its table record is
    // refused: the key is taken).
    try {
        // The same reply is decoded again without reloading. Any TableError for the duplicate key
        // is swallowed, since the row is still expected to be written.
        decode();
    } catch (const platform::TableError &) {
    }
    QCOMPARE(rig.grid.mostRows, prepared + 2);
    QCOMPARE(rig.grid.cell(0, prepared + 1), number);
}

void TestRetrievalDecoders::preparingTouchesNoDataCell()
{
    // System zones "All" reserves 65536 rows; the next kind is prepared
    // without visiting them: one clear, then only its header cells.
    CountingRig rig;
    setHost(rig.session, 10, 0);
    // Zones 1 to 65535 plus the header row give 65536 rows in all.
    rig.session.SystemZoneFrom = 1;
    rig.session.SystemZoneTo = 65535;
    rig.session.AreaCount = 2;
    rig.decoders.PrepareRetrieval(retrievalkind::SystemZoneData);
    QCOMPARE(rig.grid.rowCount(), 65536);
    // The test writes a marker into the last row itself, then resets the counters so that they
    // count only the next PrepareRetrieval.
    rig.grid.setCell(0, 65535, QStringLiteral("65535"));
    rig.grid.cellWrites = 0;
    rig.grid.clears = 0;

    rig.decoders.PrepareRetrieval(retrievalkind::NonVolatileAreaData);
    QCOMPARE(rig.grid.clears, 1);
    // Only the header row is written, one cell per column of the area layout. Preparing therefore
    // costs no writes per row, however large the grid was before.
    QCOMPARE(rig.grid.cellWrites, rig.grid.columnCount()); // the headers
    QCOMPARE(rig.grid.rowCount(), 3);
    // The marker is gone, and row 65535 is now past the end of the grid.
    QCOMPARE(rig.grid.cell(0, 65535), QString());
    // Nothing is left of the earlier kind, beyond the new row count either.
    rig.grid.setRowCount(65536);
    QCOMPARE(rig.grid.cell(0, 65535), QString());
}

// Runs the slots in declaration order under a QCoreApplication without a GUI. The moc include
// supplies the Q_OBJECT code for the class declared in this file.
QTEST_GUILESS_MAIN(TestRetrievalDecoders)
#include "tst_retrievaldecoders.moc"
