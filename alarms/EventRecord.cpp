/*
 * Reads an event record from a message and turns it into the display texts of the event list. read
 * takes fixed byte positions relative to an offset. Every byte outside the message reads as 0, and
 * each of the two length-prefixed texts is cut at the message's end, so a short message never
 * fails. DescribeEvent formats the fixed fields directly and fills the class, type, status and PAR
 * texts through lookups in codetables. A failed lookup leaves that text empty, sets its bit in
 * Failed and keeps the error of the lowest failed field. Which PAR texts exist depends on the
 * event type and, in places, on whether the event-buffer or the alarm-report rules apply.
 */
#include "EventRecord.h"

#include <CodeTables.h>

#include <QCoreApplication>

#include <bit>
#include <exception>
#include <functional>

using namespace codetables;

namespace alarms {

namespace {

// Text1, four blanks and Text2 are cut together to this length.
constexpr int MaxTextLength = 255;

// A label of the event texts (context "EventRecord").
QString label(const char *source)
{
    return QCoreApplication::translate("EventRecord", source);
}

// label, " = ", value
QString eq(const char *source, int value)
{
    // Example: eq("ZONE", 3) gives the translated label followed by " = 3".
    return label(source) + QStringLiteral(" = ") + QString::number(value);
}

// Two digits at least: a leading "0" below 10.
QString twoDigits(int value)
{
    // Example: 7 gives "07" and 12 gives "12". Values of 100 and more keep all their digits.
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

// The texts of the set bits of `bits`, in bit order, each followed by
// `separator`. texts[i] belongs to bit i; a null entry is a bit without text.
QString flagTexts(quint8 bits, std::initializer_list<const char *> texts, const QString &separator = QString())
{
    QString out;
    int bit = 0;
    // Example: for the sensor list with bits 0x05, bits 0 and 2 give "FIRE FAULT ", including the
    // trailing blank separator.
    for (const char *text : texts) {
        if (text && (bits >> bit) & 1)
            out += label(text) + separator;
        ++bit;
    }
    return out;
}

const QString &dash()
{
    // A single shared "-" serves every PAR2 that has no meaning for its code.
    static const QString text = QStringLiteral("-");
    return text;
}

// PAR2 of general events by their code.
QString generalPar2(int code, int number)
{
    // Codes 11 and 14 look the number up in a table. A failing lookup is caught by fill in
    // DescribeEvent and leaves PAR2 empty; the other codes only label the number.
    switch (code) {
    case 11: return ListBoxWatchdog[number];
    case 14: return ListBoxFEPFault[number];
    case 15: return eq(QT_TRANSLATE_NOOP("EventRecord", "DEVICE"), number);
    case 23: return eq(QT_TRANSLATE_NOOP("EventRecord", "PRINTER PORT"), number);
    case 34: return eq(QT_TRANSLATE_NOOP("EventRecord", "MEMORY BLOCK"), number);
    case 35: return eq(QT_TRANSLATE_NOOP("EventRecord", "L.REPEATER"), number);
    case 36: return eq(QT_TRANSLATE_NOOP("EventRecord", "ACCESS CODE"), number);
    case 40: return eq(QT_TRANSLATE_NOOP("EventRecord", "LOGIC LINE"), number);
    case 41: {
        const char *text = nullptr;
        // Example: number 250 falls in 200..299 and gives FAULTY NON VOL. BLOCK. Number 605
        // matches nothing and gives "-".
        if (number == 100)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY HOST EPROM");
        else if (number >= 200 && number <= 299)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY NON VOL. BLOCK");
        else if (number >= 300 && number <= 399)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY PROTECTED VOL. BLOCK");
        else if (number >= 400 && number <= 499)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY SAVE MEMORY");
        else if (number >= 500 && number <= 599)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY CONFIGURATION");
        else if (number == 600)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY LCD");
        else if (number == 601)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY PORT2");
        else if (number == 602)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY PORT3");
        else if (number == 603)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY ARCNET1");
        else if (number == 604)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY ARCNET2");
        else if (number == 700)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY FEP EPROM");
        else if (number == 800)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY FEP RAM");
        else if (number == 900)
            text = QT_TRANSLATE_NOOP("EventRecord", "FAULTY MODEM");
        return text ? label(text) : dash();
    }
    case 43: return eq(QT_TRANSLATE_NOOP("EventRecord", "PANEL"), number);
    case 44: return eq(QT_TRANSLATE_NOOP("EventRecord", "G.REPEATER"), number);
    case 46: return eq(QT_TRANSLATE_NOOP("EventRecord", "INPUT NR."), number);
    // The label ends in a blank, so two blanks come before the "=".
    case 47: return eq(QT_TRANSLATE_NOOP("EventRecord", "OUTPUT "), number);
    case 63: return eq(QT_TRANSLATE_NOOP("EventRecord", "LINE"), number);
    case 66: return eq(QT_TRANSLATE_NOOP("EventRecord", "FAULT NR."), number);
    case 87:
    case 89:
    case 91: return eq(QT_TRANSLATE_NOOP("EventRecord", "LON NR."), number);
    // Codes not listed give "-", so PAR2 is never empty for a general event unless its lookup
    // failed.
    default: return dash();
    }
}

// PAR2 of action events by their action index.
QString actionPar2(int action, int number)
{
    // DescribeEvent computes the action index as the event code minus 100.
    switch (action) {
    case 27: return eq(QT_TRANSLATE_NOOP("EventRecord", "ACCESS NR."), number);
    case 31:
    case 53: return eq(QT_TRANSLATE_NOOP("EventRecord", "L.REPEATER"), number);
    case 37:
    case 52: return eq(QT_TRANSLATE_NOOP("EventRecord", "PANEL"), number);
    case 38:
    case 54: return eq(QT_TRANSLATE_NOOP("EventRecord", "G.REPEATER"), number);
    case 68: return eq(QT_TRANSLATE_NOOP("EventRecord", "USER ID"), number);
    case 71: return eq(QT_TRANSLATE_NOOP("EventRecord", "PRINTER PORT"), number);
    case 90:
    case 92:
    case 94: return eq(QT_TRANSLATE_NOOP("EventRecord", "LON NR."), number);
    default: return dash();
    }
}

} // namespace

// --- Reading -------------------------------------------------------------------

EventRecord EventRecord::read(QByteArrayView message, qsizetype offset)
{
    const qsizetype size = message.size();
    auto byte = [&](qsizetype k) -> quint8 {
        const qsizetype index = offset + k;
        // A negative offset, or any index past the end, gives 0, so every field of a short or
        // empty message reads as 0.
        return (offset >= 0 && index >= 0 && index < size) ? quint8(message[index]) : 0;
    };
    // Big-endian: bytes 0x01 0x2C give 300.
    auto be16 = [&](qsizetype k) { return quint16((byte(k) << 8) | byte(k + 1)); };
    // The text whose length byte is record byte k, cut at the message's end.
    auto text = [&](qsizetype k) {
        const qsizetype start = offset + k + 1;
        // The text starts after its length byte. When that start lies past the end, the text is
        // empty.
        if (offset < 0 || start > size)
            return QByteArray();
        // Example: a length byte of 10 with only 4 bytes after it gives a 4-byte text.
        return message.sliced(start, qMin<qsizetype>(byte(k), size - start)).toByteArray();
    };

    EventRecord r;
    r.EventNumber = be16(0);
    r.EventClass = byte(2);
    r.EventType = byte(3);
    r.EventStatus = byte(4);
    r.Year = byte(5);
    r.Month = byte(6);
    r.Day = byte(7);
    r.Hour = byte(8);
    r.Minute = byte(9);
    r.Second = byte(10);
    r.Count = be16(11);
    r.ClassCount = be16(13);
    r.CodeHigh = byte(15);
    r.CodeLow = byte(16);
    r.NumberHigh = byte(17);
    r.NumberLow = byte(18);
    r.SensorType = byte(19);
    r.Zone = byte(20);
    r.Area = byte(21);
    r.Node = byte(22);
    r.Text1 = text(23);
    // Text2's length byte follows Text1's declared length, not the length actually read. Example:
    // a Text1 length of 5 puts Text2's length byte at record byte 29.
    r.Text2 = text(24 + qsizetype(byte(23)));
    return r;
}

// --- Describing ----------------------------------------------------------------

QString EventDescription::text(EventField field) const
{
    switch (field) {
    case EventField::Number: return Number;
    case EventField::Class: return Class;
    case EventField::Type: return Type;
    case EventField::Status: return Status;
    case EventField::Date: return Date;
    case EventField::Time: return Time;
    case EventField::Count: return Count;
    case EventField::ClassCount: return ClassCount;
    case EventField::Text: return QString::fromLatin1(Text);
    case EventField::Par1: case EventField::Par2: case EventField::Par3:
    case EventField::Par4: case EventField::Par5: case EventField::Par6:
        // Par1..Par6 are consecutive enumerators, so Par3 gives index 2.
        return Par[size_t(int(field) - int(EventField::Par1))];
    }
    return QString();
}

EventDescription DescribeEvent(const EventRecord &r, EventRules rules, int panelVariant)
{
    // Only EventRules::EventBuffer selects the buffer rules; every other value follows the
    // alarm-report rules.
    const bool buffer = rules == EventRules::EventBuffer;
    EventDescription d;
    d.Node = r.Node;
    d.EventClass = r.EventClass;

    // Each text is worked out on its own: a code beyond its table leaves
    // that one text empty and marks it.
    auto fill = [&d](EventField field, QString &target, const std::function<QString()> &make) {
        try {
            target = make();
        } catch (const std::exception &error) {
            // The message of a later failure replaces Error only when its bit lies below the
            // lowest bit already set. Error therefore describes the failed field with the lowest
            // enumerator, whatever the order of filling.
            if (d.Failed == 0 || int(field) < std::countr_zero(d.Failed))
                d.Error = QString::fromUtf8(error.what());
            // Each field has one bit, given by its enumerator value; target is cleared so a failed
            // text is always empty.
            d.Failed |= 1u << int(field);
            target.clear();
        }
    };
    auto par = [&](int i, const std::function<QString()> &make) {
        fill(EventField(int(EventField::Par1) + i - 1), d.Par[size_t(i - 1)], make);
    };

    // Number, count and class count cannot fail and are never marked in Failed.
    d.Number = QString::number(r.EventNumber);
    d.Count = QString::number(r.Count);
    d.ClassCount = QString::number(r.ClassCount);
    fill(EventField::Class, d.Class, [&] { return ListBoxEventClass[r.EventClass]; });
    fill(EventField::Type, d.Type, [&] { return ListBoxEventType[r.EventType]; });
    fill(EventField::Status, d.Status, [&] { return ListBoxEventStatus[r.EventStatus]; });
    // The date is day/month/year with at least two digits each. The year byte is shown as it is,
    // so 5 gives "05" and 105 gives "105".
    d.Date = twoDigits(r.Day) + QLatin1Char('/') + twoDigits(r.Month) + QLatin1Char('/') + twoDigits(r.Year);
    d.Time = twoDigits(r.Hour) + QLatin1Char(':') + twoDigits(r.Minute) + QLatin1Char(':') + twoDigits(r.Second);
    // Four blanks separate the two texts, and the whole is cut at 255 bytes, so Text2 may be
    // shortened or dropped.
    d.Text = (r.Text1 + QByteArray(4, ' ') + r.Text2).left(MaxTextLength);

    const int code = r.Code();
    const int number = r.Number();
    // Each case fills only its own PAR texts. The others stay empty, and AlarmStation skips empty
    // PAR cells.
    switch (r.EventType) {
    case 0: // sensor soak
    case 3: // sensor
        // The low code byte gives eight flags and the high byte two more, each followed by a
        // blank.
        par(1, [&] {
            const QString blank = QStringLiteral(" ");
            return flagTexts(r.CodeLow,
                             {QT_TRANSLATE_NOOP("EventRecord", "FIRE"), QT_TRANSLATE_NOOP("EventRecord", "Communication"),
                              QT_TRANSLATE_NOOP("EventRecord", "FAULT"), QT_TRANSLATE_NOOP("EventRecord", "Disabled"),
                              QT_TRANSLATE_NOOP("EventRecord", "Wrong Type"),
                              QT_TRANSLATE_NOOP("EventRecord", "Double Address"),
                              QT_TRANSLATE_NOOP("EventRecord", "Pre Condition"),
                              QT_TRANSLATE_NOOP("EventRecord", "Maintenance")},
                             blank)
                + flagTexts(r.CodeHigh,
                            {QT_TRANSLATE_NOOP("EventRecord", "No Type"), QT_TRANSLATE_NOOP("EventRecord", "ENABLED")},
                            blank);
        });
        par(2, [&] { return label(QT_TRANSLATE_NOOP("EventRecord", "LOOP = ")) + QString::number(r.NumberHigh); });
        par(3, [&] { return label(QT_TRANSLATE_NOOP("EventRecord", "SENSOR = ")) + QString::number(r.NumberLow); });
        par(4, [&] {
            // The event buffer names the sensor type by panel variant; an alarm report uses
            // AlarmDeviceTypeName and ignores the variant.
            const QString name = buffer ? DeviceTypeName(r.SensorType, panelVariant) : AlarmDeviceTypeName(r.SensorType);
            return label(QT_TRANSLATE_NOOP("EventRecord", "SENSORTYPE = ")) + name;
        });
        par(5, [&] { return label(QT_TRANSLATE_NOOP("EventRecord", "ZONE = ")) + QString::number(r.Zone); });
        par(6, [&] { return label(QT_TRANSLATE_NOOP("EventRecord", "AREA = ")) + QString::number(r.Area); });
        break;

    case 1: // area
        par(1, [&] {
            return flagTexts(r.CodeLow,
                             {QT_TRANSLATE_NOOP("EventRecord", "FIRE"), QT_TRANSLATE_NOOP("EventRecord", "FAULT"),
                              QT_TRANSLATE_NOOP("EventRecord", "Coincidence"), QT_TRANSLATE_NOOP("EventRecord", "ISOLATED"),
                              QT_TRANSLATE_NOOP("EventRecord", "Condition"), QT_TRANSLATE_NOOP("EventRecord", "ENABLED"),
                              QT_TRANSLATE_NOOP("EventRecord", "Area Action")});
        });
        par(2, [&] { return eq(QT_TRANSLATE_NOOP("EventRecord", "AREA"), r.NumberHigh); });
        // Alarm reports show the area action only when bit 6, Area Action, is set. The event
        // buffer always shows it.
        if (buffer || (r.CodeLow & 0x40))
            par(3, [&] { return ListBoxZoneAction[r.NumberLow]; });
        break;

    case 2: // zone
        // Zone flags come from the low byte, then from the high byte: bit 0 is Zone Action, bit 1
        // has no text, and bit 2, Pre-warning, appears only under the alarm-report rules.
        par(1, [&] {
            return flagTexts(r.CodeLow,
                             {QT_TRANSLATE_NOOP("EventRecord", "FIRE"), QT_TRANSLATE_NOOP("EventRecord", "FAULT"),
                              QT_TRANSLATE_NOOP("EventRecord", "Coincidence"), QT_TRANSLATE_NOOP("EventRecord", "ISOLATED"),
                              QT_TRANSLATE_NOOP("EventRecord", "TEST"), QT_TRANSLATE_NOOP("EventRecord", "Condition"),
                              QT_TRANSLATE_NOOP("EventRecord", "ENABLED")})
                + flagTexts(r.CodeHigh, {QT_TRANSLATE_NOOP("EventRecord", "Zone Action"), nullptr,
                                         buffer ? nullptr : QT_TRANSLATE_NOOP("EventRecord", "Pre-warning")});
        });
        par(2, [&] { return eq(QT_TRANSLATE_NOOP("EventRecord", "ZONE"), r.NumberHigh); });
        // Bit 0 of the high byte, Zone Action, must be set for an alarm report to show the action.
        if (buffer || (r.CodeHigh & 0x01))
            par(3, [&] { return ListBoxZoneAction[r.NumberLow]; });
        // PAR4 and PAR5 stay empty for zones; PAR6 gives the area byte.
        par(6, [&] { return eq(QT_TRANSLATE_NOOP("EventRecord", "AREA"), r.Area); });
        break;

    case 4: // general
        // The code indexes the general-alarm table directly. A code beyond it leaves PAR1 empty
        // while PAR2 is still filled.
        par(1, [&] { return label(QT_TRANSLATE_NOOP("EventRecord", "GEN. ALM. :")) + ListBoxGeneralAlarm[code]; });
        par(2, [&] { return generalPar2(code, number); });
        break;

    case 5: // output
        par(1, [&] { return label(QT_TRANSLATE_NOOP("EventRecord", "OUTPUT STR. :")) + ListBoxOutputStatus[code]; });
        par(2, [&] { return label(QT_TRANSLATE_NOOP("EventRecord", "OUTPUT ")) + QString::number(number); });
        break;

    case 6: // input
        par(1, [&] { return label(QT_TRANSLATE_NOOP("EventRecord", "INPUT STR. :")) + ListBoxInputStatus[code]; });
        par(2, [&] { return label(QT_TRANSLATE_NOOP("EventRecord", "INPUT ")) + QString::number(number); });
        break;

    case 7: { // action; a code below 100 has no action text (a lookup beyond the table)
        // Example: code 127 gives action 27, so PAR2 becomes ACCESS NR. with the number.
        const int action = code - 100;
        par(1, [&] { return ListBoxAction[action]; });
        par(2, [&] { return actionPar2(action, number); });
        break;
    }

    case 8: // loop
        par(1, [&] {
            // Loop flags come from the number's low byte, not from the code, and the loop number
            // comes from the high byte.
            return flagTexts(r.NumberLow,
                             {QT_TRANSLATE_NOOP("EventRecord", "OVERLOAD A"), QT_TRANSLATE_NOOP("EventRecord", "OVERLOAD B"),
                              QT_TRANSLATE_NOOP("EventRecord", "OPEN LOOP"),
                              QT_TRANSLATE_NOOP("EventRecord", "Loop partially isolated"),
                              QT_TRANSLATE_NOOP("EventRecord", "ISOLATED")});
        });
        par(2, [&] { return label(QT_TRANSLATE_NOOP("EventRecord", "LOOP No.:")) + QString::number(r.NumberHigh); });
        break;

    default: // 9, 10 and above: no PAR texts
        break;
    }
    // Failed and Error tell the caller which texts are empty because a lookup failed rather than
    // because the type has none.
    return d;
}

} // namespace alarms
