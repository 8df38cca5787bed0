// The event record and its texts, from records written by hand as hex: the
// reader (offsets, big-endian numbers, the two texts, messages that end
// early), the texts of each event type under the rules of an alarm report
// and of the event buffer, and codes beyond their tables.

#include <EventRecord.h>

#include <QtTest>

#include <memory>

using alarms::DescribeEvent;
using alarms::EventDescription;
using alarms::EventField;
using alarms::EventRecord;
using alarms::EventRules;

// Registers the EventRules enum with the meta-type system, so parTexts_data can make it a column
// and parTexts can QFETCH it.
Q_DECLARE_METATYPE(EventRules)

namespace {

// Bytes 0..14 of a record: event 0x0102 (258), class 1, the type, status 1,
// 5 March 2001 09:00:07, count 0x0005, class count 0x0002.
QByteArray head(quint8 type)
{
    // The type byte goes in as a raw char between the two hex parts, giving 3 + 1 + 11 = 15 bytes.
    // The date bytes are in year, month, day order.
    return QByteArray::fromHex("0102" "01") + char(type) + QByteArray::fromHex("01" "010305" "090007" "0005" "0002");
}

// A whole record: the head, bytes 15..22 as hex (CodeHigh CodeLow NumberHigh
// NumberLow SensorType Zone Area Node), and two empty texts.
QByteArray record(quint8 type, const char *tail)
{
    // The tail must be exactly 8 bytes of hex so that the texts start at byte 23. The trailing
    // 0000 are the two length bytes, each 0, which makes the record 25 bytes.
    return head(type) + QByteArray::fromHex(tail) + QByteArray::fromHex("0000");
}

QStringList pars(const EventDescription &d)
{
    // Copies the PAR texts into one list, so a single QCOMPARE checks them all and prints both
    // lists on a mismatch.
    return QStringList(d.Par.begin(), d.Par.end());
}

} // namespace

// Each _data slot fills a table, and QtTest runs its rows one at a time through the slot of the
// same name without the suffix, where QFETCH reads the columns.
class TestEventRecord : public QObject
{
    Q_OBJECT

private slots:
    void readsTheLayout();
    void textsStopAtTheMessageEnd_data();
    void textsStopAtTheMessageEnd();
    void commonTexts();
    void parTexts_data();
    void parTexts();
    void codesBeyondTheirTables_data();
    void codesBeyondTheirTables();
};

