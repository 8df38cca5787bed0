// The panel's live data: readings and counters of sensors, zones, areas,
// loops, inputs and outputs. Payload byte k is p[k]; counters are two bytes,
// high byte first; a time stamp is four bytes (month, day, hour, minute).
//
//   24 sensor values  p[0] loop, p[1] sensor, p[2] alarm count, p[3] average,
//                     p[5] comms, p[6] lowest, p[7..10] when lowest,
//                     p[12] highest, p[13..16] when highest, p[26] contamination,
//                     p[27] field value, p[29] device type, p[31] test,
//                     p[32] adjusted value (host 8 and later)
//   25 zone status    p[0] zone, p[2] bit 6 enabled, p[3..12] counters of
//                     alarms, faults, conditions, coincidences, isolations,
//                     p[13..16] test start, p[17..20] test end, p[21] bit 3
//                     night mode, bit 4 security mode, p[22] bits 0-5 fire,
//                     fault, coincidence, isolated, test, condition
//   26 area status    p[0] area, p[1] bit 4 enabled, p[2..11] the same five
//                     counters, p[12] bits 0-3 fire, fault, coincidence,
//                     isolated
//   30 loop status    p[0] loop, p[1] bits 0-4 overload A, overload B, open
//                     loop, part isolated, isolated
//   31 input state    p[0..1] number, p[2] bit 0 state
//   34 output state   p[0..1] number, p[2] bit 0 state
//
// Values are raw bytes, shown in decimal without scaling. Sensors, inputs and
// outputs take the row of the record counter; zones, areas and loops the row
// of their number, so a repeated reply overwrites its row (and its table
// record is refused as a duplicate key).

#include "StatusDecoders.h"

#include "CodeTables.h"
#include "RetrievalDecoders.h"

using namespace codetables;

namespace statustext {

QString TwoDigits(int n)
{
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

QString TimeStampText(quint8 a, quint8 b, quint8 h, quint8 n)
{
    return QString::number(b) + QLatin1Char('/') + QString::number(a) + QLatin1Char(' ') + TwoDigits(h)
           + QLatin1Char(':') + TwoDigits(n);
}

QString TimeStampText(const RecordReader &reader, int k)
{
    return TimeStampText(reader.p(k), reader.p(k + 1), reader.p(k + 2), reader.p(k + 3));
}

QString OnOffText(quint8 b, int bit)
{
    return ListBoxSensorAlarm[(b >> bit) & 0x01];
}

} // namespace statustext

using statustext::OnOffText;
using statustext::TimeStampText;

void RetrievalDecoders::SensorValues()
{
    enum { Loop, Sensor, FieldType, AdjustedValue, FieldValue, Average, Lowest, Highest, Test, Contam, Comms,
           AlarmCount, LowestAt, HighestAt };
    const RecordReader r = reader();
    const int row = ++m_context.RecordCounter;
    const int variant = m_session.PanelVariant;
    // Hosts from version 8 send the value after adjustment separately.
    const quint8 adjusted = m_session.HostVersionMajor >= 8 ? r.p(32) : r.p(27);
    writeRecord(retrievalkind::VolatileSensorData, row, [&](RetrievalRecord &rec) {
        rec.setNumber(Loop, r.p(0));
        rec.setNumber(Sensor, r.p(1));
        rec.set(FieldType, DeviceTypeName(r.p(29), variant));
        rec.setNumber(AdjustedValue, adjusted);
        rec.setNumber(FieldValue, r.p(27));
        rec.setNumber(Average, r.p(3));
        rec.setNumber(Lowest, r.p(6));
        rec.setNumber(Highest, r.p(12));
        rec.setNumber(Test, r.p(31));
        rec.setNumber(Contam, r.p(26));
        rec.setNumber(Comms, r.p(5));
        rec.setNumber(AlarmCount, r.p(2));
        rec.set(LowestAt, TimeStampText(r, 7));
        rec.set(HighestAt, TimeStampText(r, 13));
    });
}

void RetrievalDecoders::ZoneStatus()
{
    enum { Zone, Fire, Fault, Coinc, Iso, Test, Cond, Enabled, NightMode, SecMode, AlmCnt, FaultCnt, CondCnt,
           CoincCnt, IsoCnt, TestStart, TestEnd };
    const RecordReader r = reader();
    const quint8 zone = r.p(0);
    const int row = zone - m_session.FirstZone + 1;
    writeRecord(retrievalkind::VolatileZoneData, row, [&](RetrievalRecord &rec) {
        rec.setNumber(Zone, zone);
        const quint8 state = r.p(22);
        for (int bit = 0; bit < 6; ++bit)
            rec.set(Fire + bit, OnOffText(state, bit));
        rec.set(Enabled, OnOffText(r.p(2), 6));
        rec.set(NightMode, OnOffText(r.p(21), 3));
        rec.set(SecMode, OnOffText(r.p(21), 4));
        for (int i = 0; i < 5; ++i)
            rec.setNumber(AlmCnt + i, r.Be16(3 + 2 * i));
        rec.set(TestStart, TimeStampText(r, 13));
        rec.set(TestEnd, TimeStampText(r, 17));
    });
}

void RetrievalDecoders::AreaStatus()
{
    enum { Area, Fire, Fault, Coinc, Iso, Enabled, AlmCnt };
    const RecordReader r = reader();
    const quint8 area = r.p(0);
    writeRecord(retrievalkind::VolatileAreaData, area, [&](RetrievalRecord &rec) {
        rec.setNumber(Area, area);
        const quint8 state = r.p(12);
        for (int bit = 0; bit < 4; ++bit)
            rec.set(Fire + bit, OnOffText(state, bit));
        rec.set(Enabled, OnOffText(r.p(1), 4));
        for (int i = 0; i < 5; ++i)
            rec.setNumber(AlmCnt + i, r.Be16(2 + 2 * i));
    });
}

void RetrievalDecoders::LoopStatus()
{
    const RecordReader r = reader();
    const quint8 loop = r.p(0);
    writeRecord(retrievalkind::VolatileLoopData, loop, [&](RetrievalRecord &rec) {
        rec.setNumber(0, loop);
        const quint8 state = r.p(1);
        for (int bit = 0; bit < 5; ++bit)
            rec.set(1 + bit, OnOffText(state, bit));
    });
}

void RetrievalDecoders::InputStatus()
{
    const RecordReader r = reader();
    const int row = ++m_context.RecordCounter;
    writeRecord(retrievalkind::VolatileInputData, row, [&](RetrievalRecord &rec) {
        rec.setNumber(0, r.Be16(0));
        rec.set(1, ListBoxInputStatus[r.p(2) & 0x01]);
    });
}

void RetrievalDecoders::OutputStatus()
{
    const RecordReader r = reader();
    const int row = ++m_context.RecordCounter;
    writeRecord(retrievalkind::VolatileOutputData, row, [&](RetrievalRecord &rec) {
        rec.setNumber(0, r.Be16(0));
        // The output states share the input state texts.
        rec.set(1, ListBoxInputStatus[r.p(2) & 0x01]);
    });
}
