// The simulator's scenario reader, over arbitrary JSON text. A scenario it
// accepts must hold only values in their ranges, and the simulated panel
// network built from it must answer every command without failing.

#include "FuzzSupport.h"

#include <PanelNetwork.h>
#include <Scenario.h>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    const panelsim::ScenarioResult result = panelsim::parseScenario(json, QStringLiteral("fuzz.json"));
    if (!result.ok()) {
        fuzz::check(result.error.startsWith(QLatin1String("fuzz.json")), "an error that does not name its source",
                    result.error.toUtf8());
        return 0;
    }
    const panelsim::Scenario &s = result.scenario;
    for (qsizetype i = 1; i < s.calls.size(); ++i)
        fuzz::check(s.calls.at(i - 1).atMs <= s.calls.at(i).atMs, "calls not sorted by time");
    for (const panelsim::CallSpec &call : s.calls)
        fuzz::check(call.atMs >= 0 && call.hangupAfterMs >= 0, "a call at a negative time");

    // Every node answers the retrieval requests from its data or its rules.
    panelsim::PanelNetwork network(s);
    for (const panelsim::NodeSpec &node : s.nodes) {
        for (quint8 code : {0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x95, 0xA5}) {
            network.handleCommand(node.node, code, QByteArray::fromHex("0001"));
            network.handleCommand(node.node, code, QByteArray::fromHex("FFFF"));
        }
    }
    return 0;
}
