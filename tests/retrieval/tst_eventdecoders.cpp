// The decoders of the event buffer, LON devices, pagers and system zones,
// against records written by hand from their layouts: every cell of the
// grid row for each host-version band that changes the decoding, the table
// fields, the row each record goes to, and replies whose lengths run past
// their end.

#include "RetrievalFixtures.h"

#include <CodeTables.h>

#include <QtTest>

namespace {

// An event record: event 0x0102, class 1 (Fire), the type, status 1, 5 March
// 2001 09:00:07, count 0x0005 and class count 0x0002 unless given; `tail`
// holds bytes 15..22 (CodeHigh CodeLow NumberHigh NumberLow SensorType Zone
// Area Node), then the texts "ZONE 12" and "KITCHEN".
QByteArray eventBytes(quint8 type, const char *tail, quint16 count = 5, quint8 eventClass = 1)
{
    QByteArray r = QByteArray::fromHex("0102") + char(eventClass) + char(type)
        + QByteArray::fromHex("01" "010305" "090007") + char(count >> 8) + char(count & 0xFF)
        + QByteArray::fromHex("0002") + QByteArray::fromHex(tail);
    return r + QByteArray::fromHex("07") + "ZONE 12" + QByteArray::fromHex("07") + "KITCHEN";
}

} // namespace

// Test object for the decoders. Each slot with a matching _data slot runs once per row that the
// _data slot adds, and each test builds a fresh DecoderRig, so rows share no session or grid
// state.
class TestEventDecoders : public QObject
{
    Q_OBJECT

private slots:
    void eventRecord_data();
    void eventRecord();
    void eventRowsAndTable();
    void eventCodeBeyondItsTable();
    void lonDevice_data();
    void lonDevice();
    void lonFields();
    void pager_data();
    void pager();
    void systemZone_data();
    void systemZone();
};

