// Live data decoders checked against hand-written records: every cell of
// the grid row and the fields of the table record of sensor values, zone,
// area, loop, input and output status, and the time stamp text.

#include "RetrievalFixtures.h"

#include <StatusDecoders.h>

#include <QtTest>

namespace {

// One sensor values record, byte by byte:
//   loop 2, sensor 5, alarm count 3, average 0x40, (unread AA), comms 7,
//   lowest 0x20 at 03 0C 09 05, (unread BB), highest 0x90 at 0C 1F 00 00,
//   9 unread bytes, contamination 0x11, field value 0x42, (unread CC),
//   device type TT, (unread DD), test 0x55, adjusted 0x3C
QByteArray sensorReply(const char *typeHex)
{
    // The type byte lands at offset 29, test at 31 and adjusted at 32, making 33 bytes in all,
    // which sensorValues checks.
    return QByteArray::fromHex(QByteArray("020503" "40" "AA" "07" "20" "030C0905" "BB" "90" "0C1F0000"
                                          "EEEEEEEEEEEEEEEEEE" "11" "42" "CC")
                               + typeHex + "DD" "55" "3C");
}

} // namespace

class TestStatusDecoders : public QObject
{
    Q_OBJECT

private slots:
    void timeStamp_data();
    void timeStamp();
    void sensorValues_data();
    void sensorValues();
    void sensorValuesRecord();
    void zoneStatus_data();
    void zoneStatus();
    void areaStatus_data();
    void areaStatus();
    void loopStatus_data();
    void loopStatus();
    void inputAndOutputState_data();
    void inputAndOutputState();
    void repeatedZoneOverwritesItsRow();
    void shortReplyShowsEarlierBytes();
};

void TestStatusDecoders::timeStamp_data()
{
    // Bytes are month, day, hour, minute, and the text is day/month hh:mm. With 03 0C 09 05, day
    // 12 and month 3 give "12/3" and the time "09:05".
    QTest::addColumn<QByteArray>("bytes"); // month, day, hour, minute
    QTest::addColumn<QString>("text");
    QTest::newRow("12/3 09:05") << QByteArray::fromHex("030C0905") << QStringLiteral("12/3 09:05");
    // Hour and minute are padded to two digits, but day and month are not.
    QTest::newRow("midnight") << QByteArray::fromHex("00000000") << QStringLiteral("0/0 00:00");
    QTest::newRow("two digits") << QByteArray::fromHex("0C1F173B") << QStringLiteral("31/12 23:59");
    QTest::newRow("ten") << QByteArray::fromHex("01010A0A") << QStringLiteral("1/1 10:10");
    // Values are not range-checked; 0xFF prints as 255 in every place.
    QTest::newRow("bytes beyond a clock") << QByteArray::fromHex("FFFFFFFF") << QStringLiteral("255/255 255:255");
}

void TestStatusDecoders::timeStamp()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    LinkSession session;
    // Thirteen filler bytes put the stamp at offset 13, the offset handed to TimeStampText.
    loadReply(session, 25, QByteArray(13, '\x77') + bytes);
    QCOMPARE(statustext::TimeStampText(RecordReader::receive(session), 13), text);
}

void TestStatusDecoders::sensorValues_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");
    // The tail is average 0x40=64, lowest 0x20=32, highest 0x90=144, test 0x55=85, contamination
    // 0x11=17, comms 7, alarms 3, then the lowest and highest stamps. It is the same for every row
    // below.
    const QStringList tail = {"64", "32", "144", "85", "17", "7", "3", "12/3 09:05", "31/12 00:00"};
    // On host 8 the adjusted column reads byte 32 (0x3C=60), and field value 0x42 gives 66.
    QTest::newRow("host 8: adjusted value p[32]")
        << 8 << 0 << sensorReply("02") << (QStringList{"2", "5", "OPT", "60", "66"} + tail);
    // On host 7 the adjusted column repeats the field value 66 instead of reading byte 32.
    QTest::newRow("host 7: adjusted value is the field value")
        << 7 << 0 << sensorReply("02") << (QStringList{"2", "5", "OPT", "66", "66"} + tail);
    // Type 0x16 (22) is named ASP1 with host 10 and variant 0, but 1IO with host 9 and variant 1.
    QTest::newRow("host 10, type 22 on variant 0")
        << 10 << 0 << sensorReply("16") << (QStringList{"2", "5", "ASP1", "60", "66"} + tail);
    QTest::newRow("host 9, type 22 on variant 1")
        << 9 << 1 << sensorReply("16") << (QStringList{"2", "5", "1IO", "60", "66"} + tail);
    // A type code with no name shows as UNKNOWN; the rest of the row is decoded as usual.
    QTest::newRow("unknown type 14") << 8 << 2 << sensorReply("0E")
                                     << (QStringList{"2", "5", "UNKNOWN", "60", "66"} + tail);
}

