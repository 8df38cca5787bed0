// The event record that alarm reports and the event buffer carry, read at
// an offset of a message and described with the rules of both. The reader
// must stay inside the message (the fuzzer's buffer is exactly its size);
// the description keeps its promises about texts and failures.
//
// Input: byte 0 the offset of the record in the message (0..255), byte 1
// the panel variant; the rest is the message.

#include "FuzzSupport.h"

#include <EventRecord.h>

#include <QByteArrayView>

using namespace alarms;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArrayView message(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const EventRecord record = EventRecord::read(message, qsizetype(data[0]));
    fuzz::check(record.Text1.size() <= 255 && record.Text2.size() <= 255, "a text longer than its length byte");
    for (EventRules rules : {EventRules::AlarmReport, EventRules::EventBuffer}) {
        const EventDescription d = DescribeEvent(record, rules, data[1]);
        fuzz::check(d.Text.size() <= 255, "event text longer than 255 characters", QByteArray::number(d.Text.size()));
        fuzz::check((d.Failed == 0) == d.Error.isEmpty(), "a failure without its message, or a message without failure",
                    d.Error.toUtf8());
        fuzz::check(d.Node == record.Node && d.EventClass == record.EventClass, "description of another record");
        for (int field = 0; field < EventFieldCount; ++field) {
            if (d.failed(EventField(field)))
                fuzz::check(d.text(EventField(field)).isEmpty(), "a failed field with a text");
        }
    }
    return 0;
}
