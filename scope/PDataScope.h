#pragma once
// The data scope window: a monitor of the raw frames on the line, shown
// without modality and always on top. The main window hands it every frame
// the library reports as received or sent (unless the display is paused);
// each frame becomes up to 12 lines of hexadecimal bytes under a column
// legend, with the milliseconds since the previous frame shown.
//
// Line format (one frame):
//
//     <RX> 125  \t01 02 03 ... (26 bytes, each two hex digits and a space)
//     ..34 blanks..14 15 ... (20 bytes on each further line)
//
// "<RX> " for received frames (their buffer starts with three bytes that are
// not shown), "<TX> " for sent ones; at most 12 lines (246 bytes) a frame.
//
// Lines go to the memo in batches (a short timer), so that a busy line costs
// one append per batch, not one per frame. The memo keeps at most
// maxTraceLines() lines; the frame that finds it full clears it and is
// dropped from there on. A trace device, when set, receives every line as
// it is made, whatever the memo keeps.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QIODevice;
class QPlainTextEdit;
class QPushButton;

class TDataScopeForm : public QWidget
{
    Q_OBJECT

public:
    explicit TDataScopeForm(QWidget *parent = nullptr);

    static constexpr int DefaultMaxTraceLines = 100000;
    static constexpr int MaxLinesPerFrame = 12;
    static constexpr int FirstLineBytes = 26;
    static constexpr int FurtherLineBytes = 20;

    // Components
    QWidget *Panel1 = nullptr;
    QPushButton *ClearMemo1Button = nullptr;
    QPushButton *StopAddingTextButton = nullptr;
    QPushButton *SaveTraceButton = nullptr;
    QPlainTextEdit *Memo2 = nullptr;   // the column legend
    QPlainTextEdit *Memo1 = nullptr;   // the trace

    // State
    bool ScopePaused = false;
    quint32 LastTick = 0;
    quint32 TickDelta = 0;

    // One frame. Received: `count` bytes from the fourth byte of `buffer`;
    // sent: `count` bytes from its first. Bytes the buffer does not hold are
    // not shown.
    void TraceReceived(int count, const QByteArray &buffer);
    void TraceSent(int count, const QByteArray &buffer);

    // Handlers
    void ClearMemo1ButtonClick();
    void StopAddingTextButtonClick();
    void SaveTraceButtonClick();

    // The lines of one frame: `prefix` "<RX> " or "<TX> ", the tick delta
    // and the bytes to show.
    static QStringList frameLines(const QString &prefix, quint32 tickDelta, const char *bytes, int count);
    static QString legendText();

    // The trace as the memo shows it once the pending batch is in, one line
    // per entry.
    QStringList traceLines() const;
    // Puts the pending batch into the memo now.
    void flushTrace();

    // Where the tick count comes from (the system's millisecond tick by
    // default).
    void setTickSource(std::function<quint32()> source) { m_tick = std::move(source); }
    // Every line made from now on is also written to `device` (not owned;
    // nullptr to stop), "\n" after each.
    void setTraceDevice(QIODevice *device) { m_traceDevice = device; }
    void setMaxTraceLines(int lines) { m_maxLines = qMax(1, lines); }
    int maxTraceLines() const { return m_maxLines; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void addFrame(const QString &prefix, const char *bytes, int count);
    void clearTrace();
    void retranslateUi();

    std::function<quint32()> m_tick;
    QIODevice *m_traceDevice = nullptr;
    QString m_pending;          // lines not yet in the memo, each ended by "\n"
    int m_lines = 0;            // lines in the memo and pending
    int m_maxLines = DefaultMaxTraceLines;
    QTimer m_flushTimer;
};
