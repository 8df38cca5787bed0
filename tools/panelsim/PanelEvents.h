#pragma once
// The event buffer, LON devices, pagers and system zones of one simulated
// panel, given in a scenario in plain values (the keys "event_buffer",
// "lon_devices", "pagers" and "system_zones" of a panel), and the reply
// records built from them:
//
//   request (code)          reply  payload
//   event record  (0x9B)      27   the event record (number 16, class, type,
//                                  status, yy mm dd hh mm ss, count 16,
//                                  class count 16, code hi/lo, number hi/lo,
//                                  device type, zone, area, node, L1, text,
//                                  L2, text 2). Mode 0 (payload byte 5)
//                                  gives the newest event; mode 2 the event
//                                  before the one whose number is in payload
//                                  bytes 0 and 1.
//   LON device    (0xC7/0xCA) 71/74 LON number, enabled, type lo, enclosure,
//                                  bucket, slot, SW major, SW minor (two
//                                  digits as nibbles), node ID, neuron ID
//                                  (6), OEM code, product code, 0, type hi,
//                                  HW version, config, device mode, common,
//                                  parameters 1-9, outputs 1-5, parameters
//                                  10-13                          (41 bytes)
//   pager         (0xCC)      76   pager, [address length,] address, beep
//                                  code, call type, transmissions, display
//                                  characters, message type, [group length,]
//                                  group. From host 8.21 the lengths are
//                                  given; before, both texts take 7 bytes
//                                  (filled with blanks) and the length bytes
//                                  are 0.
//   system zone   (0xCE)      78   6, zone (16), state (bit 0 enabled),
//                                  result (1 listed, 0 not found)
//
// The events of the buffer are listed oldest first; the panel numbers its
// slots 1 to its event capacity from "first_slot" on, round the ring. The
// panel's event counter ("count") is the Count of the newest event; older
// events count down from it. An item the scenario does not list is answered
// with its number and zeros.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace panelsim {

struct EventData
{
    int eventClass = 0;       // 0 Action, 1 Fire, 2 Fault, 3 Condition
    int type = 0;             // event type code
    int status = 1;
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int code = 0;             // CodeHigh * 256 + CodeLow
    int number = 0;           // NumberHigh * 256 + NumberLow
    int deviceType = 0;
    int zone = 0;
    int area = 0;
    int node = -1;            // -1: the panel's own node
    QByteArray text;
    QByteArray text2;
};

struct EventBufferData
{
    int firstSlot = 1;        // slot of the oldest event
    int count = -1;           // the panel's event counter; -1: the number of events listed
    QList<EventData> events;  // oldest first
};

struct LonDeviceData
{
    int lon = 0;
    bool enabled = true;
    int type = 0;             // 16 bits
    int enclosure = 0, bucket = 0, slot = 0;
    int swMajor = 0, swMinor = 0; // minor 0..99
    int nodeId = 0;
    QByteArray neuronId = QByteArray(6, '\0');
    int oemCode = 0, productCode = 0, hwVersion = 0;
    int config = 0;
    int deviceMode = 0;
    bool deviceCommon = false;
    QList<int> parameters;    // 13
    QList<int> outputs;       // 5
};

struct PagerData
{
    int pager = 0;
    QByteArray address;
    int beepCode = 0, callType = 0, transmissions = 0, displayChars = 0;
    int messageType = 0;      // 0 Fire, 1 Fault, 2 Fire/Fault
    QByteArray group;
};

struct SystemZoneData
{
    int zone = 0;
    bool enabled = true;
};

struct PanelEvents
{
    EventBufferData eventBuffer;
    QList<LonDeviceData> lonDevices;
    QList<PagerData> pagers;
    QList<SystemZoneData> systemZones;
};

// The keys of a panel object read here.
QStringList panelEventKeys();

// Reads those keys of a panel object. On failure returns false with the path
// below "panel" and the problem.
bool parsePanelEvents(const QJsonObject &panel, PanelEvents *out, QString *errorPath, QString *error);

// The reply to an event buffer, LON, pager or system zone request, or
// nothing for another code. `node` is the panel's node, `hostMajor` and
// `hostMinor` its host version, `capacity` its event capacity.
struct EventReply
{
    quint8 code = 0;
    QByteArray payload;
};
std::optional<EventReply> eventsAnswer(const PanelEvents &events, quint8 code, const QByteArray &payload, int node,
                                       int hostMajor, int hostMinor, int capacity);

} // namespace panelsim