// Each row gives the reply payload, the PanelVariant and NetworkMode to set on the session, and
// the sixteen cells expected in grid row 1, in the column order of the comment below.
void TestEventDecoders::eventRecord_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("networkMode");
    QTest::addColumn<QStringList>("cells");

    // COUNT PANEL DATE TIME PAR1 TEXT CLASS PAR2..PAR6 EVENT TYPE STATUS CLASS-COUNT
    QTest::newRow("zone, CodeHigh 0: zone action all the same")
        << eventBytes(2, "00" "01" "0C" "06" "00" "00" "04" "35") << 0 << 0
        << QStringList{"5", "12/5", "05/03/01", "09:00:07", "FIRE", "ZONE 12    KITCHEN", "Fire", "ZONE = 12",
                       "Fire Brigade On", "", "", "AREA = 4", "258", "Zone", "Active", "2"};
    // The same zone type as the row above, but with CodeHigh 05 and network mode 3. PANEL becomes
    // "0/7" and PAR1 becomes "ENABLEDZone Action", so the decoder reads the CodeHigh bits when it
    // picks the text.
    QTest::newRow("zone, CodeHigh bits 0 and 2: no pre-warning")
        << eventBytes(2, "05" "40" "0C" "02" "00" "00" "04" "07") << 0 << 3
        << QStringList{"5", "0/7", "05/03/01", "09:00:07", "ENABLEDZone Action", "ZONE 12    KITCHEN", "Fire",
                       "ZONE = 12", "Souder Test On", "", "", "AREA = 4", "258", "Zone", "Active", "2"};
    // Sensor type byte 0x16 is 22. This row and the next carry the same payload and mode and
    // differ only in variant, so SENSORTYPE shows "ASP1" on variant 0 and "1IO" on variant 2.
    QTest::newRow("sensor type 22 on variant 0")
        << eventBytes(3, "00" "05" "02" "1F" "16" "03" "02" "21") << 0 << 1
        << QStringList{"5", "4/1", "05/03/01", "09:00:07", "FIRE FAULT ", "ZONE 12    KITCHEN", "Fire",
                       "LOOP = 2", "SENSOR = 31", "SENSORTYPE = ASP1", "ZONE = 3", "AREA = 2", "258", "Sensor",
                       "Active", "2"};
    QTest::newRow("sensor type 22 on variant 2")
        << eventBytes(3, "00" "05" "02" "1F" "16" "03" "02" "21") << 2 << 1
        << QStringList{"5", "4/1", "05/03/01", "09:00:07", "FIRE FAULT ", "ZONE 12    KITCHEN", "Fire",
                       "LOOP = 2", "SENSOR = 31", "SENSORTYPE = 1IO", "ZONE = 3", "AREA = 2", "258", "Sensor",
                       "Active", "2"};
    // Sensor type byte 0x0E is 14. For this type, the expected SENSORTYPE is the device name
    // "UNKNOWN", not a number, and PAR1 stays empty.
    QTest::newRow("sensor soak type 14: a device name, not the number")
        << eventBytes(0, "00" "00" "01" "01" "0E" "01" "01" "01") << 0 << 3
        << QStringList{"5", "0/1", "05/03/01", "09:00:07", "", "ZONE 12    KITCHEN", "Fire", "LOOP = 1",
                       "SENSOR = 1", "SENSORTYPE = UNKNOWN", "ZONE = 1", "AREA = 1", "258", "Sensor Soak", "Active",
                       "2"};
    // An area record (type 1) whose CodeHigh is 00. PAR2 becomes "AREA = 7" from the Zone-position
    // byte 07, and PAR3 holds the action text.
    QTest::newRow("area without its action bit: zone action all the same")
        << eventBytes(1, "00" "03" "07" "01" "00" "00" "00" "01") << 0 << 3
        << QStringList{"5", "0/1", "05/03/01", "09:00:07", "FIREFAULT", "ZONE 12    KITCHEN", "Fire", "AREA = 7",
                       "Sounder On", "", "", "", "258", "Area", "Active", "2"};
    // Class 2 shows as "Fault". CodeLow 0x29 is 41, and NumberHigh/NumberLow 02 59 form 0x0259,
    // which is 601. Together they give "GEN. ALM. :Hardware test fail" and the PAR2 text "FAULTY
    // PORT2".
    QTest::newRow("general 41 with 601")
        << eventBytes(4, "00" "29" "02" "59" "00" "00" "00" "01", 5, 2) << 0 << 3
        << QStringList{"5", "0/1", "05/03/01", "09:00:07", "GEN. ALM. :Hardware test fail", "ZONE 12    KITCHEN",
                       "Fault", "FAULTY PORT2", "", "", "", "", "258", "General", "Active", "2"};
    // Class 0 shows as "Action". CodeLow 0xA8 is 168, giving "User log", and NumberLow 03 comes
    // out as "USER ID = 3".
    QTest::newRow("action 168")
        << eventBytes(7, "00" "A8" "00" "03" "00" "00" "00" "01", 5, 0) << 0 << 3
        << QStringList{"5", "0/1", "05/03/01", "09:00:07", "User log", "ZONE 12    KITCHEN", "Action",
                       "USER ID = 3", "", "", "", "", "258", "Action", "Active", "2"};
    // Every tail byte is FF except Node, and count 65535 is the largest a two-byte count holds.
    // Type 9 fills none of the PAR cells, and PAR1 stays empty.
    QTest::newRow("type 9")
        << eventBytes(9, "FF" "FF" "FF" "FF" "FF" "FF" "FF" "01", 65535, 3) << 0 << 3
        << QStringList{"65535", "0/1", "05/03/01", "09:00:07", "", "ZONE 12    KITCHEN", "Condition", "", "", "", "",
                       "", "258", "Output/Input", "Active", "2"};
}

