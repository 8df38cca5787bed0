/*
 * Defines the column layouts of all report kinds and picks one by kind and panel host version.
 * Sensor and zone columns carry a bit mask of the host version bands they appear in, and columnsOf
 * filters them in table order; every other kind uses a fixed column list. Headings and titles are
 * only marked for translation in the PPrint context and stored untranslated, so ReportForm
 * translates them when a layout is applied. reportLayout checks the kind range, sets the title and
 * wide flag, and fills in the columns.
 */
#include "ReportLayouts.h"

#include <QtGlobal>

namespace reports {

namespace {

// Marks a text for the translation tools and yields the literal unchanged; it is undefined after
// the titles table, so it stays local to this file.
#define H(text) QT_TRANSLATE_NOOP("PPrint", text)

// Host version bands of the sensor report.
enum SensorSet : unsigned {
    SetA = 1u << 0, // 4
    SetB = 1u << 1, // 5, 6
    SetC = 1u << 2, // 7, 8.0
    SetD = 1u << 3, // 8.1 to 8.36
    SetE = 1u << 4, // 8.37 and later 8.x, 9
    SetF = 1u << 5, // 10 and later
    AllSets = SetA | SetB | SetC | SetD | SetE | SetF,
};

// A column together with the mask of bands it belongs to; the order of entries in an array is the
// report's left-to-right order.
struct BandedColumn
{
    ReportColumn column;
    unsigned sets;
};

// For host 8.20 (band D) columnsOf keeps 13 of the 15 entries, dropping VIRTUAL ADDRESS and
// LED/REMOTE OUTPUT, 805 units wide in all. Band F keeps all 15 at 1010 units, within the narrow
// band width of 1027. Band A keeps 8.
const BandedColumn sensorColumns[] = {
    {{H("LOOP"), "Loop", 40}, AllSets},
    {{H("SENSOR"), "Sensor", 55}, AllSets},
    {{H("VIRTUAL ADDRESS"), "Virtual Address", 65}, SetF},
    {{H("EN/DIS"), "Enable Disable", 50}, AllSets},
    {{H("SOAK TEST"), "Soak Test", 50}, AllSets},
    {{H("EN.W.ALM. STORE"), "Enable With Alarm", 100}, SetC | SetD | SetE | SetF},
    {{H("DAY LEVEL"), "Day Level", 50}, AllSets},
    {{H("NIGHT LEVEL"), "Night Level", 50}, SetD | SetE | SetF},
    {{H("TYPE"), "Device Type", 50}, AllSets},
    {{H("ZONE"), "Zone", 50}, AllSets},
    {{H("CONFIG"), "Configuration", 60}, SetB | SetC | SetD | SetE | SetF},
    {{H("INPUT "), "Input", 50}, SetB | SetC | SetD | SetE | SetF},
    {{H("ASP DELAY"), "ASP Delay", 50}, SetC | SetD | SetE | SetF},
    {{H("LED/REMOTE OUTPUT"), "RemoteLED", 140}, SetE | SetF},
    {{H("TEXT"), "Text", 150}, AllSets},
};

// Maps a host version to its band by major, and by minor within 8: 8.36 gives D and 8.37 gives E.
// Majors below 4, and 8 with a negative minor, match no band and return 0, which reportLayout
// turns into no layout.
unsigned sensorSet(int major, int minor)
{
    if (major == 4)
        return SetA;
    if (major == 5 || major == 6)
        return SetB;
    if (major == 7 || (major == 8 && minor == 0))
        return SetC;
    if (major == 8 && minor >= 1 && minor <= 36)
        return SetD;
    if ((major == 8 && minor >= 37) || major == 9)
        return SetE;
    if (major >= 10)
        return SetF;
    return 0;
}

// Zone report bands: major below 8, exactly 8, 9 or more.
enum ZoneSet : unsigned {
    ZoneBelow8 = 1u << 0,
    Zone8 = 1u << 1,
    Zone9 = 1u << 2,
    AllZoneSets = ZoneBelow8 | Zone8 | Zone9,
};

// The two TEXT entries cover disjoint bands: band 9 takes a narrower 135-wide text after its five
// extra columns. Below 8 gives 10 columns and 8 gives 12. Band 9 gives 17 columns totalling 1025
// units, which exactly fills the narrow form's 17 slots and stays within its 1027 band width.
const BandedColumn zoneColumns[] = {
    {{H("ZONE"), "Zone", 50}, AllZoneSets},
    {{H("STATUS"), "Status", 60}, AllZoneSets},
    {{H("TWO-TRY"), "TwoTryMode", 50}, AllZoneSets},
    {{H("ON-OFF"), "OnOffMode", 50}, AllZoneSets},
    {{H("NIGHT MODE"), "NightMode", 50}, AllZoneSets},
    {{H("CONF. MODE"), "ConfMode", 50}, AllZoneSets},
    {{H("SND. DELAY"), "SndDelay", 50}, AllZoneSets},
    {{H("FB. DELAY"), "FBDelay", 50}, AllZoneSets},
    {{H("INTRIN.SAVE"), "IntSave", 50}, Zone8 | Zone9},
    {{H("HMO"), "HMO", 50}, Zone8 | Zone9},
    {{H("HAUSALARM MODE"), "Hausalarm", 90}, Zone9},
    {{H("LA MODE"), "LA", 50}, Zone9},
    {{H("SPRINKLER MODE"), "Sprinkler", 80}, Zone9},
    {{H("SYSTEM ZONE"), "SystemZone", 60}, Zone9},
    {{H("ZONE LED"), "ZoneLED", 50}, Zone9},
    {{H("AREA"), "Area", 50}, AllZoneSets},
    {{H("TEXT"), "Text", 135}, Zone9},
    {{H("TEXT"), "Text", 200}, ZoneBelow8 | Zone8},
};

// Keeps each column whose mask shares a bit with set, in array order; a set of 0 would give an
// empty list, but reportLayout returns earlier for sensors and never passes 0 for zones.
template<size_t N>
QList<ReportColumn> columnsOf(const BandedColumn (&banded)[N], unsigned set)
{
    QList<ReportColumn> columns;
    for (const BandedColumn &c : banded)
        if (c.sets & set)
            columns.append(c.column);
    return columns;
}

const QList<ReportColumn> areaColumns = {
    {H("AREA"), "Area", 60},     {H("STATUS"), "Status", 60}, {H("COINC."), "Coinc", 60},
    {H("ADJ.(1)"), "Adj1", 60},  {H("ADJ.(2)"), "Adj2", 60},  {H("ADJ.(3)"), "Adj3", 60},
    {H("ADJ.(4)"), "Adj4", 60},  {H("ADJ.(5)"), "Adj5", 60},  {H("TEXT"), "Text", 220},
};

const QList<ReportColumn> loopColumns = {
    {H("LOOP"), "Loop", 70},
    {H("STATUS"), "Status", 70},
};

const QList<ReportColumn> inputColumns = {
    {H("INPUT "), "Input", 50},  {H("TYPE"), "Type", 50},       {H("LATCHING"), "Latch", 90},
    {H("SHAPE"), "Shape", 70},   {H("STATE"), "State", 60},     {H("LOGGING"), "Logging", 60},
    {H("ADR. 0"), "Adr0", 80},   {H("ADR. 1"), "Adr1", 80},     {H("ADR. 2"), "Adr2", 80},
    {H("TEXT"), "Text", 200},
};

const QList<ReportColumn> outputColumns = {
    {H("OUTPUT "), "Output", 60}, {H("TYPE"), "Type", 70},       {H("LATCHING"), "Latch", 70},
    {H("T-SHAPE"), "TShape", 70}, {H("MODE"), "Mode", 70},       {H("O-SHAPE"), "OShape", 70},
    {H("LOGGING"), "Logging", 70}, {H("ADR. 0"), "Adr0", 50},    {H("ADR. 1"), "Adr1", 50},
    {H("ADR. 2"), "Adr2", 50},    {H("TEXT"), "Text", 200},
};

const QList<ReportColumn> logicColumns = {
    {H("LOGIC LINE"), "LOGICLINE", 60}, {H("OPRATOR"), "OPRATOR", 70}, {H("OPERAND"), "OPERAND", 70},
    {H("VALUE"), "VALUE", 70},          {H("TIMER"), "TIMER", 70},
};

// LOWEST and HIGHEST each appear twice with different fields (LOWEST1, HIGHEST1), so the two
// columns under one heading read distinct table fields.
const QList<ReportColumn> volatileSensorColumns = {
    {H("LOOP"), "Loop", 50},           {H("SENSOR"), "Sensor", 60},     {H("FIELD TYPE"), "FldType", 60},
    {H("ADJUSTED VALUE"), "ADJValue", 70}, {H("FIELD VALUE"), "FldValue", 70}, {H("AVERAGE"), "AVERAGE", 70},
    {H("LOWEST"), "LOWEST", 60},       {H("HIGHEST"), "HIGHEST", 60},   {H("TEST"), "TEST", 60},
    {H("CONTAM."), "Contam", 70},      {H("COMMS."), "COMMS", 70},      {H("ALARM COUNT"), "ALARMCOUNT", 60},
    {H("LOWEST"), "LOWEST1", 100},     {H("HIGHEST"), "HIGHEST1", 100},
};

// These 17 columns fill every narrow slot and total 990 units.
const QList<ReportColumn> volatileZoneColumns = {
    {H("ZONE"), "ZONE", 50},          {H("FIRE"), "FIRE", 50},          {H("FAULT"), "FAULT", 50},
    {H("COINC."), "COINC", 50},       {H("ISO."), "ISO", 50},           {H("TEST"), "TEST", 50},
    {H("COND."), "COND", 50},         {H("ENABLED"), "ENABLED", 70},    {H("NIGHT MODE"), "NIGHTMODE", 50},
    {H("SEC. MODE"), "SECMODE", 50},  {H("ALM. CNT"), "ALMCNT", 50},    {H("FAULT CNT"), "FAULTCNT", 50},
    {H("COND. CNT"), "CONDCNT", 60},  {H("COINC. CNT"), "COINCCNT", 60}, {H("ISO. CNT"), "ISOCNT", 50},
    {H("TEST START"), "TESTON", 100}, {H("TEST END"), "TESTOFF", 100},
};

const QList<ReportColumn> volatileAreaColumns = {
    {H("AREA"), "AREA", 60},         {H("FIRE"), "FIRE", 60},         {H("FAULT"), "FAULT", 60},
    {H("COINC."), "COINC", 60},      {H("ISO."), "ISO", 60},          {H("ENABLED"), "ENABLED", 70},
    {H("ALM. CNT"), "ALMCNT", 60},   {H("FAULT CNT"), "FAULTCNT", 60}, {H("COND. CNT"), "CONDCNT", 60},
    {H("COINC. CNT"), "COINCCNT", 60}, {H("ISO. CNT"), "ISOCNT", 60},
};

const QList<ReportColumn> volatileLoopColumns = {
    {H("LOOP"), "LOOP", 90},           {H("OVERLOAD A"), "OVERLOADA", 100}, {H("OVERLOAD B"), "OVERLOADB", 100},
    {H("OPEN LOOP"), "OPENLOOP", 90},  {H("LOOP PART ISO."), "LOOPPARTISO", 90}, {H("ISOLATED"), "ISOLATED", 90},
};

const QList<ReportColumn> volatileInputColumns = {
    {H("INPUT "), "Input", 150},
    {H("STATE"), "STATE", 150},
};

const QList<ReportColumn> volatileOutputColumns = {
    {H("OUTPUT "), "OUTPUT", 150},
    {H("STATE"), "STATE", 150},
};

// 16 columns totalling 1060 units, within the wide band width of 1063; this layout is why the
// event kind uses the wide form.
const QList<ReportColumn> eventColumns = {
    {H("COUNT"), "COUNT", 35},  {H("PANEL"), "PANEL", 35},   {H("DATE"), "DATE", 40},   {H("TIME"), "TIME", 40},
    {H("CLASS"), "CLASS", 45},  {H("PAR1"), "PAR1", 145},    {H("TEXT"), "TEXT", 120},  {H("PAR2"), "PAR2", 95},
    {H("PAR3"), "PAR3", 90},    {H("PAR4"), "PAR4", 95},     {H("PAR5"), "PAR5", 85},   {H("PAR6"), "PAR6", 85},
    {H("EVENT"), "EVENT", 35},  {H("TYPE"), "TYPE", 40},     {H("STATUS"), "STATUS", 40},
    {H("CLASS COUNT"), "CLASSCOUNT", 35},
};

// 33 columns, exactly the wide form's slot count, totalling 1060 units; with more columns,
// applyLayout would drop those beyond the last slot.
const QList<ReportColumn> lonColumns = {
    {H("LON NR."), "Nr", 25},            {H("LON STATUS"), "STATUS", 35},     {H("LON TYPE"), "TYPE", 45},
    {H("LON ENCLOSURE"), "ENCLOSURE", 55}, {H("LON BUCKET"), "BUCKET", 40},   {H("LON SLOT"), "Slot", 30},
    {H("LON SW VERSION"), "SWVersion", 45}, {H("LON NODE ID"), "NODEID", 30}, {H("LON NEURON ID"), "NeuronID", 60},
    {H("OEM CODE"), "OEMCODE", 30},      {H("PRODUCT CODE"), "PRODUCTCODE", 45}, {H("HW VERSION"), "HWVERSION", 40},
    {H("CONFIG"), "CONFIG", 35},         {H("DEVICE MODE"), "DEVICEMODE", 35}, {H("DEVICE COMMON"), "DEVICECOMMON", 40},
    {H("LON PAR1"), "Par1", 25},   {H("LON PAR2"), "Par2", 25},   {H("LON PAR3"), "Par3", 25},
    {H("LON PAR4"), "Par4", 25},   {H("LON PAR5"), "Par5", 25},   {H("LON PAR6"), "Par6", 25},
    {H("LON PAR7"), "Par7", 25},   {H("LON PAR8"), "Par8", 25},   {H("LON PAR9"), "Par9", 25},
    {H("LON PAR10"), "Par10", 30}, {H("LON PAR11"), "Par11", 30}, {H("LON PAR12"), "Par12", 30},
    {H("LON PAR13"), "Par13", 30},
    {H("LON OUT1"), "Out1", 25},   {H("LON OUT2"), "Out2", 25},   {H("LON OUT3"), "Out3", 25},
    {H("LON OUT4"), "Out4", 25},   {H("LON OUT5"), "Out5", 25},
};

const QList<ReportColumn> pagerColumns = {
    {H("PAGER"), "PAGER", 80},         {H("ADDRESS"), "ADDRESS", 90},       {H("BEEP CODE"), "BEEPCODE", 100},
    {H("CALL TYPE"), "CALLTYPE", 100}, {H("NR OF TRANSMISSIONS"), "TRANSMISSION", 130},
    {H("DISPLAY CHARACTERS"), "DISPLAYCHAR", 120}, {H("MESSAGE TYPE"), "MESSAGETYPE", 120},
    {H("GROUP ID"), "GROUPID", 80},
};

const QList<ReportColumn> zoneTestColumns = {
    {H("ZONE"), "Zone", 90},                     {H("LOOP"), "Loop", 90},
    {H("ADDRESS"), "Address", 90},               {H("Device Type"), "Device Type", 140},
    {H("Test On Date"), "Test On Date", 110},    {H("Test On Time"), "Test On Time", 110},
    {H("Test Off Date"), "Test Off Date", 110},  {H("Test Off Time"), "Test Off Time", 110},
    {H("Activated"), "Fire On", 90},             {H("Reset"), "Fire Off", 85},
};

const QList<ReportColumn> systemZoneColumns = {
    {H("SYSTEM ZONE"), "SYSTEMZONE", 100},
    {H("STATE"), "STATE", 100},
    {H("RESULT"), "RESULT", 250},
};

// Indexed by kind, like the switch in reportLayout, so the order here must match the case numbers
// there.
const char *const titles[ReportKinds] = {
    H("Non-Volatile Sensor Data"), H("Non-Volatile Zone Data"),  H("Non-Volatile Area Data"),
    H("Non-Volatile Loop Data"),   H("Non-Volatile Input Data"), H("Non-Volatile Output Data"),
    H("Non-Volatile Logic Data"),  H("Volatile Sensor Data"),    H("Volatile Zone Data"),
    H("Volatile Area Data"),       H("Volatile Loop Data"),      H("Volatile Input Data"),
    H("Volatile Output Data"),     H("Volatile Event Data"),     H("LON Devices"),
    H("Pager"),                    H("Zone Test Results"),       H("System Zone Data"),
};

#undef H

} // namespace

// Sums the column widths in report units; an empty layout gives 0.
int ReportLayout::totalWidth() const
{
    int width = 0;
    for (const ReportColumn &c : columns)
        width += c.width;
    return width;
}

// Only the event kind (13) and the LON kind (14) use the wide form, and both need more than the
// narrow form's 17 slots.
bool usesWideForm(int kind)
{
    return kind == 13 || kind == 14;
}

std::optional<ReportLayout> reportLayout(int kind, int hostMajor, int hostMinor)
{
    // Kinds outside 0 to ReportKinds-1, including -1 for none selected, have no layout; prepare
    // then leaves the forms unchanged.
    if (kind < 0 || kind >= ReportKinds)
        return std::nullopt;
    ReportLayout layout;
    layout.title = titles[kind];
    layout.wide = usesWideForm(kind);
    switch (kind) {
    case 0: {
        // Host 7.5 gives band C; any 3.x gives 0, so there is no sensor layout for it.
        const unsigned set = sensorSet(hostMajor, hostMinor);
        if (set == 0)
            return std::nullopt;
        layout.columns = columnsOf(sensorColumns, set);
        break;
    }
    case 1:
        // The zone band depends on the major alone: 7 gives ZoneBelow8, 8 gives Zone8, and 12
        // gives Zone9.
        layout.columns = columnsOf(zoneColumns, hostMajor < 8 ? ZoneBelow8 : hostMajor == 8 ? Zone8 : Zone9);
        break;
    // Kinds 2 to 17 take their fixed lists whatever the host version.
    case 2: layout.columns = areaColumns; break;
    case 3: layout.columns = loopColumns; break;
    case 4: layout.columns = inputColumns; break;
    case 5: layout.columns = outputColumns; break;
    case 6: layout.columns = logicColumns; break;
    case 7: layout.columns = volatileSensorColumns; break;
    case 8: layout.columns = volatileZoneColumns; break;
    case 9: layout.columns = volatileAreaColumns; break;
    case 10: layout.columns = volatileLoopColumns; break;
    case 11: layout.columns = volatileInputColumns; break;
    case 12: layout.columns = volatileOutputColumns; break;
    case 13: layout.columns = eventColumns; break;
    case 14: layout.columns = lonColumns; break;
    case 15: layout.columns = pagerColumns; break;
    case 16: layout.columns = zoneTestColumns; break;
    case 17: layout.columns = systemZoneColumns; break;
    }
    return layout;
}

} // namespace reports
