#include "FRMessage.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TRMessage::TRMessage(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("RMessage"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window is as large as its contents need, and at least 129 x 43.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken); // lowered
    Panel1->setLineWidth(1);
    Panel1->setMinimumSize(129, 43);
    auto *inner = new QVBoxLayout(Panel1);
    inner->setContentsMargins(2, 2, 2, 2);
    Label1 = new QLabel(tr("Generating report..."), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    inner->addWidget(Label1);
    layout->addWidget(Panel1);
    layout->activate();
}

void TRMessage::setText(const QString &text)
{
    Label1->setText(text);
    // Take the new size now, not at the next turn of the event loop.
    layout()->activate();
}

void TRMessage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setText(tr("Generating report..."));
    else if (event->type() == QEvent::FontChange)
        layout()->activate();
    QWidget::changeEvent(event);
}

void TRMessage::centre()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TRMessage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    centre();
}

void TRMessage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A longer text grows the window about its centre.
    if (isVisible())
        centre();
}

void TRMessage::setVisible(bool visible)
{
    if (!visible)
        m_showPending = false;
    QWidget::setVisible(visible);
}

void TRMessage::showWhenClear(QWidget *dialog)
{
    if (m_blocker)
        m_blocker->removeEventFilter(this);
    m_blocker = dialog;
    m_showPending = true;
    if (dialog)
        dialog->installEventFilter(this);
    // After the current step: the dialog that is about to be shown
    // (modal, with its own event loop) is on screen by then.
    QTimer::singleShot(0, this, &TRMessage::showIfClear);
}

void TRMessage::showIfClear()
{
    if (!m_showPending)
        return;
    if (m_blocker && m_blocker->isVisible())
        return; // its hiding brings the message
    m_showPending = false;
    if (m_blocker)
        m_blocker->removeEventFilter(this);
    show();
}

bool TRMessage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_blocker && event->type() == QEvent::Hide && m_showPending)
        QTimer::singleShot(0, this, &TRMessage::showIfClear);
    return QWidget::eventFilter(watched, event);
}
