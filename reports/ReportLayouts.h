#pragma once
// The column layouts of the printed reports of retrieved data.
//
// Each kind of retrieved data (the position in the retrieval list, 0 to 17)
// prints on one of two landscape forms: the narrow form has 17 column slots,
// the wide form (events and LON devices) 33. A layout is the ordered list of
// columns (heading, field of "PrintTable", width in report units of 1/96
// inch) and the report title. Sensor and zone data have one layout per host
// software version band; a sensor report from a host below 4 has none.
//
// Headings and titles are kept as their English source texts in the context
// "PPrint"; the form translates them when a layout is applied.

#include <QList>

#include <optional>

namespace reports {

struct ReportColumn
{
    const char *heading;
    const char *field;
    int width;
};

struct ReportLayout
{
    const char *title = nullptr;
    bool wide = false;
    QList<ReportColumn> columns;

    int totalWidth() const;
};

// Number of kinds in the retrieval list.
constexpr int ReportKinds = 18;

// The layout of a kind for the panel's host version, or nothing (a kind out
// of range, or sensor data from a host below 4).
std::optional<ReportLayout> reportLayout(int kind, int hostMajor, int hostMinor);

// Whether a kind prints on the wide form (events and LON devices).
bool usesWideForm(int kind);

} // namespace reports
