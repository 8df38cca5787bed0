#pragma once
// The Central Station page: the event list of the alarm-receiving station
// with its header (the current history file, "C&lear screen", the
// acknowledgement box), and the session filter buttons that the main window
// shows in place of its pages. The station's logic is AlarmStation; the
// page is its view.

#include "AlarmStation.h"
#include "SessionFilters.h"

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;

namespace alarms {

// A filter button: shows the state of one entry of SessionFilters ("&Yes"
// with the yes picture for any state but 5, "&No" with the no picture for 5).
class SessionFilterButton : public QPushButton
{
    Q_OBJECT

public:
    SessionFilterButton(SessionFilters &filters, int index, QWidget *parent = nullptr);
    int index() const { return m_index; }
    // Shows the entry's state again.
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    SessionFilters &m_filters;
    int m_index;
};

// What the page needs from the main window.
struct CentralStationHooks
{
    std::function<void()> bringToFront;         // the page to the front, the program too
    std::function<void(bool)> setReminder;      // starts/stops TimerAck
    std::function<void(int node)> updateLeds;   // a report's LEDs for the emulated panel
    std::function<void(const QByteArray &siteName)> openSitePanelTable;
};

class CentralStationPage : public QWidget, public EventListView
{
    Q_OBJECT

public:
    explicit CentralStationPage(const QString &programDirectory, QWidget *parent = nullptr);
    ~CentralStationPage() override;

    void setHooks(CentralStationHooks hooks) { m_hooks = std::move(hooks); }
    AlarmStation &station() { return *m_station; }
    SessionFilters &filters() { return m_filters; }

    // 18 columns, 1000 rows (row 0 the titles), column widths, row height.
    void PrepareEventGrid();

    // Components
    QLabel *LabelCSfilename = nullptr;
    QLineEdit *EditCSfilename = nullptr;
    QPushButton *ButtonClearEvents = nullptr;
    QGroupBox *GroupBoxAckEvent = nullptr;
    QPushButton *ButtonAckEventNo = nullptr;
    QPushButton *ButtonAckEventYes = nullptr;
    QTableWidget *StringGridEvents = nullptr;

    // Fills the session filter group box: row and column labels, the twelve
    // buttons, OK and Cancel. `onOk`/`onCancel` run after the page's part.
    void buildSessionFilters(QGroupBox *box, std::function<void()> onOk, std::function<void()> onCancel);
    QList<SessionFilterButton *> filterButtons() const { return m_filterButtons; }
    void LoadSessionFilters();
    void SessionBitBtnClick(SessionFilterButton *button);

    // EventListView
    QString cell(int column, int row) const override;
    void setCell(int column, int row, const QString &text) override;
    void showEventRow(int row) override;
    void setFileName(const QString &text) override;
    void bringToFront() override;
    void beep() override;
    void setReminderRunning(bool running) override;
    void updateLeds(int node, const QByteArray &ledBytes) override;
    void setAckBoxVisible(bool visible) override;
    void openSitePanelTable(const QByteArray &siteName) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    CentralStationHooks m_hooks;
    SessionFilters m_filters;
    std::unique_ptr<AlarmStation> m_station;
    QList<SessionFilterButton *> m_filterButtons;
    QList<QLabel *> m_filterLabels;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace alarms