void TestStatusDecoders::sensorValues()
{
    QFETCH(int, major);
    QFETCH(int, variant);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    setHost(rig.session, major, 0);
    rig.session.PanelVariant = quint8(variant);
    rig.decoders.PrepareRetrieval(retrievalkind::VolatileSensorData);
    // This guards the fixture: every sensor payload must be exactly 33 bytes.
    QCOMPARE(payload.size(), 33);
    loadReply(rig.session, 24, payload);
    rig.decoders.SensorValues();
    // One decoded record moves the counter from 0 to 1 and fills grid row 1.
    QCOMPARE(rig.decoders.context().RecordCounter, 1);
    QCOMPARE(rig.row(1), cells);
    // Each decode also writes one record to the table.
    QCOMPARE(rig.table.recordCount(), 1);
}

void TestStatusDecoders::sensorValuesRecord()
{
    DecoderRig rig;
    setHost(rig.session, 8, 37);
    rig.decoders.PrepareRetrieval(retrievalkind::VolatileSensorData);
    // The counter is 4 before decoding, so the record goes into row 5 and the counter becomes 5.
    rig.decoders.context().RecordCounter = 4;
    loadReply(rig.session, 24, sensorReply("02"));
    rig.decoders.SensorValues();
    // The row is the counter, not the sensor number.
    QCOMPARE(rig.row(5).first(), QStringLiteral("2"));
    // Earlier rows are left untouched: row 2 is still fourteen empty cells.
    QCOMPARE(rig.row(2), QStringList(QList<QString>(14)));
    const QVariantMap record = rig.records().value(0);
    // Loop and sensor are stored as integers; the other fields are checked as text.
    QCOMPARE(record.value("Loop"), QVariant(2));
    QCOMPARE(record.value("Sensor"), QVariant(5));
    QCOMPARE(record.value("FldType").toString(), QStringLiteral("OPT"));
    QCOMPARE(record.value("ADJValue").toString(), QStringLiteral("60"));
    QCOMPARE(record.value("FldValue").toString(), QStringLiteral("66"));
    QCOMPARE(record.value("Average").toString(), QStringLiteral("64"));
    QCOMPARE(record.value("Lowest").toString(), QStringLiteral("32"));
    QCOMPARE(record.value("Highest").toString(), QStringLiteral("144"));
    QCOMPARE(record.value("Test").toString(), QStringLiteral("85"));
    QCOMPARE(record.value("Contam").toString(), QStringLiteral("17"));
    QCOMPARE(record.value("Comms").toString(), QStringLiteral("7"));
    QCOMPARE(record.value("AlarmCount").toString(), QStringLiteral("3"));
    // Lowest1 and Highest1 hold the stamp texts, not values.
    QCOMPARE(record.value("Lowest1").toString(), QStringLiteral("12/3 09:05"));
    QCOMPARE(record.value("Highest1").toString(), QStringLiteral("31/12 00:00"));
}

void TestStatusDecoders::zoneStatus_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");
    // zone, (unread), enabled byte, five counters, test start, test end,
    // modes byte, state byte
    QTest::newRow("state 0x05, counters 258 ...")
        << QByteArray::fromHex("05" "FF" "40" "0102" "0003" "0000" "0100" "FFFF" "05030807" "00000000" "18" "05")
        << QStringList{"5", "on", "off", "on", "off", "off", "off", "on", "on", "on",
                       "258", "3", "0", "256", "65535", "3/5 08:07", "0/0 00:00"};
    // State 0x3F turns on all six flags. Enabled byte 0xBF lacks bit 6, so it shows "off". Modes
    // 0x08 has only bit 3, the night mode cell. Stamp 0A141E2D gives "20/10 30:45" with no clock
    // check.
    QTest::newRow("every state bit, disabled, night mode only")
        << QByteArray::fromHex("05" "00" "BF" "0000" "0000" "0000" "0000" "0000" "0A141E2D" "0A14002D" "08" "3F")
        << QStringList{"5", "on", "on", "on", "on", "on", "on", "off", "on", "off",
                       "0", "0", "0", "0", "0", "20/10 30:45", "20/10 00:45"};
    // State 0xC0 sets only bits 6 and 7, which no cell shows. Modes 0x10 has only bit 4, the
    // security mode cell, index 9.
    QTest::newRow("bits 6 and 7 of the state are not shown; security mode only")
        << QByteArray::fromHex("05" "00" "40" "0000" "0000" "0000" "0000" "0000" "00000000" "00000000" "10" "C0")
        << QStringList{"5", "off", "off", "off", "off", "off", "off", "on", "off", "on",
                       "0", "0", "0", "0", "0", "0/0 00:00", "0/0 00:00"};
}

