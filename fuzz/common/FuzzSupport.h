#pragma once
// What the fuzz targets share: the application object that Qt's timers,
// posted messages and translations need, a dialog answerer that answers
// every box at once without showing it, and a link view and link library
// that do nothing but remember what a target wants to check.

#include <DialogSeam.h>
#include <LinkView.h>
#include <Pdlldef.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Creates the application object (once) and installs the quiet answerer and
// a message handler that keeps Qt's warnings off the fuzzer's output.
void initialise();

// Stops the run with a message when a property of a target does not hold;
// libFuzzer records the input as a crash.
[[noreturn]] void fail(const char *what, const QByteArray &detail = QByteArray());

inline void check(bool condition, const char *what, const QByteArray &detail = QByteArray())
{
    if (!condition)
        fail(what, detail);
}

// Answers every message box with its first button in the order Ok, Yes,
// Cancel, No; cancels file dialogs and rejects forms; counts the boxes.
class QuietAnswerer : public platform::DialogAnswerer
{
public:
    int message(QWidget *parent, const platform::MessageRequest &request) override;
    std::optional<QString> file(QWidget *parent, const platform::FileRequest &request) override;
    int execForm(QDialog *form) override;

    int messages = 0;
    QString lastMessage;
};
QuietAnswerer &answerer();

// A main window without widgets. The address book is held in memory;
// sections and keys are matched without regard to letter case, as the
// program's ini files match them.
class NullLinkView : public LinkView
{
public:
    QWidget *dialogParent() override { return nullptr; }
    quintptr activeWindow() override { return 0; }
    void setStatusBar(const QString &text) override { statusBar = text; }
    void setDiagText(const QString &) override {}
    void setIndicator(LinkIndicator, const QColor &) override {}
    void setMenuEnabled(LinkMenuCommand, bool) override {}
    void setMenuChecked(LinkMenuCommand, bool) override {}
    bool isMenuChecked(LinkMenuCommand) override { return false; }
    void setSessionButtonsEnabled(bool) override {}
    void startTimer(LinkTimer) override {}
    void stopTimer(LinkTimer) override {}
    int dataRetrieveInfoIndex() override { return retrieveIndex; }
    bool isScopePaused() override { return false; }
    void traceReceived(int count, const QByteArray &bytes) override;
    void traceSent(int count, const QByteArray &bytes) override;
    QList<QByteArray> addressSectionNames() override { return sections; }
    QByteArray readAddressString(const QByteArray &section, const QByteArray &key,
                                 const QByteArray &defaultValue) override;
    void OpenSitePanelTable(const QByteArray &) override {}
    SerialSettingsText serialSettings() override { return {}; }
    QByteArray modemInitString() override { return {}; }
    void stopEmulationIfActive() override {}
    void closeSitePanelViews() override {}
    void clearRetrievalSelectors() override {}
    void resetProcRunLed() override {}
    void clearEmulatedFront() override {}
    void clearEmulationActive() override {}
    int execConnectDialog() override { return 0; }
    int execDialBackDialog() override { return 0; }
    int execAccessCodeDialog(QString *) override { return 0; }
    void hideProgressMessage() override {}
    void restoreCursor() override {}

    void addAddress(const QByteArray &section, const QByteArray &key, const QByteArray &value);

    int retrieveIndex = -1;
    QString statusBar;
    QList<QByteArray> sections;
    QMap<QByteArray, QByteArray> values; // "section\nkey" in lower case -> value
};

// A link library that accepts nothing.
class NullKxLink : public KxLinkApi
{
public:
    void LoadDll() override {}
    void UnloadDll() override {}
    quint8 OwnNodeID(quint8, quint8, quint8) override { return 1; }
    quint8 OpenComPort(quint32, quint32, quint32, quint32, quint32) override { return 0; }
    void CloseComPort() override {}
    void CurrentWindow(quintptr) override {}
    quint8 UserCommand(const quint8 *) override { return 0; }
    void SendInitializationRequest() override {}
    void EnableWatchDogs() override {}
    void DisableWatchDogs() override {}
    void CheckForModem() override {}
    void SendToModem(const QByteArray &) override {}
    void SetModemEscSequence(const QByteArray &) override {}
    void SetModemHangUpCmd(const QByteArray &) override {}
    void HangUpModem() override {}
    void ModemDialBack(const QByteArray &) override {}
};

} // namespace fuzz