// Decodes one event reply into row 1 and checks both the grid row and the single table record. The
// session fields are set before PrepareRetrieval, and RetrievalRowCounter is set after it, so the
// record lands in row 1.
void TestEventDecoders::eventRecord()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, variant);
    QFETCH(int, networkMode);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    rig.session.PanelVariant = quint8(variant);
    rig.session.NetworkMode = quint8(networkMode);
    rig.decoders.PrepareRetrieval(retrievalkind::VolatileEventData);
    rig.decoders.context().RetrievalRowCounter = 1;
    // Every event test loads its reply under the same code 27.
    loadReply(rig.session, 27, payload);
    rig.decoders.EventRecord();
    QCOMPARE(rig.row(1), cells);
    // One record moves the row counter on by exactly one.
    QCOMPARE(rig.decoders.context().RetrievalRowCounter, 2);

    const QList<QVariantMap> records = rig.records();
    QCOMPARE(records.size(), 1);
    static const char *const fields[] = {"Count", "Panel", "Date", "Time", "Par1", "Text", "Class", "Par2",
                                         "Par3", "Par4", "Par5", "Par6", "Event", "Type", "Status", "ClassCount"};
    // PAR texts and TEXT hold 80 characters in the table, the others 10.
    for (int c = 0; c < 16; ++c) {
        // Columns 4 (PAR1), 5 (TEXT) and 7 to 11 (PAR2 to PAR6) are compared at 80 characters, the
        // rest at 10. left() returns a shorter string whole, so every cell here is compared in
        // full.
        const int size = (c == 4 || c == 5 || (c >= 7 && c <= 11)) ? 80 : 10;
        QCOMPARE(records.at(0).value(fields[c]).toString(), cells.at(c).left(size));
    }
}

// Checks that rows follow arrival order even when table posting fails, and that a text cut short
// by the reply's end does not read stale buffer bytes.
void TestEventDecoders::eventRowsAndTable()
{
    DecoderRig rig;
    rig.session.NetworkMode = 3;
    rig.decoders.PrepareRetrieval(retrievalkind::VolatileEventData);
    rig.decoders.context().RetrievalRowCounter = 1;
    // Counts 7, 3 and 7 again: three grid rows in arrival order, two table
    // records (the second 7 cannot be posted; that is not an error).
    for (quint16 count : {7, 3, 7}) {
        // A type 8 record with NumberHigh/NumberLow 02 04. Its PAR1 cell is expected as "OPEN
        // LOOP", as the check on row 3 below shows.
        loadReply(rig.session, 27, eventBytes(8, "00" "00" "02" "04" "00" "00" "00" "01", count));
        rig.decoders.EventRecord();
    }
    // Three decoded records take the counter from 1 to 4, one row each, including the record whose
    // table post failed.
    QCOMPARE(rig.decoders.context().RetrievalRowCounter, 4);
    QCOMPARE(rig.grid.cell(0, 1), QStringLiteral("7"));
    QCOMPARE(rig.grid.cell(0, 2), QStringLiteral("3"));
    QCOMPARE(rig.grid.cell(0, 3), QStringLiteral("7"));
    QCOMPARE(rig.grid.cell(4, 3), QStringLiteral("OPEN LOOP"));
    // Only two records reach the table. The first returned holds count 3, not the 7 that arrived
    // first.
    QCOMPARE(rig.records().size(), 2);
    QCOMPARE(rig.records().at(0).value("Count"), QVariant(3));

    // A record whose second text runs past the reply: the text stops at the
    // reply's end, whatever an older reply left behind it in the buffer.
    rig.session.ReceiveBuffer.fill('Q');
    // A type 9 record with count 9, whose tail is all zero except Node 01.
    QByteArray cut = eventBytes(9, "0000000000000001", 9);
    cut.chop(7); // "KITCHEN" gone, its length byte 7 stays
    loadReply(rig.session, 27, cut);
    rig.decoders.EventRecord();
    // Row 4, column 5 (TEXT) keeps "ZONE 12" padded with four blanks to 11 characters, and takes
    // nothing after the orphaned length byte.
    QCOMPARE(rig.grid.cell(5, 4), QStringLiteral("ZONE 12    "));
}