void TestStatusDecoders::zoneStatus()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    setHost(rig.session, 9, 0);
    rig.session.FirstZone = 3;
    rig.session.LastZone = 10;
    rig.decoders.PrepareRetrieval(retrievalkind::VolatileZoneData);
    // Zones 3 to 10 are eight zones, so the grid gets eight data rows plus row 0.
    QCOMPARE(rig.grid.rowCount(), 9);
    loadReply(rig.session, 25, payload);
    rig.decoders.ZoneStatus();
    // Zone 5 with the first zone 3: row 3.
    QCOMPARE(rig.row(3), cells);
    const QVariantMap record = rig.records().value(0);
    QCOMPARE(record.value("Zone"), QVariant(5));
    QCOMPARE(record.value("Fire").toString(), cells.at(1));
    QCOMPARE(record.value("SecMode").toString(), cells.at(9));
    QCOMPARE(record.value("AlmCnt").toString(), cells.at(10));
    // Record fields take the same text as the grid cells: AlmCnt is cell 10, and ISOCnt is cell
    // 14.
    QCOMPARE(record.value("ISOCnt").toString(), cells.at(14));
    QCOMPARE(record.value("TestOn").toString(), cells.at(15));
    QCOMPARE(record.value("TestOff").toString(), cells.at(16));
}

void TestStatusDecoders::areaStatus_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");
    // area, enabled byte, five counters, state byte
    QTest::newRow("fire and isolated, enabled")
        << QByteArray::fromHex("07" "10" "0102" "0000" "0003" "0100" "FFFF" "09")
        << QStringList{"7", "on", "off", "off", "on", "on", "258", "0", "3", "256", "65535"};
    // State 0xF6 gives flags off, on, on, off from bits 0 to 3, and bits 4 to 7 are dropped.
    // Enabled byte 0xEF lacks bit 4, so it shows "off".
    QTest::newRow("fault and coincidence, disabled; high bits ignored")
        << QByteArray::fromHex("07" "EF" "0000" "0001" "0000" "0000" "0000" "F6")
        << QStringList{"7", "off", "on", "on", "off", "off", "0", "1", "0", "0", "0"};
}

void TestStatusDecoders::areaStatus()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    rig.session.AreaCount = 8;
    rig.decoders.PrepareRetrieval(retrievalkind::VolatileAreaData);
    loadReply(rig.session, 26, payload);
    rig.decoders.AreaStatus();
    // The area number is the row: area 7 fills row 7.
    QCOMPARE(rig.row(7), cells);
    const QVariantMap record = rig.records().value(0);
    QCOMPARE(record.value("Area"), QVariant(7));
    QCOMPARE(record.value("Enabled").toString(), cells.at(5));
    QCOMPARE(record.value("AlmCnt").toString(), cells.at(6));
    QCOMPARE(record.value("ISOCnt").toString(), cells.at(10));
}

void TestStatusDecoders::loopStatus_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");
    // 0x15 is binary 10101, so flags from bit 0 read on, off, on, off, on.
    QTest::newRow("0x15") << QByteArray::fromHex("0315") << QStringList{"3", "on", "off", "on", "off", "on"};
    QTest::newRow("0x0A") << QByteArray::fromHex("030A") << QStringList{"3", "off", "on", "off", "on", "off"};
    // 0xE0 sets only bits 5 to 7; none of the five flags reads them.
    QTest::newRow("only bits 5-7") << QByteArray::fromHex("03E0") << QStringList{"3", "off", "off", "off", "off", "off"};
}

void TestStatusDecoders::loopStatus()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    rig.session.LoopCount = 4;
    rig.decoders.PrepareRetrieval(retrievalkind::VolatileLoopData);
    loadReply(rig.session, 30, payload);
    rig.decoders.LoopStatus();
    // The loop number is the row: loop 3 fills row 3.
    QCOMPARE(rig.row(3), cells);
    QCOMPARE(rig.records().value(0).value("Isolated").toString(), cells.at(5));
}

