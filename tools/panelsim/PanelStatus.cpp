/*
 * Reads a node's "status" JSON object into PanelStatus, and builds the payloads of the live-data
 * and zone-test replies from it. The parse helpers throw ParseError carrying the dotted and
 * indexed path of the bad value, and parsePanelStatus turns this into its false result.
 * PanelModel::statusAnswer looks up the status entry for the requested number, falling back to a
 * default entry or to the panel's configuration for what the status leaves out. It then lays the
 * entry out byte by byte.
 */
#include "PanelStatus.h"

#include "PanelModel.h"

#include <QJsonArray>

#include <cmath>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace panelsim {

namespace {

// Thrown by every parse helper and caught only in parsePanelStatus, so a single bad value stops
// the whole parse.
struct ParseError
{
    QString path;
    QString what;
};

// For example, sub("zones[2]", "fire") gives "zones[2].fire". An empty path yields the key alone,
// so top-level paths have no leading dot.
QString sub(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

// For example, indexed("sensors", 3) gives "sensors[3]".
QString indexed(const QString &path, qsizetype i)
{
    return path + QStringLiteral("[%1]").arg(i);
}

// Any key outside the allowed list is an error rather than being ignored, so a misspelled key is
// reported with its own path.
QJsonObject objectOf(const QJsonValue &value, const QString &path, const QStringList &allowed)
{
    if (!value.isObject())
        throw ParseError{path, QStringLiteral("not an object")};
    const QJsonObject object = value.toObject();
    for (const QString &key : object.keys()) {
        if (!allowed.contains(key))
            throw ParseError{sub(path, key), QStringLiteral("unknown key")};
    }
    return object;
}

// An absent key is read as an empty array, so every list in the status is optional.
QJsonArray arrayOf(const QJsonObject &object, const QString &key, const QString &path)
{
    if (!object.contains(key))
        return {};
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        throw ParseError{sub(path, key), QStringLiteral("not an array")};
    return value.toArray();
}

// Values must be whole JSON numbers in low..high, so 3.5 or 300 for a 0..255 field fail. The
// fallback is returned without the range check, which lets it hold values such as -1.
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

bool flag(const QJsonObject &object, const QString &key, const QString &path, bool fallback = false)
{
    if (!object.contains(key))
        return fallback;
    const QJsonValue value = object.value(key);
    if (!value.isBool())
        throw ParseError{sub(path, key), QStringLiteral("not true or false")};
    return value.toBool();
}

// Gives -1 when the key is absent and 0 or 1 when it is given, so statusAnswer can tell "not said"
// from false.
int tristate(const QJsonObject &object, const QString &key, const QString &path)
{
    return object.contains(key) ? int(flag(object, key, path)) : -1;
}

// An absent key leaves the stamp as TimeStamp's default.
TimeStamp stamp(const QJsonObject &object, const QString &key, const QString &path)
{
    TimeStamp out;
    if (!object.contains(key))
        return out;
    const QJsonValue value = object.value(key);
    if (!value.isString() || !parseTimeStamp(value.toString(), &out))
        throw ParseError{sub(path, key), QStringLiteral("not a time stamp \"MM-DD hh:mm\"")};
    return out;
}

// Each counter takes 16 bits in the reply, hence the 0..65535 range.
StatusCounters counters(const QJsonObject &o, const QString &path)
{
    StatusCounters c;
    c.alarms = integer(o, "alarms", path, 0, 65535, 0);
    c.faults = integer(o, "faults", path, 0, 65535, 0);
    c.conditions = integer(o, "conditions", path, 0, 65535, 0);
    c.coincidences = integer(o, "coincidences", path, 0, 65535, 0);
    c.isolations = integer(o, "isolations", path, 0, 65535, 0);
    return c;
}

const QStringList counterKeys = {"alarms", "faults", "conditions", "coincidences", "isolations"};

// Starting from an empty path makes every error path begin with the array key, such as
// "zones[1].fire". An absent array calls take not at all.
template<typename F>
void eachObject(const QJsonObject &root, const QString &key, const QStringList &allowed, F take)
{
    const QJsonArray array = arrayOf(root, key, {});
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString path = indexed(key, i);
        take(objectOf(array.at(i), path, allowed), path);
    }
}

PanelStatus statusFrom(const QJsonValue &value)
{
    const QJsonObject root =
        objectOf(value, QString(), {"sensors", "zones", "areas", "loops", "inputs", "outputs", "zone_tests"});
    PanelStatus s;
    eachObject(root, "sensors",
               {"loop", "address", "field_value", "adjusted_value", "average", "lowest", "lowest_at", "highest",
                "highest_at", "test", "contamination", "comms", "alarm_count"},
               [&](const QJsonObject &o, const QString &path) {
                   SensorValues v;
                   v.loop = integer(o, "loop", path, 1, 255, 0, true);
                   v.address = integer(o, "address", path, 1, 255, 0, true);
                   v.fieldValue = integer(o, "field_value", path, 0, 255, 0);
                   // -1 marks "not given", and the sensor-values reply then sends the field value
                   // in its place.
                   v.adjustedValue = integer(o, "adjusted_value", path, 0, 255, -1);
                   v.average = integer(o, "average", path, 0, 255, 0);
                   v.lowest = integer(o, "lowest", path, 0, 255, 0);
                   v.lowestAt = stamp(o, "lowest_at", path);
                   v.highest = integer(o, "highest", path, 0, 255, 0);
                   v.highestAt = stamp(o, "highest_at", path);
                   v.test = integer(o, "test", path, 0, 255, 0);
                   v.contamination = integer(o, "contamination", path, 0, 255, 0);
                   v.comms = integer(o, "comms", path, 0, 255, 0);
                   v.alarmCount = integer(o, "alarm_count", path, 0, 255, 0);
                   s.sensors.append(v);
               });
    eachObject(root, "zones",
               QStringList{"zone", "enabled", "fire", "fault", "coincidence", "isolated", "test", "condition",
                           "night_mode", "security_mode", "test_start", "test_end"}
                   + counterKeys,
               [&](const QJsonObject &o, const QString &path) {
                   ZoneStatusData z;
                   // Zone 0 is allowed here, unlike the 1..255 of loops, areas and sensors.
                   z.zone = integer(o, "zone", path, 0, 255, 0, true);
                   z.enabled = tristate(o, "enabled", path);
                   z.fire = flag(o, "fire", path);
                   z.fault = flag(o, "fault", path);
                   z.coincidence = flag(o, "coincidence", path);
                   z.isolated = flag(o, "isolated", path);
                   z.test = flag(o, "test", path);
                   z.condition = flag(o, "condition", path);
                   z.nightMode = flag(o, "night_mode", path);
                   z.securityMode = flag(o, "security_mode", path);
                   z.counters = counters(o, path);
                   z.testStart = stamp(o, "test_start", path);
                   z.testEnd = stamp(o, "test_end", path);
                   s.zones.append(z);
               });
    eachObject(root, "areas",
               QStringList{"area", "enabled", "fire", "fault", "coincidence", "isolated"} + counterKeys,
               [&](const QJsonObject &o, const QString &path) {
                   AreaStatusData a;
                   a.area = integer(o, "area", path, 1, 255, 0, true);
                   a.enabled = tristate(o, "enabled", path);
                   a.fire = flag(o, "fire", path);
                   a.fault = flag(o, "fault", path);
                   a.coincidence = flag(o, "coincidence", path);
                   a.isolated = flag(o, "isolated", path);
                   a.counters = counters(o, path);
                   s.areas.append(a);
               });
    eachObject(root, "loops", {"loop", "overload_a", "overload_b", "open", "part_isolated", "isolated"},
               [&](const QJsonObject &o, const QString &path) {
                   LoopStatusData l;
                   l.loop = integer(o, "loop", path, 1, 255, 0, true);
                   l.overloadA = flag(o, "overload_a", path);
                   l.overloadB = flag(o, "overload_b", path);
                   l.open = flag(o, "open", path);
                   l.partIsolated = flag(o, "part_isolated", path);
                   l.isolated = flag(o, "isolated", path);
                   s.loops.append(l);
               });
    for (const char *kind : {"inputs", "outputs"}) {
        const bool inputs = QLatin1String(kind) == QLatin1String("inputs");
        const QString numberKey = inputs ? QStringLiteral("input") : QStringLiteral("output");
        // Each entry's number key matches its list: "input" in inputs, "output" in outputs.
        eachObject(root, QLatin1String(kind), {numberKey, "active"}, [&](const QJsonObject &o, const QString &path) {
            PointStateData p;
            p.number = integer(o, numberKey, path, 1, 65535, 0, true);
            p.active = flag(o, "active", path);
            (inputs ? s.inputs : s.outputs).append(p);
        });
    }
    eachObject(root, "zone_tests", {"loop", "address", "activated", "reset"},
               [&](const QJsonObject &o, const QString &path) {
                   ZoneTestResultData t;
                   t.loop = integer(o, "loop", path, 1, 255, 0, true);
                   // The address is limited to 128, the size of the per-loop zone test result
                   // block.
                   t.address = integer(o, "address", path, 1, 128, 0, true);
                   t.activated = flag(o, "activated", path);
                   t.reset = flag(o, "reset", path);
                   s.zoneTests.append(t);
               });
    return s;
}

// High byte first, keeping only the low 16 bits: 0x1234 gives 0x12 then 0x34.
void appendBe16(QByteArray &out, int value)
{
    out.append(char(quint8(value >> 8)));
    out.append(char(quint8(value)));
}

// Four bytes in the order month, day, hour, minute.
void appendStamp(QByteArray &out, const TimeStamp &t)
{
    for (int v : {t.month, t.day, t.hour, t.minute})
        out.append(char(quint8(v)));
}

void appendCounters(QByteArray &out, const StatusCounters &c)
{
    for (int v : {c.alarms, c.faults, c.conditions, c.coincidences, c.isolations})
        appendBe16(out, v);
}

// The first value goes to bit 0, the next to bit 1, and so on: {false, true, true} gives 0x06.
quint8 bits(std::initializer_list<bool> values)
{
    quint8 out = 0;
    int bit = 0;
    for (bool v : values)
        out |= quint8((v ? 1 : 0) << bit++);
    return out;
}

// Keeps overwriting with each match, so the last matching item wins when a number is listed twice.
// The fallback is returned when nothing matches.
template<typename T, typename F>
T find(const QList<T> &items, F match, T fallback)
{
    for (const T &item : items) {
        if (match(item))
            fallback = item;
    }
    return fallback;
}

// The integer before the first dot: "8.37" gives 8 and "10" gives 10. Text that is not a number
// gives 0, as QByteArray::toInt does on failure.
int hostMajor(const QByteArray &version)
{
    const int dot = version.indexOf('.');
    return (dot < 0 ? version : version.left(dot)).toInt();
}

} // namespace