// Checks how EventRecord behaves when a class code has no text in its table, and that the row
// counter still moves on so the next record is placed correctly.
void TestEventDecoders::eventCodeBeyondItsTable()
{
    // Class 5 has no text: the row stops before CLASS, the record is posted
    // as far as it was filled, and the next record goes to the next row.
    DecoderRig rig;
    rig.session.NetworkMode = 3;
    rig.decoders.PrepareRetrieval(retrievalkind::VolatileEventData);
    rig.decoders.context().RetrievalRowCounter = 1;
    // Class 5 with count 11. The type and tail are kept the same for the follow-up record below so
    // that only the class differs.
    loadReply(rig.session, 27, eventBytes(5, "00" "01" "00" "0C" "00" "00" "00" "01", 11, 5));
    // EventRecord throws codetables::CodeTableError instead of returning. COUNT through TEXT are
    // already written at that point.
    QVERIFY_THROWS_EXCEPTION(codetables::CodeTableError, rig.decoders.EventRecord());
    QCOMPARE(rig.row(1), (QStringList{"11", "0/1", "05/03/01", "09:00:07", "OUTPUT STR. :TRUE", "ZONE 12    KITCHEN",
                                      "", "", "", "", "", "", "", "", "", ""}));
    QCOMPARE(rig.records().size(), 1);
    QCOMPARE(rig.records().at(0).value("Par1").toString(), QStringLiteral("OUTPUT STR. :TRUE"));
    QVERIFY(rig.records().at(0).value("Class").toString().isEmpty());

    // The same bytes with class 1 decode fully, because class is the only field that changed.
    loadReply(rig.session, 27, eventBytes(5, "00" "01" "00" "0C" "00" "00" "00" "01", 12, 1));
    rig.decoders.EventRecord();
    QCOMPARE(rig.grid.cell(0, 2), QStringLiteral("12"));
    QCOMPARE(rig.grid.cell(6, 2), QStringLiteral("Fire"));
    QCOMPARE(rig.grid.cell(0, 1), QStringLiteral("11"));
    // The counter is 3, so the record that threw still used up row 1.
    QCOMPARE(rig.decoders.context().RetrievalRowCounter, 3);
}

