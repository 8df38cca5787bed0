// The link library's frame parser, fed a byte stream. Every frame it accepts
// must pass the checks it promises (known type, length, CRC), and the frame
// built anew from what it accepted must be read back as the same frame.

#include "FuzzSupport.h"

#include <FrameCodec.h>

#include <cstring>

using namespace kxlink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FrameParser parser;
    for (size_t i = 0; i < size; ++i) {
        if (parser.push(data[i]) != FrameParser::Complete)
            continue;
        const int length = parser.bodyLength();
        fuzz::check(length >= kMinBody && length <= kMaxBody, "accepted body length out of range",
                    QByteArray::number(length));
        const quint8 *body = parser.body();
        fuzz::check(isKnownFrameType(body[0]), "accepted an unknown frame type");
        const quint16 crc = crc16(body, length - 2);
        fuzz::check(body[length - 2] == quint8(crc >> 8) && body[length - 1] == quint8(crc), "accepted a bad CRC");
        fuzz::check(parser.payloadLength() == length - kMinBody, "payload length does not follow from the body");

        QByteArray wire;
        QByteArray plain;
        encodeFrame(parser.header(), parser.payload(), parser.payloadLength(), &wire, &plain);
        fuzz::check(plain.size() == length + 2 && std::memcmp(plain.constData() + 1, body, size_t(length)) == 0,
                    "frame built anew differs from the accepted body");
        FrameParser again;
        FrameParser::Result result = FrameParser::Pending;
        for (char c : wire)
            result = again.push(quint8(c));
        fuzz::check(result == FrameParser::Complete && again.bodyLength() == length
                        && std::memcmp(again.body(), body, size_t(length)) == 0,
                    "frame built anew is not read back", wire.toHex());
    }
    return 0;
}
