/*
 * Keeps the twelve filter states in one array indexed kind * 4 + class, seeds it from the entry
 * table's defaults, and reads and writes it key by key in that same order. Queries go through
 * state() and on(), and clicks go through flip().
 */
#include "SessionFilters.h"

#include "IniFile.h"

namespace alarms {

const std::array<FilterEntry, 12> &filterEntries()
{
    // Built once on first call, and the order must follow the index rule: Front and Fault give 1 *
    // 4 + 2 = 6, the seventh entry "FrontFa".
    static const std::array<FilterEntry, 12> entries = {{
        {"BeepAc", "BitBtnBeepAction", FilterYes},
        {"BeepFi", "BitBtnBeepFire", FilterYes},
        {"BeepFa", "BitBtnBeepFault", FilterYes},
        {"BeepCo", "BitBtnBeepCond", FilterYes},
        {"FrontAc", "BitBtnFrontAction", FilterNo},
        {"FrontFi", "BitBtnFrontFire", FilterYes},
        {"FrontFa", "BitBtnFrontFault", FilterYes},
        {"FrontCo", "BitBtnFrontCond", FilterNo},
        {"AckAc", "BitBtnAckAction", FilterYes},
        {"AckFi", "BitBtnAckFire", FilterYes},
        {"AckFa", "BitBtnAckFault", FilterYes},
        {"AckCo", "BitBtnAckCond", FilterYes},
    }};
    return entries;
}

SessionFilters::SessionFilters()
{
    for (size_t i = 0; i < m_states.size(); ++i)
        m_states[i] = filterEntries()[i].defaultState;
}

int SessionFilters::state(FilterKind kind, int eventClass) const
{
    // A class outside 0..3 gives 0, which is neither yes nor no, so on() is false for it.
    if (eventClass < 0 || eventClass > 3)
        return 0;
    // For Ack and Condition this reads slot 2 * 4 + 3 = 11, the last entry.
    return m_states[size_t(int(kind) * 4 + eventClass)];
}

bool SessionFilters::on(FilterKind kind, int eventClass) const
{
    return state(kind, eventClass) == FilterYes;
}

void SessionFilters::flip(int index)
{
    // at() throws std::out_of_range for an index outside 0..11.
    int &s = m_states.at(size_t(index));
    // Both 4 and any stray stored number become 5; only 5 becomes 4.
    s = s == FilterNo ? FilterYes : FilterNo;
}

const char *SessionFilters::captionSource(int state)
{
    return state == FilterNo ? "&No" : "&Yes";
}

void SessionFilters::LoadSessionFilters(const QString &fileName)
{
    const platform::IniFile file(fileName);
    for (size_t i = 0; i < m_states.size(); ++i) {
        const FilterEntry &e = filterEntries()[i];
        // Stored numbers are taken as they are, with no check that they are 4 or 5.
        m_states[i] = file.readInteger(FiltersSection, QByteArray(e.key), e.defaultState);
    }
}

void SessionFilters::SaveSessionFilters(const QString &fileName) const
{
    platform::IniFile file(fileName);
    for (size_t i = 0; i < m_states.size(); ++i)
        file.writeInteger(FiltersSection, QByteArray(filterEntries()[i].key), m_states[i]);
}

} // namespace alarms