void TestEventRecord::readsTheLayout()
{
    // An alarm report's payload: 46 bytes before the record, then the record
    // with the texts "ZONE 12" and "KITCHEN", then a byte that is not ours.
    const QByteArray payload = QByteArray(46, '\x55')
        + QByteArray::fromHex("1234" "02" "03" "04" "19" "0C" "1F" "17" "3B" "3A" "0101" "FFFE"
                              "A1" "B2" "C3" "D4" "05" "06" "07" "35")
        + QByteArray::fromHex("07") + "ZONE 12" + QByteArray::fromHex("07") + "KITCHEN" + "X";
    // read is given the record's start, and the fields sit at fixed offsets from it. The texts
    // follow the 23 fixed bytes, each as a length byte and its bytes.
    const EventRecord r = EventRecord::read(payload, 46);
    QCOMPARE(r.EventNumber, quint16(0x1234));
    QCOMPARE(r.EventClass, quint8(2));
    QCOMPARE(r.EventType, quint8(3));
    QCOMPARE(r.EventStatus, quint8(4));
    QCOMPARE(r.Year, quint8(25));
    QCOMPARE(r.Month, quint8(12));
    QCOMPARE(r.Day, quint8(31));
    QCOMPARE(r.Hour, quint8(23));
    QCOMPARE(r.Minute, quint8(59));
    QCOMPARE(r.Second, quint8(58));
    // Numbers are big-endian: FFFE gives 65534, where the other byte order would give 65279. 0101
    // is 257 either way.
    QCOMPARE(r.Count, quint16(257));
    QCOMPARE(r.ClassCount, quint16(65534));
    // Code and Number are joined from their high and low bytes, so A1 B2 gives 0xA1B2.
    QCOMPARE(r.Code(), 0xA1B2);
    QCOMPARE(r.Number(), 0xC3D4);
    QCOMPARE(r.SensorType, quint8(5));
    QCOMPARE(r.Zone, quint8(6));
    QCOMPARE(r.Area, quint8(7));
    QCOMPARE(r.Node, quint8(0x35));
    // Each text takes exactly its length byte's count, 7, so the trailing X is not read.
    QCOMPARE(r.Text1, QByteArray("ZONE 12"));
    QCOMPARE(r.Text2, QByteArray("KITCHEN"));

    const EventDescription d = DescribeEvent(r);
    // Numbers and counts are printed in decimal: 0x1234 is 4660.
    QCOMPARE(d.Number, QStringLiteral("4660"));
    QCOMPARE(d.Count, QStringLiteral("257"));
    QCOMPARE(d.ClassCount, QStringLiteral("65534"));
    // The date is printed day/month/year from the record's year, month, day bytes 19 0C 1F, that
    // is 25, 12, 31.
    QCOMPARE(d.Date, QStringLiteral("31/12/25"));
    QCOMPARE(d.Time, QStringLiteral("23:59:58"));
    // The two texts are joined by four blanks.
    QCOMPARE(d.Text, QByteArray("ZONE 12    KITCHEN"));
    QCOMPARE(d.Node, 0x35);
    QCOMPARE(d.EventClass, 2);
}

void TestEventRecord::textsStopAtTheMessageEnd_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("text1");
    QTest::addColumn<QByteArray>("text2");
    QTest::addColumn<int>("node");

    // The 15-byte head plus 8 tail bytes whose last, the Node, is 9. Each row checks that the Node
    // is still read however the texts end.
    const QByteArray fixed = head(4) + QByteArray::fromHex("0000000000000009");
    QTest::newRow("both texts whole") << fixed + QByteArray::fromHex("02") + "AB" + QByteArray::fromHex("01") + "C"
                                      << QByteArray("AB") << QByteArray("C") << 9;
    // FF declares 255 bytes but only CDE remains, and the reader keeps the 3 bytes present.
    QTest::newRow("second length runs past the end")
        << fixed + QByteArray::fromHex("02") + "AB" + QByteArray::fromHex("FF") + "CDE" << QByteArray("AB")
        << QByteArray("CDE") << 9;
    // C8 declares 200 bytes and only 4 remain; all 4 are taken, which leaves no byte for the
    // second length, so Text2 is empty.
    QTest::newRow("first length runs past the end")
        << fixed + QByteArray::fromHex("C8") + "ABCD" << QByteArray("ABCD") << QByteArray() << 9;
    QTest::newRow("no second length byte") << fixed + QByteArray::fromHex("02") + "AB" << QByteArray("AB")
                                           << QByteArray() << 9;
    QTest::newRow("no texts at all") << fixed << QByteArray() << QByteArray() << 9;
    // These 17 bytes end before the Node at byte 22, which then reads as 0.
    QTest::newRow("message ends inside the fixed part") << head(4) + QByteArray::fromHex("0000")
                                                        << QByteArray() << QByteArray() << 0;
    // With nothing to read, every field is 0 and both texts are empty.
    QTest::newRow("empty message") << QByteArray() << QByteArray() << QByteArray() << 0;
}

