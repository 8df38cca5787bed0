// The main window's dispatch of the messages the link library posts, with
// every decoder behind it: the panel description, configuration, status,
// zone test, event buffer, LON, pager and system zone replies (retrieval),
// the display stream (emulation) and the identification of a calling site. The decoders write an in-memory grid;
// "PrintTable" is never opened (its folder does not exist), so a target run
// costs no database work.
//
// Input: byte 0 the kind being retrieved (item index, 0..17, also the
// chooser's index), bytes 1 and 2 the panel's host version; then messages,
// each one byte selecting the message, one byte wParam, one byte length n
// and n bytes. Replies and unsolicited records are built as the library
// posts them: node, code (the first of the n bytes), length, payload.

#include "FuzzSupport.h"

#include <CallingSite.h>
#include <DisplayStream.h>
#include <LcdScreen.h>
#include <LinkDispatch.h>
#include <LinkSession.h>
#include <RetrievalDecoders.h>
#include <RetrievalGrid.h>
#include <Table.h>

namespace {

class Host : public DisplayStreamHost
{
public:
    void ResetLeds() override {}
    void setStatusBar(const QString &) override {}
    QWidget *dialogParent() override { return nullptr; }
    void beep() override {}
};

class DisplayDecoders : public ForwardingDecoders
{
public:
    DisplayDecoders(LinkDecoders &next, DisplayStreamDecoder &stream) : ForwardingDecoders(next), m_stream(stream) {}
    void DisplayStream() override { m_stream.DecodeDisplayStream(); }

private:
    DisplayStreamDecoder &m_stream;
};

const quint32 kMessages[] = {
    linkmsg::Reply,    linkmsg::Reply,          linkmsg::Reply,       linkmsg::Reply,
    linkmsg::Unsolicited, linkmsg::Unsolicited, linkmsg::RawReceived, linkmsg::RawSent,
    linkmsg::LinkStateChanged, linkmsg::LineSignals, linkmsg::ModemReceived, linkmsg::ModemCheck,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const int kind = data[0] % 18;

    LinkSession session;
    session.HostVersionMajor = data[1] % 16;
    session.HostVersionMinor = data[2] % 100;
    session.FirstZone = 1;
    session.LastZone = 112;
    session.AreaCount = 99;
    session.LoopCount = 8;
    session.LogicCount = 100;
    session.InputCount = 100;
    session.OutputCount = 100;
    session.SensorsPerLoop = 126;
    session.LoopFrom = 1;
    session.LoopTo = 8;
    session.SensorFrom = 1;
    session.SensorTo = 128;
    // Ranges an operator may choose; the largest (65535 system zones) would
    // only make each input slower, not reach other code.
    session.RangeFrom = 1;
    session.RangeTo = 300;
    session.SystemZoneFrom = 1;
    session.SystemZoneTo = 300;

    fuzz::NullLinkView view;
    view.retrieveIndex = kind;
    view.addAddress("SITE1", "SiteName", "Site one");
    view.addAddress("SITE1", "Mode", "7/31");
    fuzz::NullKxLink api;

    MemoryRetrievalGrid grid(20);
    platform::Table table;
    SensorZoneMark zoneMark;
    RetrievalDecoders retrieval(session, grid, table, zoneMark, QStringLiteral("/nonexistent/velmora-fuzz"));
    try {
        retrieval.PrepareRetrieval(kind);
    } catch (const platform::TableError &) {
        // The grid is prepared; the table stays closed.
    }
    SiteDecoders sites(session, view, retrieval);
    EmulationState state;
    state.EmulationActive = true;
    LcdScreen screen;
    Host host;
    DisplayStreamDecoder stream(session, state, screen, host);
    DisplayDecoders decoders(sites, stream);
    LinkDispatch dispatch(session, view, api, decoders);

    size_t at = 3;
    while (at + 3 <= size) {
        platform::WindowMessage message;
        message.message = kMessages[data[at] % std::size(kMessages)];
        message.wParam = data[at + 1];
        message.lParam = data[at + 1];
        const size_t n = qMin<size_t>(data[at + 2], size - at - 3);
        const QByteArray bytes(reinterpret_cast<const char *>(data + at + 3), qsizetype(n));
        at += 3 + n;
        if (message.message == linkmsg::Reply || message.message == linkmsg::Unsolicited) {
            // node, code, n, payload: as the link library posts a record.
            const QByteArray payload = bytes.mid(1);
            message.bytes.append(char(message.wParam & 0x1F));
            message.bytes.append(bytes.isEmpty() ? char(0) : bytes.at(0));
            message.bytes.append(char(payload.size()));
            message.bytes.append(payload);
            message.wParam = 0;
        } else {
            message.bytes = bytes;
        }
        dispatch.handleMessage(message);
        fuzz::check(grid.columnCount() >= 0 && grid.rowCount() >= 0, "grid with a negative size");
    }
    return 0;
}
