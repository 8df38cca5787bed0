/*
 * Implements the link logic's view of the main window by forwarding each call to a component of
 * the TForm1 it was built with. Enum values for indicators, menu commands and timers are mapped to
 * the form's widgets through switches, and a component that is null is skipped rather than used.
 * Address-book reads open the INI file in the program directory on every call. Scope tracing and
 * the pause query go through optional callbacks, and modal dialogs are run through
 * platform::execForm.
 */
#include "MainLinkView.h"

#include "IniFile.h"
#include "PMain.h"
#include "Shape.h"
#include "TVConfig.h"

#include <DialogSeam.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

// Only a reference is kept, so the form must outlive this view.
MainLinkView::MainLinkView(TForm1 &form) : m_form(form) {}

QWidget *MainLinkView::dialogParent()
{
    return &m_form;
}

quintptr MainLinkView::activeWindow()
{
    // The library's messages are the main window's; the connect dialog names
    // itself while it runs a modem call and hands back on the connection.
    return m_form.messageWindowHandle();
}

void MainLinkView::setStatusBar(const QString &text)
{
    m_form.EditStatusBar->setText(text);
}

void MainLinkView::setDiagText(const QString &text)
{
    m_form.DiagEdit->setText(text);
}

void MainLinkView::setIndicator(LinkIndicator indicator, const QColor &colour)
{
    Shape *shape = nullptr;
    switch (indicator) {
    case LinkIndicator::ShapeStatusLed: shape = m_form.ShapeStatusLed; break;
    case LinkIndicator::CTSLed: shape = m_form.CTSLed; break;
    case LinkIndicator::DCDLed: shape = m_form.DCDLed; break;
    case LinkIndicator::DSRLed: shape = m_form.DSRLed; break;
    case LinkIndicator::RILed: shape = m_form.RILed; break;
    case LinkIndicator::RXLed: shape = m_form.RXLed; break;
    case LinkIndicator::TXLed: shape = m_form.TXLed; break;
    }
    // An indicator whose shape the form has not built is left alone without error.
    if (shape)
        shape->setBrushColor(colour);
}

namespace {

// Yields nullptr for an action the form has not created or for a value outside the switch, so the
// setters below do nothing and isMenuChecked reports false.
QAction *menuAction(TForm1 &form, LinkMenuCommand command)
{
    switch (command) {
    case LinkMenuCommand::Dial1: return form.Dial1;
    case LinkMenuCommand::Hangup1: return form.Hangup1;
    case LinkMenuCommand::Dialback1: return form.Dialback1;
    case LinkMenuCommand::Alarmreporting1: return form.Alarmreporting1;
    case LinkMenuCommand::CloseCommunication1: return form.CloseCommunication1;
    }
    return nullptr;
}

// As with menuAction, a null result makes startTimer and stopTimer do nothing.
QTimer *linkTimer(TForm1 &form, LinkTimer timer)
{
    switch (timer) {
    case LinkTimer::AckNTimeOutTimer: return form.AckNTimeOutTimer;
    case LinkTimer::ReplyTimeOutTimer: return form.ReplyTimeOutTimer;
    case LinkTimer::TimerAck: return form.TimerAck;
    }
    return nullptr;
}

} // namespace

void MainLinkView::setMenuEnabled(LinkMenuCommand command, bool enabled)
{
    if (QAction *action = menuAction(m_form, command))
        action->setEnabled(enabled);
}

void MainLinkView::setMenuChecked(LinkMenuCommand command, bool checked)
{
    if (QAction *action = menuAction(m_form, command))
        action->setChecked(checked);
}

bool MainLinkView::isMenuChecked(LinkMenuCommand command)
{
    QAction *action = menuAction(m_form, command);
    return action && action->isChecked();
}

void MainLinkView::setSessionButtonsEnabled(bool enabled)
{
    for (QPushButton *button : {m_form.ButtonStartEmulation, m_form.ButtonStopEmulation, m_form.Buttonprintscreen,
                                m_form.KeyBoardButton, m_form.RetrieveDataButton, m_form.AbortDataRetreiveButton}) {
        if (button)
            button->setEnabled(enabled);
    }
}

void MainLinkView::startTimer(LinkTimer timer)
{
    if (QTimer *t = linkTimer(m_form, timer))
        t->start();
}

void MainLinkView::stopTimer(LinkTimer timer)
{
    if (QTimer *t = linkTimer(m_form, timer))
        t->stop();
}

int MainLinkView::dataRetrieveInfoIndex()
{
    return m_form.ComboBoxDataRetrieveInfo->currentIndex();
}

bool MainLinkView::isScopePaused()
{
    // With no callback set, the scope always counts as running.
    return scopePaused ? scopePaused() : false;
}

void MainLinkView::traceReceived(int count, const QByteArray &bytes)
{
    // Traces are dropped when no scope callback is set.
    if (scopeReceived)
        scopeReceived(count, bytes);
}

