#pragma once
// The session filters: per event class (0 Action, 1 Fire, 2 Fault,
// 3 Condition) whether a reported event beeps, brings the station to the
// front and must be acknowledged. Each filter is the state of one yes/no
// button, kept as the number stored in "TVFLTRS.INI", section "Filters":
// 4 yes, 5 no. Any other stored number gives a button that reads "&Yes" but
// whose filter is off; its first click turns it to no.

#include <QByteArray>
#include <QString>

#include <array>

namespace alarms {

enum class FilterKind : int { Beep = 0, Front = 1, Ack = 2 };

constexpr int FilterYes = 4;
constexpr int FilterNo = 5;

inline const QString FiltersFileName = QStringLiteral("TVFLTRS.INI");
inline const QByteArray FiltersSection = QByteArrayLiteral("Filters");

struct FilterEntry
{
    const char *key;        // ini key
    const char *buttonName; // objectName of the button
    int defaultState;
};

// The twelve filters in file order: Beep, Front, Ack rows, each Action,
// Fire, Fault, Condition. Index = kind * 4 + class.
const std::array<FilterEntry, 12> &filterEntries();

class SessionFilters
{
public:
    SessionFilters();

    // The state number of one button.
    int state(FilterKind kind, int eventClass) const;
    int state(int index) const { return m_states.at(size_t(index)); }
    void setState(int index, int state) { m_states.at(size_t(index)) = state; }
    // A filter is on exactly when its button is in the yes state.
    bool on(FilterKind kind, int eventClass) const;
    // A click: a no button becomes yes, any other becomes no.
    void flip(int index);
    // "&No" for state 5, "&Yes" for any other (source texts).
    static const char *captionSource(int state);

    // Reads the file (defaults for a missing file or key).
    void LoadSessionFilters(const QString &fileName = FiltersFileName);
    // Writes every state under its key; throws platform::IniError.
    void SaveSessionFilters(const QString &fileName = FiltersFileName) const;

private:
    std::array<int, 12> m_states{};
};

} // namespace alarms
