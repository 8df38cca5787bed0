// The link engine's receive path: bytes from the line go through the frame
// parser, the acknowledgements, the duplicate filter and the modem
// dialogue, and come out as messages posted to the program. The engine runs
// over a transport that keeps what is written; the messages are checked as
// the program's dispatch relies on them, and every frame the engine writes
// must be a frame the parser reads back.
//
// Input: byte 0 chooses what is under way when the bytes arrive (bit 0 an
// initialisation request, bit 1 a command, bit 2 a modem check, bit 3 a
// dial-back, bit 4 another own node from byte 2); byte 1 is the size of the
// pieces the line delivers (1..256); the rest is the line.

#include "FuzzSupport.h"

#include <FrameCodec.h>
#include <LinkEngine.h>
#include <LinkShared.h>
#include <Transport.h>
#include <kxlink.h>

#include <Posting.h>

#include <QCoreApplication>

using namespace kxlink;

namespace {

// The engine owns its transport through a private member and learns of
// received bytes through a private slot. A fuzz target must not open a real
// port per input, so it reaches both the way C++ allows for members named in
// an explicit template instantiation.
template <typename Tag, typename Tag::type Member>
struct Reach
{
    friend typename Tag::type reach(Tag) { return Member; }
};
struct EngineTransport
{
    using type = Transport *LinkEngine::*;
    friend type reach(EngineTransport);
};
struct EngineBytesReceived
{
    using type = void (LinkEngine::*)(const QByteArray &);
    friend type reach(EngineBytesReceived);
};
template struct Reach<EngineTransport, &LinkEngine::m_transport>;
template struct Reach<EngineBytesReceived, &LinkEngine::bytesReceived>;

class KeepingTransport : public Transport
{
public:
    bool open(const LineSettings &) override { return true; }
    void close() override {}
    bool write(const QByteArray &bytes) override
    {
        written += bytes;
        return true;
    }
    qint64 pendingBytes() const override { return 0; }

    QByteArray written;
};

class CheckingWindow : public platform::MessageWindow
{
public:
    int framesSent = 0;

protected:
    void windowMessage(const platform::WindowMessage &m) override
    {
        const QByteArray &b = m.bytes;
        switch (m.message) {
        case KX_MSG_REPLY:
        case KX_MSG_UNSOLICITED:
            fuzz::check(b.size() >= 3 && b.size() <= 3 + kMaxPayload && quint8(b.at(2)) == b.size() - 3,
                        "data record length byte does not match the record", b.toHex());
            break;
        case KX_MSG_RAW_RECEIVED:
            fuzz::check(b.size() >= 5 && m.wParam == quintptr(b.size() - 3) && m.wParam <= quintptr(kMaxPlainFrame)
                            && ((quint8(b.at(1)) << 8) | quint8(b.at(2))) == int(m.wParam)
                            && quint8(b.at(3)) == kStx && quint8(b.back()) == kEtx,
                        "received frame for the data scope malformed", b.toHex());
            break;
        case KX_MSG_RAW_SENT:
            fuzz::check(m.wParam == quintptr(b.size()) && b.size() >= kMinBody + 2, "sent frame for the data scope malformed",
                        b.toHex());
            ++framesSent;
            break;
        case KX_MSG_MODEM_RECEIVED:
        case KX_MSG_MODEM_SENT:
            fuzz::check(!b.isEmpty() && quint8(b.at(0)) == b.size() - 1, "modem text length byte wrong", b.toHex());
            break;
        case KX_MSG_LINE_SIGNALS:
            fuzz::check(b.size() == 6, "line signal record not six bytes", b.toHex());
            break;
        default:
            break;
        }
    }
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
    const quint8 flags = data[0];
    const size_t piece = size_t(data[1]) + 1;

    LinkShared shared;
    CheckingWindow window;
    shared.setWindow(window.windowHandle());
    {
        LinkEngine engine(&shared);
        auto *transport = new KeepingTransport; // deleted by the engine
        engine.*reach(EngineTransport{}) = transport;
        shared.setPortOpen(true);
        if (flags & 0x10)
            engine.setOwnNode(quint8(data[2] & 3), data[2]);
        if (flags & 0x01)
            engine.sendInitializationRequest();
        if ((flags & 0x02) && shared.admitCommand())
            engine.queueCommand(QByteArray::fromHex("018600"));
        if (flags & 0x04)
            engine.checkForModem();
        if (flags & 0x08)
            engine.dialBack("0301234");

        for (size_t at = 3; at < size; at += piece) {
            const QByteArray bytes(reinterpret_cast<const char *>(data + at), qsizetype(qMin(piece, size - at)));
            (engine.*reach(EngineBytesReceived{}))(bytes);
            QCoreApplication::sendPostedEvents();
        }

        // Every frame written must be read back; modem lines carry no STX.
        FrameParser parser;
        int stx = 0;
        int complete = 0;
        for (char c : transport->written) {
            stx += quint8(c) == kStx;
            complete += parser.push(quint8(c)) == FrameParser::Complete;
        }
        fuzz::check(stx == complete, "a frame the engine wrote is not read back", transport->written.toHex());
    }
    QCoreApplication::sendPostedEvents();
    return 0;
}
