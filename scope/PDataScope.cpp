/*
 * Builds the data scope window and turns each traced frame into hex text lines. TraceReceived and
 * TraceSent trim their buffer and call addFrame. addFrame stamps the tick delta, asks frameLines
 * for the lines, writes them to the trace device if one is set, and appends them to m_pending. The
 * single-shot timer then calls flushTrace, which moves the whole batch into Memo1 at once. m_lines
 * counts memo and pending lines together, clearTrace resets both, and SaveTraceButtonClick flushes
 * before it writes the memo to a file.
 */
#include "PDataScope.h"

#include <DialogSeam.h>
#include <Timing.h>

#include <QEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIODevice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

// How long lines wait before they go to the memo together.
constexpr int FlushIntervalMs = 50;

// Blanks before each further line, so that its bytes stand under D1..D20.
constexpr int ContinuationIndent = 34;

// A fixed-pitch font keeps each byte's two digits under its legend column; the style hint lets Qt
// choose another typewriter font when Courier New is missing.
QFont scopeFont()
{
    QFont font(QStringLiteral("Courier New"), 8);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

} // namespace

TDataScopeForm::TDataScopeForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_tick(platform::tickCount)
{
    setObjectName(QStringLiteral("DataScopeForm"));
    resize(794, 346);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(6, 4, 6, 4);
    ClearMemo1Button = new QPushButton(Panel1);
    ClearMemo1Button->setObjectName(QStringLiteral("ClearMemo1Button"));
    StopAddingTextButton = new QPushButton(Panel1);
    StopAddingTextButton->setObjectName(QStringLiteral("StopAddingTextButton"));
    SaveTraceButton = new QPushButton(Panel1);
    SaveTraceButton->setObjectName(QStringLiteral("SaveTraceButton"));
    buttons->addWidget(ClearMemo1Button);
    buttons->addWidget(StopAddingTextButton);
    buttons->addWidget(SaveTraceButton);
    buttons->addStretch(1);
    layout->addWidget(Panel1);

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setFont(scopeFont());
    Memo2->setReadOnly(true);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setFocusPolicy(Qt::NoFocus);
    QPalette legend = Memo2->palette();
    legend.setColor(QPalette::Text, QColor(0, 0, 255));
    Memo2->setPalette(legend);
    Memo2->setPlainText(legendText());
    // One line of text plus the frame and the document margin on both sides, so the legend shows
    // exactly one line.
    Memo2->setFixedHeight(Memo2->fontMetrics().lineSpacing() + 2 * Memo2->frameWidth()
                          + int(2 * Memo2->document()->documentMargin()));
    layout->addWidget(Memo2);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(scopeFont());
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setUndoRedoEnabled(false);
    // Tab stops every 8 characters: the TAB after the time takes the first
    // byte to the column of ST in the legend.
    Memo1->setTabStopDistance(8 * QFontMetricsF(Memo1->font()).horizontalAdvance(QLatin1Char(' ')));
    // The selection stays visible while the focus is elsewhere.
    QPalette trace = Memo1->palette();
    trace.setColor(QPalette::Inactive, QPalette::Highlight, trace.color(QPalette::Active, QPalette::Highlight));
    trace.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   trace.color(QPalette::Active, QPalette::HighlightedText));
    Memo1->setPalette(trace);
    layout->addWidget(Memo1, 1);

    // addFrame starts the timer only when it is idle, so the first frame of a batch sets the
    // deadline and later frames join that batch instead of postponing it.
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(FlushIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &TDataScopeForm::flushTrace);

    connect(ClearMemo1Button, &QPushButton::clicked, this, &TDataScopeForm::ClearMemo1ButtonClick);
    connect(StopAddingTextButton, &QPushButton::clicked, this, &TDataScopeForm::StopAddingTextButtonClick);
    connect(SaveTraceButton, &QPushButton::clicked, this, &TDataScopeForm::SaveTraceButtonClick);

    retranslateUi();
}

QString TDataScopeForm::legendText()
{
    return QStringLiteral("     mS         ST TP RP DE SO MS D1 D2 D3 D4 D5 D6 D7 D8 D9 10 11 12 13 14 15 16 17 18 19 20");
}

void TDataScopeForm::retranslateUi()
{
    setWindowTitle(tr("Data Scope"));
    ClearMemo1Button->setText(tr("Clear Display"));
    StopAddingTextButton->setText(ScopePaused ? tr("Resume Displaying") : tr("Stop Displaying"));
    SaveTraceButton->setText(tr("Save Trace..."));
    SaveTraceButton->setToolTip(tr("Write the trace to a text file"));
}

void TDataScopeForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

