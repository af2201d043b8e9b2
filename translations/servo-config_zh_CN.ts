<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccessibleState</name>
    <message>
        <source>%1: %2.</source>
        <comment>the marked button of a group</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, refused</source>
        <comment>a field whose number was not sent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BusComparison</name>
    <message>
        <source>Holds these settings already; takes the frames sent to ID %1 all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds these settings already: nothing is written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its settings are not all read: nothing is written. Read all servos first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent: nothing is written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nothing is written to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write settings to the selected servos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 beside what each servo selected holds. Each servo is written only the settings that differ, each saved and read back; if one falls silent, the others go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What changes in each servo selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 in slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write, save and read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to every slot that shares an ID: they all take the same frames</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BusTable</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not heard since Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same ID as slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same ID as slots %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read yet: Read all servos reads it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differs from servo ID %1 in the window, which holds %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not current: the servo is silent, and may hold another value by now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not current: read before the last Connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not current</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BusWindow</name>
    <message>
        <source>&amp;Read all servos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a settings &amp;file into the selected…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected: choose the port in the main window and press Connect. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read: settings are being written to the servos selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 does not answer: it can be attached once it answers again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not copied: the servo in the main window has not all its settings read yet. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not copied: select the servos to write first. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings of servo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings of servo ID %1 in slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load settings into the selected servos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not loaded: select the servos to write first. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: the servos are still being read or written. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held them already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to write: each servo selected holds these settings already or cannot take them; each row&apos;s last write says which.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview was cancelled: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: the line is busy or not connected. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: the servos on the line changed meanwhile. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent, not confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written, holds another value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written and confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped writing %1: saved and confirmed by their read-backs on %2 of %3 servos; each row&apos;s last write says what became of the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1: saved and confirmed by their read-backs on %2 of %3 servos; each row&apos;s last write says what became of the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1: saved and confirmed by their read-backs on %2 of %3 servos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servos on the bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servos on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&amp;Copy settings of servo %1 to the %n selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy settings to the selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 to the servos selected: %2 of %3 settings written…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected: choose the port in the main window and press Connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading all servos: %1 of %2 read…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servo has answered yet. Read all servos polls every slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servos answering: %1; with all their settings read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonGroupFocus</name>
    <message>
        <source>%1. %2: %3.</source>
        <comment>a group of buttons, and which of them is marked</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a group of buttons</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Stop loading?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1: %2 of %3 written. Stop and close?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Close the window?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlDescriptions</name>
    <message>
        <source>Connect to the chosen port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the port chosen in the list and looks for a servo on its bus; press again to reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servos on the bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The servos heard on the bus since Connect; choose one to read and change its settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port wired to the servo&apos;s bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left: move to the left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the servo to its left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center: move to the center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the servo to its center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: move to the right end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the servo to its right end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center (not used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings: keep the servo&apos;s settings in a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the attached servo&apos;s settings, as last read back, to a file you name; enabled once all its values are read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load settings: write settings from a file into the servo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads a settings file, shows beside the servo&apos;s values what would change, and on confirmation writes, saves and reads back each setting that differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All servos: every servo on the bus side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a window with a row for every servo heard on the bus: read them all, compare them with the servo in this window, and give settings to many at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the tool is doing and what just happened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read all servos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polls every slot once and reads the nine settings of every servo that answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach: show the chosen servo in the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the servo of the current row into the main window, as choosing it in the servo list does; double-click or Return on a row does the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servos on the bus, a row each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each servo&apos;s ID, slot, whether it answers and its nine settings; values that differ from the servo in the main window are marked, values not current are greyed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy settings to the selected servos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the settings of the servo in the main window to the other servos selected: a preview first, then only what differs, each saved and read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a settings file into the selected servos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads a settings file and writes it to every servo selected: a preview first, then only what differs, each saved and read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of the servos on the bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the bus window is doing and what became of the settings written last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected</source>
        <extracomment>the caption of the button that connects, while a port is held</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected to %1; press to connect again to the chosen port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamedComboBoxAccessible</name>
    <message>
        <source>%1: %2</source>
        <comment>a list&apos;s name and its chosen entry</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — not found: plug the adapter back in, or choose another port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port found; plug in the adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the list is read again whenever it is opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServoList</name>
    <message>
        <source>ID %1 · slot %2 (silent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 · slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 · slot %2 (same ID as slot %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 · slot %2 (same ID as slots %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servo heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 servo heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n servos heard</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>unknown (%1)</source>
        <comment>a value without a name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 Deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 Deg: travel range 120 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the servo&apos;s travel range to 120 degrees and saves it; the disabled range button marks the current range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 Deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 Deg: travel range 90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the servo&apos;s travel range to 90 degrees and saves it; the disabled range button marks the current range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180 Deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180 Deg: travel range 180 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the servo&apos;s travel range to 180 degrees and saves it; the disabled range button marks the current range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>the motor&apos;s mounting direction, as a value in a sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Install Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reverse</source>
        <extracomment>the motor&apos;s mounting direction, as a value in a sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Install Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>range</source>
        <extracomment>the travel range, named in a sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P1 gain (0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P1 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2 gain (0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1 gain (0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D1 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TD</source>
        <extracomment>the derivative time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TD (0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TD, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>motor direction</source>
        <extracomment>the motor&apos;s mounting direction, named in a sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor mounting direction (checked: reverse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches the motor&apos;s mounting direction between normal and reverse and saves it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>the potentiometer&apos;s dead band, named in a sentence (&quot;gap = 4 saved&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>the potentiometer&apos;s dead band, in the frame of its field</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potentiometer gap (0-255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potentiometer gap, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left end offset</source>
        <extracomment>the offset of the travel&apos;s left end, named in a sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left end</source>
        <extracomment>the offset of the travel&apos;s left end, in the frame of its field</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left end offset (-32768 to 32767)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left end offset, a whole number from -32768 to 32767; Return writes it to the servo, saves it and reads it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right end offset</source>
        <extracomment>the offset of the travel&apos;s right end, named in a sentence</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right end</source>
        <extracomment>the offset of the travel&apos;s right end, in the frame of its field</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right end offset (-32768 to 32767)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right end offset, a whole number from -32768 to 32767; Return writes it to the servo, saves it and reads it back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsComparison</name>
    <message>
        <source>Load settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against the servo %2. The settings marked will be written to the servo, saved and read back, one after another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File (ID %1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File (ID %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings: what the servo holds beside what the file holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (will be written)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write 1 setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SimController</name>
    <message>
        <source>slot %1 app %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the servo stops answering (it still hears)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the servo answers again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power-cycle: off for MS ms (default 1000), then on with its saved values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its answers carry wrong checksums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its answers carry right checksums again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>puts COUNT random bytes on the line (default 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changes an item, live and saved (e.g. set P1=150)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each servo&apos;s slot, application ID, state and values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends servo-sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (type help for the commands)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no servo on slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no servo on the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a slot 0-31 or all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected power [SLOT] [MS]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: wrong checksums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: right checksums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected noise [COUNT] with COUNT 1-4096</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected set [SLOT] ITEM=VALUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <comment>a servo&apos;s state</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silent</source>
        <comment>a servo&apos;s state</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answering</source>
        <comment>a servo&apos;s state</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, wrong checksums</source>
        <comment>a servo&apos;s state</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; %3; %4 saves, %5 moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: already off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: on, with its saved values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 byte of noise on the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of noise on the line</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>No serial port found: plug in the adapter, then press Connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the adapter&apos;s port and press Connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 is open; letting the line settle (%n s left)…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost the port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling the bus on %1: no servo has answered yet. Check the servo&apos;s power and wiring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 has not answered on %3 yet: its values are not current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: all %4 values read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: all %3 values read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: it does not answer the read of value %4 of %5 (%6); asking again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: it does not answer the read of value %3 of %4 (%5); asking again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: reading value %4 of %5 (%6)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: reading value %3 of %4 (%5)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: you may not use %1. Ask an administrator for access to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, which lets everyone open it, yet the system refused. Ask an administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4. Add %5 to the %3 group (sudo usermod -aG %3 %5), then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 and members of group %3 may open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 may open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only members of group %3 may open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so no one but an administrator may open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask an administrator to add you to group %1, then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask an administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3). Close it and press Connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by process %2. Close it and press Connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and press Connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a regular file. Choose the adapter&apos;s port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a directory. Choose the adapter&apos;s port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a block device, pipe or socket. Choose the adapter&apos;s port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a device that does not take serial settings. Choose the adapter&apos;s port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a serial port: %1 is not a device that takes serial settings. Choose the adapter&apos;s port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system says: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No port chosen: no serial port was found. Plug in the adapter, then press Connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such port: %1 is a link that leads round in a circle. Choose the adapter&apos;s port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such port: %1 leads to %2, which does not exist. Check that the adapter is plugged in and choose its port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such port: %1 does not exist. Check that the adapter is plugged in and choose its port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system would not open %1 as a serial port. Check the adapter and choose its port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adapter was unplugged or its driver stopped. Plug it back in and press Connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent, the link stopped: read of %1 from servo ID %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent, the link stopped: save of servo ID %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent, the link stopped: move of servo ID %1 to its left end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent, the link stopped: move of servo ID %1 to its right end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent, the link stopped: move of servo ID %1 to its center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent, the link stopped: write of %1 = %2 to servo ID %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected: choose the port and press Connect. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servo is attached: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 has not answered on %2 yet: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The line is busy: %n requests still wait to be sent; nothing more was sent.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not loaded: %1 is still being written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty: type a whole number from %2 to %3. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3: &quot;%4&quot; was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nothing was sent. To write to all of them alike, select them all in &quot;All servos…&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings are being written to the servos selected in &quot;All servos…&quot;: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 = %2 and saving it…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 saved and read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 was written, but the servo holds %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 was sent, not confirmed: no read-back came.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 was not sent: the link stopped first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the servo to its left end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the servo to its right end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the servo to its center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1: writing %2 of %3, %4 = %5…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 instead of %3</source>
        <comment>what a setting holds after a write</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, all confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, but the servo holds %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1 stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written and confirmed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written, but the servo holds %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent, not confirmed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The servo with ID %1 in slot %2 stopped answering: its controls are off until it answers again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slots %1 and %2 both answer to ID %3: a write to ID %3 reaches both. Give one of them another ID, or take it off the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slots %1 all answer to ID %2: a write to ID %2 reaches all of them. Give one of them another ID, or take it off the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an item of a list before the rest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is chosen: press Connect to use it. The values shown are from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not there: plug the adapter back in, or choose another port. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last position commanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo settings (*.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 in slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: servo ID %1 stopped answering or another servo was attached while the file was chosen. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the servo&apos;s values are not all read yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the settings of servo ID %1 in slot %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not loaded: the servo&apos;s values are not all read yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not loaded: %1: %2. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds what the servo holds: nothing to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not loaded: the servo changed meanwhile. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not loaded: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>echoed_text</name>
    <message numerus="yes">
        <source>%1…%2 (%n characters)</source>
        <comment>a long text cut in the middle</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>servo-config</name>
    <message>
        <source>Sets up a servo over a serial line in one window. Choose the adapter&apos;s port and
press &quot;Connect&quot;: the tool polls the bus at 460800 baud, lists every servo it
hears in the servo list, attaches the first that answers (choose another in the
list) and reads its nine settings, which the status line counts. A changed value
is written to the servo, saved there and read back. &quot;Save settings...&quot; keeps
the servo&apos;s settings in a file; &quot;Load settings...&quot; writes the settings of such
a file that differ to a servo. servoctl does the same from the command line,
without a display.

Besides these options it takes those every Qt program takes, such as
-platform &lt;name&gt; and -style &lt;name&gt;.</source>
        <extracomment>the program&apos;s help, cut into lines of at most 80 characters</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>servo-config-demo</name>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a pseudo-terminal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot link %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>servo-config&apos;s window with virtual servos built in, to try the tool without
hardware. The first two entries of the port list are their lines:
  .../virtual-servo: one servo (ID 258 in slot 1)
  .../three-virtual-servos: three servos (IDs 258 to 260 in slots 1 to 3)
Choose one, press &quot;Connect&quot; and watch the servo&apos;s values being read. What the
virtual servos hear (reads, writes, saves, moves) is printed on standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connects, waits until the nine values are read, saves the window as a PNG picture to &lt;file&gt; and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offers &lt;path&gt;, such as the line that servo-sim printed, as the first entry of the port list instead of the built-in virtual servos; given more than once, each in turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual servo, ID 258 in slot 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three virtual servos, IDs 258 to 260 in slots 1 to 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hardware needed: the first port in the list is a virtual servo&apos;s line, the second one of three servos. Press Connect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>servo-sim</name>
    <message>
        <source>cannot open a pseudo-terminal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; type help for the commands, Ctrl+C ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end servo-sim and close the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silent all / resume all, in turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power-cycle every servo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays one or more virtual servos on a pseudo-terminal, so that servo-config (or any program) can be tried without hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first line on standard output is the path of the line, such as /dev/pts/5: open it as the serial port. servo-config lists only the machine&apos;s serial ports, never a pseudo-terminal, so run its window as servo-config-demo --port /dev/pts/5, which offers the path first in its port list. The servos answer until servo-sim is stopped with Ctrl+C, SIGTERM or the command quit. Every read and write request it hears is shown with the servo it reached, such as &quot;heard: PRIM_WRITE slot 1 app 258 P1 = 150 -&gt; servo ID 258 in slot 1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands on standard input, one a line (SLOT is a slot number 0-31 or &quot;all&quot;, the default):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts &lt;count&gt; servos (1-32) on slots 1, 2, 3, ... (the 32nd on slot 0), each with application ID 256 + its slot. Default: 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts a servo on &lt;slot&gt; (0-31) with application ID &lt;app-id&gt; (0-65535, decimal or 0x hexadecimal; default 256 + slot). Repeat for more servos; replaces --servos. A servo with application ID 0 answers, but the tool never attaches to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the servos on &lt;slot&gt; (all servos without it) with &lt;item&gt; at &lt;value&gt;, as if saved long ago. &lt;item&gt; is a name such as P1 or LEFT_POINT_OFFSET, or a code; &lt;value&gt; runs from -32768 to 65535 and fills bytes 6-7 of the answers. Repeatable, e.g. --set P1=150 --set 3:RANGE=2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the servos on &lt;slot&gt; (all servos without it) with the settings kept in &lt;file&gt; by servo-config&apos;s &quot;Save settings&quot;, so that a saved servo can be replayed without hardware. --set values are applied after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The master&apos;s bytes do not come back as an echo, unlike on the real single-wire bus. servo-config takes the first block of every cycle for its echo, so it then sees none of the answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints every frame on the line with a time stamp in seconds, its bytes in hexadecimal and what it says: frame type, slot, application ID, item and value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either --servos or --servo, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--servo %1: expected slot[:app-id], slot 0-31, app-id 0-65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--servo %1: two servos on slot %2 would talk at the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--servos %1: expected a count from 1 to 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--load %1: no servo on slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--load %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--set %1: the slot runs from 0 to 31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--set %1: expected [slot:]item=value with a known item and a value from -32768 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--set %1: no servo on slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>command line longer than %1 bytes ignored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>servoWindow</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All servos…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel range buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the servo&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load settings into the servo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>servoctl</name>
    <message>
        <source>Servo ID %1 in slot %2 is not in %3: it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no settings for servo ID %2: it was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 holds what %3 holds: nothing to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds servo ID %2, which did not answer: it was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the settings shown to servo ID %1 in slot %2 and save them? [y/N] </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Write the settings shown to %n servos and save them? [y/N] </source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was written: every servo compared holds what %1 holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1: %2 of %3 settings written…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The servo with this application ID (1 to 65535); without it, the first servo that answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every servo on the line: the bus is swept, then all servos are read at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The servos with these application IDs, separated by commas: &quot;257,258&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long to wait for servos to answer, counted from the start (default %1: long enough to hear every slot of a full bus; more than the %2 s the line settles).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints JSON: the settings as a settings file, the format Save settings... writes; scan&apos;s servos as a list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the settings that differ and writes nothing; exits with 1 when some differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes without asking; needed when standard input is not a terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows no progress and no notes on standard error; problems are still reported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Try &apos;servoctl %2 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Try &apos;servoctl --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;: the settings are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a value&apos;s name and its code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two choices of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an item of a list before the rest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not NAME=VALUE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It takes %1, by name or code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value: %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not take %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2; &quot;%3&quot; is one too many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--id takes an application ID from 1 to 65535, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ids takes application IDs from 1 to 65535 separated by commas, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give one of --id, --ids and --all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds up to %1, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seconds %1 ends before any servo can answer: the line settles for %2 s after the port is opened, and only then is the bus polled. Give more than %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move takes left, center or right, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: servoctl COMMAND [ARGUMENTS] [OPTIONS]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads, sets, saves and loads the settings of a servo on a serial line, and moves it, as servo-config&apos;s window does, without a display. Every write is saved in the servo and read back; nothing is written that was not asked for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help; servoctl COMMAND --help shows a command&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options may stand before or after the command. PORT is a short name such as ttyUSB0 or a path such as /dev/ttyUSB0. Results go to standard output, reports to standard error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: servoctl %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a setting&apos;s numbers</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, by name or code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the machine&apos;s serial ports, one a line, with what each is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the serial ports the machine knows, one a line: the short name to give as PORT, then what the system says the port is and who made it. Pseudo-terminals, such as servo-sim&apos;s line, are never listed: give their path as PORT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the servos heard on PORT: application ID and slot, one a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens PORT, lets the line settle for 2 s, then polls every slot twice (a servo whose answer to one poll was lost is still heard), about 2 s on an idle bus, and prints every servo heard, &quot;ID 258 in slot 1&quot;, one a line in slot order; one that fell silent meanwhile is marked &quot;(silent)&quot;. With --json it prints them as a list of objects with application_id, slot and answering. Slots that answer to one ID are reported: a write to that ID reaches all of them. --seconds bounds the whole wait. Nothing is written to any servo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the nine settings of a servo, or of every servo on the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the nine settings of the servo with the application ID given, or of the first servo that answers, and prints them as a table of names and values, one a line; with --json as a settings file, which servoctl load and the window&apos;s Load settings... take. With --all, every servo on the line is read at once (the bus is swept, so every servo is heard within a second of the settling, then each servo&apos;s reads go out while the others wait for their slot) and printed as a table, a row a servo: its ID, its slot and its nine settings; --ids reads only the servos with the IDs given. With --json the servos&apos; settings are printed as one file, each servo&apos;s as a settings file holds them, by ID, which servoctl load --all takes back servo by servo. Slots that answer to one ID are reported: a write to that ID reaches all of them. Nothing is written to any servo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints one setting&apos;s value alone, for a script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the servo&apos;s settings and prints the value of the setting NAME alone on one line, as in p1=$(servoctl get ttyUSB0 p1): a number, or the value&apos;s name for a setting whose values have names (range: 120, 90 or 180; motor_polarity: normal or reverse), which servoctl set takes back as it is. Nothing is written to the servo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes settings, each saved in the servo and read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes each setting given, one after another: its value, the save command and a read-back, before the next is sent. Prints what the servo holds for each, as read back. The names are the settings file&apos;s keys, listed below; an unknown name or a value the setting cannot hold is refused before anything is sent.

With --all or --ids the bus is polled (every slot twice) and the settings are written to every servo on the line, or to the servos with the IDs given, side by side: each servo&apos;s settings one after another, confirmed by its own read-back, while the other servos&apos; frames go out. Prints a table, a row a servo, of what each holds as read back, and says on standard error what became of each servo&apos;s settings. Nothing is written when an ID given does not answer, nor when slots share an ID given (a write reaches all of them) unless --all asks for every servo.

To one servo, the bus is swept once first, so that every slot that answers to the servo&apos;s ID is heard: when more than one does, nothing is written, since a write to that ID reaches all of them.

Exits with 5 when a servo holds another value than the one written, or when a read-back never came; a servo&apos;s settings after one that was never confirmed are not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps a servo&apos;s settings in a settings file, or every servo&apos;s in one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the nine settings of the servo and writes them to FILE as a settings file, the format of the window&apos;s Save settings...: the application ID and slot, the date, the tool&apos;s version and the nine settings by name. FILE is written whole or not at all.

With --all or --ids every servo on the line, or the servos with the IDs given, is read as read --all reads them, and their settings are kept in one bus file, each servo&apos;s as a settings file holds them, by ID: the file servoctl load --all takes back. Slots that answer to one ID are reported, and the file keeps the first. Nothing is written when a servo asked for did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the settings of a settings file that differ from a servo&apos;s, or from many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks FILE whole before anything is sent: an unknown format or version, a value a setting cannot hold, an unknown or a missing setting refuses it. Then reads the servo&apos;s nine settings, prints those that differ (&quot;p1  120 -&gt; 150&quot;) and writes only those, one after another, each saved and read back. On a terminal it asks first; when standard input is not a terminal it writes only with --yes. With --dry-run it prints the differences and writes nothing, and exits with 0 when nothing differs and with 1 when something would be written, as diff does. The bus is swept once first: when more than one slot answers to the servo&apos;s ID, nothing is written.

With --all or --ids, FILE goes into every servo on the line, or into the servos with the IDs given, in one call: a settings file into each of them, a bus file (as save --all writes it) into each servo its own settings, by ID. A servo chosen that the bus file holds nothing for is reported and not written; with --all, the servos it does not hold are left as they are. Every servo is read and compared first, and what would change on each is printed before anything is written, with one question for all. Then each servo&apos;s differing settings are written side by side, each confirmed by its own read-back; a servo that falls silent is reported and the others go on. Prints a table, a row a servo, of what each holds as read back, and says on standard error what became of each servo&apos;s settings; the exit code is the worst outcome of any servo.

Settings are copied from one servo to others with servoctl save on the first and servoctl load on the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compares the settings of two settings files, without a servo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks both files whole, as load does, and prints each setting whose values differ (&quot;p1  120 -&gt; 150&quot;: the first file&apos;s value, then the second&apos;s). Exits, as diff does, with 0 when the settings are the same and with 1 when some differ; the servo&apos;s ID, slot and date, which a file also keeps, are not compared. No port is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves a servo to its left end, center or right end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the move once the servo&apos;s values are read. A move is not saved in the servo. The bus is swept once first: when more than one slot answers to the servo&apos;s ID, nothing is sent, since all of them would move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not compared: %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 hold the same settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the load was declined at the question, or settings differ (load --dry-run, diff); nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong usage; nothing was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port cannot be opened or was lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no servo answered (or not the one asked for) within the wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a write the servo does not hold after the read-back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a settings file refused, or not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the results could not be written to standard output (a full disk, a closed pipe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted; a write that had left was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write this setting to servo ID %1 in slot %2 and save it? [y/N] </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Write these %n settings to servo ID %1 in slot %2 and save them? [y/N] </source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The servo stopped answering or another took its place while you were asked. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not loaded: %1 holds the settings of several servos, each under its ID: give --all or --ids to load it. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not loaded: standard input is not a terminal, so nobody can be asked. Add --yes to write, or --dry-run to compare only. Nothing was written. Try &apos;servoctl load --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port found: plug in the adapter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: %1 was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the settings of servo ID %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved the settings of %n servos to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No servo answered on %1. Check the servo&apos;s power and wiring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening on %1: 1 servo heard…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Listening on %1: %n servos heard…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 answers its polls but not the read of value %3 of %4 (%5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering on %2 before its values were read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servo answered on %1 within %2 s. Check the servo&apos;s power and wiring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 did not answer on %2 within %3 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 did not answer on %2 within %3 s; heard: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling the bus on %1: waiting for servo ID %2 to answer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the bus on %1: %2 of %3 values read…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servos that answer their polls but not their reads on %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: you may not use %1. Ask an administrator for access to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, which lets everyone open it, yet the system refused. Ask an administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4. Add %5 to the %3 group (sudo usermod -aG %3 %5), then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 and members of group %3 may open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 may open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only members of group %3 may open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so no one but an administrator may open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask an administrator to add you to group %1, then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask an administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3). Close it and run the command again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by process %2. Close it and run the command again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and run the command again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a regular file. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a directory. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a block device, pipe or socket. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a device that does not take serial settings. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a serial port: %1 is not a device that takes serial settings. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 instead of %3</source>
        <comment>what a setting holds after a write</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written and confirmed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written, but the servo holds %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent, not confirmed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 is open; letting the line settle (%n s left)…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost the port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling the bus on %1: no servo has answered yet. Check the servo&apos;s power and wiring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 has not answered on %3 yet: its values are not current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: all %3 values read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: it does not answer the read of value %3 of %4 (%5); asking again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: reading value %3 of %4 (%5)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No port given: name the adapter&apos;s port, such as ttyUSB0; servoctl ports lists the serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such port: %1 is a link that leads round in a circle. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such port: %1 leads to %2, which does not exist. Check that the adapter is plugged in; servoctl ports lists the serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such port: %1 does not exist. Check that the adapter is plugged in; servoctl ports lists the serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system would not open %1 as a serial port. Check the adapter and give its port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adapter was unplugged or its driver stopped. Plug it back in and run the command again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to %1: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servo is attached: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1 has not answered on %2 yet: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The line is busy: %n requests still wait to be sent; nothing more was sent.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not written: %1 is still being written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty: type a whole number from %2 to %3. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3: &quot;%4&quot; was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting %1 = %2, %3 of %4…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1: writing %2 of %3, %4 = %5…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were not all set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1 stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every setting was written and saved, but the servo holds %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set 1 setting, saved and confirmed by its read-back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Set %n settings, each saved and confirmed by its read-back.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, but the servo holds %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, all confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo ID %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the servo to its left end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the servo to its right end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the servo to its center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent servo ID %1 in slot %2 to its left end; a move is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent servo ID %1 in slot %2 to its right end; a move is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent servo ID %1 in slot %2 to its center; a move is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 in slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slots %1 and %2 both answer to ID %3: a write to ID %3 reaches both. Give one of them another ID, or take it off the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slots %1 all answer to ID %2: a write to ID %2 reaches all of them. Give one of them another ID, or take it off the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nothing was written; give --all to write to every servo on the line, those that share an ID included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servo answered on %1. Check the servos&apos; power and wiring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servo answered to ID %1 on %2: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servo answered to ID %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servo answered to IDs %1 on %2: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No servo answered to IDs %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not loaded: %1: %2. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the settings of servo ID %1 in slot %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds what the servo holds: nothing to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the settings given to 1 servo: %1 of %2 written…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Writing the settings given to %n servos: %1 of %2 written…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Set, saved and confirmed by their read-backs on %1 of %2 servos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings_file</name>
    <message>
        <source>not a bus settings file: &quot;%1&quot; is not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number (this tool reads version %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format version %1 is not one this tool reads (it reads %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no servo&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is not a servo&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; holds the settings of ID %2; each servo&apos;s settings stand under its own ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>keys not named</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>keys named one after another</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to write in that folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system refused it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to change that file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice; a settings file names each key once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a settings file: it is not valid JSON (%1 at byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a settings file: it holds no JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a settings file: &quot;%1&quot; is not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>unknown key %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 65535 and &quot;%2&quot; one from 0 to 31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>unknown setting %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>missing setting %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes is far too large for a settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>far too large for a settings file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
