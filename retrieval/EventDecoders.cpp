// Reply layouts read here (payload byte k is p[k]; two-byte numbers are
// big-endian). Each reply is read only as far as it goes: bytes past its
// payload read as 0, never as what an older reply left in ReceiveBuffer.
//
//   27 event record   the event record from p[0] (EventRecord.h): number,
//                     class, type, status, date and time, counts, code and
//                     number bytes, device type, zone, area, node, two texts
//   71, 74 LON device p[0] LON number, p[1] enabled, p[2] type (low byte),
//                     p[3] enclosure, p[4] bucket, p[5] slot, p[6] p[7] SW
//                     version (major, minor as two nibbles), p[8] node ID,
//                     p[9..14] neuron ID, p[15] OEM code, p[16] product code,
//                     p[18] type (high byte), p[19] HW version, p[20] config,
//                     p[21] device mode, p[22] device common, p[23..31]
//                     parameters 1-9, p[32..36] outputs 1-5, p[37] parameter
//                     10, p[38..40] parameters 11-13
//   76 pager          p[0] pager; from host 8.21: p[1] address length A,
//                     p[2..A+1] address; before: p[1] unused, A = 7; then
//                     p[A+2] beep code, p[A+3] call type, p[A+4] number of
//                     transmissions, p[A+5] display characters, p[A+6]
//                     message type, p[A+7] group length G (from 8.21; else
//                     unused and G = 7), p[A+8..A+G+7] group ID
//   78 system zone    p[0] sub-function (echo), p[1..2] system zone,
//                     p[3] state (bit 0: enabled), p[4] result

#include "RetrievalDecoders.h"

#include "CodeTables.h"
#include "Formatters.h"

#include <EventRecord.h>

#include <QCoreApplication>

using namespace codetables;
using namespace formatters;

namespace {

QString decoderText(const char *source)
{
    return QCoreApplication::translate("RetrievalDecoders", source);
}

const QString &dash()
{
    static const QString text = QStringLiteral("-");
    return text;
}

// "EN" for a non-zero byte, "DIS" for 0.
QString enabledText(quint8 b)
{
    return EnDisText(b != 0 ? 1 : 0, 0x01);
}

// LON module names. These are our own neutral designations: type codes 1 to
// 9 and 13 to 18 name one module each, type 10 one of four by its product
// code, and type 2 one of 14 sub-models by its configuration byte.
QString lonTypeName(int type, int productCode)
{
    if ((type >= 1 && type <= 9) || (type >= 13 && type <= 18))
        return QStringLiteral("LM-%1").arg(type, 2, 10, QLatin1Char('0'));
    if (type == 10) {
        if (productCode >= 1 && productCode <= 4)
            return QStringLiteral("LM-10") + QChar(u'A' + (productCode - 1));
        return QString(); // another product code: no name
    }
    return decoderText(QT_TRANSLATE_NOOP("RetrievalDecoders", "none"));
}

QString lonConfigText(int type, quint8 config)
{
    if (type == 2)
        return config <= 13 ? QStringLiteral("LM-02/%1").arg(config) : dash();
    if (type == 18) {
        // Both redundancy channels in the one cell, channel A first.
        const QString a = (config & 0x01) ? decoderText(QT_TRANSLATE_NOOP("RetrievalDecoders", "Red.Ch.A En."))
                                          : decoderText(QT_TRANSLATE_NOOP("RetrievalDecoders", "Red.Ch.A Dis."));
        const QString b = (config & 0x02) ? decoderText(QT_TRANSLATE_NOOP("RetrievalDecoders", "Red.Ch.B En."))
                                          : decoderText(QT_TRANSLATE_NOOP("RetrievalDecoders", "Red.Ch.B Dis."));
        return a + QLatin1Char(' ') + b;
    }
    return dash();
}

// Characters `count` payload bytes from k on, keeping only codes of 48
// ("0") and above.
QByteArray pagerDigits(const RecordReader &r, int k, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const quint8 ch = r.p(k + i);
        if (ch >= '0')
            out.append(char(ch));
    }
    return out;
}

} // namespace

// --- Event buffer ----------------------------------------------------------------

void RetrievalDecoders::EventRecord()
{
    using alarms::EventField;
    const RecordReader r = RecordReader::message(m_session);
    const alarms::EventRecord event = alarms::EventRecord::read(r.bytes(0, r.payloadCapacity()));
    const alarms::EventDescription d =
        alarms::DescribeEvent(event, alarms::EventRules::EventBuffer, m_session.PanelVariant);
    const int networkMode = m_session.NetworkMode;

    // The row is taken before the record is written, so a record that fails
    // half-way keeps its partial row and the next one goes below it.
    const int row = m_context.RetrievalRowCounter++;
    try {
        writeRecord(retrievalkind::VolatileEventData, row, [&](RetrievalRecord &rec) {
            // Column by column; a text whose code lies beyond its table
            // ends the record there.
            auto put = [&](int column, EventField field, const QString &text) {
                if (d.failed(field))
                    throw CodeTableError(d.Error.toStdString());
                rec.set(column, text);
            };
            rec.setNumber(0, event.Count);
            rec.set(1, NodeAddressText(networkMode, event.Node));
            put(2, EventField::Date, d.Date);
            put(3, EventField::Time, d.Time);
            put(4, EventField::Par1, d.Par[0]);
            rec.set(5, d.Text);
            put(6, EventField::Class, d.Class);
            for (int i = 1; i < 6; ++i)
                put(6 + i, EventField(int(EventField::Par1) + i), d.Par[size_t(i)]);
            put(12, EventField::Number, d.Number);
            put(13, EventField::Type, d.Type);
            put(14, EventField::Status, d.Status);
            put(15, EventField::ClassCount, d.ClassCount);
        });
    } catch (const platform::TableError &) {
        // A Count already in the table (the buffer moved on while it was
        // read): the grid row stays, the table keeps the first record.
    }
}