void TestStatusDecoders::inputAndOutputState_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("state");
    const int in = retrievalkind::VolatileInputData;
    const int out = retrievalkind::VolatileOutputData;
    // The number is two big-endian bytes and the state is the third byte: input state 01 reads
    // TRUE and 00 reads FALSE.
    QTest::newRow("input 1 active") << in << QByteArray::fromHex("000101") << "1" << "TRUE";
    QTest::newRow("input 300 passive") << in << QByteArray::fromHex("012C00") << "300" << "FALSE";
    // Output state 0xFE reads FALSE and 0xFF reads TRUE; 0xFFFF gives number 65535.
    QTest::newRow("output 0xFE") << out << QByteArray::fromHex("0002FE") << "2" << "FALSE";
    QTest::newRow("output 0xFF") << out << QByteArray::fromHex("FFFFFF") << "65535" << "TRUE";
}

void TestStatusDecoders::inputAndOutputState()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, payload);
    QFETCH(QString, number);
    QFETCH(QString, state);
    DecoderRig rig;
    rig.decoders.PrepareRetrieval(kind);
    // The counter starts at 0, so the two decodes fill rows 1 and 2.
    rig.decoders.context().RecordCounter = 0;
    const auto decode = [&] {
        // Input replies use code 31 and output replies use code 34.
        loadReply(rig.session, kind == retrievalkind::VolatileInputData ? 31 : 34, payload);
        if (kind == retrievalkind::VolatileInputData)
            rig.decoders.InputStatus();
        else
            rig.decoders.OutputStatus();
    };
    decode();
    // Rows by the counter: the same number twice fills two rows; the table
    // refuses the second record.
    QVERIFY_THROWS_EXCEPTION(platform::TableError, decode());
    QCOMPARE(rig.row(1), (QStringList{number, state}));
    QCOMPARE(rig.row(2), (QStringList{number, state}));
    QCOMPARE(rig.decoders.context().RecordCounter, 2);
    const QVariantMap record = rig.records().value(0);
    QCOMPARE(record.value(kind == retrievalkind::VolatileInputData ? "Input" : "Output"), QVariant(number.toInt()));
    QCOMPARE(record.value("State").toString(), state);
    QCOMPARE(rig.records().size(), 1);
}

void TestStatusDecoders::repeatedZoneOverwritesItsRow()
{
    DecoderRig rig;
    rig.session.FirstZone = 1;
    rig.session.LastZone = 4;
    rig.decoders.PrepareRetrieval(retrievalkind::VolatileZoneData);
    // Zone 2 is sent twice with alarm counts 1 and then 2; the second record's key already exists
    // in the table.
    loadReply(rig.session, 25, QByteArray::fromHex("02" "00" "40" "0001" "0000000000000000" "0000000000000000" "00" "01"));
    rig.decoders.ZoneStatus();
    loadReply(rig.session, 25, QByteArray::fromHex("02" "00" "40" "0002" "0000000000000000" "0000000000000000" "00" "02"));
    QVERIFY_THROWS_EXCEPTION(platform::TableError, rig.decoders.ZoneStatus());
    // The grid row shows the second reply: state 0x02 gives "off", "on", and alarm count 2. The
    // table keeps only the first record with count 1.
    QCOMPARE(rig.row(2).mid(0, 3), (QStringList{"2", "off", "on"}));
    QCOMPARE(rig.row(2).at(10), QStringLiteral("2"));
    QCOMPARE(rig.records().size(), 1);
    QCOMPARE(rig.records().value(0).value("AlmCnt").toString(), QStringLiteral("1"));
}

void TestStatusDecoders::shortReplyShowsEarlierBytes()
{
    // A zone status of two bytes after a full one: the bytes beyond its
    // payload are the earlier record's, and the decoder shows them.
    DecoderRig rig;
    rig.decoders.PrepareRetrieval(retrievalkind::VolatileZoneData);
    // A full zone 1 record with enabled byte 0x40, alarm count 0102 and state 01 is decoded first.
    loadReply(rig.session, 25, QByteArray::fromHex("01" "00" "40" "0102" "0000000000000000" "0000000000000000" "00" "01"));
    rig.decoders.ZoneStatus();
    // This reply holds only zone 3 and one unread byte.
    loadReply(rig.session, 25, QByteArray::fromHex("0300"));
    rig.decoders.ZoneStatus();
    // State "on", enabled flag and alarm count 258 come from the zone 1 bytes that are still in
    // place past the two-byte payload.
    QCOMPARE(rig.row(3).mid(0, 3), (QStringList{"3", "on", "off"}));
    QCOMPARE(rig.row(3).at(10), QStringLiteral("258"));
}

QTEST_GUILESS_MAIN(TestStatusDecoders)
#include "tst_statusdecoders.moc"
