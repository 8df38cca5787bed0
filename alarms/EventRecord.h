#pragma once
// The event record: how a panel describes one event (an alarm, a fault, an
// operator action, a change of state). Alarm reports carry one, and so does
// each record of the panel's event buffer. Offsets from the record's first
// byte; two-byte numbers are big-endian:
//
//    0..1  EventNumber       11..12 Count            19 SensorType
//    2     EventClass        13..14 ClassCount       20 Zone
//    3     EventType         15 CodeHigh             21 Area
//    4     EventStatus       16 CodeLow              22 Node (reporting panel)
//    5..10 year, month, day, 17 NumberHigh           23 L1, then L1 characters
//          hour, minute, sec 18 NumberLow               L2, then L2 characters
//
// CodeHigh/CodeLow and NumberHigh/NumberLow are either one 16-bit code and
// number, or flag bytes and location numbers, by event type.
//
// EventRecord::read never looks past the message it is given: fixed bytes
// beyond its end read as 0, and a text whose length byte runs past the end
// stops there. DescribeEvent turns a record into the texts of the event
// list, the history file and the event grid of a retrieval.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

namespace alarms {

struct EventRecord
{
    static constexpr int FixedSize = 23;

    quint16 EventNumber = 0;
    quint8 EventClass = 0;   // 0 Action, 1 Fire, 2 Fault, 3 Condition
    quint8 EventType = 0;
    quint8 EventStatus = 0;
    quint8 Year = 0;         // two digits
    quint8 Month = 0;
    quint8 Day = 0;
    quint8 Hour = 0;
    quint8 Minute = 0;
    quint8 Second = 0;
    quint16 Count = 0;
    quint16 ClassCount = 0;
    quint8 CodeHigh = 0;
    quint8 CodeLow = 0;
    quint8 NumberHigh = 0;
    quint8 NumberLow = 0;
    quint8 SensorType = 0;   // device-type code
    quint8 Zone = 0;
    quint8 Area = 0;
    quint8 Node = 0;
    QByteArray Text1;        // 8-bit characters as the panel sent them
    QByteArray Text2;

    int Code() const { return CodeHigh * 256 + CodeLow; }
    int Number() const { return NumberHigh * 256 + NumberLow; }

    // The record whose first byte is message[offset]. Nothing is validated;
    // nothing is read outside `message`.
    static EventRecord read(QByteArrayView message, qsizetype offset = 0);
};

// The texts of an event, in the order of the table below.
enum class EventField : int {
    Number,     // [NO.]
    Class,      // [CLASS]
    Type,       // [TYPE]
    Status,     // [STATUS]
    Date,       // [DATE] dd/mm/yy
    Time,       // [TIME] hh:mm:ss
    Count,      // [COUNT]
    ClassCount, // [CLASS COUNT]
    Text,       // [TEXT] text 1, four blanks, text 2
    Par1, Par2, Par3, Par4, Par5, Par6,
};
constexpr int EventFieldCount = int(EventField::Par6) + 1;

struct EventDescription
{
    QString Number;
    QString Class;
    QString Type;
    QString Status;
    QString Date;
    QString Time;
    QString Count;
    QString ClassCount;
    QByteArray Text;              // 8-bit, at most 255 characters
    std::array<QString, 6> Par;   // PAR1..PAR6; empty where the type sets none
    int Node = 0;                 // the reporting panel's node number
    int EventClass = 0;

    // A code of the record beyond its code table leaves that text empty and
    // marks it here; the caller stops filling its row at the first marked
    // text (as every decoder stops at a failed lookup). Error is the
    // message of the first failure in field order.
    quint32 Failed = 0;
    QString Error;

    bool complete() const { return Failed == 0; }
    bool failed(EventField field) const { return (Failed >> int(field)) & 1u; }
    // The text of a field (Text as Latin-1 bytes widened; callers that show
    // it convert Text from the panel's code page themselves).
    QString text(EventField field) const;
};

// Where the record came from. The event buffer of a retrieval describes a
// few types differently from an alarm report:
//  - sensor events (types 0 and 3) name the device by the retrieval's device
//    names for the panel variant, for every code (alarm reports name codes
//    below 14 and show others as a number);
//  - area events (type 1) show the zone action whatever bit 6 of CodeLow;
//  - zone events (type 2) show the zone action whatever bit 0 of CodeHigh,
//    and never "Pre-warning".
enum class EventRules { AlarmReport, EventBuffer };

// The texts of one event. panelVariant only matters for the event buffer.
// Never throws; see EventDescription::Failed.
EventDescription DescribeEvent(const EventRecord &record, EventRules rules = EventRules::AlarmReport,
                               int panelVariant = 0);

} // namespace alarms
