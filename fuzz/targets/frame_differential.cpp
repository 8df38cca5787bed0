// The program's frame parser and the simulator's, fed the same byte stream
// in the same pieces: both must accept exactly the same frames in the same
// order, and both encoders must put the same bytes on the line for them.
//
// Input: byte 0 is the piece size for the simulator's splitter (1..256),
// the rest is the stream.

#include "FuzzSupport.h"

#include <FrameCodec.h>
#include <LinkFrame.h>

#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t piece = size_t(data[0]) + 1;
    const uint8_t *stream = data + 1;
    const size_t length = size - 1;

    // The program: one byte at a time; each accepted frame as the
    // simulator describes one.
    QList<panelsim::LinkFrame> program;
    kxlink::FrameParser parser;
    for (size_t i = 0; i < length; ++i) {
        if (parser.push(stream[i]) != kxlink::FrameParser::Complete)
            continue;
        const kxlink::FrameHeader h = parser.header();
        panelsim::LinkFrame frame;
        frame.type = h.type;
        frame.rp = h.rp;
        frame.de = h.de;
        frame.so = h.so;
        frame.ms = h.ms;
        frame.data = QByteArray(reinterpret_cast<const char *>(parser.payload()), parser.payloadLength());
        program.append(frame);
    }

    // The simulator: raw frames cut from the pieces, then checked.
    QList<panelsim::LinkFrame> simulator;
    panelsim::FrameSplitter splitter;
    for (size_t at = 0; at < length; at += piece) {
        const QByteArray bytes(reinterpret_cast<const char *>(stream + at), qsizetype(qMin(piece, length - at)));
        for (const QByteArray &raw : splitter.feed(bytes)) {
            const panelsim::DecodeResult result = panelsim::decodeFrame(raw);
            if (result.ok())
                simulator.append(result.frame);
        }
    }

    if (program != simulator) {
        QByteArray detail = "program " + QByteArray::number(program.size()) + " frames, simulator "
            + QByteArray::number(simulator.size());
        for (const auto &f : program)
            detail += "\n  program:   " + panelsim::describeFrame(f).toLatin1();
        for (const auto &f : simulator)
            detail += "\n  simulator: " + panelsim::describeFrame(f).toLatin1();
        fuzz::fail("the two parsers accept different frames", detail);
    }

    for (const panelsim::LinkFrame &frame : program) {
        const kxlink::FrameHeader h{frame.type, frame.rp, frame.de, frame.so, frame.ms};
        QByteArray wire;
        kxlink::encodeFrame(h, reinterpret_cast<const quint8 *>(frame.data.constData()), int(frame.data.size()),
                            &wire);
        fuzz::check(wire == panelsim::encodeFrame(frame), "the two encoders build different frames",
                    wire.toHex() + " / " + panelsim::encodeFrame(frame).toHex());
    }
    return 0;
}
