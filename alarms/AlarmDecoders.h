#pragma once
// The alarm station's entry of the main window's decoder table: alarm
// reports (unsolicited code 28) go to AlarmStation with the context of the
// current call. Every other decoder is handed on.

#include "AlarmStation.h"
#include "LinkDecoders.h"
#include "LinkSession.h"

namespace alarms {

// The payload of the record in ReceiveBuffer, as far as it was copied.
inline QByteArray receivedPayload(const LinkSession &session)
{
    const int n = qBound(0, int(session.ReceiveLength), LinkSession::ReceiveBufferSize - 2);
    return QByteArray(reinterpret_cast<const char *>(session.ReceiveBuffer.data()) + 2, n);
}

inline CallContext callContext(const LinkSession &session)
{
    CallContext call;
    call.ModemId = session.LinkSiteKey;
    call.NetworkMode = session.NetworkMode;
    return call;
}

class AlarmDecoders : public ForwardingDecoders
{
public:
    AlarmDecoders(LinkSession &session, AlarmStation &station, LinkDecoders &next)
        : ForwardingDecoders(next), m_session(session), m_station(station)
    {
    }

    void AlarmReport() override { m_station.DecodeAlarmReport(receivedPayload(m_session), callContext(m_session)); }

private:
    LinkSession &m_session;
    AlarmStation &m_station;
};

} // namespace alarms