// Each row gives the host major version, the reply and the expected cells of the grid row named by
// the payload's first byte (the device number).
void TestEventDecoders::lonDevice_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");

    // nr st type encl bucket slot sw(2) node neuron(6) oem prod | 17 | type-hi hw cfg mode common
    // par1..9 | out1..5 | par10 par11..13
    QTest::newRow("host 7, type 2 sub-model 5")
        << 7
        << QByteArray::fromHex("03" "01" "02" "04" "05" "06" "0123" "2A" "01AB0010FF7C" "0B" "0C" "00" "00" "0D" "05"
                               "03" "00" "010203040506070809" "1112131415" "0A" "0B0C0D")
        << QStringList{"3", "EN", "LM-02", "4", "5", "6", "1.23", "42", "01AB0010FF7C", "11", "12", "13",
                       "LM-02/5", "3", "DIS", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                       "17", "18", "19", "20", "21"};
    // The same payload as above on host 6. The expected row has 29 cells instead of 33, because
    // CONFIG and PAR11 to PAR13 are absent, and DEVICE MODE moves into column 12.
    QTest::newRow("host 6: no CONFIG, DEVICE MODE in column 12")
        << 6
        << QByteArray::fromHex("03" "01" "02" "04" "05" "06" "0123" "2A" "01AB0010FF7C" "0B" "0C" "00" "00" "0D" "05"
                               "03" "00" "010203040506070809" "1112131415" "0A" "0B0C0D")
        << QStringList{"3", "EN", "LM-02", "4", "5", "6", "1.23", "42", "01AB0010FF7C", "11", "12", "13", "3", "DIS",
                       "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "17", "18", "19", "20", "21"};
    // Type 0x12 is 18. For this type, CONFIG reports the two redundant channels instead of a model
    // name. The status byte 00 shows as "DIS", and SW 02 09 shows as "2.09".
    QTest::newRow("type 18, channel A enabled, B disabled")
        << 8
        << QByteArray::fromHex("1F" "00" "12" "00" "00" "00" "0209" "01" "000000000001" "00" "00" "00" "00" "00" "01"
                               "00" "01" "000000000000000000" "0000000000" "00" "000000")
        << QStringList{"31", "DIS", "LM-18", "0", "0", "0", "2.09", "1", "000000000001", "0", "0", "0",
                       "Red.Ch.A En. Red.Ch.B Dis.", "0", "EN", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                       "0", "0", "0", "0", "0", "0", "0"};
    // The reply stops before the parameters. All later cells expect "0" even though lonDevice
    // fills the buffer with 0xEE first.
    QTest::newRow("type 18, channel B only")
        << 8 << QByteArray::fromHex("01" "01" "12" "00" "00" "00" "0100" "01" "000000000000" "00" "00" "00" "00" "00"
                                    "FE" "00" "00")
        << QStringList{"1", "EN", "LM-18", "0", "0", "0", "1.00", "1", "000000000000", "0", "0", "0",
                       "Red.Ch.A Dis. Red.Ch.B En.", "0", "DIS", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                       "0", "0", "0", "0", "0", "0", "0", "0"};
    // The SW bytes 03 1F give "3.115". The minor byte 0x1F splits into nibbles 1 and 15, which are
    // written one after the other.
    QTest::newRow("type 10 product 3; SW minor nibbles 1 and 15")
        << 7 << QByteArray::fromHex("02" "01" "0A" "00" "00" "00" "031F" "00" "000000000000" "00" "03" "00" "00" "00"
                                    "00" "00" "00")
        << QStringList{"2", "EN", "LM-10C", "0", "0", "0", "3.115", "0", "000000000000", "0", "3", "0", "-", "0",
                       "DIS", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    // Type 10 with product byte 05 has no model name, so cell 2 is empty, not "none".
    QTest::newRow("type 10 product 5: no name")
        << 7 << QByteArray::fromHex("02" "01" "0A" "00" "00" "00" "0100" "00" "000000000000" "00" "05")
        << QStringList{"2", "EN", "", "0", "0", "0", "1.00", "0", "000000000000", "0", "5", "0", "-", "0", "DIS", "0",
                       "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    // Sub-model byte 0x0E (14) has no entry, so CONFIG shows "-".
    QTest::newRow("type 2 sub-model 14: dash")
        << 7 << QByteArray::fromHex("04" "01" "02" "00" "00" "00" "0100" "00" "000000000000" "00" "00" "00" "00" "00"
                                    "0E")
        << QStringList{"4", "EN", "LM-02", "0", "0", "0", "1.00", "0", "000000000000", "0", "0", "0", "-", "0", "DIS",
                       "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    // A nonzero type high byte (01) makes the type 0x0102, which shows as "none" whatever the low
    // byte.
    QTest::newRow("type 0x0102 (high byte 1): none")
        << 7 << QByteArray::fromHex("05" "01" "02" "00" "00" "00" "0100" "00" "000000000000" "00" "00" "00" "01" "00"
                                    "03")
        << QStringList{"5", "EN", "none", "0", "0", "0", "1.00", "0", "000000000000", "0", "0", "0", "-", "0", "DIS",
                       "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    // The neuron ID keeps its two received bytes, AB CD, and shows zeros for the four missing
    // bytes. Every later field shows 0.
    QTest::newRow("type 11: none; a reply that ends after the neuron ID's second byte")
        << 7 << QByteArray::fromHex("06" "01" "0B" "00" "00" "00" "0100" "00" "ABCD")
        << QStringList{"6", "EN", "none", "0", "0", "0", "1.00", "0", "ABCD00000000", "0", "0", "0", "-", "0", "DIS",
                       "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
}

// Hosts with a major version below 7 reply under code 71, and later hosts under code 74. The row
// is the device number taken from the payload's first byte.
void TestEventDecoders::lonDevice()
{
    QFETCH(int, major);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    setHost(rig.session, major, 0);
    rig.decoders.PrepareRetrieval(retrievalkind::LonDevices);
    // The 0xEE fill would show as nonzero fields if the decoder read past the reply.
    rig.session.ReceiveBuffer.fill(0xEE); // what older replies left
    loadReply(rig.session, major < 7 ? 71 : 74, payload);
    rig.decoders.LonDevice();
    const int row = quint8(payload.at(0));
    QCOMPARE(rig.row(row), cells);
    QCOMPARE(rig.table.recordCount(), 1);
}

// Checks the table fields behind the cells. The first part shows which fields host 6 leaves empty,
// and the second shows the Config text when both channels are enabled.
void TestEventDecoders::lonFields()
{
    // Host 6 with device mode 3: the field DeviceMode holds it, Config and
    // the parameters 11 to 13 stay empty.
    const QByteArray payload = QByteArray::fromHex("03" "01" "02" "04" "05" "06" "0123" "2A" "01AB0010FF7C" "0B" "0C"
                                                   "00" "00" "0D" "05" "03" "00" "010203040506070809" "1112131415"
                                                   "0A" "0B0C0D");
    // Both hosts get code 74 here, so only the host version decides whether Config and Par11 to
    // Par13 are filled.
    for (int major : {6, 7}) {
        DecoderRig rig;
        setHost(rig.session, major, 0);
        rig.decoders.PrepareRetrieval(retrievalkind::LonDevices);
        loadReply(rig.session, 74, payload);
        rig.decoders.LonDevice();
        const QVariantMap record = rig.records().value(0);
        QCOMPARE(record.value("Nr"), QVariant(3));
        QCOMPARE(record.value("DeviceMode").toString(), QStringLiteral("3"));
        QCOMPARE(record.value("NeuronID").toString(), QStringLiteral("01AB0010FF7C"));
        QCOMPARE(record.value("SWVersion").toString(), QStringLiteral("1.23"));
        QCOMPARE(record.value("Par10").toString(), QStringLiteral("10"));
        QCOMPARE(record.value("Out5").toString(), QStringLiteral("21"));
        // Config holds the same "LM-02/5" that grid column 12 shows on host 7.
        QCOMPARE(record.value("Config").toString(), major == 6 ? QString() : QStringLiteral("LM-02/5"));
        QCOMPARE(record.value("Par13").toString(), major == 6 ? QString() : QStringLiteral("13"));
    }
    // Both channel states reach the table too.
    DecoderRig rig;
    setHost(rig.session, 7, 0);
    rig.decoders.PrepareRetrieval(retrievalkind::LonDevices);
    // A type 18 device whose channel byte is 03. The expected Config names both channels as
    // enabled.
    loadReply(rig.session, 74, QByteArray::fromHex("01" "01" "12" "000000" "0100" "00" "000000000000" "0000" "00"
                                                   "00" "00" "03"));
    rig.decoders.LonDevice();
    QCOMPARE(rig.records().value(0).value("Config").toString(), QStringLiteral("Red.Ch.A En. Red.Ch.B En."));
}

// Each row gives the host version (major, minor), the reply, and the eight expected cells of the
// row named by the payload's first byte (the pager number).
void TestEventDecoders::pager_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");

    // PAGER ADDRESS BEEP CALL TRANSMISSIONS DISPLAY MESSAGE GROUP
    QTest::newRow("8.20: seven address bytes with a blank")
        << 8 << 20
        << QByteArray::fromHex("05" "FF" "31322033343536" "02" "01" "03" "14" "00" "FF" "39382D373635" "34")
        << QStringList{"5", "123456", "2", "1", "3", "20", "Fire", "987654"};
    // From 8.21 on, each variable field is led by its own length: 04 before four address bytes,
    // and 03 before three group bytes.
    QTest::newRow("8.21: lengths in the record")
        << 8 << 21 << QByteArray::fromHex("06" "04" "31323334" "02" "01" "03" "14" "01" "03" "373839")
        << QStringList{"6", "1234", "2", "1", "3", "20", "Fault", "789"};
    // The address "41A9" drops the characters that are not digits or letters. The message byte 02
    // shows as "Fire/Fault".
    QTest::newRow("9.00: letters and signs dropped")
        << 9 << 0 << QByteArray::fromHex("07" "06" "2B3431412F39" "00" "00" "01" "28" "02" "02" "4142")
        << QStringList{"7", "41A9", "0", "0", "1", "40", "Fire/Fault", "AB"};
    // Both lengths are 00, so the address and group cells stay empty. The MESSAGE cell is empty
    // too, for message byte 03.
    QTest::newRow("8.21: no address, no group")
        << 8 << 21 << QByteArray::fromHex("08" "00" "05" "06" "07" "08" "03" "00")
        << QStringList{"8", "", "5", "6", "7", "8", "", ""};
    // The group length 09 runs past the reply. The cell keeps the two bytes received and none of
    // the '7' fill.
    QTest::newRow("8.21: group longer than the reply")
        << 8 << 21 << QByteArray::fromHex("09" "01" "35" "01" "01" "01" "01" "00" "09" "3132")
        << QStringList{"9", "5", "1", "1", "1", "1", "Fire", "12"};
}

// Decodes one pager reply under code 76, then checks the row and the matching record fields. Pager
// is compared as an int equal to the row.
void TestEventDecoders::pager()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    setHost(rig.session, major, minor);
    rig.decoders.PrepareRetrieval(retrievalkind::Pager);
    rig.session.ReceiveBuffer.fill('7'); // digits of an older reply must not show
    loadReply(rig.session, 76, payload);
    rig.decoders.PagerRecord();
    const int row = quint8(payload.at(0));
    QCOMPARE(rig.row(row), cells);
    const QVariantMap record = rig.records().value(0);
    QCOMPARE(record.value("Pager"), QVariant(row));
    QCOMPARE(record.value("Address").toString(), cells.at(1));
    QCOMPARE(record.value("MessageType").toString(), cells.at(6));
    QCOMPARE(record.value("GroupID").toString(), cells.at(7));
    QCOMPARE(record.value("Transmission").toString(), cells.at(4));
}

// Each row gives the host major version, the reply, and the three cells expected in row 1. An
// empty first cell means nothing is written.
void TestEventDecoders::systemZone_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("cells");

    // Zone bytes 01 02 form 258. State byte 01 shows as "EN", and result 01 as "Valid System
    // Zone".
    QTest::newRow("valid, enabled") << 10 << QByteArray::fromHex("06" "0102" "01" "01")
                                    << QStringList{"258", "EN", "Valid System Zone"};
    // Zone FFFF shows as 65535, and state byte FE as "DIS". Result 00 reads "System Zone not
    // found".
    QTest::newRow("not found, disabled") << 10 << QByteArray::fromHex("06" "FFFF" "FE" "00")
                                         << QStringList{"65535", "DIS", "System Zone not found"};
    // Result byte 02 has no text, so the RESULT cell is empty while the zone and state are still
    // written.
    QTest::newRow("result 2") << 11 << QByteArray::fromHex("06" "0007" "03" "02") << QStringList{"7", "EN", ""};
    // The same reply as the first row, but on host 9 the decoder writes no cell and no record.
    QTest::newRow("host 9: ignored") << 9 << QByteArray::fromHex("06" "0102" "01" "01") << QStringList{"", "", ""};
}

void TestEventDecoders::systemZone()
{
    QFETCH(int, major);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, cells);
    DecoderRig rig;
    setHost(rig.session, major, 0);
    // The rig is given the range 1 to 20, and RecordCounter starts at 0 so that one written record
    // reads as 1.
    rig.session.SystemZoneFrom = 1;
    rig.session.SystemZoneTo = 20;
    rig.decoders.PrepareRetrieval(retrievalkind::SystemZoneData);
    rig.decoders.context().RecordCounter = 0;
    loadReply(rig.session, 78, payload);
    rig.decoders.SystemZoneRecord();
    QCOMPARE(rig.row(1), cells);
    // Whether row 1 was written decides the expected counter, record count and field checks below.
    const bool written = !cells.first().isEmpty();
    QCOMPARE(rig.decoders.context().RecordCounter, written ? 1 : 0);
    QCOMPARE(rig.table.recordCount(), written ? 1 : 0);
    if (written) {
        const QVariantMap record = rig.records().value(0);
        QCOMPARE(record.value("SystemZone"), QVariant(cells.at(0).toInt()));
        QCOMPARE(record.value("State").toString(), cells.at(1));
        QCOMPARE(record.value("Result").toString(), cells.at(2));
    }
}

// Runs the tests without creating a GUI application, since only grids, tables and byte buffers are
// used.
QTEST_GUILESS_MAIN(TestEventDecoders)
#include "tst_eventdecoders.moc"
