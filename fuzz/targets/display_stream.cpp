// The display stream of an emulated panel (unsolicited code 39), from the
// message dispatch's copy into the display buffer to the characters, bars
// and dots drawn on the LCD's cell store.
//
// Input: byte 0 sets the emulation state the records meet (bit 0 the
// emulation is shown, bit 1 graphics on, bit 2 an escape was seen, bits 3..4
// the node whose front is emulated); the rest is a series of records, each
// one byte node (its low two bits), one byte length n, then n bytes.

#include "FuzzSupport.h"

#include <DisplayStream.h>
#include <LcdScreen.h>
#include <LinkDispatch.h>
#include <LinkSession.h>

#include <cmath>

namespace {

class Host : public DisplayStreamHost
{
public:
    void ResetLeds() override {}
    void setStatusBar(const QString &) override {}
    QWidget *dialogParent() override { return nullptr; }
    void beep() override {}
};

// Pixel graphics reach the widget as they are drawn; a coordinate that is
// not a number would reach the painter.
class Screen : public LcdScreen
{
public:
    void DrawPixel(int, int, const QColor &) override {}
    void DrawBar(int, int, int, int, char, const QColor &, const QColor &, float scale) override
    {
        fuzz::check(std::isfinite(scale), "bar drawn with a scale that is not a number");
    }
};

class Decoders : public ForwardingDecoders
{
public:
    Decoders(LinkDecoders &next, DisplayStreamDecoder &stream) : ForwardingDecoders(next), m_stream(stream) {}
    void DisplayStream() override { m_stream.DecodeDisplayStream(); }

private:
    DisplayStreamDecoder &m_stream;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    LinkSession session;
    EmulationState state;
    state.EmulationActive = data[0] & 1;
    state.GraphicsMode = data[0] & 2;
    state.EscapeSeen = data[0] & 4;
    session.TargetNode = quint8((data[0] >> 3) & 3);
    Screen screen;
    screen.setNumberOfLines(8);
    screen.setCharPerLine(40);
    Host host;
    DisplayStreamDecoder stream(session, state, screen, host);
    LinkDecoders none;
    Decoders decoders(none, stream);
    fuzz::NullLinkView view;
    fuzz::NullKxLink api;
    LinkDispatch dispatch(session, view, api, decoders);

    size_t at = 1;
    while (at + 2 <= size) {
        const quint8 node = data[at] & 3;
        const size_t n = qMin<size_t>(data[at + 1], size - at - 2);
        QByteArray record;
        record.append(char(node));
        record.append(char(39));
        record.append(char(n));
        record.append(reinterpret_cast<const char *>(data + at + 2), qsizetype(n));
        platform::WindowMessage message;
        message.message = linkmsg::Unsolicited;
        message.bytes = record;
        dispatch.handleMessage(message);
        at += 2 + n;
    }
    return 0;
}