void TestEventRecord::textsStopAtTheMessageEnd()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, text1);
    QFETCH(QByteArray, text2);
    QFETCH(int, node);
    // A copy of exactly the message's bytes, so a read past it is a read
    // outside the allocation (the sanitizer build reports it).
    const std::unique_ptr<char[]> exact(new char[size_t(qMax<qsizetype>(message.size(), 1))]);
    std::copy(message.cbegin(), message.cend(), exact.get());
    // Read without an offset, the record starts at byte 0 of the view.
    const EventRecord r = EventRecord::read(QByteArrayView(exact.get(), message.size()));
    QCOMPARE(r.Text1, text1);
    QCOMPARE(r.Text2, text2);
    QCOMPARE(int(r.Node), node);
    // Even when both texts are empty, the joined Text still holds the four blanks.
    QCOMPARE(DescribeEvent(r).Text, text1 + "    " + text2);
}

void TestEventRecord::commonTexts()
{
    // Two texts of 200 characters: the TEXT is cut at 255.
    const QByteArray message = record(9, "0000000000000000").chopped(2) + QByteArray::fromHex("C8")
        + QByteArray(200, 'a') + QByteArray::fromHex("C8") + QByteArray(200, 'b');
    EventDescription d = DescribeEvent(EventRecord::read(message));
    // 200 + 4 + 51 = 255, so the join is cut after 51 bytes of the second text.
    QCOMPARE(d.Text, QByteArray(200, 'a') + "    " + QByteArray(51, 'b'));
    // The head's class 1, type 9 and status 1 are looked up in their tables, and event 0x0102
    // prints as 258.
    QCOMPARE(d.Class, QStringLiteral("Fire"));
    QCOMPARE(d.Type, QStringLiteral("Output/Input"));
    QCOMPARE(d.Status, QStringLiteral("Active"));
    QCOMPARE(d.Number, QStringLiteral("258"));
    QCOMPARE(d.Count, QStringLiteral("5"));
    QCOMPARE(d.ClassCount, QStringLiteral("2"));
    // Day, month and year are zero-padded to two digits: 5 March 2001 gives 05/03/01.
    QCOMPARE(d.Date, QStringLiteral("05/03/01"));
    QCOMPARE(d.Time, QStringLiteral("09:00:07"));
    // complete() holds because every lookup succeeded, and text(Date) returns the same string as
    // the Date member.
    QVERIFY(d.complete());
    QCOMPARE(d.text(EventField::Date), d.Date);

    // Two empty texts still give the four blanks.
    d = DescribeEvent(EventRecord::read(record(9, "0000000000000000")));
    QCOMPARE(d.Text, QByteArray("    "));
}