void MainLinkView::traceSent(int count, const QByteArray &bytes)
{
    if (scopeSent)
        scopeSent(count, bytes);
}

QList<QByteArray> MainLinkView::addressSectionNames()
{
    // The file is reopened on each call, so edits to the address book show at the next call; the
    // path follows ProgramDirectory, which FormCreate sets to the current directory.
    const platform::IniFile book(QDir(m_form.ProgramDirectory).filePath(tvconfig::AddressBookFileName));
    return book.readSections();
}

QByteArray MainLinkView::readAddressString(const QByteArray &section, const QByteArray &key,
                                           const QByteArray &defaultValue)
{
    const platform::IniFile book(QDir(m_form.ProgramDirectory).filePath(tvconfig::AddressBookFileName));
    return book.readString(section, key, defaultValue);
}

void MainLinkView::OpenSitePanelTable(const QByteArray &siteName)
{
    m_form.OpenSitePanelTable(siteName);
}

SerialSettingsText MainLinkView::serialSettings()
{
    // Returned as the raw texts shown, in the order port, baud rate, data bits, stop bits, parity
    // and own node ID; no parsing happens here.
    return {m_form.ComboBoxComPort->currentText(),  m_form.ComboBoxBaudRate->currentText(),
            m_form.ComboBoxDataBits->currentText(), m_form.ComboBoxStopBits->currentText(),
            m_form.ComboBoxParity->currentText(),   m_form.EditOwnNodeId->text()};
}

QByteArray MainLinkView::modemInitString()
{
    return m_form.InitString;
}

void MainLinkView::stopEmulationIfActive()
{
    // Guarded by the flag, so a second call after the emulation has stopped does nothing.
    if (m_form.EmulationActive)
        m_form.StopEmulation();
}

void MainLinkView::closeSitePanelViews()
{
    // Both grids are disabled before the table behind them is closed.
    m_form.EmulationDBGrid->setEnabled(false);
    m_form.DataRetreiveDBGrid->setEnabled(false);
    m_form.CloseSitePanelTable();
}

void MainLinkView::clearRetrievalSelectors()
{
    // All four boxes must exist: unlike the buttons above, they have no null check.
    for (QComboBox *box : {m_form.ComboBoxDataRetrieveInfo, m_form.ComboBoxDRrange, m_form.ComboBoxDRSensor,
                           m_form.ComboBoxDRLoop}) {
        // An emptied text: no item chosen (and no edit text when editable).
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->clearEditText();
    }
    // ComboBoxDataRetrieveInfo stays visible; only the selectors that depend on the chosen kind
    // and their labels are hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{m_form.ComboBoxDRrange, m_form.ComboBoxDRSensor,
                                                       m_form.ComboBoxDRLoop, m_form.SystemZonesEdit,
                                                       m_form.LabelDRSystemZone, m_form.LabelDRRange,
                                                       m_form.LabelDRSensor, m_form.LabelDRLoop})
        w->hide();
}

void MainLinkView::resetProcRunLed()
{
    // The blink phase lives in the form and is not reset here, so a restarted timer continues from
    // the stored phase.
    m_form.LED7->setBrushColor(Qt::white);
    m_form.ProcRunTimer->stop();
}

void MainLinkView::clearEmulatedFront()
{
    m_form.ClearLcdDisplay();
    m_form.ResetLeds();
}

void MainLinkView::clearEmulationActive()
{
    m_form.EmulationActive = false;
}

int MainLinkView::execConnectDialog()
{
    // A dialog the form has not been given counts as a rejection.
    return m_form.DlgConnect ? platform::execForm(m_form.DlgConnect) : int(QDialog::Rejected);
}

int MainLinkView::execDialBackDialog()
{
    return m_form.DlgDialBack ? platform::execForm(m_form.DlgDialBack) : int(QDialog::Rejected);
}

// accessCode may be null; the field is found by objectName, and a missing field yields an empty
// code.
int MainLinkView::execAccessCodeDialog(QString *accessCode)
{
    if (!m_form.PasswordDlg)
        return QDialog::Rejected;
    // The field keeps what was typed last time.
    auto *edit = m_form.PasswordDlg->findChild<QLineEdit *>(QStringLiteral("AccessCodeEdit"));
    // The text is read after the dialog closes, whatever its result, so a cancelled dialog still
    // hands back what the field held.
    const int result = platform::execForm(m_form.PasswordDlg);
    if (accessCode)
        *accessCode = edit ? edit->text() : QString();
    return result;
}

void MainLinkView::hideProgressMessage()
{
    if (m_form.RMessage)
        m_form.RMessage->hide();
}

void MainLinkView::restoreCursor()
{
    // Override cursors stack, so every pushed cursor is popped: two setOverrideCursor calls need
    // two restores.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