bool parseTimeStamp(const QString &text, TimeStamp *out)
{
    // Each field must be exactly two digits. Only the upper bounds are checked after the match.
    static const QRegularExpression pattern(QStringLiteral("^(\\d\\d)-(\\d\\d) (\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    TimeStamp t{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
    if (t.month > 12 || t.day > 31 || t.hour > 23 || t.minute > 59)
        return false;
    *out = t;
    return true;
}

bool parsePanelStatus(const QJsonValue &value, PanelStatus *out, QString *errorPath, QString *error)
{
    try {
        *out = statusFrom(value);
        return true;
    } catch (const ParseError &e) {
        *errorPath = e.path;
        *error = e.what;
        return false;
    }
}

std::optional<PanelModel::Reply> PanelModel::statusAnswer(quint8 code, const QByteArray &payload) const
{
    // Bytes beyond the payload read as 0, so a short request is answered for number 0 instead of
    // reading past the end.
    const auto p = [&](int k) { return k < payload.size() ? int(quint8(payload.at(k))) : 0; };
    // The first two bytes, high byte first, are used only by the input and output state replies.
    const int number16 = (p(0) << 8) | p(1);
    const PanelStatus &status = m_data.status;
    QByteArray out;
    switch (code) {
    case 0x98: { // sensor values
        const int loopNumber = p(0), address = p(1);
        SensorValues v = find(status.sensors, [&](const SensorValues &s) {
            return s.loop == loopNumber && s.address == address;
        }, SensorValues{});
        int type = 0;
        // The type comes from the configured sensors. If a loop is listed twice, the last such
        // loop decides, and an address not in that loop gives type 0.
        for (const LoopData &l : m_data.loops) {
            if (l.loop == loopNumber)
                type = find(l.sensors, [&](const SensorData &s) { return s.address == address; }, SensorData{}).type;
        }
        out.append(char(quint8(loopNumber)));
        out.append(char(quint8(address)));
        out.append(char(quint8(v.alarmCount)));
        out.append(char(quint8(v.average)));
        out.append('\0');
        out.append(char(quint8(v.comms)));
        out.append(char(quint8(v.lowest)));
        appendStamp(out, v.lowestAt);
        out.append('\0');
        out.append(char(quint8(v.highest)));
        appendStamp(out, v.highestAt);
        out.append(QByteArray(9, '\0'));
        out.append(char(quint8(v.contamination)));
        out.append(char(quint8(v.fieldValue)));
        out.append('\0');
        out.append(char(quint8(type)));
        out.append('\0');
        out.append(char(quint8(v.test)));
        // The layout is 32 bytes, with the zero bytes at fixed gaps. A host whose major version is
        // 8 or later gets a 33rd byte, the adjusted value.
        if (hostMajor(m_data.hostVersion) >= 8)
            out.append(char(quint8(v.adjustedValue >= 0 ? v.adjustedValue : v.fieldValue)));
        return Reply{24, out};
    }
    case 0x99: { // zone status
        const int zoneNumber = p(0);
        ZoneStatusData z = find(status.zones, [&](const ZoneStatusData &s) { return s.zone == zoneNumber; },
                                ZoneStatusData{});
        // With "enabled" absent from the status, bit 0 of the configured zone flags is used. A
        // zone with no configuration reads as disabled.
        if (z.enabled < 0) {
            int enabled = 0;
            for (const ZoneData &c : m_data.zones) {
                if (c.zone == zoneNumber)
                    enabled = c.flags & 0x01;
            }
            z.enabled = enabled;
        }
        // Zone, a zero byte, the enabled bit (0x40), 10 counter bytes, two 4-byte stamps, the mode
        // byte, then fire in bit 0 through condition in bit 5.
        out.append(char(quint8(zoneNumber)));
        out.append('\0');
        out.append(char(quint8(z.enabled ? 0x40 : 0x00)));
        appendCounters(out, z.counters);
        appendStamp(out, z.testStart);
        appendStamp(out, z.testEnd);
        out.append(char(quint8((z.nightMode ? 0x08 : 0) | (z.securityMode ? 0x10 : 0))));
        out.append(char(bits({z.fire, z.fault, z.coincidence, z.isolated, z.test, z.condition})));
        return Reply{25, out};
    }
    case 0x9A: { // area status
        const int areaNumber = p(0);
        AreaStatusData a = find(status.areas, [&](const AreaStatusData &s) { return s.area == areaNumber; },
                                AreaStatusData{});
        // As for zones, the configured area decides when the status leaves "enabled" out, and an
        // unconfigured area reads as disabled.
        if (a.enabled < 0) {
            bool enabled = false;
            for (const AreaData &c : m_data.areas) {
                if (c.area == areaNumber)
                    enabled = c.enabled;
            }
            a.enabled = enabled;
        }
        out.append(char(quint8(areaNumber)));
        out.append(char(quint8(a.enabled ? 0x10 : 0x00)));
        appendCounters(out, a.counters);
        out.append(char(bits({a.fire, a.fault, a.coincidence, a.isolated})));
        return Reply{26, out};
    }
    case 0x9E: { // loop status
        const int loopNumber = p(0);
        const LoopStatusData l = find(status.loops, [&](const LoopStatusData &s) { return s.loop == loopNumber; },
                                      LoopStatusData{});
        out.append(char(quint8(loopNumber)));
        // Overload A in bit 0 through isolated in bit 4. A loop absent from the status reports its
        // flags as the default LoopStatusData.
        out.append(char(bits({l.overloadA, l.overloadB, l.open, l.partIsolated, l.isolated})));
        return Reply{30, out};
    }
    case 0x9F:
    case 0xA2: { // input and output state
        // Both kinds share one layout: the 16-bit number echoed back and one byte with the active
        // state in bit 0. Only the reply code differs, 31 for inputs and 34 for outputs.
        const bool inputs = code == 0x9F;
        const PointStateData s = find(inputs ? status.inputs : status.outputs,
                                      [&](const PointStateData &c) { return c.number == number16; },
                                      PointStateData{});
        appendBe16(out, number16);
        out.append(char(s.active ? 0x01 : 0x00));
        return Reply{quint8(inputs ? 31 : 34), out};
    }
    case 0xAE: { // zone test results of a loop
        const int loopNumber = p(0);
        const int subCode = p(1);
        out.append(char(quint8(loopNumber)));
        out.append(char(quint8(subCode)));
        // Only sub-code 18 gets the result block. Any other sub-code is answered with just the
        // loop and sub-code echoed.
        if (subCode != 18)
            return Reply{46, out};
        // One byte per address, address n at index n - 1, with bit 0 activated and bit 1 reset:
        // address 5 both activated and reset sets byte 4 to 0x03.
        QByteArray results(128, '\0');
        for (const ZoneTestResultData &t : status.zoneTests) {
            if (t.loop == loopNumber && t.address >= 1 && t.address <= 128)
                results[t.address - 1] = char((t.activated ? 0x01 : 0) | (t.reset ? 0x02 : 0));
        }
        out.append(results);
        return Reply{46, out};
    }
    default:
        // No live-data reply for any code not handled above.
        return std::nullopt;
    }
}

} // namespace panelsim