QStringList TDataScopeForm::frameLines(const QString &prefix, quint32 tickDelta, const char *bytes, int count)
{
    static const char digits[] = "0123456789ABCDEF";
    QStringList lines;
    // The cap is 26 + 11 * 20 = 246 bytes; a negative count shows no bytes.
    const int shown = qMin(qMax(count, 0), FirstLineBytes + (MaxLinesPerFrame - 1) * FurtherLineBytes);
    int pos = 0;
    for (int line = 0; line < MaxLinesPerFrame; ++line) {
        const int take = qMin(line == 0 ? FirstLineBytes : FurtherLineBytes, shown - pos);
        if (line > 0 && take <= 0)
            break;
        QString text;
        if (line == 0)
            text = prefix + QString::number(tickDelta) + QStringLiteral("  \t");
        else
            text = QString(ContinuationIndent, QLatin1Char(' '));
        text.reserve(text.size() + take * 3);
        for (int i = 0; i < take; ++i) {
            const auto b = quint8(bytes[pos + i]);
            text += QLatin1Char(digits[b >> 4]);
            text += QLatin1Char(digits[b & 0x0F]);
            text += QLatin1Char(' ');
        }
        pos += qMax(take, 0);
        lines.append(text);
    }
    return lines;
}

void TDataScopeForm::TraceReceived(int count, const QByteArray &buffer)
{
    // The first three bytes of a received buffer are not shown.
    const int held = qMax(0, int(buffer.size()) - 3);
    // The pointer skips the three hidden bytes, or stops at the end of a shorter buffer. A 10-byte
    // buffer with count 20 shows 7 bytes.
    addFrame(QStringLiteral("<RX> "), buffer.constData() + qMin<qsizetype>(3, buffer.size()), qBound(0, count, held));
}

void TDataScopeForm::TraceSent(int count, const QByteArray &buffer)
{
    addFrame(QStringLiteral("<TX> "), buffer.constData(), qBound(0, count, int(buffer.size())));
}

void TDataScopeForm::addFrame(const QString &prefix, const char *bytes, int count)
{
    // The subtraction is unsigned, so the delta stays right when a 32-bit tick count wraps around.
    const quint32 now = m_tick();
    TickDelta = now - LastTick;
    LastTick = now;
    const QStringList lines = frameLines(prefix, TickDelta, bytes, count);
    // The device gets every line before the memo limit is checked, so it keeps lines that the memo
    // drops.
    if (m_traceDevice) {
        for (const QString &line : lines) {
            m_traceDevice->write(line.toLatin1());
            m_traceDevice->write("\n", 1);
        }
    }
    for (const QString &line : lines) {
        // Reaching the limit also drops the lines of this frame that were already added, because
        // clearTrace empties m_pending. With a limit of 100000 and 99999 lines held, a three-line
        // frame adds one line and then clears everything.
        if (m_lines >= m_maxLines) {
            // The memo is full: it starts again, without the rest of this frame.
            clearTrace();
            return;
        }
        m_pending += line;
        m_pending += QLatin1Char('\n');
        ++m_lines;
    }
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void TDataScopeForm::flushTrace()
{
    // flushTrace is also called directly, so it stops a pending timer to avoid an empty second
    // flush.
    m_flushTimer.stop();
    if (m_pending.isEmpty())
        return;
    m_pending.chop(1); // appendPlainText starts a new line itself
    Memo1->appendPlainText(m_pending);
    m_pending.clear();
}

QStringList TDataScopeForm::traceLines() const
{
    QString text = Memo1->toPlainText();
    // chopped(1) drops the last newline of the batch, matching what flushTrace would append.
    if (!m_pending.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += m_pending.chopped(1);
    }
    // An empty trace gives an empty list, not a list with one empty string.
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

void TDataScopeForm::clearTrace()
{
    m_flushTimer.stop();
    m_pending.clear();
    // The count restarts at zero, so the limit applies again from an empty memo.
    m_lines = 0;
    Memo1->clear();
}

void TDataScopeForm::ClearMemo1ButtonClick()
{
    clearTrace();
}

void TDataScopeForm::StopAddingTextButtonClick()
{
    ScopePaused = !ScopePaused;
    // Same texts as retranslateUi, so a language change keeps the button matching the pause state.
    StopAddingTextButton->setText(ScopePaused ? tr("Resume Displaying") : tr("Stop Displaying"));
}

void TDataScopeForm::SaveTraceButtonClick()
{
    platform::FileRequest request;
    request.kind = platform::FileDialogKind::Save;
    request.title = tr("Save Trace");
    request.filter = tr("Text files (*.txt);;All files (*)");
    request.defaultSuffix = QStringLiteral("txt");
    const std::optional<QString> fileName = platform::askFile(this, request);
    // Nothing is written when the dialog is cancelled or returns an empty name.
    if (!fileName || fileName->isEmpty())
        return;
    // Flushing first puts the pending batch into the file too.
    flushTrace();
    QByteArray text = Memo1->toPlainText().toLatin1();
    if (!text.isEmpty())
        text += '\n';
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile file(*fileName);
    // A short write counts as a failure, the same as a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        platform::showMessage(this, platform::MessageType::Error,
                              tr("Cannot write the trace to %1: %2").arg(*fileName, file.errorString()));
    }
}