void TestEventRecord::parTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<EventRules>("rules");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("expected");

    // Each row gives the record, the rules of an alarm report or of the event buffer, the variant
    // passed to DescribeEvent, and the PAR texts expected.
    const auto alarm = EventRules::AlarmReport;
    const auto buffer = EventRules::EventBuffer;
    // Tails: CodeHigh CodeLow NumberHigh NumberLow SensorType Zone Area Node
    QTest::newRow("sensor FIRE and FAULT, a trailing blank")
        << record(3, "00" "05" "03" "11" "01" "0C" "04" "01") << alarm << 0
        << QStringList{"FIRE FAULT ", "LOOP = 3", "SENSOR = 17", "SENSORTYPE = MCP", "ZONE = 12", "AREA = 4"};
    // CodeLow FF gives eight flag texts and CodeHigh 03 gives two more, ten in all. Sensor type
    // 0x0D is 13.
    QTest::newRow("sensor soak, every flag of both bytes")
        << record(0, "03" "FF" "01" "02" "0D" "00" "00" "01") << alarm << 0
        << QStringList{"FIRE Communication FAULT Disabled Wrong Type Double Address Pre Condition Maintenance "
                       "No Type ENABLED ",
                       "LOOP = 1", "SENSOR = 2", "SENSORTYPE = LCC", "ZONE = 0", "AREA = 0"};
    // In an alarm report this sensor type is printed as its number; the event buffer rules print
    // UNKNOWN for the same byte.
    QTest::newRow("sensor type 14 in an alarm report: the number")
        << record(3, "00" "00" "01" "01" "0E" "01" "01" "01") << alarm << 0
        << QStringList{"", "LOOP = 1", "SENSOR = 1", "SENSORTYPE = 14", "ZONE = 1", "AREA = 1"};
    QTest::newRow("sensor type 14 in the event buffer: a device name")
        << record(3, "00" "00" "01" "01" "0E" "01" "01" "01") << buffer << 0
        << QStringList{"", "LOOP = 1", "SENSOR = 1", "SENSORTYPE = UNKNOWN", "ZONE = 1", "AREA = 1"};
    // Type 0x16 (22) depends on rules and variant: a different name for each of the two buffer
    // variants, and the plain number in an alarm report.
    QTest::newRow("sensor type 22 in the event buffer of variant 0")
        << record(3, "00" "01" "02" "1F" "16" "03" "02" "01") << buffer << 0
        << QStringList{"FIRE ", "LOOP = 2", "SENSOR = 31", "SENSORTYPE = ASP1", "ZONE = 3", "AREA = 2"};
    QTest::newRow("sensor type 22 in the event buffer of variant 1")
        << record(3, "00" "01" "02" "1F" "16" "03" "02" "01") << buffer << 1
        << QStringList{"FIRE ", "LOOP = 2", "SENSOR = 31", "SENSORTYPE = 1IO", "ZONE = 3", "AREA = 2"};
    QTest::newRow("sensor type 22 in an alarm report")
        << record(3, "00" "01" "02" "1F" "16" "03" "02" "01") << alarm << 0
        << QStringList{"FIRE ", "LOOP = 2", "SENSOR = 31", "SENSORTYPE = 22", "ZONE = 3", "AREA = 2"};
    // Type 6 gets the same name under either rules; this row uses variant 2.
    QTest::newRow("sensor type 6 named alike in both")
        << record(0, "00" "00" "01" "01" "06" "01" "01" "01") << buffer << 2
        << QStringList{"", "LOOP = 1", "SENSOR = 1", "SENSORTYPE = 1OS", "ZONE = 1", "AREA = 1"};

    // Area events (type 1) join their flag texts with no blank, and NumberHigh 7 is the area. With
    // CodeLow 03, an alarm report gives no zone action text for NumberLow 1.
    QTest::newRow("area FIRE and FAULT joined, no zone action")
        << record(1, "00" "03" "07" "01" "00" "00" "00" "01") << alarm << 0
        << QStringList{"FIREFAULT", "AREA = 7", "", "", "", ""};
    // CodeLow 0x60 sets the two flags shown, and NumberLow 1 then gives a zone action text as
    // PAR3.
    QTest::newRow("area with its action bit")
        << record(1, "00" "60" "07" "01" "00" "00" "00" "01") << alarm << 0
        << QStringList{"ENABLEDArea Action", "AREA = 7", "Sounder On", "", "", ""};
    // Under the event buffer rules, the zone action text for NumberLow 0x15 (21) appears without
    // either flag.
    QTest::newRow("area in the event buffer: zone action without the bit")
        << record(1, "00" "03" "07" "15" "00" "00" "00" "01") << buffer << 0
        << QStringList{"FIREFAULT", "AREA = 7", "Two Fire Off", "", "", ""};

    // Zone events (type 2): NumberHigh 0x0C is zone 12 and the Area byte 4 goes to PAR6. With
    // CodeHigh 0 an alarm report leaves PAR3 empty, while the buffer row below fills it from
    // NumberLow 6.
    QTest::newRow("zone with CodeHigh 0: no zone action")
        << record(2, "00" "11" "0C" "06" "00" "00" "04" "01") << alarm << 0
        << QStringList{"FIRETEST", "ZONE = 12", "", "", "", "AREA = 4"};
    QTest::newRow("zone in the event buffer with CodeHigh 0: zone action")
        << record(2, "00" "11" "0C" "06" "00" "00" "04" "01") << buffer << 0
        << QStringList{"FIRETEST", "ZONE = 12", "Fire Brigade On", "", "", "AREA = 4"};
    // CodeHigh 05 is 01, which gives Zone Action as in the zone action 22 row of
    // codesBeyondTheirTables_data, plus 04, which gives Pre-warning as the row below shows alone.
    // The buffer rules drop the pre-warning.
    QTest::newRow("zone with action and pre-warning bits")
        << record(2, "05" "40" "0C" "02" "00" "00" "04" "01") << alarm << 0
        << QStringList{"ENABLEDZone ActionPre-warning", "ZONE = 12", "Souder Test On", "", "", "AREA = 4"};
    QTest::newRow("zone in the event buffer: no pre-warning")
        << record(2, "05" "40" "0C" "02" "00" "00" "04" "01") << buffer << 0
        << QStringList{"ENABLEDZone Action", "ZONE = 12", "Souder Test On", "", "", "AREA = 4"};
    QTest::newRow("zone pre-warning alone")
        << record(2, "04" "00" "01" "00" "00" "00" "01" "01") << alarm << 0
        << QStringList{"Pre-warning", "ZONE = 1", "", "", "", "AREA = 1"};

    // General alarms (type 4): CodeLow 0x29 is 41, whose PAR2 depends on the Number. 250 (0x00FA),
    // 601 (0x0259) and 900 (0x0384) have texts, while 650 (0x028A) gives "-".
    QTest::newRow("general 41 with 250")
        << record(4, "00" "29" "00" "FA" "00" "00" "00" "01") << alarm << 0
        << QStringList{"GEN. ALM. :Hardware test fail", "FAULTY NON VOL. BLOCK", "", "", "", ""};
    QTest::newRow("general 41 with 601")
        << record(4, "00" "29" "02" "59" "00" "00" "00" "01") << alarm << 0
        << QStringList{"GEN. ALM. :Hardware test fail", "FAULTY PORT2", "", "", "", ""};
    QTest::newRow("general 41 with 650")
        << record(4, "00" "29" "02" "8A" "00" "00" "00" "01") << alarm << 0
        << QStringList{"GEN. ALM. :Hardware test fail", "-", "", "", "", ""};
    QTest::newRow("general 41 with 900")
        << record(4, "00" "29" "03" "84" "00" "00" "00" "01") << alarm << 0
        << QStringList{"GEN. ALM. :Hardware test fail", "FAULTY MODEM", "", "", "", ""};
    // The PAR2 format varies by code: 47 (0x2F) puts two blanks before "=", while output events
    // below use one blank and no "=".
    QTest::newRow("general 47: two blanks before the equals sign")
        << record(4, "00" "2F" "00" "0C" "00" "00" "00" "01") << alarm << 0
        << QStringList{"GEN. ALM. :Output fault", "OUTPUT  = 12", "", "", "", ""};
    // Code 11 (0x0B) takes PAR2 from a second table by Number, here 0x27 (39). Code 14 (0x0E) does
    // the same with 3, and code 89 (0x59) prints Number 0x0100 as 256.
    QTest::newRow("general 11: watchdog text")
        << record(4, "00" "0B" "00" "27" "00" "00" "00" "01") << alarm << 0
        << QStringList{"GEN. ALM. :Watchdog timeout", "LON2000 Restart", "", "", "", ""};
    QTest::newRow("general 14: FEP fault text")
        << record(4, "00" "0E" "00" "03" "00" "00" "00" "01") << alarm << 0
        << QStringList{"GEN. ALM. :FEP Fault", "Packet Number Mismatch", "", "", "", ""};
    QTest::newRow("general 89: LON number")
        << record(4, "00" "59" "01" "00" "00" "00" "00" "01") << alarm << 0
        << QStringList{"GEN. ALM. :LON device fault", "LON NR. = 256", "", "", "", ""};
    // A code with no number text gives "-" as PAR2.
    QTest::newRow("general 0: no number")
        << record(4, "00" "00" "00" "05" "00" "00" "00" "01") << alarm << 0
        << QStringList{"GEN. ALM. :Common Fire", "-", "", "", "", ""};

    // Output and input events (types 5 and 6): CodeLow 1 or 0 picks TRUE or FALSE, and the Number,
    // 12 here or 0x012C = 300 below, follows one blank.
    QTest::newRow("output 12: one blank, no equals sign")
        << record(5, "00" "01" "00" "0C" "00" "00" "00" "01") << alarm << 0
        << QStringList{"OUTPUT STR. :TRUE", "OUTPUT 12", "", "", "", ""};
    QTest::newRow("input 300")
        << record(6, "00" "00" "01" "2C" "00" "00" "00" "01") << alarm << 0
        << QStringList{"INPUT STR. :FALSE", "INPUT 300", "", "", "", ""};

    // Action events (type 7): CodeLow picks the text, as with 0xA8 = 168, 0xBE = 190 and 0x64 =
    // 100. Some actions print the Number and others give "-".
    QTest::newRow("action 168: user log")
        << record(7, "00" "A8" "00" "03" "00" "00" "00" "01") << alarm << 0
        << QStringList{"User log", "USER ID = 3", "", "", "", ""};
    QTest::newRow("action 190: LON device")
        << record(7, "00" "BE" "00" "05" "00" "00" "00" "01") << alarm << 0
        << QStringList{"LON device comm.ok", "LON NR. = 5", "", "", "", ""};
    QTest::newRow("action 100: restart, no number")
        << record(7, "00" "64" "00" "05" "00" "00" "00" "01") << alarm << 0
        << QStringList{"Restart", "-", "", "", "", ""};

    // Loop events (type 8) take their flags from NumberLow, not from the code. 05 sets two flags
    // whose texts are joined without a blank, and NumberHigh 2 is the loop.
    QTest::newRow("loop overload A and open loop")
        << record(8, "00" "00" "02" "05" "00" "00" "00" "01") << alarm << 0
        << QStringList{"OVERLOAD AOPEN LOOP", "LOOP No.:2", "", "", "", ""};
    // NumberLow 0xE0 gives no flag text, even with Code FFFF.
    QTest::newRow("loop without flags")
        << record(8, "FF" "FF" "08" "E0" "00" "00" "00" "01") << alarm << 0
        << QStringList{"", "LOOP No.:8", "", "", "", ""};
    // Types 9, 10 and 200 give six empty PAR texts under either rules.
    QTest::newRow("type 9: no PAR texts")
        << record(9, "FF" "FF" "FF" "FF" "FF" "FF" "FF" "01") << alarm << 0
        << QStringList{"", "", "", "", "", ""};
    QTest::newRow("type 10: no PAR texts")
        << record(10, "00" "01" "02" "03" "04" "05" "06" "01") << buffer << 0
        << QStringList{"", "", "", "", "", ""};
    QTest::newRow("type 200: no PAR texts")
        << record(200, "00" "01" "02" "03" "04" "05" "06" "01") << alarm << 0
        << QStringList{"", "", "", "", "", ""};
}

