// Identification of a calling panel (unsolicited code 66) against an
// address book, through the message dispatch. The link's site key must
// become the received modem ID (as the book names it: up to a zero byte)
// or "Unknown" and nothing else; an unknown ID
// must be reported; the network mode changes only in alarm-reporting mode
// and only to a mode the book can name.
//
// Input: byte 0 bit 0 alarm-reporting mode, bits 1..2 the number of sites
// (0..3); per site one length byte and its section name, then one byte
// choosing its "SiteName" (bit 0: present) and its "Mode" (bits 1..3); the
// rest is the record's payload (byte 0 the ID's length, then the ID).

#include "FuzzSupport.h"

#include <Address.h>
#include <CallingSite.h>
#include <LinkDispatch.h>
#include <LinkSession.h>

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
    session.AlarmReportingMode = data[0] & 1;
    session.NetworkMode = 0;
    fuzz::NullLinkView view;
    const int sites = (data[0] >> 1) & 3;
    size_t at = 1;
    const QList<QByteArray> modes = address::modeTexts();
    for (int s = 0; s < sites && at < size; ++s) {
        const size_t n = qMin<size_t>(data[at], size - at - 1);
        const QByteArray name(reinterpret_cast<const char *>(data + at + 1), qsizetype(n));
        at += 1 + n;
        const quint8 choice = at < size ? data[at++] : 0;
        if (name.isEmpty())
            continue;
        if (choice & 1)
            view.addAddress(name, address::KeySiteName, "Site " + name);
        const int mode = (choice >> 1) & 7;
        view.addAddress(name, address::KeyMode, mode < modes.size() ? modes.at(mode) : QByteArray("x"));
    }
    const QByteArray payload(reinterpret_cast<const char *>(data + at), qsizetype(qMin<size_t>(size - at, 254)));

    fuzz::NullKxLink api;
    LinkDecoders none;
    SiteDecoders decoders(session, view, none);
    LinkDispatch dispatch(session, view, api, decoders);
    platform::WindowMessage message;
    message.message = linkmsg::Unsolicited;
    message.bytes.append(char(1));
    message.bytes.append(char(66));
    message.bytes.append(char(payload.size()));
    message.bytes.append(payload);
    const int boxesBefore = fuzz::answerer().messages;
    dispatch.handleMessage(message);

    // The ID as the record carries it: bytes beyond the payload are the
    // zeros of a fresh receive buffer.
    const int length = payload.isEmpty() ? 0 : quint8(payload.at(0));
    const QByteArray id = (payload.mid(1) + QByteArray(254, '\0')).left(qMin(length, 254));

    // The book knows an ID up to its first zero byte (an ini name ends there).
    const QByteArray name = id.indexOf('\0') < 0 ? id : id.left(id.indexOf('\0'));

    const QByteArray key = session.LinkSiteKey;
    if (view.sections.isEmpty())
        fuzz::check(key == id, "an empty book did not take the ID as the key", key.toHex());
    else
        fuzz::check(key == name || key == callingsite::UnknownKey, "site key neither the ID nor Unknown", key.toHex());
    if (key == callingsite::UnknownKey && id != callingsite::UnknownKey)
        fuzz::check(fuzz::answerer().messages == boxesBefore + 1, "unknown ID not reported");
    if (key != callingsite::UnknownKey && !view.sections.isEmpty())
        fuzz::check(view.readAddressString(key, address::KeySiteName, {}).size() > 0,
                    "a key taken without a site of that name", key.toHex());
    if (!session.AlarmReportingMode)
        fuzz::check(session.NetworkMode == 0, "network mode changed outside alarm reporting");
    fuzz::check(session.NetworkMode < modes.size(), "network mode beyond the modes");
    return 0;
}
