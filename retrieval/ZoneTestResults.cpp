// The zone test collector, the row builder and the request loop (layout of
// the replies in ZoneTestResults.h; the zone status stamps are those of the
// volatile zone data: p[13..16] test start, p[17..20] test end, each as
// month, day, hour, minute).

#include "ZoneTestResults.h"

#include "CodeTables.h"
#include "RetrievalDecoders.h"
#include "StatusDecoders.h"

#include <Layerp.h>

#include <QCoreApplication>

using statustext::TwoDigits;

namespace {

constexpr quint8 ResultTableSubCode = 18;

QString ok()
{
    return QCoreApplication::translate("RetrievalDecoders", "Ok");
}

QString fault()
{
    return QCoreApplication::translate("RetrievalDecoders", "FAULT");
}

} // namespace

void RetrievalDecoders::ZoneTestCollector(int code)
{
    // Older hosts keep no results that this reading understands.
    if (!hostAtLeast(8, 37))
        return;
    const RecordReader r = reader();
    ZoneTestDevice &device = m_zoneTest.device;
    switch (code) {
    case 7:
        device.zone = r.p(4);
        m_zoneTest.zoneToAsk = r.p(4);
        device.loop = r.p(0);
        device.address = r.p(1);
        device.deviceName = codetables::ZoneTestDeviceTypeName(r.p(3));
        device.deviceType = r.p(3);
        break;
    case 25:
        device.testOnTime = TwoDigits(r.p(15)) + QLatin1Char(':') + TwoDigits(r.p(16));
        device.testOnDate = TwoDigits(r.p(14)) + QLatin1Char('/') + TwoDigits(r.p(13));
        device.testOffTime = TwoDigits(r.p(19)) + QLatin1Char(':') + TwoDigits(r.p(20));
        device.testOffDate = TwoDigits(r.p(18)) + QLatin1Char('/') + TwoDigits(r.p(17));
        break;
    case 46:
        if (r.p(1) != ResultTableSubCode)
            break;
        for (int j = 1; j <= ZoneTestState::ResultCount; ++j)
            m_zoneTest.ZoneTestResults[size_t(j)] = r.p(j + 1);
        break;
    default:
        break; // sensor values (24) are not part of a zone test
    }
}

void RetrievalDecoders::resetZoneTestDevice()
{
    m_zoneTest.device = ZoneTestDevice();
}

void RetrievalDecoders::ZoneTestRowBuilder(int loop, int address, int filter)
{
    ZoneTestDevice &device = m_zoneTest.device;
    // 1. The outcomes; an address beyond the result table has none.
    const bool hasResult = address >= 1 && address <= ZoneTestState::ResultCount;
    if (hasResult) {
        const quint8 result = m_zoneTest.ZoneTestResults[size_t(address)];
        device.activated = (result & 0x01) ? ok() : fault();
        device.reset = (result & 0x02) ? ok() : fault();
    } else {
        device.activated = QStringLiteral("-");
        device.reset = QStringLiteral("-");
    }

    // 2. The filter.
    bool keep = false;
    switch (filter) {
    case zonetestfilter::All:
        keep = true;
        break;
    case zonetestfilter::Tested:
        keep = device.testOnDate != QLatin1String("00/00");
        break;
    case zonetestfilter::ExceptionsOnly:
        keep = hasResult && device.deviceType != 0 && !(device.activated == ok() && device.reset == ok());
        break;
    default:
        break;
    }
    if (!keep)
        return;

    // 3. Nothing to judge without a device.
    if (device.deviceType == 0) {
        device.activated = QStringLiteral("-");
        device.reset = QStringLiteral("-");
    }
    (void)loop; // the row shows the loop and address that reply 7 named

    // 4. and 5. The last row of the grid, then one more row below it.
    const int row = m_grid.rowCount() - 1;
    try {
        writeRecord(retrievalkind::ZoneTestResults, row, [&](RetrievalRecord &rec) {
            rec.setNumber(0, device.zone);
            rec.setNumber(1, device.loop);
            rec.setNumber(2, device.address);
            rec.set(3, device.deviceName);
            rec.set(4, device.testOnDate);
            rec.set(5, device.testOnTime);
            rec.set(6, device.testOffDate);
            rec.set(7, device.testOffTime);
            rec.set(8, device.activated);
            rec.set(9, device.reset);
        });
    } catch (const std::exception &) {
        // The table already holds this key: the row stays in the grid and
        // the retrieval goes on.
        ++m_zoneTest.refusedRecords;
    }
    m_grid.setRowCount(row + 2);
}

void ZoneTestLoop(LinkSession &session, LinkRequests &requests, RetrievalDecoders &decoders, int filter)
{
    LinkSession &s = session;
    s.LoopFrom = 1;
    s.LoopTo = s.LoopCount;
    for (int loop = 1; loop <= s.LoopCount; ++loop) {
        if (s.AbortFlag)
            return;
        requests.SendRequest(46, quint8(loop), ResultTableSubCode, 0);
        for (int address = s.SensorFrom; address <= s.SensorTo; ++address) {
            if (s.AbortFlag)
                return;
            decoders.resetZoneTestDevice();
            requests.SendRequest(7, quint8(loop), quint8(address));
            // After Abort the log-out it sent stays the last record.
            if (s.AbortFlag)
                return;
            const int zone = decoders.zoneTest().zoneToAsk;
            if (zone != 0) {
                requests.SendRequest(25, quint8(zone));
                if (s.AbortFlag)
                    return;
            }
            decoders.ZoneTestRowBuilder(loop, address, filter);
        }
    }
    if (!s.AbortFlag)
        requests.SendLogIn(0);
}
