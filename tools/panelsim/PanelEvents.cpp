/*
 * Reads the event buffer, LON device, pager and system zone sections of a scenario panel object
 * into PanelEvents, and builds the binary reply payloads for requests about them. Parsing starts
 * in eventsFrom and goes through small readers. Each reader checks one JSON value and throws
 * ParseError with a dotted, indexed path such as "lon_devices[2].parameters[4]"; parsePanelEvents
 * turns that exception into its false return. Answering goes through eventsAnswer, which picks a
 * builder by request code, reads the item number from the request payload and serializes the
 * matching record, or one with zeros when the item is not listed. Every 16-bit number is written
 * high byte first.
 */
#include "PanelEvents.h"

#include <QJsonArray>

#include <cmath>
#include <QRegularExpression>

namespace panelsim {

namespace {

// Thrown by each reader below and caught only in parsePanelEvents; path names the offending key
// below the panel object.
struct ParseError
{
    QString path;
    QString what;
};

// Joins a key to its parent path with a dot; an empty parent gives the bare key, so top-level
// errors read "pagers" rather than ".pagers".
QString sub(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

// Appends an array index: "pagers" and 2 give "pagers[2]".
QString indexed(const QString &path, qsizetype i)
{
    return path + QStringLiteral("[%1]").arg(i);
}

// Throws on the first key that is not in allowed, so a misspelt key fails instead of being
// ignored; the error path points at that key.
void checkKeys(const QJsonObject &object, const QString &path, const QStringList &allowed)
{
    for (const QString &key : object.keys()) {
        if (!allowed.contains(key))
            throw ParseError{sub(path, key), QStringLiteral("unknown key")};
    }
}

QJsonObject objectOf(const QJsonValue &value, const QString &path)
{
    if (!value.isObject())
        throw ParseError{path, QStringLiteral("not an object")};
    return value.toObject();
}

// A missing key gives an empty array, so each list in the scenario is optional; a key that is
// present must hold an array.
QJsonArray arrayOf(const QJsonObject &object, const QString &key, const QString &path)
{
    if (!object.contains(key))
        return {};
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        throw ParseError{sub(path, key), QStringLiteral("not an array")};
    return value.toArray();
}

// A missing key returns fallback unless required is set. Callers may pass a fallback outside
// low..high, such as -1, which the data structs treat as "derive it". A present value that is not
// a number, is fractional or is out of range throws, e.g. 3.5 or 300 for a byte field.
int integer(const QJsonObject &object, const QString &key, const QString &path, int low, int high, int fallback,
            bool required = false)
{
    if (!object.contains(key)) {
        if (required)
            throw ParseError{sub(path, key), QStringLiteral("missing")};
        return fallback;
    }
    const QJsonValue value = object.value(key);
    // The range first: a double beyond the integer's range cannot be cast.
    const double d = value.toDouble();
    if (!value.isDouble() || !(d >= low && d <= high) || d != std::floor(d))
        throw ParseError{sub(path, key), QStringLiteral("not a whole number from %1 to %2").arg(low).arg(high)};
    return int(d);
}

bool flag(const QJsonObject &object, const QString &key, const QString &path, bool fallback)
{
    if (!object.contains(key))
        return fallback;
    const QJsonValue value = object.value(key);
    if (!value.isBool())
        throw ParseError{sub(path, key), QStringLiteral("not true or false")};
    return value.toBool();
}

// Turns each UTF-16 unit into one byte, so only characters up to 0xFF pass. The limit is checked
// on the bytes: "Zone 1" gives 6. A missing key gives an empty text.
QByteArray text(const QJsonObject &object, const QString &key, const QString &path, int maxLength)
{
    if (!object.contains(key))
        return {};
    const QJsonValue value = object.value(key);
    if (!value.isString())
        throw ParseError{sub(path, key), QStringLiteral("not a text")};
    QByteArray bytes;
    for (QChar c : value.toString()) {
        if (c.unicode() > 0xFF)
            throw ParseError{sub(path, key), QStringLiteral("a character beyond 8 bits")};
        bytes.append(char(c.unicode()));
    }
    if (bytes.size() > maxLength)
        throw ParseError{sub(path, key), QStringLiteral("longer than %1 characters").arg(maxLength)};
    return bytes;
}

// Reads up to count byte values and pads with zeros, so the result always has exactly count
// entries: [1, 2] with count 5 gives [1, 2, 0, 0, 0]. The reply builders rely on that length when
// they index each position.
QList<int> byteList(const QJsonObject &object, const QString &key, const QString &path, int count)
{
    const QJsonArray array = arrayOf(object, key, path);
    if (array.size() > count)
        throw ParseError{sub(path, key), QStringLiteral("more than %1 values").arg(count)};
    QList<int> out;
    for (qsizetype i = 0; i < array.size(); ++i) {
        // The -1 default matters only for non-numbers, and isDouble rejects those anyway.
        const double d = array.at(i).toDouble(-1);
        if (!array.at(i).isDouble() || d != double(int(d)) || d < 0 || d > 255)
            throw ParseError{indexed(sub(path, key), i), QStringLiteral("not a byte")};
        out.append(int(d));
    }
    while (out.size() < count)
        out.append(0);
    return out;
}

// Event types by name or number.
const QStringList &eventTypeNames()
{
    // A name's position in this list is its numeric type, so "zone" is type 2 and "loop" type 8;
    // eventFrom finds names with indexOf.
    static const QStringList names{"sensor_soak", "area", "zone", "sensor", "general", "output",
                                   "input",       "action", "loop", "output_input", "all"};
    return names;
}

// The flag names of an event type and the bit each sets: bits 0-15 of the
// code (CodeHigh * 256 + CodeLow) or, for loop events, of the number.
struct FlagName
{
    const char *name;
    int bit;
};
// Types with no entry here (4 to 7 and 9 up) accept no flag names, so for them "flags" parses only
// when it is empty or missing.
QList<FlagName> flagNames(int type)
{
    switch (type) {
    case 0:
    case 3:
        return {{"fire", 0}, {"communication", 1}, {"fault", 2}, {"disabled", 3}, {"wrong_type", 4},
                {"double_address", 5}, {"pre_condition", 6}, {"maintenance", 7}, {"no_type", 8}, {"enabled", 9}};
    case 1:
        return {{"fire", 0}, {"fault", 1}, {"coincidence", 2}, {"isolated", 3}, {"condition", 4}, {"enabled", 5},
                {"area_action", 6}};
    case 2:
        return {{"fire", 0}, {"fault", 1}, {"coincidence", 2}, {"isolated", 3}, {"test", 4}, {"condition", 5},
                {"enabled", 6}, {"zone_action", 8}, {"pre_warning", 10}};
    case 8:
        return {{"overload_a", 0}, {"overload_b", 1}, {"open_loop", 2}, {"part_isolated", 3}, {"isolated", 4}};
    default:
        return {};
    }
}

// ORs the bit of each listed name into one value, so a repeated name counts once. For a sensor
// event, ["fire", "fault"] sets bits 0 and 2 and gives 5. A non-string entry becomes an empty name
// and fails as unknown.
int flagBits(const QJsonObject &o, const QString &path, int type)
{
    const QJsonArray names = arrayOf(o, "flags", path);
    const QList<FlagName> known = flagNames(type);
    int bits = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names.at(i).toString();
        bool found = false;
        for (const FlagName &f : known) {
            if (name == QLatin1String(f.name)) {
                bits |= 1 << f.bit;
                found = true;
            }
        }
        if (!found)
            throw ParseError{indexed(sub(path, "flags"), i), QStringLiteral("not a flag of this event type")};
    }
    return bits;
}

// Which keys go into code and number depends on the event type, so the type is read first and
// drives the switch below.
EventData eventFrom(const QJsonObject &o, const QString &path)
{
    checkKeys(o, path, {"class", "type", "status", "at", "node", "text", "text2", "flags", "loop", "sensor",
                        "device_type", "zone", "area", "zone_action", "general_alarm", "action", "state", "number"});
    EventData e;
    const QJsonValue type = o.value("type");
    // A string type is matched by name; any other value must be a number from 0 to 255. "type" is
    // the only required key of an event.
    if (type.isString()) {
        e.type = eventTypeNames().indexOf(type.toString());
        if (e.type < 0)
            throw ParseError{sub(path, "type"), QStringLiteral("not an event type")};
    } else {
        e.type = integer(o, "type", path, 0, 255, 0, true);
    }
    e.eventClass = integer(o, "class", path, 0, 255, 0);
    e.status = integer(o, "status", path, 0, 255, 1);
    if (o.contains("at")) {
        // "YYYY-MM-DD hh:mm:ss"; the panel keeps two digits of the year.
        static const QRegularExpression at(QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)$"));
        // A non-string "at" becomes an empty string here and fails the match.
        const auto m = at.match(o.value("at").toString());
        if (!m.hasMatch())
            throw ParseError{sub(path, "at"), QStringLiteral("not YYYY-MM-DD hh:mm:ss")};
        // For example, 2024 is stored as 24.
        e.year = m.captured(1).toInt() % 100;
        e.month = m.captured(2).toInt();
        e.day = m.captured(3).toInt();
        e.hour = m.captured(4).toInt();
        e.minute = m.captured(5).toInt();
        e.second = m.captured(6).toInt();
    }
    // -1 makes eventRecord fill in the panel's own node when the reply is built.
    e.node = integer(o, "node", path, 0, 255, -1);
    e.text = text(o, "text", path, 40);
    e.text2 = text(o, "text2", path, 40);
    e.zone = integer(o, "zone", path, 0, 255, 0);
    e.area = integer(o, "area", path, 0, 255, 0);
    e.deviceType = integer(o, "device_type", path, 0, 255, 0);
    // Flag names are checked against the type for every event, even where the switch below does
    // not use the bits.
    const int bits = flagBits(o, path, e.type);
    switch (e.type) {
    case 0: // sensor soak, sensor: flags, loop and sensor
    case 3:
        e.code = bits;
        // For example, loop 2 and sensor 17 give 2 * 256 + 17 = 529.
        e.number = integer(o, "loop", path, 0, 255, 0) * 256 + integer(o, "sensor", path, 0, 255, 0);
        break;
    case 1: // area: flags, the area and a zone action
        e.code = bits;
        e.number = integer(o, "area", path, 0, 255, 0) * 256 + integer(o, "zone_action", path, 0, 255, 0);
        // The area moves into the high byte of number, so the record's area field is sent as 0.
        e.area = 0;
        break;
    case 2: // zone: flags, the zone and a zone action; the zone's area
        e.code = bits;
        e.number = integer(o, "zone", path, 0, 255, 0) * 256 + integer(o, "zone_action", path, 0, 255, 0);
        // In the same way, the zone moves into number and the zone field is sent as 0, while the
        // area field keeps the zone's area.
        e.zone = 0;
        break;
    case 4:
        e.code = integer(o, "general_alarm", path, 0, 65535, 0);
        e.number = integer(o, "number", path, 0, 65535, 0);
        break;
    case 5:
    case 6:
        e.code = integer(o, "state", path, 0, 65535, 0);
        e.number = integer(o, "number", path, 0, 65535, 0);
        break;
    case 7:
        // The action is stored plus 100; its upper limit of 65435 keeps code within 16 bits.
        e.code = 100 + integer(o, "action", path, 0, 65435, 0);
        e.number = integer(o, "number", path, 0, 65535, 0);
        break;
    case 8:
        // Loop flags use only bits 0 to 4, so they fit in the low byte beside the loop number;
        // code stays 0.
        e.number = integer(o, "loop", path, 0, 255, 0) * 256 + bits;
        break;
    default:
        // Types 9 and up, given by name or by number, are read like general events.
        e.code = integer(o, "general_alarm", path, 0, 65535, 0);
        e.number = integer(o, "number", path, 0, 65535, 0);
        break;
    }
    return e;
}

// Reads each optional section of the panel in turn; the first bad value aborts the whole parse
// through ParseError.
PanelEvents eventsFrom(const QJsonObject &panel)
{
    PanelEvents d;
    if (panel.contains("event_buffer")) {
        const QString path = QStringLiteral("event_buffer");
        const QJsonObject o = objectOf(panel.value("event_buffer"), path);
        checkKeys(o, path, {"first_slot", "count", "events"});
        // Slots are numbered from 1; first_slot is the slot of the oldest listed event.
        d.eventBuffer.firstSlot = integer(o, "first_slot", path, 1, 65535, 1);
        d.eventBuffer.count = integer(o, "count", path, 0, 65535, -1);
        const QJsonArray events = arrayOf(o, "events", path);
        for (qsizetype i = 0; i < events.size(); ++i) {
            const QString ep = indexed(sub(path, "events"), i);
            d.eventBuffer.events.append(eventFrom(objectOf(events.at(i), ep), ep));
        }
        // An explicit counter must be at least the number of listed events, because older events
        // count down from it: count 5 with three events numbers them 3, 4 and 5.
        if (d.eventBuffer.count >= 0 && d.eventBuffer.count < d.eventBuffer.events.size())
            throw ParseError{sub(path, "count"), QStringLiteral("below the number of events listed")};
    }
    const QJsonArray lons = arrayOf(panel, "lon_devices", {});
    for (qsizetype i = 0; i < lons.size(); ++i) {
        const QString path = indexed("lon_devices", i);
        const QJsonObject o = objectOf(lons.at(i), path);
        checkKeys(o, path, {"lon", "enabled", "type", "enclosure", "bucket", "slot", "sw_version", "node_id",
                            "neuron_id", "oem_code", "product_code", "hw_version", "config", "device_mode",
                            "device_common", "parameters", "outputs"});
        LonDeviceData l;
        // lon is required and starts at 1; lonReply finds devices by this number.
        l.lon = integer(o, "lon", path, 1, 255, 0, true);
        l.enabled = flag(o, "enabled", path, true);
        l.type = integer(o, "type", path, 0, 65535, 0);
        l.enclosure = integer(o, "enclosure", path, 0, 255, 0);
        l.bucket = integer(o, "bucket", path, 0, 255, 0);
        l.slot = integer(o, "slot", path, 0, 255, 0);
        if (o.contains("sw_version")) {
            // Exactly two minor digits are required so the reply can pack them as two nibbles:
            // "1.23" gives major 1 and minor 23.
            static const QRegularExpression version(QStringLiteral("^(\\d{1,3})\\.(\\d\\d)$"));
            const auto m = version.match(o.value("sw_version").toString());
            if (!m.hasMatch() || m.captured(1).toInt() > 255)
                throw ParseError{sub(path, "sw_version"), QStringLiteral("not a version such as 1.23")};
            l.swMajor = m.captured(1).toInt();
            l.swMinor = m.captured(2).toInt();
        }
        l.nodeId = integer(o, "node_id", path, 0, 255, 0);
        if (o.contains("neuron_id")) {
            static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{12}$"));
            const QString id = o.value("neuron_id").toString();
            if (!hex.match(id).hasMatch())
                throw ParseError{sub(path, "neuron_id"), QStringLiteral("not twelve hex digits")};
            // Twelve hex digits give exactly the six bytes of the reply's neuron ID field.
            l.neuronId = QByteArray::fromHex(id.toLatin1());
        }
        l.oemCode = integer(o, "oem_code", path, 0, 255, 0);
        l.productCode = integer(o, "product_code", path, 0, 255, 0);
        l.hwVersion = integer(o, "hw_version", path, 0, 255, 0);
        l.config = integer(o, "config", path, 0, 255, 0);
        l.deviceMode = integer(o, "device_mode", path, 0, 255, 0);
        l.deviceCommon = flag(o, "device_common", path, false);
        // byteList pads these to 13 and 5 entries, the counts lonReply writes.
        l.parameters = byteList(o, "parameters", path, 13);
        l.outputs = byteList(o, "outputs", path, 5);
        d.lonDevices.append(l);
    }
    const QJsonArray pagers = arrayOf(panel, "pagers", {});
    for (qsizetype i = 0; i < pagers.size(); ++i) {
        const QString path = indexed("pagers", i);
        const QJsonObject o = objectOf(pagers.at(i), path);
        checkKeys(o, path, {"pager", "address", "beep_code", "call_type", "transmissions", "display_chars",
                            "message_type", "group"});
        PagerData p;
        // Pager numbers start at 1; address and group texts are limited to 20 bytes.
        p.pager = integer(o, "pager", path, 1, 255, 0, true);
        p.address = text(o, "address", path, 20);
        p.beepCode = integer(o, "beep_code", path, 0, 255, 0);
        p.callType = integer(o, "call_type", path, 0, 255, 0);
        p.transmissions = integer(o, "transmissions", path, 0, 255, 0);
        p.displayChars = integer(o, "display_chars", path, 0, 255, 0);
        p.messageType = integer(o, "message_type", path, 0, 255, 0);
        p.group = text(o, "group", path, 20);
        d.pagers.append(p);
    }
    const QJsonArray zones = arrayOf(panel, "system_zones", {});
    for (qsizetype i = 0; i < zones.size(); ++i) {
        const QString path = indexed("system_zones", i);
        const QJsonObject o = objectOf(zones.at(i), path);
        checkKeys(o, path, {"zone", "enabled"});
        SystemZoneData z;
        // Duplicate zone numbers are accepted; systemZoneReply reports the last one listed.
        z.zone = integer(o, "zone", path, 1, 65535, 0, true);
        z.enabled = flag(o, "enabled", path, true);
        d.systemZones.append(z);
    }
    return d;
}

// Writes the low 16 bits, high byte first: 529 gives 0x02, 0x11.
void appendBe16(QByteArray &out, int value)
{
    out.append(char(quint8(value >> 8)));
    out.append(char(quint8(value)));
}

// Keeps only the low 8 bits, so a larger value wraps instead of failing.
void appendByte(QByteArray &out, int value)
{
    out.append(char(quint8(value)));
}

// Serializes one event in the header's layout. The caller supplies the slot, both counters and the
// node, because they depend on the event's place in the buffer and on the panel. Each text is
// preceded by its length byte; parsing limits texts to 40.
QByteArray eventRecord(const EventData &e, int slot, int count, int classCount, int node)
{
    QByteArray out;
    appendBe16(out, slot);
    appendByte(out, e.eventClass);
    appendByte(out, e.type);
    appendByte(out, e.status);
    for (int v : {e.year, e.month, e.day, e.hour, e.minute, e.second})
        appendByte(out, v);
    appendBe16(out, count);
    appendBe16(out, classCount);
    appendBe16(out, e.code);
    appendBe16(out, e.number);
    appendByte(out, e.deviceType);
    appendByte(out, e.zone);
    appendByte(out, e.area);
    appendByte(out, e.node >= 0 ? e.node : node);
    appendByte(out, int(e.text.size()));
    out.append(e.text);
    appendByte(out, int(e.text2.size()));
    out.append(e.text2);
    return out;
}

QByteArray eventReply(const EventBufferData &buffer, const QByteArray &request, int node, int capacity)
{
    // Reads request byte k, or 0 past the end, so a short request acts as mode 0 with pointer 0.
    const auto p = [&](int k) { return k < request.size() ? int(quint8(request.at(k))) : 0; };
    const int n = int(buffer.events.size());
    // The ring is never smaller than the list of events, so two listed events never share a slot,
    // even when capacity is smaller.
    const int ringSize = qMax(capacity, n);
    const int total = buffer.count >= 0 ? buffer.count : n;
    // Maps a list position to a slot, wrapping round the ring: with first slot 199 and ring size
    // 200, positions 0, 1 and 2 get slots 199, 200 and 1. qMax avoids a modulo by zero when
    // capacity and list are both 0.
    const auto slotOf = [&](int i) { return (buffer.firstSlot - 1 + i) % qMax(ringSize, 1) + 1; };
    int index = -1;
    // Any non-zero mode byte is treated as "the event before this pointer".
    if (p(5) == 0) {
        index = n - 1; // the newest
    } else {
        const int pointer = p(0) * 256 + p(1);
        // If no listed event has the pointer's slot, or that event is the oldest, index stays
        // negative.
        for (int i = 0; i < n; ++i) {
            if (slotOf(i) == pointer)
                index = i - 1; // the one before it
        }
    }
    if (index < 0) {
        // Nothing there: a record with the pointer and zeros (count 0 for
        // an empty buffer).
        EventData none;
        none.type = 9;
        // This record echoes the requested pointer instead of a slot.
        return eventRecord(none, p(0) * 256 + p(1), 0, 0, node);
    }
    // Older events count down from the counter: with count 10 and three events, the newest (index
    // 2) gets 10 and index 0 gets 8.
    const int count = total - (n - 1 - index);
    // Each class has its own counter too: the events of that class so far.
    const EventData &event = buffer.events.at(index);
    int classCount = 0;
    // Counts only listed events, from the oldest up to and including this one.
    for (int i = 0; i <= index; ++i)
        classCount += buffer.events.at(i).eventClass == event.eventClass ? 1 : 0;
    return eventRecord(event, slotOf(index), count, classCount, node);
}

// An unlisted number is answered as a disabled device with zeroed fields; with duplicates, the
// last listed device wins. The outputs sit between parameters 1-9 and parameters 10-13.
QByteArray lonReply(const QList<LonDeviceData> &devices, int lon)
{
    LonDeviceData l;
    l.lon = lon;
    l.enabled = false;
    l.parameters = QList<int>(13, 0);
    l.outputs = QList<int>(5, 0);
    for (const LonDeviceData &candidate : devices) {
        if (candidate.lon == lon)
            l = candidate;
    }
    QByteArray out;
    appendByte(out, l.lon);
    appendByte(out, l.enabled ? 1 : 0);
    appendByte(out, l.type & 0xFF);
    appendByte(out, l.enclosure);
    appendByte(out, l.bucket);
    appendByte(out, l.slot);
    appendByte(out, l.swMajor);
    // Packs the two decimal digits of the minor version as nibbles: minor 23 gives 0x23.
    appendByte(out, ((l.swMinor / 10) << 4) | (l.swMinor % 10));
    appendByte(out, l.nodeId);
    // Cut or padded with zero bytes to exactly six.
    out.append(l.neuronId.leftJustified(6, '\0', true));
    appendByte(out, l.oemCode);
    appendByte(out, l.productCode);
    appendByte(out, 0);
    // Type hi goes here, apart from type lo near the start of the record.
    appendByte(out, l.type >> 8);
    appendByte(out, l.hwVersion);
    appendByte(out, l.config);
    appendByte(out, l.deviceMode);
    appendByte(out, l.deviceCommon ? 1 : 0);
    for (int i = 0; i < 9; ++i)
        appendByte(out, l.parameters.value(i));
    for (int i = 0; i < 5; ++i)
        appendByte(out, l.outputs.value(i));
    for (int i = 9; i < 13; ++i)
        appendByte(out, l.parameters.value(i));
    return out;
}

// Finds the pager by number, the last match winning; an unlisted pager has empty texts and zero
// fields. lengths chooses between the header's two layouts.
QByteArray pagerReply(const QList<PagerData> &pagers, int number, bool lengths)
{
    PagerData p;
    p.pager = number;
    for (const PagerData &candidate : pagers) {
        if (candidate.pager == number)
            p = candidate;
    }
    // Before 8.21 both texts are 7 characters, filled with blanks.
    const auto fixed = [](const QByteArray &text) { return text.left(7).leftJustified(7, ' '); };
    QByteArray out;
    appendByte(out, p.pager);
    appendByte(out, lengths ? int(p.address.size()) : 0);
    // fixed turns "ABCDEFGHIJ" into "ABCDEFG", and "AB" into "AB" followed by five blanks.
    out.append(lengths ? p.address : fixed(p.address));
    appendByte(out, p.beepCode);
    appendByte(out, p.callType);
    appendByte(out, p.transmissions);
    appendByte(out, p.displayChars);
    appendByte(out, p.messageType);
    appendByte(out, lengths ? int(p.group.size()) : 0);
    out.append(lengths ? p.group : fixed(p.group));
    return out;
}

// State bit 0 is the enabled flag; result tells whether the zone is listed, so an unlisted zone
// gets state 0 and result 0.
QByteArray systemZoneReply(const QList<SystemZoneData> &zones, int zone)
{
    QByteArray out;
    appendByte(out, 6);
    appendBe16(out, zone);
    int state = 0;
    int result = 0;
    for (const SystemZoneData &z : zones) {
        if (z.zone == zone) {
            state = z.enabled ? 0x01 : 0x00;
            result = 1;
        }
    }
    appendByte(out, state);
    appendByte(out, result);
    return out;
}

} // namespace

// Lets the panel reader accept these keys beside its own in its unknown-key check.
QStringList panelEventKeys()
{
    return {"event_buffer", "lon_devices", "pagers", "system_zones"};
}

// *out is assigned only when parsing succeeds; on failure it keeps its earlier value.
bool parsePanelEvents(const QJsonObject &panel, PanelEvents *out, QString *errorPath, QString *error)
{
    try {
        *out = eventsFrom(panel);
        return true;
    } catch (const ParseError &e) {
        *errorPath = e.path;
        *error = e.what;
        return false;
    }
}

// Picks the builder by request code. Each reply code is the request code minus 0x80, e.g. 0x9B
// gives 27. first is the item number for LON and pager requests, and 0 for an empty payload.
std::optional<EventReply> eventsAnswer(const PanelEvents &events, quint8 code, const QByteArray &payload, int node,
                                       int hostMajor, int hostMinor, int capacity)
{
    const int first = payload.isEmpty() ? 0 : quint8(payload.at(0));
    switch (code) {
    case 0x9B: return EventReply{27, eventReply(events.eventBuffer, payload, node, capacity)};
    case 0xC7: return EventReply{71, lonReply(events.lonDevices, first)};
    case 0xCA: return EventReply{74, lonReply(events.lonDevices, first)};
    case 0xCC: {
        // For example, hosts 8.21 and 9.0 get length bytes; 8.20 does not.
        const bool lengths = hostMajor > 8 || (hostMajor == 8 && hostMinor >= 21);
        return EventReply{76, pagerReply(events.pagers, first, lengths)};
    }
    case 0xCE: {
        // The zone number comes from payload bytes 1 and 2, high first, and byte 0 is not used; a
        // shorter payload asks for zone 0.
        const int zone = payload.size() >= 3 ? (quint8(payload.at(1)) << 8) | quint8(payload.at(2)) : 0;
        return EventReply{78, systemZoneReply(events.systemZones, zone)};
    }
    default: return std::nullopt;
    }
}

} // namespace panelsim
