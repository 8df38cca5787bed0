#pragma once
// The live data of one simulated panel, given in a scenario in plain values
// (the "status" object of a panel), and the reply records built from them:
//
//   request (code)          reply  payload
//   sensor values (0x98)      24   loop, address, alarm count, average, 0,
//                                  comms, lowest, stamp (4), 0, highest,
//                                  stamp (4), 9 x 0, contamination, field
//                                  value, 0, device type, 0, test, adjusted
//                                  value (only from host 8; 33 bytes, else 32)
//   zone status   (0x99)      25   zone, 0, enabled << 6, alarms, faults,
//                                  conditions, coincidences, isolations (16
//                                  bits each), test start (4), test end (4),
//                                  night << 3 | security << 4, state bits
//                                  (fire, fault, coincidence, isolated, test,
//                                  condition)                     (23 bytes)
//   area status   (0x9A)      26   area, enabled << 4, the five counters,
//                                  state bits (fire, fault, coincidence,
//                                  isolated)                      (13 bytes)
//   loop status   (0x9E)      30   loop, bits (overload A, overload B, open,
//                                  part isolated, isolated)
//   input state   (0x9F)      31   number (16), bit 0 active
//   output state  (0xA2)      34   number (16), bit 0 active
//   zone test     (0xAE)      46   loop, 18, one result byte per address 1 to
//                                  128 (bit 0 activated, bit 1 reset)
//
// A time stamp is four bytes: month, day, hour, minute; the scenario writes
// it as "MM-DD hh:mm" ("00-00 00:00": never). An item the status does not
// list is answered with its number and zeros; a sensor keeps the device type
// of its configuration, a zone or area its enabled bit.

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace panelsim {

struct TimeStamp
{
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

struct SensorValues
{
    int loop = 0;
    int address = 0;
    int fieldValue = 0;
    int adjustedValue = -1; // -1: the field value
    int average = 0;
    int lowest = 0;
    TimeStamp lowestAt;
    int highest = 0;
    TimeStamp highestAt;
    int test = 0;
    int contamination = 0;
    int comms = 0;
    int alarmCount = 0;
};

// The five counters of zones and areas.
struct StatusCounters
{
    int alarms = 0;
    int faults = 0;
    int conditions = 0;
    int coincidences = 0;
    int isolations = 0;
};

struct ZoneStatusData
{
    int zone = 0;
    int enabled = -1; // -1: as the zone's configuration says
    bool fire = false, fault = false, coincidence = false, isolated = false, test = false, condition = false;
    bool nightMode = false;
    bool securityMode = false;
    StatusCounters counters;
    TimeStamp testStart;
    TimeStamp testEnd;
};

struct AreaStatusData
{
    int area = 0;
    int enabled = -1; // -1: as the area's configuration says
    bool fire = false, fault = false, coincidence = false, isolated = false;
    StatusCounters counters;
};

struct LoopStatusData
{
    int loop = 0;
    bool overloadA = false, overloadB = false, open = false, partIsolated = false, isolated = false;
};

struct PointStateData // an input or an output
{
    int number = 0;
    bool active = false;
};

struct ZoneTestResultData
{
    int loop = 0;
    int address = 0; // 1 to 128
    bool activated = false;
    bool reset = false;
};

struct PanelStatus
{
    QList<SensorValues> sensors;
    QList<ZoneStatusData> zones;
    QList<AreaStatusData> areas;
    QList<LoopStatusData> loops;
    QList<PointStateData> inputs;
    QList<PointStateData> outputs;
    QList<ZoneTestResultData> zoneTests;
};

// Reads the "status" object of a panel. On failure returns false with the
// path below "status" and the problem.
bool parsePanelStatus(const QJsonValue &value, PanelStatus *out, QString *errorPath, QString *error);

// "MM-DD hh:mm" -> stamp; false for another text or a value beyond a clock.
bool parseTimeStamp(const QString &text, TimeStamp *out);

} // namespace panelsim
