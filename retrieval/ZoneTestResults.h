#pragma once
// Zone test results: one row per loop device, built from three replies.
//
//   per loop L:     request 46 (L, 18, 0) -> the loop's result table
//   per address A:  request 7 (L, A)      -> zone, device type
//                   request 25 (zone)     -> test start and end of the zone
//                   row builder (L, A)    -> filter, one grid row and record
//
// Reply 46: p[0] loop, p[1] sub-code (18: result table), p[2..129] one
// result byte per address 1 to 128: bit 0 the activation was seen, bit 1
// the reset was seen. A reply with another sub-code leaves the table as it
// was. The collector takes replies only from panels of host 8.37 on; below,
// every device keeps its defaults.
//
// Our choices where the panel gives no answer:
//   - Addresses above 128 have no result byte: they show "-" for both
//     outcomes and are no exception (the filter "Exceptions Only" leaves
//     them out).
//   - A device whose key (zone, loop, address) is already in the table (the
//     zero defaults of devices that gave no answer) keeps its grid row; the
//     table refuses its record and the retrieval goes on to its end.

#include <QString>

#include <array>

class LinkRequests;
class RetrievalDecoders;
struct LinkSession;

// Items of ZoneTestResultComboBox.
namespace zonetestfilter {
constexpr int All = 0;
constexpr int Tested = 1;
constexpr int ExceptionsOnly = 2;
} // namespace zonetestfilter

// The values of the device under test.
struct ZoneTestDevice
{
    int zone = 0;
    int loop = 0;
    int address = 0;
    QString deviceName = QStringLiteral("none");
    int deviceType = 0;
    QString testOnTime = QStringLiteral("0:0");
    QString testOnDate = QStringLiteral("00/00");
    QString testOffTime = QStringLiteral("0:0");
    QString testOffDate = QStringLiteral("00/00");
    QString activated = QStringLiteral("-");
    QString reset = QStringLiteral("-");
};

struct ZoneTestState
{
    static constexpr int ResultCount = 128;
    // Result byte of address j at index j (1 to 128); index 0 is unused.
    // Kept from the last accepted reply 46 until the next one.
    std::array<quint8, ResultCount + 1> ZoneTestResults{};
    ZoneTestDevice device;
    // The zone to ask about: from each reply 7, not reset between devices.
    int zoneToAsk = 0;
    // Records the table refused (a key it already holds); their rows stay in
    // the grid.
    int refusedRecords = 0;
};

// The zone test request loop over every loop of the panel and the
// addresses SensorFrom to SensorTo, with the filter item `filter`. Ends
// with the log-out unless AbortFlag ends it first.
void ZoneTestLoop(LinkSession &session, LinkRequests &requests, RetrievalDecoders &decoders, int filter);