// --- LON devices ----------------------------------------------------------------

void RetrievalDecoders::LonDevice()
{
    namespace c = loncol;
    const RecordReader r = RecordReader::message(m_session);
    const int lon = r.p(0);
    const int type = r.p(18) * 256 + r.p(2);
    writeRecord(retrievalkind::LonDevices, lon, [&](RetrievalRecord &rec) {
        rec.setNumber(c::Nr, lon);
        rec.set(c::Status, enabledText(r.p(1)));
        rec.set(c::Type, lonTypeName(type, r.p(16)));
        rec.setNumber(c::Enclosure, r.p(3));
        rec.setNumber(c::Bucket, r.p(4));
        rec.setNumber(c::Slot, r.p(5));
        const auto [minorHigh, minorLow] = SplitNibbles(r.p(7));
        rec.set(c::SWVersion, QStringLiteral("%1.%2%3").arg(r.p(6)).arg(minorHigh).arg(minorLow));
        rec.setNumber(c::NodeID, r.p(8));
        rec.set(c::NeuronID, QString::fromLatin1(r.bytes(9, 6).leftJustified(6, '\0').toHex().toUpper()));
        rec.setNumber(c::OEMCode, r.p(15));
        rec.setNumber(c::ProductCode, r.p(16));
        rec.setNumber(c::HWVersion, r.p(19));
        // The layout of hosts below 7 has no CONFIG column and no
        // parameters 11 to 13: their cells and fields stay empty there.
        rec.set(c::Config, lonConfigText(type, r.p(20)));
        rec.setNumber(c::DeviceMode, r.p(21));
        rec.set(c::DeviceCommon, enabledText(r.p(22)));
        for (int i = 0; i < 9; ++i)
            rec.setNumber(c::Par1 + i, r.p(23 + i));
        rec.setNumber(c::Par1 + 9, r.p(37));
        for (int i = 0; i < 3; ++i)
            rec.setNumber(c::Par1 + 10 + i, r.p(38 + i));
        for (int i = 0; i < 5; ++i)
            rec.setNumber(c::Out1 + i, r.p(32 + i));
    });
}

// --- Pagers -----------------------------------------------------------------------

void RetrievalDecoders::PagerRecord()
{
    enum { Pager, Address, BeepCode, CallType, Transmissions, DisplayChars, MessageType, GroupID };
    const RecordReader r = RecordReader::message(m_session);
    const bool lengths = hostAtLeast(8, 21); // address and group carry their lengths
    const int pager = r.p(0);
    const int A = lengths ? r.p(1) : 7;
    const int G = lengths ? r.p(A + 7) : 7;
    writeRecord(retrievalkind::Pager, pager, [&](RetrievalRecord &rec) {
        rec.setNumber(Pager, pager);
        if (A > 0)
            rec.set(Address, pagerDigits(r, 2, A));
        rec.setNumber(BeepCode, r.p(A + 2));
        rec.setNumber(CallType, r.p(A + 3));
        rec.setNumber(Transmissions, r.p(A + 4));
        rec.setNumber(DisplayChars, r.p(A + 5));
        switch (r.p(A + 6)) {
        case 0: rec.set(MessageType, decoderText(QT_TRANSLATE_NOOP("RetrievalDecoders", "Fire"))); break;
        case 1: rec.set(MessageType, decoderText(QT_TRANSLATE_NOOP("RetrievalDecoders", "Fault"))); break;
        case 2: rec.set(MessageType, decoderText(QT_TRANSLATE_NOOP("RetrievalDecoders", "Fire/Fault"))); break;
        default: break;
        }
        if (G > 0)
            rec.set(GroupID, pagerDigits(r, A + 8, G));
    });
}

// --- System zones -----------------------------------------------------------------

void RetrievalDecoders::SystemZoneRecord()
{
    if (m_session.HostVersionMajor < 10)
        return; // older hosts have no system zones
    const RecordReader r = RecordReader::message(m_session);
    const int row = ++m_context.RecordCounter;
    writeRecord(retrievalkind::SystemZoneData, row, [&](RetrievalRecord &rec) {
        rec.setNumber(0, r.Be16(1));
        // Bit 0 of the state byte tells whether the zone is enabled.
        rec.set(1, EnDisText(r.p(3), 0x01));
        switch (r.p(4)) {
        case 0: rec.set(2, decoderText(QT_TRANSLATE_NOOP("RetrievalDecoders", "System Zone not found"))); break;
        case 1: rec.set(2, decoderText(QT_TRANSLATE_NOOP("RetrievalDecoders", "Valid System Zone"))); break;
        default: rec.set(2, QString()); break;
        }
    });
}