void TestEventRecord::parTexts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(EventRules, rules);
    QFETCH(int, variant);
    QFETCH(QStringList, expected);
    const EventRecord r = EventRecord::read(bytes);
    const EventDescription d = DescribeEvent(r, rules, variant);
    QCOMPARE(pars(d), expected);
    // Completeness is required only for types up to 10, so type 200 is checked for its empty PAR
    // texts alone. On a failure d.Error is printed.
    if (r.EventType <= 10)
        QVERIFY2(d.complete(), qPrintable(d.Error));
}

void TestEventRecord::codesBeyondTheirTables_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("failed");
    QTest::addColumn<QStringList>("expected");

    // Turns EventField values into ints, since the column is a QList<int>.
    const auto fields = [](std::initializer_list<EventField> list) {
        QList<int> out;
        for (EventField f : list)
            out.append(int(f));
        return out;
    };
    QByteArray badClass = record(5, "00" "01" "00" "0C" "00" "00" "00" "01");
    // Byte 2 is EventClass, and 5 has no class text, yet the output PAR texts still come out.
    badClass[2] = 5;
    QTest::newRow("class 5") << badClass << fields({EventField::Class}) << QStringList{"OUTPUT STR. :TRUE", "OUTPUT 12", "", "", "", ""};
    QByteArray badStatus = record(9, "00" "00" "00" "00" "00" "00" "00" "01");
    // Byte 4 is EventStatus, and 6 has no status text.
    badStatus[4] = 6;
    QTest::newRow("status 6") << badStatus << fields({EventField::Status}) << QStringList{"", "", "", "", "", ""};
    // Action 0x63 (99) and action 0xD4 (212) both fail PAR1, and PAR2 then gives "-".
    QTest::newRow("action code 99: no action index")
        << record(7, "00" "63" "00" "03" "00" "00" "00" "01") << fields({EventField::Par1})
        << QStringList{"", "-", "", "", "", ""};
    QTest::newRow("action 212: beyond the actions")
        << record(7, "00" "D4" "00" "03" "00" "00" "00" "01") << fields({EventField::Par1})
        << QStringList{"", "-", "", "", "", ""};
    // General alarm 0x70 (112) has no text.
    QTest::newRow("general alarm 112")
        << record(4, "00" "70" "00" "03" "00" "00" "00" "01") << fields({EventField::Par1})
        << QStringList{"", "-", "", "", "", ""};
    // Watchdog 0x2A (42) lies beyond the watchdog texts, so only PAR2 fails and PAR1 keeps its
    // text.
    QTest::newRow("general 11 with watchdog 42")
        << record(4, "00" "0B" "00" "2A" "00" "00" "00" "01") << fields({EventField::Par2})
        << QStringList{"GEN. ALM. :Watchdog timeout", "", "", "", "", ""};
    // CodeLow 2 is neither TRUE nor FALSE, so PAR1 fails while PAR2 still names output 1.
    QTest::newRow("output status 2") << record(5, "00" "02" "00" "01" "00" "00" "00" "01")
                                     << fields({EventField::Par1}) << QStringList{"", "OUTPUT 1", "", "", "", ""};
    // Zone action 0x16 (22) has no text, so PAR3 fails while CodeHigh 01 still gives Zone Action
    // as PAR1.
    QTest::newRow("zone action 22") << record(2, "01" "00" "03" "16" "00" "00" "01" "01")
                                    << fields({EventField::Par3})
                                    << QStringList{"Zone Action", "ZONE = 3", "", "", "", "AREA = 1"};
}

void TestEventRecord::codesBeyondTheirTables()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, failed);
    QFETCH(QStringList, expected);
    const EventDescription d = DescribeEvent(EventRecord::read(bytes));
    // A failed lookup makes complete() false and leaves a message in Error.
    QVERIFY(!d.complete());
    QVERIFY(!d.Error.isEmpty());
    // Every field is checked: exactly the listed ones report failed(), and each of those has empty
    // text.
    for (int f = 0; f < alarms::EventFieldCount; ++f) {
        QCOMPARE(d.failed(EventField(f)), failed.contains(f));
        if (failed.contains(f))
            QVERIFY(d.text(EventField(f)).isEmpty());
    }
    QCOMPARE(pars(d), expected);
    // The texts that need no table are there all the same.
    QCOMPARE(d.Date, QStringLiteral("05/03/01"));
    QCOMPARE(d.Number, QStringLiteral("258"));
}

QTEST_GUILESS_MAIN(TestEventRecord)
#include "tst_eventrecord.moc"
