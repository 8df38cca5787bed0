<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CodeTables</name>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="15"/>
        <source>Fast Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="16"/>
        <location filename="../retrieval/CodeTables.cpp" line="323"/>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="17"/>
        <location filename="../retrieval/CodeTables.cpp" line="708"/>
        <location filename="../retrieval/CodeTables.cpp" line="743"/>
        <location filename="../retrieval/CodeTables.cpp" line="908"/>
        <source>MCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="18"/>
        <location filename="../retrieval/CodeTables.cpp" line="917"/>
        <source>MCPW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="19"/>
        <source>Auto Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="23"/>
        <location filename="../retrieval/CodeTables.cpp" line="151"/>
        <location filename="../retrieval/CodeTables.cpp" line="707"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="24"/>
        <location filename="../retrieval/CodeTables.cpp" line="152"/>
        <location filename="../retrieval/CodeTables.cpp" line="321"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="25"/>
        <location filename="../retrieval/CodeTables.cpp" line="153"/>
        <location filename="../retrieval/CodeTables.cpp" line="319"/>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="26"/>
        <location filename="../retrieval/CodeTables.cpp" line="154"/>
        <location filename="../retrieval/CodeTables.cpp" line="318"/>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="27"/>
        <source>Adj. Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="28"/>
        <location filename="../retrieval/CodeTables.cpp" line="155"/>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="29"/>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="30"/>
        <source>Device Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="31"/>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="32"/>
        <location filename="../retrieval/CodeTables.cpp" line="159"/>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="33"/>
        <location filename="../retrieval/CodeTables.cpp" line="163"/>
        <location filename="../retrieval/CodeTables.cpp" line="309"/>
        <location filename="../retrieval/CodeTables.cpp" line="324"/>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="34"/>
        <source>Curr. Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="35"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="36"/>
        <source>LON Dev. Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="37"/>
        <source>Sup.LON Dev.In </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="41"/>
        <source>Unlatched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="42"/>
        <source>Latched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="46"/>
        <source>Cont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="47"/>
        <source>Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="51"/>
        <location filename="../retrieval/CodeTables.cpp" line="331"/>
        <source>Passive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="52"/>
        <location filename="../retrieval/CodeTables.cpp" line="332"/>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="53"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="54"/>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="55"/>
        <source>Active1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="56"/>
        <source>Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="60"/>
        <source>unlogged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="61"/>
        <source>logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="62"/>
        <source>fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="63"/>
        <source>fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="64"/>
        <source>condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="68"/>
        <location filename="../retrieval/CodeTables.cpp" line="80"/>
        <location filename="../retrieval/CodeTables.cpp" line="208"/>
        <location filename="../retrieval/CodeTables.cpp" line="310"/>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="69"/>
        <location filename="../retrieval/CodeTables.cpp" line="81"/>
        <location filename="../retrieval/CodeTables.cpp" line="198"/>
        <location filename="../retrieval/CodeTables.cpp" line="211"/>
        <location filename="../retrieval/CodeTables.cpp" line="311"/>
        <source>Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="70"/>
        <location filename="../retrieval/CodeTables.cpp" line="199"/>
        <location filename="../retrieval/CodeTables.cpp" line="210"/>
        <location filename="../retrieval/CodeTables.cpp" line="379"/>
        <source>Coincidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="71"/>
        <location filename="../retrieval/CodeTables.cpp" line="82"/>
        <location filename="../retrieval/CodeTables.cpp" line="200"/>
        <location filename="../retrieval/CodeTables.cpp" line="212"/>
        <location filename="../retrieval/CodeTables.cpp" line="312"/>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="72"/>
        <location filename="../retrieval/CodeTables.cpp" line="377"/>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="73"/>
        <location filename="../retrieval/CodeTables.cpp" line="418"/>
        <source>Pre Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="74"/>
        <location filename="../retrieval/CodeTables.cpp" line="190"/>
        <location filename="../retrieval/CodeTables.cpp" line="202"/>
        <location filename="../retrieval/CodeTables.cpp" line="214"/>
        <location filename="../retrieval/CodeTables.cpp" line="419"/>
        <source>Hausalarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="75"/>
        <location filename="../retrieval/CodeTables.cpp" line="191"/>
        <location filename="../retrieval/CodeTables.cpp" line="203"/>
        <location filename="../retrieval/CodeTables.cpp" line="215"/>
        <location filename="../retrieval/CodeTables.cpp" line="420"/>
        <location filename="../retrieval/CodeTables.cpp" line="583"/>
        <source>LA alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="76"/>
        <location filename="../retrieval/CodeTables.cpp" line="192"/>
        <location filename="../retrieval/CodeTables.cpp" line="204"/>
        <location filename="../retrieval/CodeTables.cpp" line="216"/>
        <location filename="../retrieval/CodeTables.cpp" line="421"/>
        <location filename="../retrieval/CodeTables.cpp" line="584"/>
        <source>Sprinkler alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="86"/>
        <source>Every Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="87"/>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="88"/>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="89"/>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="90"/>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="91"/>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="92"/>
        <source>Saturday Thusday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="93"/>
        <source>Sunday Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="97"/>
        <location filename="../retrieval/CodeTables.cpp" line="234"/>
        <location filename="../retrieval/CodeTables.cpp" line="610"/>
        <source>Day Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="98"/>
        <source>Zones On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="99"/>
        <source>School Bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="100"/>
        <location filename="../retrieval/CodeTables.cpp" line="147"/>
        <location filename="../retrieval/CodeTables.cpp" line="237"/>
        <location filename="../retrieval/CodeTables.cpp" line="594"/>
        <source>Silence Buzzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="101"/>
        <location filename="../retrieval/CodeTables.cpp" line="238"/>
        <source>Key Switch Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="102"/>
        <location filename="../retrieval/CodeTables.cpp" line="239"/>
        <source>Sounder ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="103"/>
        <location filename="../retrieval/CodeTables.cpp" line="123"/>
        <location filename="../retrieval/CodeTables.cpp" line="240"/>
        <location filename="../retrieval/CodeTables.cpp" line="350"/>
        <location filename="../retrieval/CodeTables.cpp" line="596"/>
        <source>Sounder Silenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="104"/>
        <location filename="../retrieval/CodeTables.cpp" line="241"/>
        <location filename="../retrieval/CodeTables.cpp" line="597"/>
        <source>Sounder Delay ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="105"/>
        <location filename="../retrieval/CodeTables.cpp" line="242"/>
        <source>Fire Brigade Signaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="106"/>
        <location filename="../retrieval/CodeTables.cpp" line="243"/>
        <location filename="../retrieval/CodeTables.cpp" line="355"/>
        <source>Fire Brigade Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="107"/>
        <source>Fire Brigade Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="108"/>
        <location filename="../retrieval/CodeTables.cpp" line="223"/>
        <source>Fault Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="109"/>
        <source>Fault Routing Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="110"/>
        <location filename="../retrieval/CodeTables.cpp" line="224"/>
        <source>Fire Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="111"/>
        <source>Fire Protection Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="112"/>
        <location filename="../retrieval/CodeTables.cpp" line="251"/>
        <location filename="../retrieval/CodeTables.cpp" line="439"/>
        <location filename="../retrieval/CodeTables.cpp" line="592"/>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="113"/>
        <location filename="../retrieval/CodeTables.cpp" line="146"/>
        <location filename="../retrieval/CodeTables.cpp" line="252"/>
        <location filename="../retrieval/CodeTables.cpp" line="593"/>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="114"/>
        <location filename="../retrieval/CodeTables.cpp" line="619"/>
        <source>Access Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="115"/>
        <location filename="../retrieval/CodeTables.cpp" line="637"/>
        <source>Event Buffer Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="116"/>
        <source>Event Buffer Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="117"/>
        <location filename="../retrieval/CodeTables.cpp" line="618"/>
        <source>Maintenance Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="122"/>
        <location filename="../retrieval/CodeTables.cpp" line="348"/>
        <location filename="../retrieval/CodeTables.cpp" line="595"/>
        <source>Sounder On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="124"/>
        <location filename="../retrieval/CodeTables.cpp" line="382"/>
        <source>Sounder Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="125"/>
        <location filename="../retrieval/CodeTables.cpp" line="182"/>
        <location filename="../retrieval/CodeTables.cpp" line="406"/>
        <source>Sounder Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="126"/>
        <location filename="../retrieval/CodeTables.cpp" line="186"/>
        <location filename="../retrieval/CodeTables.cpp" line="412"/>
        <source>Sounder Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="127"/>
        <source>Sounder Delay On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="128"/>
        <location filename="../retrieval/CodeTables.cpp" line="353"/>
        <source>Fire Brigade On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="129"/>
        <source>Fire Brigade Silenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="130"/>
        <location filename="../retrieval/CodeTables.cpp" line="383"/>
        <source>Fire Brigade Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="131"/>
        <location filename="../retrieval/CodeTables.cpp" line="183"/>
        <location filename="../retrieval/CodeTables.cpp" line="407"/>
        <source>Fire Brigade Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="132"/>
        <location filename="../retrieval/CodeTables.cpp" line="187"/>
        <location filename="../retrieval/CodeTables.cpp" line="413"/>
        <source>Fire Brigade Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="133"/>
        <source>Fire Brigade Delay On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="134"/>
        <source>Fault Rounting On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="135"/>
        <source>Fault Rounting Silenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="136"/>
        <source>Fault Rounting Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="137"/>
        <source>Fault Rounting Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="138"/>
        <location filename="../retrieval/CodeTables.cpp" line="414"/>
        <source>Fault Rounting Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="139"/>
        <source>Fault Rounting Delay On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="140"/>
        <location filename="../retrieval/CodeTables.cpp" line="363"/>
        <source>Fire Protection On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="141"/>
        <source>Fire Protection Silenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="142"/>
        <location filename="../retrieval/CodeTables.cpp" line="385"/>
        <source>Fire Protection Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="143"/>
        <location filename="../retrieval/CodeTables.cpp" line="185"/>
        <source>Fire Protection Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="144"/>
        <location filename="../retrieval/CodeTables.cpp" line="189"/>
        <location filename="../retrieval/CodeTables.cpp" line="415"/>
        <source>Fire Protection Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="145"/>
        <source>Fire Protection Delay On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="156"/>
        <source>Dev. output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="157"/>
        <source>Int. supervised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="158"/>
        <source>Dev. supervised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="160"/>
        <source>Curr. loop dev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="161"/>
        <source>Curr. loop dev sup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="162"/>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="164"/>
        <source>LON Output </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="165"/>
        <source>Sup. LON Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="169"/>
        <source>Non inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="170"/>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="174"/>
        <location filename="../retrieval/CodeTables.cpp" line="372"/>
        <location filename="../retrieval/CodeTables.cpp" line="477"/>
        <source>Common Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="175"/>
        <location filename="../retrieval/CodeTables.cpp" line="373"/>
        <source>Common Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="176"/>
        <location filename="../retrieval/CodeTables.cpp" line="376"/>
        <source>Common Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="177"/>
        <location filename="../retrieval/CodeTables.cpp" line="380"/>
        <location filename="../retrieval/CodeTables.cpp" line="478"/>
        <source>External Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="178"/>
        <location filename="../retrieval/CodeTables.cpp" line="381"/>
        <source>External Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="179"/>
        <source>External Supply Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="180"/>
        <location filename="../retrieval/CodeTables.cpp" line="387"/>
        <source>Tamper Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="181"/>
        <source>Service Switch ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="184"/>
        <location filename="../retrieval/CodeTables.cpp" line="408"/>
        <source>Fault Routing Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="188"/>
        <source>Fault Routing Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="196"/>
        <source>Fire MCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="197"/>
        <source>Fire Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="201"/>
        <location filename="../retrieval/CodeTables.cpp" line="213"/>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="209"/>
        <source>Fire AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="220"/>
        <source>Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="221"/>
        <source>Sounder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="222"/>
        <source>Fire Brigade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="228"/>
        <source>No Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="229"/>
        <source>Zone Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="230"/>
        <source>Area Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="235"/>
        <location filename="../retrieval/CodeTables.cpp" line="635"/>
        <source>Zones ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="236"/>
        <source>School Bells ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="244"/>
        <location filename="../retrieval/CodeTables.cpp" line="600"/>
        <source>Fire Brigade Delay ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="245"/>
        <source>Fault Routing ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="246"/>
        <source>Fault Routing OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="247"/>
        <source>Fault Routing Delay ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="248"/>
        <source>Fire Protection ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="249"/>
        <source>Fire Protection OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="250"/>
        <source>Fire Protection Delay ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="253"/>
        <location filename="../retrieval/CodeTables.cpp" line="628"/>
        <source>Synchronise Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="254"/>
        <location filename="../retrieval/CodeTables.cpp" line="669"/>
        <source>Call on line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="255"/>
        <location filename="../retrieval/CodeTables.cpp" line="670"/>
        <source>Call on line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="256"/>
        <location filename="../retrieval/CodeTables.cpp" line="671"/>
        <source>Call on line 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="257"/>
        <location filename="../retrieval/CodeTables.cpp" line="672"/>
        <source>Call on line 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="261"/>
        <source>        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="262"/>
        <source>)=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="263"/>
        <source>)set-s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="264"/>
        <source>)reset-s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="265"/>
        <source>)set-e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="266"/>
        <source>)reset-e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="267"/>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="268"/>
        <source>and not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="269"/>
        <source>and(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="270"/>
        <source>and not (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="271"/>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="272"/>
        <source>or not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="273"/>
        <source>or (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="274"/>
        <source>or not (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="275"/>
        <source>(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="276"/>
        <source>not (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="277"/>
        <source>)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="278"/>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="282"/>
        <source>  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="283"/>
        <source>input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="284"/>
        <source>output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="285"/>
        <source>marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="286"/>
        <source>timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="287"/>
        <source>not input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="288"/>
        <source>not output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="289"/>
        <source>not marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="290"/>
        <source>not timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="294"/>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="295"/>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="299"/>
        <location filename="../retrieval/CodeTables.cpp" line="304"/>
        <source>FALSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="300"/>
        <location filename="../retrieval/CodeTables.cpp" line="305"/>
        <source>TRUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="313"/>
        <location filename="../retrieval/CodeTables.cpp" line="327"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="317"/>
        <source>Sensor Soak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="320"/>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="322"/>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="325"/>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="326"/>
        <source>Output/Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="333"/>
        <source>Accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="334"/>
        <source>Logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="335"/>
        <source>Act+Acc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="336"/>
        <source>Act+Acc+Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="340"/>
        <source>Fault Signal on &apos;Fault in line&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="341"/>
        <source>No Communication To FEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="342"/>
        <source>No Communication From FEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="343"/>
        <source>Packet Number Mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="347"/>
        <source>Sounder Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="349"/>
        <source>Souder Test On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="351"/>
        <source>Sounder Test Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="352"/>
        <source>Fire Brigade Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="354"/>
        <source>Fire Brigade Test On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="356"/>
        <location filename="../retrieval/CodeTables.cpp" line="615"/>
        <source>Fire Brigade Test Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="357"/>
        <source>Fault Routing Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="358"/>
        <source>Fault Routing On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="359"/>
        <source>Fault Routing Test On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="360"/>
        <source>Fault Routing Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="361"/>
        <source>Fault Routing Test Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="362"/>
        <source>Fire Protection Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="364"/>
        <source>Fire Protection Test On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="365"/>
        <source>Fire Protection Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="366"/>
        <source>Fire Protection Test Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="367"/>
        <source>Two Fire On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="368"/>
        <source>Two Fire Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="374"/>
        <source>Supply Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="375"/>
        <source>System Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="378"/>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="384"/>
        <source>Fault Routing Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="386"/>
        <source>Memory Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="388"/>
        <source>Service Switch On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="389"/>
        <source>Access Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="390"/>
        <source>Printer Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="391"/>
        <source>Emulation Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="392"/>
        <source>VDU Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="393"/>
        <source>Global Repeater Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="394"/>
        <source>Panel Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="395"/>
        <source>Local Repeater Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="396"/>
        <source>CL Device Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="397"/>
        <source>Modem Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="398"/>
        <source>Mains Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="399"/>
        <source>Battery Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="400"/>
        <source>Battery Test Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="401"/>
        <location filename="../retrieval/CodeTables.cpp" line="496"/>
        <source>Low Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="402"/>
        <source>Charger Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="403"/>
        <source>Earth Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="404"/>
        <source>External Supply Flt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="405"/>
        <source>Hardware Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="409"/>
        <source>Fire Prot. Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="410"/>
        <source>Soak Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="411"/>
        <source>Zone Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="416"/>
        <source>Maitenance Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="417"/>
        <source>BFS Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="422"/>
        <source>Fire Brigade return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="423"/>
        <source>Üe ausgelöst(FBTriggert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="424"/>
        <source>FSK entriegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="425"/>
        <source>FSK Sabotage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="426"/>
        <source>FSK offen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="427"/>
        <source>LA ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="428"/>
        <source>BFS ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="432"/>
        <source>Host Watchdog Time-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="433"/>
        <source>FEP Watchdog Time-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="434"/>
        <source>Divide Error Exeption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="435"/>
        <source>Array Bounds Exection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="436"/>
        <source>Unused Opcode Exection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="437"/>
        <source>Escape Opcode Exection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="438"/>
        <source>Numeric Exeption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="440"/>
        <location filename="../retrieval/CodeTables.cpp" line="441"/>
        <location filename="../retrieval/CodeTables.cpp" line="442"/>
        <location filename="../retrieval/CodeTables.cpp" line="445"/>
        <location filename="../retrieval/CodeTables.cpp" line="446"/>
        <location filename="../retrieval/CodeTables.cpp" line="447"/>
        <source>FEP Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="443"/>
        <location filename="../retrieval/CodeTables.cpp" line="444"/>
        <source>LON Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="448"/>
        <location filename="../retrieval/CodeTables.cpp" line="449"/>
        <location filename="../retrieval/CodeTables.cpp" line="450"/>
        <source>Nucleus Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="451"/>
        <location filename="../retrieval/CodeTables.cpp" line="452"/>
        <location filename="../retrieval/CodeTables.cpp" line="453"/>
        <location filename="../retrieval/CodeTables.cpp" line="454"/>
        <location filename="../retrieval/CodeTables.cpp" line="455"/>
        <location filename="../retrieval/CodeTables.cpp" line="456"/>
        <location filename="../retrieval/CodeTables.cpp" line="457"/>
        <location filename="../retrieval/CodeTables.cpp" line="458"/>
        <location filename="../retrieval/CodeTables.cpp" line="459"/>
        <location filename="../retrieval/CodeTables.cpp" line="460"/>
        <location filename="../retrieval/CodeTables.cpp" line="461"/>
        <location filename="../retrieval/CodeTables.cpp" line="462"/>
        <location filename="../retrieval/CodeTables.cpp" line="463"/>
        <location filename="../retrieval/CodeTables.cpp" line="464"/>
        <location filename="../retrieval/CodeTables.cpp" line="465"/>
        <location filename="../retrieval/CodeTables.cpp" line="466"/>
        <location filename="../retrieval/CodeTables.cpp" line="467"/>
        <location filename="../retrieval/CodeTables.cpp" line="468"/>
        <location filename="../retrieval/CodeTables.cpp" line="469"/>
        <location filename="../retrieval/CodeTables.cpp" line="470"/>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="471"/>
        <source>LON2000 Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="472"/>
        <source>LON2000 Time-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="473"/>
        <source>FEP Watch Time-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="479"/>
        <source>LA Tripped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="480"/>
        <source>Zone set-up fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="481"/>
        <source>Aspiration unit set-up fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="482"/>
        <source>Common condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="483"/>
        <source>Common coincidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="484"/>
        <source>Maintenance Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="485"/>
        <source>Pre Warning Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="486"/>
        <location filename="../retrieval/CodeTables.cpp" line="587"/>
        <location filename="../retrieval/CodeTables.cpp" line="588"/>
        <location filename="../retrieval/CodeTables.cpp" line="693"/>
        <location filename="../retrieval/CodeTables.cpp" line="694"/>
        <location filename="../retrieval/CodeTables.cpp" line="695"/>
        <location filename="../retrieval/CodeTables.cpp" line="696"/>
        <location filename="../retrieval/CodeTables.cpp" line="697"/>
        <location filename="../retrieval/CodeTables.cpp" line="698"/>
        <location filename="../retrieval/CodeTables.cpp" line="699"/>
        <location filename="../retrieval/CodeTables.cpp" line="700"/>
        <location filename="../retrieval/CodeTables.cpp" line="701"/>
        <location filename="../retrieval/CodeTables.cpp" line="702"/>
        <location filename="../retrieval/CodeTables.cpp" line="703"/>
        <source>res</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="487"/>
        <source>Common fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="488"/>
        <source>Watchdog timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="489"/>
        <source>Service mode on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="490"/>
        <source>Memory unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="491"/>
        <source>FEP Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="492"/>
        <source>Current loop device fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="493"/>
        <source>Tamper switch on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="494"/>
        <source>Mains off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="495"/>
        <source>Battery disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="497"/>
        <source>Charger fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="498"/>
        <source>Earth fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="499"/>
        <source>Incomplete NET1 setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="500"/>
        <source>Printer disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="501"/>
        <source>Wrong time/date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="502"/>
        <source>Configuration fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="503"/>
        <source>Sounder disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="504"/>
        <source>Fire Brigade disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="505"/>
        <source>Sounder fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="506"/>
        <source>Fire Brigade fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="507"/>
        <source>External fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="508"/>
        <source>External supply fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="509"/>
        <source>Sounder test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="510"/>
        <source>Fire Brigade test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="511"/>
        <location filename="../retrieval/CodeTables.cpp" line="519"/>
        <source>Checksum fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="512"/>
        <source>Local Repeater fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="513"/>
        <source>Access fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="514"/>
        <source>Battery failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="515"/>
        <source>Emulation disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="516"/>
        <source>Logic disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="517"/>
        <source>Logic error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="518"/>
        <source>Hardware test fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="520"/>
        <source>Panel fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="521"/>
        <source>Global Repeater fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="522"/>
        <source>No checksum cal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="523"/>
        <source>Input fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="524"/>
        <source>Output fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="525"/>
        <source>Fault routing fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="526"/>
        <source>Fire protection fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="527"/>
        <source>No FB feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="528"/>
        <source>Fault routing disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="529"/>
        <source>Soak test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="530"/>
        <source>Zone test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="531"/>
        <source>Fire protection disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="532"/>
        <source>Fault routing test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="533"/>
        <source>Fire protection test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="534"/>
        <source>Fault routing return fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="535"/>
        <source>Fire protection return fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="536"/>
        <source>Fire brigade return fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="537"/>
        <source>Modem fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="538"/>
        <source>VDU disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="539"/>
        <source>Loop test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="540"/>
        <source>Modem report fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="541"/>
        <source>Fire protection equipment fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="542"/>
        <source>Fault routing equipment fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="543"/>
        <source>Port fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="544"/>
        <source>Incomplete NET2 setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="545"/>
        <source>Network line faulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="546"/>
        <source>Duplicate node id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="547"/>
        <source>Auxiliary supply fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="548"/>
        <source>Third source fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="549"/>
        <source>FSK fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="550"/>
        <source>FSK release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="551"/>
        <source>FSE input fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="552"/>
        <source>FSE input active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="553"/>
        <source>EMZ FSK door release in. fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="554"/>
        <source>EMZ FSK door release request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="555"/>
        <source>FSK door fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="556"/>
        <source>FSK door open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="557"/>
        <source>FSK security fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="558"/>
        <source>FSK unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="559"/>
        <source>FSK heater fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="560"/>
        <source>BFS disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="561"/>
        <source>External alarm (Hauptmelder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="562"/>
        <source>Fire brigade trigger by FBF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="563"/>
        <source>No comm. with CMSI (SDI-A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="564"/>
        <source>LON device comm. fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="565"/>
        <source>LON controller fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="566"/>
        <source>LON device fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="567"/>
        <source>No comm. with CMSI (SDI-B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="568"/>
        <source>LON device disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="569"/>
        <source>2nd Souder Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="570"/>
        <source>MCP Fire Brigade fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="571"/>
        <source>MCP Fire Brigade disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="572"/>
        <source>MCP Fire Brigade test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="573"/>
        <source>DIP-Switch setting error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="574"/>
        <source>LA Input return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="575"/>
        <source>LA fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="576"/>
        <source>LA fault return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="577"/>
        <source>Pager comms fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="578"/>
        <source>Unknown pager address </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="579"/>
        <source>No pager dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="580"/>
        <source>LON redundancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="581"/>
        <source>Virtual address fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="582"/>
        <source>Housealarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="585"/>
        <source>BFS triggered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="586"/>
        <source>FB triggered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="598"/>
        <source>Sounder Delay OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="599"/>
        <source>Sounder Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="601"/>
        <source>Fire Brigade Delay OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="602"/>
        <source>Fire Brigade Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="603"/>
        <source>Fire Brigade Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="604"/>
        <source>EventBuffer Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="605"/>
        <source>Memory Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="606"/>
        <source>Service Mode Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="607"/>
        <source>Tamper Switch Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="608"/>
        <source>Keylock Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="609"/>
        <source>Mains On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="611"/>
        <source>Night Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="612"/>
        <source>School Bell On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="613"/>
        <source>School Bell Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="614"/>
        <source>SounderTest Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="616"/>
        <source>Soak Test Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="617"/>
        <source>Zone Tes tOff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="620"/>
        <source>Access Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="621"/>
        <source>Battery Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="622"/>
        <source>Battery Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="623"/>
        <source>Local Repeater Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="624"/>
        <source>Logic Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="625"/>
        <source>Ext. Fault Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="626"/>
        <source>Modem OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="627"/>
        <source>Time changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="629"/>
        <source>Fire Panel OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="630"/>
        <source>Global Repeater Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="631"/>
        <source>Fire Brigade Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="632"/>
        <source>Low Battery OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="633"/>
        <source>Charger OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="634"/>
        <source>Earth OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="636"/>
        <source>Zones Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="638"/>
        <source>Ext. Supply OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="639"/>
        <source>Fault OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="640"/>
        <source>Condition OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="641"/>
        <source>Keylock Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="642"/>
        <source>Hardware Test Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="643"/>
        <source>Hardware Test End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="644"/>
        <source>Panel Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="645"/>
        <source>L. Repeater Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="646"/>
        <source>G. Repeater Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="647"/>
        <source>Current loop device ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="648"/>
        <source>Fault routing on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="649"/>
        <source>Fault routing silenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="650"/>
        <source>Fault routing delay on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="651"/>
        <source>Fault routing delay off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="652"/>
        <source>Fault routing enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="653"/>
        <source>Fire protection on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="654"/>
        <source>Fire protection silenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="655"/>
        <source>Fire protection delay on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="656"/>
        <source>Fire protection delay off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="657"/>
        <source>Fire protection enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="658"/>
        <source>Fault routing test off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="659"/>
        <source>Fire protection test off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="660"/>
        <source>User log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="661"/>
        <source>Loop test off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="662"/>
        <source>Modem test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="663"/>
        <source>Printer on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="664"/>
        <source>Network line Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="665"/>
        <source>Aux. Supply Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="666"/>
        <source>Third Source Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="667"/>
        <source>Fire Brigade Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="668"/>
        <source>Clear all event buffers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="673"/>
        <location filename="../retrieval/CodeTables.cpp" line="674"/>
        <location filename="../retrieval/CodeTables.cpp" line="675"/>
        <location filename="../retrieval/CodeTables.cpp" line="676"/>
        <source>End of call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="677"/>
        <source>BFS enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="678"/>
        <source>FSK locked from EMZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="679"/>
        <source>FSK door closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="680"/>
        <source>FSK locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="681"/>
        <source>Comm. with CMSI (SDI-A) ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="682"/>
        <source>LON device comm.ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="683"/>
        <source>LON device fault ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="684"/>
        <source>LON controller fault ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="685"/>
        <source>Comm. with CMSI (SDI-B) ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="686"/>
        <source>LON device enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="687"/>
        <source>LA Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="688"/>
        <source>MCP Fire Biigade Test Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="689"/>
        <source>MCP Fire Brigade on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="690"/>
        <source>MCP Fire Brigade Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="691"/>
        <source>Fault Ouput to FB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="692"/>
        <source>Pager comms ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="709"/>
        <location filename="../retrieval/CodeTables.cpp" line="914"/>
        <source>ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="710"/>
        <source>MCPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="711"/>
        <location filename="../retrieval/CodeTables.cpp" line="918"/>
        <source>GCU2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="712"/>
        <location filename="../retrieval/CodeTables.cpp" line="744"/>
        <location filename="../retrieval/CodeTables.cpp" line="908"/>
        <source>OPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="713"/>
        <location filename="../retrieval/CodeTables.cpp" line="745"/>
        <location filename="../retrieval/CodeTables.cpp" line="909"/>
        <source>ION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="714"/>
        <location filename="../retrieval/CodeTables.cpp" line="746"/>
        <location filename="../retrieval/CodeTables.cpp" line="909"/>
        <source>TEMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="715"/>
        <location filename="../retrieval/CodeTables.cpp" line="747"/>
        <location filename="../retrieval/CodeTables.cpp" line="910"/>
        <source>SND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="716"/>
        <location filename="../retrieval/CodeTables.cpp" line="910"/>
        <source>4IO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="717"/>
        <source>1IO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="718"/>
        <source>3IO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="719"/>
        <location filename="../retrieval/CodeTables.cpp" line="919"/>
        <source>1I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="720"/>
        <location filename="../retrieval/CodeTables.cpp" line="920"/>
        <source>GCU1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="721"/>
        <location filename="../retrieval/CodeTables.cpp" line="921"/>
        <source>1O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="722"/>
        <source>2IO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="723"/>
        <location filename="../retrieval/CodeTables.cpp" line="732"/>
        <location filename="../retrieval/CodeTables.cpp" line="911"/>
        <location filename="../retrieval/CodeTables.cpp" line="921"/>
        <source>2I/1O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="724"/>
        <location filename="../retrieval/CodeTables.cpp" line="912"/>
        <source>4I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="725"/>
        <location filename="../retrieval/CodeTables.cpp" line="754"/>
        <location filename="../retrieval/CodeTables.cpp" line="913"/>
        <source>MUL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="726"/>
        <location filename="../retrieval/CodeTables.cpp" line="753"/>
        <location filename="../retrieval/CodeTables.cpp" line="913"/>
        <source>ZMU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="727"/>
        <location filename="../retrieval/CodeTables.cpp" line="916"/>
        <source>CUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="728"/>
        <location filename="../retrieval/CodeTables.cpp" line="920"/>
        <source>SMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="729"/>
        <location filename="../retrieval/CodeTables.cpp" line="912"/>
        <source>SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="730"/>
        <location filename="../retrieval/CodeTables.cpp" line="918"/>
        <source>SMU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="731"/>
        <location filename="../retrieval/CodeTables.cpp" line="919"/>
        <source>SMU+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="733"/>
        <location filename="../retrieval/CodeTables.cpp" line="755"/>
        <location filename="../retrieval/CodeTables.cpp" line="914"/>
        <source>LCC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="734"/>
        <source>ASP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="735"/>
        <location filename="../retrieval/CodeTables.cpp" line="915"/>
        <source>CO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="736"/>
        <location filename="../retrieval/CodeTables.cpp" line="915"/>
        <source>LPB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="737"/>
        <source>1OS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="738"/>
        <source>2I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="742"/>
        <location filename="../retrieval/CodeTables.cpp" line="950"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="748"/>
        <location filename="../retrieval/CodeTables.cpp" line="749"/>
        <location filename="../retrieval/CodeTables.cpp" line="750"/>
        <location filename="../retrieval/CodeTables.cpp" line="751"/>
        <location filename="../retrieval/CodeTables.cpp" line="752"/>
        <source>IO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="911"/>
        <source>2I/O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="916"/>
        <source>1IO/ASP1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="917"/>
        <source>3IO/ASP2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/CodeTables.cpp" line="941"/>
        <source>UNKNOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="52"/>
        <source>EN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="52"/>
        <source>DIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="61"/>
        <source>HMO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="67"/>
        <source>N/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="67"/>
        <source>N/O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="73"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="73"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="74"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="74"/>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="75"/>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="75"/>
        <source>24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="85"/>
        <source>1(MUL(High))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="86"/>
        <source>2(OPT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="87"/>
        <source>3(MUL(Normal))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="88"/>
        <source>4(DUAL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/Formatters.cpp" line="89"/>
        <source>5(TEMP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataRetrievePage</name>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="443"/>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="556"/>
        <source>You must select a panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="562"/>
        <source>You must select information to retreive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="642"/>
        <source>You must select a loop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="646"/>
        <location filename="../retrieval/DataRetrievePage.cpp" line="651"/>
        <location filename="../retrieval/DataRetrievePage.cpp" line="656"/>
        <source>You must select a range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="687"/>
        <source>LON Devices only supported in Host V6.XX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="689"/>
        <source>Pager only supported in Host V8.XX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="691"/>
        <source>System Zones only supported in Host V10.XX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="826"/>
        <source>Retrieving %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="827"/>
        <source>Retrieving %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="830"/>
        <source> - repeat %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="838"/>
        <source>%1 of %2 items got no reply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="867"/>
        <source>text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="867"/>
        <source>log files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="868"/>
        <source>spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="868"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="883"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayStreamDecoder</name>
    <message>
        <location filename="../emulation/DisplayStream.cpp" line="50"/>
        <source>Panel already emulated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmulationPage</name>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="148"/>
        <source>Panel :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="160"/>
        <source>St&amp;art </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="163"/>
        <source>S&amp;top </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="166"/>
        <source>&amp;Print Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="169"/>
        <source>&amp;Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="300"/>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="301"/>
        <location filename="../emulation/EmulationPage.cpp" line="302"/>
        <source>FIRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="303"/>
        <source>SUPPLY ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="304"/>
        <source>SUPPLY FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="305"/>
        <source>FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="306"/>
        <location filename="../emulation/EmulationPage.cpp" line="320"/>
        <source>DISABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="307"/>
        <source>SYSTEM FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="308"/>
        <source>PROC. RUN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="313"/>
        <source>CONTROLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="314"/>
        <source>SIL. BUZZER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="316"/>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="322"/>
        <source>TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="324"/>
        <source>3RD SOURCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="331"/>
        <source>SOUNDERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="332"/>
        <source>SOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="334"/>
        <location filename="../emulation/EmulationPage.cpp" line="371"/>
        <source>DELAY ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="335"/>
        <location filename="../emulation/EmulationPage.cpp" line="372"/>
        <source>DELAY OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="337"/>
        <location filename="../emulation/EmulationPage.cpp" line="374"/>
        <source>FAULT/DISABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="339"/>
        <source>SILENCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="346"/>
        <source>PANEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="354"/>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="368"/>
        <source>FIRE BRIGADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="369"/>
        <source>SIGNAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="376"/>
        <source>STOP FB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="477"/>
        <source>You must select a panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="614"/>
        <source>Print Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/EmulationPage.cpp" line="615"/>
        <source>PDF files (*.pdf);;Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/KeyPictures.cpp" line="132"/>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/KeyPictures.cpp" line="133"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/KeyPictures.cpp" line="134"/>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/KeyPictures.cpp" line="135"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/KeyPictures.cpp" line="136"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/KeyPictures.cpp" line="137"/>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/KeyPictures.cpp" line="138"/>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/KeyPictures.cpp" line="139"/>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/KeyPictures.cpp" line="140"/>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventList</name>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="60"/>
        <source>MODEM ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="61"/>
        <source>PANEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="62"/>
        <source>DATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="63"/>
        <source>TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="64"/>
        <source>CLASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="65"/>
        <source>PAR1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="66"/>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="67"/>
        <source>PAR2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="68"/>
        <source>PAR3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="69"/>
        <source>PAR4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="70"/>
        <source>PAR5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="71"/>
        <source>PAR6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="72"/>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="73"/>
        <source>TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="74"/>
        <source>STATUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="75"/>
        <source>COUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="76"/>
        <source>CLASS COUNT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="63"/>
        <source>DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="64"/>
        <location filename="../alarms/EventRecord.cpp" line="125"/>
        <source>PRINTER PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="65"/>
        <source>MEMORY BLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="66"/>
        <location filename="../alarms/EventRecord.cpp" line="119"/>
        <source>L.REPEATER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="67"/>
        <source>ACCESS CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="68"/>
        <source>LOGIC LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="72"/>
        <source>FAULTY HOST EPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="74"/>
        <source>FAULTY NON VOL. BLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="76"/>
        <source>FAULTY PROTECTED VOL. BLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="78"/>
        <source>FAULTY SAVE MEMORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="80"/>
        <source>FAULTY CONFIGURATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="82"/>
        <source>FAULTY LCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="84"/>
        <source>FAULTY PORT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="86"/>
        <source>FAULTY PORT3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="88"/>
        <source>FAULTY ARCNET1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="90"/>
        <source>FAULTY ARCNET2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="92"/>
        <source>FAULTY FEP EPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="94"/>
        <source>FAULTY FEP RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="96"/>
        <source>FAULTY MODEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="99"/>
        <location filename="../alarms/EventRecord.cpp" line="121"/>
        <source>PANEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="100"/>
        <location filename="../alarms/EventRecord.cpp" line="123"/>
        <source>G.REPEATER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="101"/>
        <source>INPUT NR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="103"/>
        <location filename="../alarms/EventRecord.cpp" line="298"/>
        <source>OUTPUT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="104"/>
        <source>LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="105"/>
        <source>FAULT NR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="108"/>
        <location filename="../alarms/EventRecord.cpp" line="128"/>
        <source>LON NR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="117"/>
        <source>ACCESS NR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="124"/>
        <source>USER ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="241"/>
        <location filename="../alarms/EventRecord.cpp" line="265"/>
        <location filename="../alarms/EventRecord.cpp" line="278"/>
        <source>FIRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="241"/>
        <source>Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="242"/>
        <location filename="../alarms/EventRecord.cpp" line="265"/>
        <location filename="../alarms/EventRecord.cpp" line="278"/>
        <source>FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="242"/>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="243"/>
        <source>Wrong Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="244"/>
        <source>Double Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="245"/>
        <source>Pre Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="246"/>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="249"/>
        <source>No Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="249"/>
        <location filename="../alarms/EventRecord.cpp" line="267"/>
        <location filename="../alarms/EventRecord.cpp" line="281"/>
        <source>ENABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="252"/>
        <source>LOOP = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="253"/>
        <source>SENSOR = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="256"/>
        <source>SENSORTYPE = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="258"/>
        <source>ZONE = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="259"/>
        <source>AREA = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="266"/>
        <location filename="../alarms/EventRecord.cpp" line="279"/>
        <source>Coincidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="266"/>
        <location filename="../alarms/EventRecord.cpp" line="279"/>
        <location filename="../alarms/EventRecord.cpp" line="319"/>
        <source>ISOLATED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="267"/>
        <location filename="../alarms/EventRecord.cpp" line="280"/>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="268"/>
        <source>Area Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="270"/>
        <location filename="../alarms/EventRecord.cpp" line="288"/>
        <source>AREA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="280"/>
        <source>TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="282"/>
        <source>Zone Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="283"/>
        <source>Pre-warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="285"/>
        <source>ZONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="292"/>
        <source>GEN. ALM. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="297"/>
        <source>OUTPUT STR. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="302"/>
        <source>INPUT STR. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="303"/>
        <source>INPUT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="316"/>
        <source>OVERLOAD A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="316"/>
        <source>OVERLOAD B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="317"/>
        <source>OPEN LOOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="318"/>
        <source>Loop partially isolated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/EventRecord.cpp" line="321"/>
        <source>LOOP No.:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryLog</name>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="217"/>
        <source>No Existing file is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="220"/>
        <source>Cannot write %1: it is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="224"/>
        <location filename="../alarms/HistoryLog.cpp" line="241"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLog.cpp" line="239"/>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="46"/>
        <source>SensorSoak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="46"/>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="47"/>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="47"/>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="48"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="48"/>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="49"/>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="49"/>
        <location filename="../alarms/HistoryLogPage.cpp" line="55"/>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="50"/>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="50"/>
        <source>Output/Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="56"/>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="57"/>
        <source>Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="58"/>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="101"/>
        <source>HISTORY LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="111"/>
        <source>&amp;Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="113"/>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="116"/>
        <source>Events:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="120"/>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="130"/>
        <source>Panel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="132"/>
        <source>Event Class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="134"/>
        <source>Event Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="139"/>
        <source>&amp;Execute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="141"/>
        <source>Save to &amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="147"/>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IdentifyCallingSite</name>
    <message>
        <location filename="../sites/CallingSite.cpp" line="55"/>
        <source>ON-LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/CallingSite.cpp" line="67"/>
        <source>The modem ID received from the panel, does not correspond to any of the modem IDs defined in the address book!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/CallingSite.cpp" line="69"/>
        <source>Received Modem ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/CallingSite.cpp" line="71"/>
        <source>Please create a site with the modem ID corresponding to the modem ID received from the panel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkDispatch</name>
    <message>
        <location filename="../link/LinkDispatch.cpp" line="31"/>
        <location filename="../link/LinkDispatch.cpp" line="219"/>
        <source>ON-LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/LinkDispatch.cpp" line="51"/>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/LinkDispatch.cpp" line="123"/>
        <location filename="../link/LinkDispatch.cpp" line="132"/>
        <location filename="../link/LinkDispatch.cpp" line="139"/>
        <source>IDLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/LinkDispatch.cpp" line="127"/>
        <source>WAITING FOR ACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/LinkDispatch.cpp" line="135"/>
        <source>NO RESPONCE FROM PANEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/LinkDispatch.cpp" line="144"/>
        <source>MESSAGE RECEIVED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/LinkDispatch.cpp" line="165"/>
        <location filename="../link/LinkDispatch.cpp" line="180"/>
        <source>OFFLINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/LinkDispatch.cpp" line="216"/>
        <source>NO MODEM DETECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/LinkDispatch.cpp" line="359"/>
        <source>Open Memory Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/LinkDispatch.cpp" line="368"/>
        <source>Invalid Access Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkRequests</name>
    <message>
        <location filename="../link/Layerp.cpp" line="383"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/Layerp.cpp" line="394"/>
        <source>Busy retreiving data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/Layerp.cpp" line="526"/>
        <source>Selection out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/Layerp.cpp" line="527"/>
        <source>Maximum Inputs </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/Layerp.cpp" line="527"/>
        <source>Maximum Outputs </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPrint</name>
    <message>
        <location filename="../reports/ReportForm.cpp" line="22"/>
        <source>Data Retrieval Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../platform/DialogSeam.cpp" line="87"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../platform/DialogSeam.cpp" line="88"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../platform/DialogSeam.cpp" line="89"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../platform/DialogSeam.cpp" line="90"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>RetrievalDecoders</name>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="229"/>
        <source>The program directory is not known: PrintTable cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="372"/>
        <source>ON/ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="373"/>
        <source>OFF/ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="374"/>
        <source>ON/PROGRAMMABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="505"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="603"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="622"/>
        <source>ZONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="506"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="605"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="627"/>
        <source>AREA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="507"/>
        <source>ADJ.AREA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="514"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="633"/>
        <source>BOARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="515"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="526"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="634"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="640"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="658"/>
        <source>CHANNEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="519"/>
        <source>HOUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="520"/>
        <source>MIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="524"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="529"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="639"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="646"/>
        <source>LOOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="525"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="530"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="641"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="647"/>
        <source>SENSOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="534"/>
        <source>OUTPUT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="535"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="652"/>
        <source>PANEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="544"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="657"/>
        <source>DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="549"/>
        <source>DAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="550"/>
        <source>MONTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="551"/>
        <source>YEAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="555"/>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="673"/>
        <source>LON NR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="556"/>
        <source>INPUT NR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="586"/>
        <source>Two-Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="587"/>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="651"/>
        <source>INPUT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/RetrievalDecoders.cpp" line="674"/>
        <source>OUTPUT NR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/EventDecoders.cpp" line="68"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/EventDecoders.cpp" line="77"/>
        <source>Red.Ch.A En.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/EventDecoders.cpp" line="78"/>
        <source>Red.Ch.A Dis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/EventDecoders.cpp" line="79"/>
        <source>Red.Ch.B En.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/EventDecoders.cpp" line="80"/>
        <source>Red.Ch.B Dis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/EventDecoders.cpp" line="200"/>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/EventDecoders.cpp" line="201"/>
        <source>Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/EventDecoders.cpp" line="202"/>
        <source>Fire/Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/EventDecoders.cpp" line="223"/>
        <source>System Zone not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/EventDecoders.cpp" line="224"/>
        <source>Valid System Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/ZoneTestResults.cpp" line="24"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/ZoneTestResults.cpp" line="29"/>
        <source>FAULT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorChartDialog</name>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="51"/>
        <source>Volatile Sensor Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="61"/>
        <source>Save as &amp;PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="63"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../retrieval/SensorChart.cpp" line="85"/>
        <source>FIELD VALUE, AVERAGE and CONTAM. of %n detector(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="89"/>
        <source>FIELD VALUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="91"/>
        <source>AVERAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="93"/>
        <source>CONTAM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="115"/>
        <source>Loop %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="117"/>
        <source>Detector (loop, address)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="137"/>
        <source>Loop %1, sensor %2: FIELD VALUE %3, AVERAGE %4, CONTAM. %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="165"/>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/SensorChart.cpp" line="174"/>
        <source>PNG pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionControl</name>
    <message>
        <location filename="../link/SessionControl.cpp" line="75"/>
        <source>DISCONNECTING...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/SessionControl.cpp" line="118"/>
        <source>Exception: Invalid own node id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/SessionControl.cpp" line="123"/>
        <source>Exception: Unable to open Com:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/SessionControl.cpp" line="131"/>
        <source>CHECKING FOR MODEM...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../link/SessionControl.cpp" line="160"/>
        <source>ACK TIMED OUT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../app/Pabout.cpp" line="55"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/Pabout.cpp" line="70"/>
        <source>TARVELIN </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/Pabout.cpp" line="71"/>
        <source>VERSION 11.02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/Pabout.cpp" line="73"/>
        <source>Compatible with  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/Pabout.cpp" line="74"/>
        <source>Host software version 4.XX, 5.XX,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/Pabout.cpp" line="75"/>
        <source>6.XX, 7.XX, 8.XX, 11.XX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/Pabout.cpp" line="84"/>
        <source>Network directory (NET DIR): none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/Pabout.cpp" line="85"/>
        <source>Network directory (NET DIR): %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDataScopeForm</name>
    <message>
        <location filename="../scope/PDataScope.cpp" line="113"/>
        <source>Data Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scope/PDataScope.cpp" line="114"/>
        <source>Clear Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scope/PDataScope.cpp" line="115"/>
        <location filename="../scope/PDataScope.cpp" line="232"/>
        <source>Resume Displaying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scope/PDataScope.cpp" line="115"/>
        <location filename="../scope/PDataScope.cpp" line="232"/>
        <source>Stop Displaying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scope/PDataScope.cpp" line="116"/>
        <source>Save Trace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scope/PDataScope.cpp" line="117"/>
        <source>Write the trace to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scope/PDataScope.cpp" line="239"/>
        <source>Save Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scope/PDataScope.cpp" line="240"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../scope/PDataScope.cpp" line="252"/>
        <source>Cannot write the trace to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <location filename="../emulation/Cdisplay.cpp" line="262"/>
        <source>I/O error: the printer cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/Cdisplay.cpp" line="275"/>
        <source>I/O error: the printer did not take the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../emulation/Cdisplay.cpp" line="289"/>
        <source>I/O error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgConnect</name>
    <message>
        <location filename="../sites/Connect.cpp" line="105"/>
        <source>Connect To...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="106"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="107"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="108"/>
        <source>&amp;Modem Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="109"/>
        <source>&amp;Clear Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="201"/>
        <source>Exception: Invalid serial communication setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="243"/>
        <source>Already connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="243"/>
        <source>Do you want to hang up?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="254"/>
        <source>Exception: Invalid own node id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="258"/>
        <source>Exception: Unable to open Com:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="274"/>
        <source>CHECKING FOR MODEM...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="294"/>
        <source>DISCONNECTING...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="367"/>
        <source>NO MODEM DETECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="369"/>
        <source>INITIALIZING MODEM...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="390"/>
        <source>DIALING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Connect.cpp" line="412"/>
        <source>ON-LINE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgDialBack</name>
    <message>
        <location filename="../sites/Dialback.cpp" line="35"/>
        <source>DialBack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Dialback.cpp" line="36"/>
        <source>Enter the dialback Telephone number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Dialback.cpp" line="37"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Dialback.cpp" line="38"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Dialback.cpp" line="52"/>
        <source>DISCONNECTING...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../app/PMain.cpp" line="58"/>
        <location filename="../app/PMainPages.cpp" line="299"/>
        <source>TARVELIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMain.cpp" line="203"/>
        <source>Zone Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMain.cpp" line="204"/>
        <source>System Zone Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMain.cpp" line="216"/>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMain.cpp" line="506"/>
        <location filename="../app/PMain.cpp" line="519"/>
        <source>Generating report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="143"/>
        <source>&amp;Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="146"/>
        <source>&amp;Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="149"/>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="152"/>
        <source>&amp;Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="155"/>
        <source>&amp;Dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="157"/>
        <source>&amp;Hangup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="160"/>
        <source>D&amp;ialback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="163"/>
        <source>&amp;Alarm reporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="166"/>
        <source>&amp;Close communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="169"/>
        <source>Data Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="172"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="175"/>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="203"/>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="204"/>
        <source>History Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="205"/>
        <source>Data Retrieve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="206"/>
        <source>Emulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="207"/>
        <source>Central Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="208"/>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="209"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="215"/>
        <source>Session Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="247"/>
        <source>CTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="247"/>
        <source>DCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="248"/>
        <source>DSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="248"/>
        <source>RING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="249"/>
        <source>RXD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="249"/>
        <source>TXD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="301"/>
        <source>Korvex fire-alarm panel maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/PMainPages.cpp" line="303"/>
        <source>and remote supervision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="33"/>
        <source>Non Volatile Sensor Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="34"/>
        <source>Non Volatile Zone Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="35"/>
        <source>Non Volatile Area Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="36"/>
        <source>Non Volatile Loop Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="37"/>
        <source>Non Volatile Input Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="38"/>
        <source>Non Volatile Output Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="39"/>
        <source>Non Volatile Logic Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="40"/>
        <source>Volatile Sensor Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="41"/>
        <source>Volatile Zone Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="42"/>
        <source>Volatile Area Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="43"/>
        <source>Volatile Loop Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="44"/>
        <source>Volatile Input Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="45"/>
        <source>Volatile Output Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="46"/>
        <source>Volatile Event Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="47"/>
        <source>LON Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="48"/>
        <source>Pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="183"/>
        <source>Panel :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="192"/>
        <source>Information :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="202"/>
        <source>Loop :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="204"/>
        <location filename="../retrieval/DataRetrievePage.cpp" line="211"/>
        <location filename="../retrieval/DataRetrievePage.cpp" line="219"/>
        <location filename="../retrieval/DataRetrievePage.cpp" line="230"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="209"/>
        <source>Sensor :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="217"/>
        <source>Range :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="224"/>
        <source>System Zone :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="228"/>
        <source>Zone Test :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="230"/>
        <source>Tested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="230"/>
        <source>Exceptions Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="257"/>
        <source>&amp;Retrieve Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="259"/>
        <source>&amp;Abort Data Retreive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="261"/>
        <source>Save to &amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="263"/>
        <source>Print Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../retrieval/DataRetrievePage.cpp" line="270"/>
        <source>Sensor &amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Address.cpp" line="94"/>
        <location filename="../settings/Settings.cpp" line="97"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="192"/>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="197"/>
        <source>SITE INFORMATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="219"/>
        <source>Site Modem ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="221"/>
        <source>Site Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="223"/>
        <source>Site Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="225"/>
        <source>Site Modem Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="227"/>
        <source>Network Configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="229"/>
        <location filename="../settings/SettingsPage.cpp" line="217"/>
        <source>Own Node ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="236"/>
        <source>Log to file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="239"/>
        <location filename="../alarms/CentralStationPage.cpp" line="35"/>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="240"/>
        <location filename="../alarms/CentralStationPage.cpp" line="35"/>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="241"/>
        <location filename="../alarms/CentralStationPage.cpp" line="36"/>
        <source>Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="242"/>
        <location filename="../alarms/CentralStationPage.cpp" line="36"/>
        <source>Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="258"/>
        <source>&amp;OK to ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="260"/>
        <source>Exit Sa&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="262"/>
        <source>Exit Ca&amp;ncel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="264"/>
        <source>&amp;Delete Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="271"/>
        <source>PANELS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="279"/>
        <source>First record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="280"/>
        <source>Prior record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="281"/>
        <source>Next record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="282"/>
        <source>Last record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="283"/>
        <source>Insert record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="284"/>
        <source>Delete record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="488"/>
        <location filename="../sites/AddressPage.cpp" line="604"/>
        <source>Cannot edit address book while online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="522"/>
        <source>You must enter a modem ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="528"/>
        <source>A modem ID cannot contain &quot;]&quot; or a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="534"/>
        <source>A site with this modem ID already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="551"/>
        <source>Cannot create directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="552"/>
        <source>A directory with this name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="563"/>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="700"/>
        <source>Please select a Site first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="715"/>
        <source>The site selected in the list is not the site shown. Open the site to delete it, then press Delete Site again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="759"/>
        <source>Duplicate Node ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/AddressPage.cpp" line="843"/>
        <source>Delete record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/YesNoButton.cpp" line="24"/>
        <location filename="../alarms/CentralStationPage.cpp" line="148"/>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/YesNoButton.cpp" line="24"/>
        <location filename="../alarms/CentralStationPage.cpp" line="147"/>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="143"/>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="144"/>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="179"/>
        <source>Serial Port Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="220"/>
        <source>Com Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="221"/>
        <source>Baud Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="222"/>
        <source>Data Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="223"/>
        <source>Stop Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="224"/>
        <source>Parity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="235"/>
        <source>Modem Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="251"/>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="252"/>
        <source>Initialization String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="253"/>
        <source>Escape Chatacters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="254"/>
        <source>Hang up command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="258"/>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="261"/>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="264"/>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="278"/>
        <source>Tone Dialing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="280"/>
        <source>Pulse Dialing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="291"/>
        <source>The phone at this location uses : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="293"/>
        <source>To access an outside line, first dial </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="319"/>
        <source>Port Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="339"/>
        <source>&amp;Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="341"/>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="342"/>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="403"/>
        <source>Enter a serial device or an address tcp://host:port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="567"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="597"/>
        <source>You must enter a Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="598"/>
        <source>You must enter an Initialisation String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="599"/>
        <source>You must enter Escape Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="600"/>
        <source>You must enter a hang up command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="620"/>
        <source>A Model cannot be blank, contain &quot;]&quot; or be named Index or Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="635"/>
        <source>A record with that Model already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../settings/SettingsPage.cpp" line="680"/>
        <source>Are you sure you want to delete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/CentralStationPage.cpp" line="32"/>
        <source>Beep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/CentralStationPage.cpp" line="33"/>
        <source>Bring to front :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/CentralStationPage.cpp" line="34"/>
        <source>Acknowledge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/CentralStationPage.cpp" line="144"/>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/CentralStationPage.cpp" line="145"/>
        <source>C&amp;lear screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/CentralStationPage.cpp" line="146"/>
        <source>Acknowledge the Event ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/CentralStationPage.cpp" line="157"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/CentralStationPage.cpp" line="158"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPasswordDlg</name>
    <message>
        <location filename="../sites/Password.cpp" line="36"/>
        <source>Panel Access Code...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Password.cpp" line="37"/>
        <source>Enter panel access code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Password.cpp" line="38"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Password.cpp" line="39"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRMessage</name>
    <message>
        <location filename="../app/FRMessage.cpp" line="27"/>
        <location filename="../app/FRMessage.cpp" line="45"/>
        <source>Generating report...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportForm</name>
    <message>
        <location filename="../reports/PPrint.cpp" line="11"/>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TdlgDelete</name>
    <message>
        <location filename="../sites/Delsite.cpp" line="83"/>
        <source>Delete site information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Delsite.cpp" line="84"/>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Delsite.cpp" line="85"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Delsite.cpp" line="86"/>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Delsite.cpp" line="113"/>
        <source>This site contains historical data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Delsite.cpp" line="114"/>
        <source>Are you sure you want to delete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Delsite.cpp" line="142"/>
        <source>Exception: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../sites/Delsite.cpp" line="148"/>
        <source>It was not possible to locate and delete the linked folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>alarms::HistoryLogPage</name>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="227"/>
        <source>log files (*.l*);;text files (*.txt);;spreadsheets (*.xls);;All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="233"/>
        <source>File does not extist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="236"/>
        <source> Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="249"/>
        <source>No Existing file is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="336"/>
        <source>text files (*.txt);;log files (*.log);;spreadsheets (*.xls);;All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="352"/>
        <source>Cannot write %1: it is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../alarms/HistoryLogPage.cpp" line="357"/>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <location filename="../reports/PrintReport.cpp" line="43"/>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reports::ReportPrinter</name>
    <message>
        <location filename="../reports/PrintReport.cpp" line="70"/>
        <source>%1 - site %2 - panel %3 - retrieved %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../reports/PrintReport.cpp" line="98"/>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../reports/PrintReport.cpp" line="103"/>
        <source>Save report as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../reports/PrintReport.cpp" line="104"/>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../reports/PrintReport.cpp" line="127"/>
        <source>The report cannot be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../reports/PrintReport.cpp" line="134"/>
        <source>Cannot write %1: it is a directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
