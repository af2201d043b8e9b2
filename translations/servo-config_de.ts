<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleState</name>
    <message>
        <source>%1: %2.</source>
        <comment>the marked button of a group</comment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, refused</source>
        <comment>a field whose number was not sent</comment>
        <translation>%1, abgelehnt</translation>
    </message>
</context>
<context>
    <name>BusComparison</name>
    <message>
        <source>Holds these settings already; takes the frames sent to ID %1 all the same.</source>
        <translation>Hat diese Einstellungen bereits; empfängt die an ID %1 gesendeten Frames trotzdem.</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 von %2 auf %3</translation>
    </message>
    <message>
        <source>Holds these settings already: nothing is written.</source>
        <translation>Hat diese Einstellungen bereits: Es wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>Its settings are not all read: nothing is written. Read all servos first.</source>
        <translation>Seine Einstellungen sind nicht alle gelesen: Es wird nichts geschrieben. Drücken Sie zuerst „Alle Servos lesen“.</translation>
    </message>
    <message>
        <source>Silent: nothing is written.</source>
        <translation>Stumm: Es wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 Nothing is written to it.</source>
        <translation>%1 In dieses Servo wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>Write settings to the selected servos</source>
        <translation>Einstellungen in die ausgewählten Servos schreiben</translation>
    </message>
    <message>
        <source>%1 beside what each servo selected holds. Each servo is written only the settings that differ, each saved and read back; if one falls silent, the others go on.</source>
        <translation>%1 im Vergleich zu dem, was jedes ausgewählte Servo hat. In jedes Servo werden nur die abweichenden Einstellungen geschrieben, jede gespeichert und zurückgelesen; verstummt eines, machen die anderen weiter.</translation>
    </message>
    <message>
        <source>What changes in each servo selected</source>
        <translation>Was sich in jedem ausgewählten Servo ändert</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>Servo</translation>
    </message>
    <message>
        <source>What changes</source>
        <translation>Was sich ändert</translation>
    </message>
    <message>
        <source>ID %1 in slot %2</source>
        <translation>ID %1 in Slot %2</translation>
    </message>
    <message>
        <source>Write, save and read back</source>
        <translation>Schreiben, speichern und zurücklesen</translation>
    </message>
    <message>
        <source>Write to every slot that shares an ID: they all take the same frames</source>
        <translation>In jeden Slot schreiben, der sich eine ID mit anderen teilt: Sie alle empfangen dieselben Frames</translation>
    </message>
</context>
<context>
    <name>BusTable</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Last write</source>
        <translation>Letzter Schreibvorgang</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Antwortet</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Not heard since Connect</source>
        <translation>Seit „Verbinden“ keine Antwort</translation>
    </message>
    <message>
        <source>in the window</source>
        <translation>im Fenster</translation>
    </message>
    <message>
        <source>same ID as slot %1</source>
        <translation>gleiche ID wie Slot %1</translation>
    </message>
    <message>
        <source>same ID as slots %1</source>
        <translation>gleiche ID wie die Slots %1</translation>
    </message>
    <message>
        <source>Not read yet: Read all servos reads it.</source>
        <translation>Noch nicht gelesen: „Alle Servos lesen“ liest den Wert.</translation>
    </message>
    <message>
        <source>Differs from servo ID %1 in the window, which holds %2.</source>
        <translation>Weicht vom Servo mit ID %1 im Fenster ab, das %2 hat.</translation>
    </message>
    <message>
        <source>Not current: the servo is silent, and may hold another value by now.</source>
        <translation>Nicht aktuell: Das Servo ist stumm und hat inzwischen vielleicht einen anderen Wert.</translation>
    </message>
    <message>
        <source>Not current: read before the last Connect.</source>
        <translation>Nicht aktuell: vor dem letzten „Verbinden“ gelesen.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>%1, differs</source>
        <translation>%1, weicht ab</translation>
    </message>
    <message>
        <source>%1, not current</source>
        <translation>%1, nicht aktuell</translation>
    </message>
</context>
<context>
    <name>BusWindow</name>
    <message>
        <source>&amp;Read all servos</source>
        <translation>Alle Servos &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Attach</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Load a settings &amp;file into the selected…</source>
        <translation>Einstellungs&amp;datei in die ausgewählten laden…</translation>
    </message>
    <message>
        <source>Not connected: choose the port in the main window and press Connect. Nothing was sent.</source>
        <translation>Nicht verbunden: Wählen Sie den Port im Hauptfenster und drücken Sie „Verbinden“. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Not read: settings are being written to the servos selected.</source>
        <translation>Nicht gelesen: Es werden gerade Einstellungen in die ausgewählten Servos geschrieben.</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 does not answer: it can be attached once it answers again.</source>
        <translation>Das Servo mit ID %1 in Slot %2 antwortet nicht: Es kann übernommen werden, sobald es wieder antwortet.</translation>
    </message>
    <message>
        <source>Not copied: the servo in the main window has not all its settings read yet. Nothing was written.</source>
        <translation>Nicht kopiert: Vom Servo im Hauptfenster sind noch nicht alle Einstellungen gelesen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not copied: select the servos to write first. Nothing was written.</source>
        <translation>Nicht kopiert: Wählen Sie zuerst die Servos aus, in die geschrieben werden soll. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the settings of servo %1</source>
        <translation>Einstellungen von Servo %1</translation>
    </message>
    <message>
        <source>The settings of servo ID %1 in slot %2</source>
        <translation>Die Einstellungen des Servos mit ID %1 in Slot %2</translation>
    </message>
    <message>
        <source>Load settings into the selected servos</source>
        <translation>Einstellungen in die ausgewählten Servos laden</translation>
    </message>
    <message>
        <source>Not loaded: select the servos to write first. Nothing was written.</source>
        <translation>Nicht geladen: Wählen Sie zuerst die Servos aus, in die geschrieben werden soll. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not written: the servos are still being read or written. Nothing was written.</source>
        <translation>Nicht geschrieben: Die Servos werden noch gelesen oder beschrieben. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Held them already</source>
        <translation>Hatte sie bereits</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Nicht geschrieben</translation>
    </message>
    <message>
        <source>Nothing to write: each servo selected holds these settings already or cannot take them; each row&apos;s last write says which.</source>
        <translation>Nichts zu schreiben: Jedes ausgewählte Servo hat diese Einstellungen bereits oder kann sie nicht annehmen; was davon zutrifft, sagt der letzte Schreibvorgang jeder Zeile.</translation>
    </message>
    <message>
        <source>The preview was cancelled: nothing was written.</source>
        <translation>Die Vorschau wurde abgebrochen: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not written: the line is busy or not connected. Nothing was written.</source>
        <translation>Nicht geschrieben: Die Leitung ist ausgelastet oder nicht verbunden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not written: the servos on the line changed meanwhile. Nothing was written.</source>
        <translation>Nicht geschrieben: Die Servos an der Leitung haben sich inzwischen geändert. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Writing %1 of %2…</source>
        <translation>%1 von %2 wird geschrieben…</translation>
    </message>
    <message>
        <source>Sent, not confirmed</source>
        <translation>Gesendet, nicht bestätigt</translation>
    </message>
    <message>
        <source>Written, holds another value</source>
        <translation>Geschrieben, hat einen anderen Wert</translation>
    </message>
    <message>
        <source>Written and confirmed</source>
        <translation>Geschrieben und bestätigt</translation>
    </message>
    <message>
        <source>Stopped writing %1: saved and confirmed by their read-backs on %2 of %3 servos; each row&apos;s last write says what became of the others.</source>
        <translation>Schreiben von %1 abgebrochen: auf %2 von %3 Servos gespeichert und durch Zurücklesen bestätigt; was aus den anderen wurde, sagt der letzte Schreibvorgang jeder Zeile.</translation>
    </message>
    <message>
        <source>Wrote %1: saved and confirmed by their read-backs on %2 of %3 servos; each row&apos;s last write says what became of the others.</source>
        <translation>%1 geschrieben: auf %2 von %3 Servos gespeichert und durch Zurücklesen bestätigt; was aus den anderen wurde, sagt der letzte Schreibvorgang jeder Zeile.</translation>
    </message>
    <message>
        <source>Wrote %1: saved and confirmed by their read-backs on %2 of %3 servos.</source>
        <translation>%1 geschrieben: auf %2 von %3 Servos gespeichert und durch Zurücklesen bestätigt.</translation>
    </message>
    <message>
        <source>Servos on the bus</source>
        <translation>Servos am Bus</translation>
    </message>
    <message>
        <source>Servos on %1</source>
        <translation>Servos an %1</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Copy settings of servo %1 to the %n selected</source>
        <translation>
            <numerusform>Einstellungen von Servo %1 auf %n ausgewähltes Servo &amp;kopieren</numerusform>
            <numerusform>Einstellungen von Servo %1 auf %n ausgewählte Servos &amp;kopieren</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy settings to the selected</source>
        <translation>Einstellungen auf die ausgewählten &amp;kopieren</translation>
    </message>
    <message>
        <source>Writing %1 to the servos selected: %2 of %3 settings written…</source>
        <translation>Schreiben von %1 in die ausgewählten Servos: %2 von %3 Einstellungen geschrieben…</translation>
    </message>
    <message>
        <source>Not connected: choose the port in the main window and press Connect.</source>
        <translation>Nicht verbunden: Wählen Sie den Port im Hauptfenster und drücken Sie „Verbinden“.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung mit %1 wird hergestellt…</translation>
    </message>
    <message>
        <source>Reading all servos: %1 of %2 read…</source>
        <translation>Alle Servos werden gelesen: %1 von %2 gelesen…</translation>
    </message>
    <message>
        <source>No servo has answered yet. Read all servos polls every slot.</source>
        <translation>Noch hat kein Servo geantwortet. „Alle Servos lesen“ fragt jeden Slot ab.</translation>
    </message>
    <message>
        <source>Servos answering: %1; with all their settings read: %2.</source>
        <translation>Antwortende Servos: %1; mit allen Einstellungen gelesen: %2.</translation>
    </message>
</context>
<context>
    <name>ButtonGroupFocus</name>
    <message>
        <source>%1. %2: %3.</source>
        <comment>a group of buttons, and which of them is marked</comment>
        <translation>%1. %2: %3.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a group of buttons</comment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Stop loading?</source>
        <translation>Laden abbrechen?</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>Abbrechen und schließen</translation>
    </message>
    <message>
        <source>Keep loading</source>
        <translation>Weiter laden</translation>
    </message>
    <message>
        <source>Loading %1: %2 of %3 written. Stop and close?</source>
        <translation>Laden von %1: %2 von %3 geschrieben. Abbrechen und schließen?</translation>
    </message>
    <message>
        <source>Close the window?</source>
        <translation>Fenster schließen?</translation>
    </message>
    <message>
        <source>%1 Close the window?</source>
        <translation>%1 Fenster schließen?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>Fenster offen lassen</translation>
    </message>
</context>
<context>
    <name>ControlDescriptions</name>
    <message>
        <source>Connect to the chosen port</source>
        <translation>Mit dem gewählten Port verbinden</translation>
    </message>
    <message>
        <source>Opens the port chosen in the list and looks for a servo on its bus; press again to reconnect</source>
        <translation>Öffnet den in der Liste gewählten Port und sucht an seinem Bus nach einem Servo; erneut drücken, um neu zu verbinden</translation>
    </message>
    <message>
        <source>Servos on the bus</source>
        <translation>Servos am Bus</translation>
    </message>
    <message>
        <source>The servos heard on the bus since Connect; choose one to read and change its settings</source>
        <translation>Die seit „Verbinden“ am Bus gefundenen Servos; wählen Sie eines, um seine Einstellungen zu lesen und zu ändern</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serieller Port</translation>
    </message>
    <message>
        <source>The serial port wired to the servo&apos;s bus</source>
        <translation>Der serielle Port, der mit dem Bus des Servos verbunden ist</translation>
    </message>
    <message>
        <source>Left: move to the left end</source>
        <translation>Links: in die linke Endlage fahren</translation>
    </message>
    <message>
        <source>Moves the servo to its left end</source>
        <translation>Fährt das Servo in seine linke Endlage</translation>
    </message>
    <message>
        <source>Center: move to the center</source>
        <translation>Mitte: in die Mittelstellung fahren</translation>
    </message>
    <message>
        <source>Moves the servo to its center</source>
        <translation>Fährt das Servo in seine Mittelstellung</translation>
    </message>
    <message>
        <source>Right: move to the right end</source>
        <translation>Rechts: in die rechte Endlage fahren</translation>
    </message>
    <message>
        <source>Moves the servo to its right end</source>
        <translation>Fährt das Servo in seine rechte Endlage</translation>
    </message>
    <message>
        <source>Center (not used)</source>
        <translation>Mitte (nicht verwendet)</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Save settings: keep the servo&apos;s settings in a file</source>
        <translation>Einstellungen speichern: die Einstellungen des Servos in einer Datei ablegen</translation>
    </message>
    <message>
        <source>Writes the attached servo&apos;s settings, as last read back, to a file you name; enabled once all its values are read</source>
        <translation>Schreibt die Einstellungen des übernommenen Servos, wie zuletzt zurückgelesen, in eine Datei Ihrer Wahl; verfügbar, sobald alle seine Werte gelesen sind</translation>
    </message>
    <message>
        <source>Load settings: write settings from a file into the servo</source>
        <translation>Einstellungen laden: Einstellungen aus einer Datei ins Servo schreiben</translation>
    </message>
    <message>
        <source>Reads a settings file, shows beside the servo&apos;s values what would change, and on confirmation writes, saves and reads back each setting that differs</source>
        <translation>Liest eine Einstellungsdatei, zeigt neben den Werten des Servos, was sich ändern würde, und schreibt nach Bestätigung jede abweichende Einstellung, speichert sie und liest sie zurück</translation>
    </message>
    <message>
        <source>All servos: every servo on the bus side by side</source>
        <translation>Alle Servos: alle Servos am Bus nebeneinander</translation>
    </message>
    <message>
        <source>Opens a window with a row for every servo heard on the bus: read them all, compare them with the servo in this window, and give settings to many at once</source>
        <translation>Öffnet ein Fenster mit einer Zeile für jedes am Bus gefundene Servo: alle lesen, mit dem Servo in diesem Fenster vergleichen und vielen auf einmal Einstellungen geben</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>What the tool is doing and what just happened</source>
        <translation>Was das Programm gerade tut und was eben geschehen ist</translation>
    </message>
    <message>
        <source>Read all servos</source>
        <translation>Alle Servos lesen</translation>
    </message>
    <message>
        <source>Polls every slot once and reads the nine settings of every servo that answers</source>
        <translation>Fragt jeden Slot einmal ab und liest die neun Einstellungen jedes Servos, das antwortet</translation>
    </message>
    <message>
        <source>Attach: show the chosen servo in the main window</source>
        <translation>Übernehmen: das gewählte Servo im Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>Reads the servo of the current row into the main window, as choosing it in the servo list does; double-click or Return on a row does the same</source>
        <translation>Liest das Servo der aktuellen Zeile ins Hauptfenster, wie es die Auswahl in der Servoliste tut; ein Doppelklick oder die Eingabetaste auf einer Zeile bewirkt dasselbe</translation>
    </message>
    <message>
        <source>Servos on the bus, a row each</source>
        <translation>Servos am Bus, eine Zeile je Servo</translation>
    </message>
    <message>
        <source>Each servo&apos;s ID, slot, whether it answers and its nine settings; values that differ from the servo in the main window are marked, values not current are greyed</source>
        <translation>ID, Slot, Antwortzustand und die neun Einstellungen jedes Servos; Werte, die vom Servo im Hauptfenster abweichen, sind markiert, nicht aktuelle Werte ausgegraut</translation>
    </message>
    <message>
        <source>Copy settings to the selected servos</source>
        <translation>Einstellungen auf die ausgewählten Servos kopieren</translation>
    </message>
    <message>
        <source>Writes the settings of the servo in the main window to the other servos selected: a preview first, then only what differs, each saved and read back</source>
        <translation>Schreibt die Einstellungen des Servos im Hauptfenster in die anderen ausgewählten Servos: zuerst eine Vorschau, dann nur, was abweicht, jeweils gespeichert und zurückgelesen</translation>
    </message>
    <message>
        <source>Load a settings file into the selected servos</source>
        <translation>Eine Einstellungsdatei in die ausgewählten Servos laden</translation>
    </message>
    <message>
        <source>Reads a settings file and writes it to every servo selected: a preview first, then only what differs, each saved and read back</source>
        <translation>Liest eine Einstellungsdatei und schreibt sie in jedes ausgewählte Servo: zuerst eine Vorschau, dann nur, was abweicht, jeweils gespeichert und zurückgelesen</translation>
    </message>
    <message>
        <source>Status of the servos on the bus</source>
        <translation>Status der Servos am Bus</translation>
    </message>
    <message>
        <source>What the bus window is doing and what became of the settings written last</source>
        <translation>Was das Bus-Fenster gerade tut und was aus den zuletzt geschriebenen Einstellungen wurde</translation>
    </message>
    <message>
        <source>connected</source>
        <extracomment>the caption of the button that connects, while a port is held</extracomment>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>connected to %1; press to connect again to the chosen port</source>
        <translation>verbunden mit %1; drücken, um erneut mit dem gewählten Port zu verbinden</translation>
    </message>
</context>
<context>
    <name>FaceWords</name>
    <message>
        <source>Slots %1 and %2 both answer to ID %3: a write to ID %3 reaches both. Give one of them another ID, or take it off the line.</source>
        <translation>Die Slots %1 und %2 antworten beide auf ID %3: Ein Schreibbefehl an ID %3 erreicht beide. Geben Sie einem der Servos eine andere ID, oder nehmen Sie es von der Leitung.</translation>
    </message>
    <message>
        <source>Slots %1 all answer to ID %2: a write to ID %2 reaches all of them. Give one of them another ID, or take it off the line.</source>
        <translation>Die Slots %1 antworten alle auf ID %2: Ein Schreibbefehl an ID %2 erreicht sie alle. Geben Sie einem der Servos eine andere ID, oder nehmen Sie es von der Leitung.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an item of a list before the rest</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>NamedComboBoxAccessible</name>
    <message>
        <source>%1: %2</source>
        <comment>a list&apos;s name and its chosen entry</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>%1 — not found: plug the adapter back in, or choose another port</source>
        <translation>%1 — nicht gefunden: Stecken Sie den Adapter wieder ein oder wählen Sie einen anderen Port</translation>
    </message>
    <message>
        <source>No serial port found; plug in the adapter</source>
        <translation>Kein serieller Port gefunden; schließen Sie den Adapter an</translation>
    </message>
    <message>
        <source>%1; the list is read again whenever it is opened</source>
        <translation>%1; die Liste wird bei jedem Öffnen neu eingelesen</translation>
    </message>
</context>
<context>
    <name>ServoControls</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Position buttons</source>
        <translation>Schaltflächen für die Position</translation>
    </message>
    <message>
        <source>Travel range buttons</source>
        <translation>Schaltflächen für den Stellbereich</translation>
    </message>
</context>
<context>
    <name>ServoList</name>
    <message>
        <source>ID %1 · slot %2 (silent)</source>
        <translation>ID %1 · Slot %2 (stumm)</translation>
    </message>
    <message>
        <source>ID %1 · slot %2</source>
        <translation>ID %1 · Slot %2</translation>
    </message>
    <message>
        <source>ID %1 · slot %2 (same ID as slot %3)</source>
        <translation>ID %1 · Slot %2 (gleiche ID wie Slot %3)</translation>
    </message>
    <message>
        <source>ID %1 · slot %2 (same ID as slots %3)</source>
        <translation>ID %1 · Slot %2 (gleiche ID wie die Slots %3)</translation>
    </message>
    <message>
        <source>No servo heard</source>
        <translation>Kein Servo gefunden</translation>
    </message>
    <message>
        <source>1 servo heard</source>
        <translation>1 Servo gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n servos heard</source>
        <translation>
            <numerusform>%n Servo gefunden</numerusform>
            <numerusform>%n Servos gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>unknown (%1)</source>
        <comment>a value without a name</comment>
        <translation>unbekannt (%1)</translation>
    </message>
    <message>
        <source>120 Deg</source>
        <translation>120°</translation>
    </message>
    <message>
        <source>120 Deg: travel range 120 degrees</source>
        <translation>120°: Stellbereich 120 Grad</translation>
    </message>
    <message>
        <source>Sets the servo&apos;s travel range to 120 degrees and saves it; the disabled range button marks the current range</source>
        <translation>Setzt den Stellbereich des Servos auf 120 Grad und speichert ihn; die deaktivierte Bereichs-Schaltfläche markiert den aktuellen Stellbereich</translation>
    </message>
    <message>
        <source>90 Deg</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>90 Deg: travel range 90 degrees</source>
        <translation>90°: Stellbereich 90 Grad</translation>
    </message>
    <message>
        <source>Sets the servo&apos;s travel range to 90 degrees and saves it; the disabled range button marks the current range</source>
        <translation>Setzt den Stellbereich des Servos auf 90 Grad und speichert ihn; die deaktivierte Bereichs-Schaltfläche markiert den aktuellen Stellbereich</translation>
    </message>
    <message>
        <source>180 Deg</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>180 Deg: travel range 180 degrees</source>
        <translation>180°: Stellbereich 180 Grad</translation>
    </message>
    <message>
        <source>Sets the servo&apos;s travel range to 180 degrees and saves it; the disabled range button marks the current range</source>
        <translation>Setzt den Stellbereich des Servos auf 180 Grad und speichert ihn; die deaktivierte Bereichs-Schaltfläche markiert den aktuellen Stellbereich</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>the motor&apos;s mounting direction, as a value in a sentence</extracomment>
        <translation>normal</translation>
    </message>
    <message>
        <source>Motor Install Normal</source>
        <translation>Motor normal eingebaut</translation>
    </message>
    <message>
        <source>reverse</source>
        <extracomment>the motor&apos;s mounting direction, as a value in a sentence</extracomment>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>Motor Install Reverse</source>
        <translation>Motor umgekehrt eingebaut</translation>
    </message>
    <message>
        <source>range</source>
        <extracomment>the travel range, named in a sentence</extracomment>
        <translation>Stellbereich</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P1 gain (0-255)</source>
        <translation>Verstärkung P1 (0-255)</translation>
    </message>
    <message>
        <source>P1 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation>Verstärkung P1, eine ganze Zahl von 0 bis 255; die Eingabetaste schreibt sie ins Servo, speichert sie und liest sie zurück</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>P2 gain (0-255)</source>
        <translation>Verstärkung P2 (0-255)</translation>
    </message>
    <message>
        <source>P2 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation>Verstärkung P2, eine ganze Zahl von 0 bis 255; die Eingabetaste schreibt sie ins Servo, speichert sie und liest sie zurück</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>D1 gain (0-255)</source>
        <translation>Verstärkung D1 (0-255)</translation>
    </message>
    <message>
        <source>D1 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation>Verstärkung D1, eine ganze Zahl von 0 bis 255; die Eingabetaste schreibt sie ins Servo, speichert sie und liest sie zurück</translation>
    </message>
    <message>
        <source>TD</source>
        <extracomment>the derivative time</extracomment>
        <translation>TD</translation>
    </message>
    <message>
        <source>TD (0-255)</source>
        <translation>TD (0-255)</translation>
    </message>
    <message>
        <source>TD, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation>TD, eine ganze Zahl von 0 bis 255; die Eingabetaste schreibt sie ins Servo, speichert sie und liest sie zurück</translation>
    </message>
    <message>
        <source>motor direction</source>
        <extracomment>the motor&apos;s mounting direction, named in a sentence</extracomment>
        <translation>Motor-Einbaurichtung</translation>
    </message>
    <message>
        <source>Motor mounting direction (checked: reverse)</source>
        <translation>Einbaurichtung des Motors (aktiviert: umgekehrt)</translation>
    </message>
    <message>
        <source>Switches the motor&apos;s mounting direction between normal and reverse and saves it</source>
        <translation>Schaltet die Einbaurichtung des Motors zwischen normal und umgekehrt um und speichert sie</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>the potentiometer&apos;s dead band, named in a sentence (&quot;gap = 4 saved&quot;)</extracomment>
        <translation>Totband</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>the potentiometer&apos;s dead band, in the frame of its field</extracomment>
        <translation>Totband</translation>
    </message>
    <message>
        <source>Potentiometer gap (0-255)</source>
        <translation>Totband des Potentiometers (0-255)</translation>
    </message>
    <message>
        <source>Potentiometer gap, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation>Totband des Potentiometers, eine ganze Zahl von 0 bis 255; die Eingabetaste schreibt sie ins Servo, speichert sie und liest sie zurück</translation>
    </message>
    <message>
        <source>left end offset</source>
        <extracomment>the offset of the travel&apos;s left end, named in a sentence</extracomment>
        <translation>Endlagenversatz links</translation>
    </message>
    <message>
        <source>Left end</source>
        <extracomment>the offset of the travel&apos;s left end, in the frame of its field</extracomment>
        <translation>Endlage links</translation>
    </message>
    <message>
        <source>Left end offset (-32768 to 32767)</source>
        <translation>Endlagenversatz links (-32768 bis 32767)</translation>
    </message>
    <message>
        <source>Left end offset, a whole number from -32768 to 32767; Return writes it to the servo, saves it and reads it back</source>
        <translation>Endlagenversatz links, eine ganze Zahl von -32768 bis 32767; die Eingabetaste schreibt sie ins Servo, speichert sie und liest sie zurück</translation>
    </message>
    <message>
        <source>right end offset</source>
        <extracomment>the offset of the travel&apos;s right end, named in a sentence</extracomment>
        <translation>Endlagenversatz rechts</translation>
    </message>
    <message>
        <source>Right end</source>
        <extracomment>the offset of the travel&apos;s right end, in the frame of its field</extracomment>
        <translation>Endlage rechts</translation>
    </message>
    <message>
        <source>Right end offset (-32768 to 32767)</source>
        <translation>Endlagenversatz rechts (-32768 bis 32767)</translation>
    </message>
    <message>
        <source>Right end offset, a whole number from -32768 to 32767; Return writes it to the servo, saves it and reads it back</source>
        <translation>Endlagenversatz rechts, eine ganze Zahl von -32768 bis 32767; die Eingabetaste schreibt sie ins Servo, speichert sie und liest sie zurück</translation>
    </message>
</context>
<context>
    <name>SettingsComparison</name>
    <message>
        <source>Load settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>%1 against the servo %2. The settings marked will be written to the servo, saved and read back, one after another.</source>
        <translation>%1 im Vergleich mit dem Servo %2. Die markierten Einstellungen werden nacheinander ins Servo geschrieben, gespeichert und zurückgelesen.</translation>
    </message>
    <message>
        <source>File (ID %1, %2)</source>
        <translation>Datei (ID %1, %2)</translation>
    </message>
    <message>
        <source>File (ID %1)</source>
        <translation>Datei (ID %1)</translation>
    </message>
    <message>
        <source>Settings: what the servo holds beside what the file holds</source>
        <translation>Einstellungen: was das Servo hat, neben dem, was die Datei enthält</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Servo holds</source>
        <translation>Im Servo</translation>
    </message>
    <message>
        <source>%1  (will be written)</source>
        <translation>%1  (wird geschrieben)</translation>
    </message>
    <message>
        <source>Write 1 setting</source>
        <translation>1 Einstellung schreiben</translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings</source>
        <translation>
            <numerusform>%n Einstellung schreiben</numerusform>
            <numerusform>%n Einstellungen schreiben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>&amp;Save settings…</source>
        <translation>Einstellungen &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Load settings…</source>
        <translation>Einstellungen &amp;laden…</translation>
    </message>
    <message>
        <source>Save the servo&apos;s settings</source>
        <translation>Einstellungen des Servos speichern</translation>
    </message>
    <message>
        <source>Load settings into the servo</source>
        <translation>Einstellungen in das Servo laden</translation>
    </message>
</context>
<context>
    <name>SimController</name>
    <message>
        <source>slot %1 app %2</source>
        <translation>Slot %1 App %2</translation>
    </message>
    <message>
        <source>the servo stops answering (it still hears)</source>
        <translation>das Servo antwortet nicht mehr (hört aber weiter mit)</translation>
    </message>
    <message>
        <source>the servo answers again</source>
        <translation>das Servo antwortet wieder</translation>
    </message>
    <message>
        <source>power-cycle: off for MS ms (default 1000), then on with its saved values</source>
        <translation>aus- und wieder einschalten: MS ms aus (Vorgabe 1000), dann an mit seinen gespeicherten Werten</translation>
    </message>
    <message>
        <source>its answers carry wrong checksums</source>
        <translation>seine Antworten tragen falsche Prüfsummen</translation>
    </message>
    <message>
        <source>its answers carry right checksums again</source>
        <translation>seine Antworten tragen wieder richtige Prüfsummen</translation>
    </message>
    <message>
        <source>puts COUNT random bytes on the line (default 10)</source>
        <translation>legt COUNT zufällige Bytes auf die Leitung (Vorgabe 10)</translation>
    </message>
    <message>
        <source>changes an item, live and saved (e.g. set P1=150)</source>
        <translation>ändert einen Parameter, aktuell und gespeichert (z. B. set P1=150)</translation>
    </message>
    <message>
        <source>each servo&apos;s slot, application ID, state and values</source>
        <translation>Slot, Anwendungs-ID, Zustand und Werte jedes Servos</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>diese Liste</translation>
    </message>
    <message>
        <source>ends servo-sim</source>
        <translation>beendet servo-sim</translation>
    </message>
    <message>
        <source>%1: %2 (type help for the commands)</source>
        <translation>%1: %2 (help zeigt die Befehle)</translation>
    </message>
    <message>
        <source>no servo on slot %1</source>
        <translation>kein Servo auf Slot %1</translation>
    </message>
    <message>
        <source>no servo on the line</source>
        <translation>kein Servo auf der Leitung</translation>
    </message>
    <message>
        <source>expected a slot 0-31 or all</source>
        <translation>erwartet: ein Slot 0-31 oder all</translation>
    </message>
    <message>
        <source>expected power [SLOT] [MS]</source>
        <translation>erwartet: power [SLOT] [MS]</translation>
    </message>
    <message>
        <source>%1: wrong checksums</source>
        <translation>%1: falsche Prüfsummen</translation>
    </message>
    <message>
        <source>%1: right checksums</source>
        <translation>%1: richtige Prüfsummen</translation>
    </message>
    <message>
        <source>expected noise [COUNT] with COUNT 1-4096</source>
        <translation>erwartet: noise [COUNT] mit COUNT 1-4096</translation>
    </message>
    <message>
        <source>expected set [SLOT] ITEM=VALUE</source>
        <translation>erwartet: set [SLOT] ITEM=VALUE</translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation>nach %1 darf nichts mehr folgen</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>unbekannter Befehl</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a servo&apos;s state</comment>
        <translation>aus</translation>
    </message>
    <message>
        <source>silent</source>
        <comment>a servo&apos;s state</comment>
        <translation>stumm</translation>
    </message>
    <message>
        <source>answering</source>
        <comment>a servo&apos;s state</comment>
        <translation>antwortet</translation>
    </message>
    <message>
        <source>%1, wrong checksums</source>
        <comment>a servo&apos;s state</comment>
        <translation>%1, falsche Prüfsummen</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4 saves, %5 moves</source>
        <translation>%1: %2; %3; Speichervorgänge: %4, Bewegungen: %5</translation>
    </message>
    <message>
        <source>%1: answering</source>
        <translation>%1: antwortet</translation>
    </message>
    <message>
        <source>%1: silent</source>
        <translation>%1: stumm</translation>
    </message>
    <message>
        <source>%1: already off</source>
        <translation>%1: bereits aus</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1: aus</translation>
    </message>
    <message>
        <source>%1: on, with its saved values</source>
        <translation>%1: an, mit seinen gespeicherten Werten</translation>
    </message>
    <message>
        <source>1 byte of noise on the line</source>
        <translation>1 Byte Rauschen auf der Leitung</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of noise on the line</source>
        <translation>
            <numerusform>%n Byte Rauschen auf der Leitung</numerusform>
            <numerusform>%n Bytes Rauschen auf der Leitung</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>No serial port found: plug in the adapter, then press Connect.</source>
        <translation>Kein serieller Port gefunden: Schließen Sie den Adapter an und drücken Sie dann „Verbinden“.</translation>
    </message>
    <message>
        <source>Choose the adapter&apos;s port and press Connect.</source>
        <translation>Wählen Sie den Port des Adapters und drücken Sie „Verbinden“.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message numerus="yes">
        <source>%1 is open; letting the line settle (%n s left)…</source>
        <translation>
            <numerusform>%1 ist offen; die Leitung kommt zur Ruhe (noch %n s)…</numerusform>
            <numerusform>%1 ist offen; die Leitung kommt zur Ruhe (noch %n s)…</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Lost the port %1: %2</source>
        <translation>Port %1 verloren: %2</translation>
    </message>
    <message>
        <source>Polling the bus on %1: no servo has answered yet. Check the servo&apos;s power and wiring.</source>
        <translation>Bus an %1 wird abgefragt: Noch hat kein Servo geantwortet. Prüfen Sie Stromversorgung und Verkabelung des Servos.</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 has not answered on %3 yet: its values are not current.</source>
        <translation>Das Servo mit ID %1 in Slot %2 hat an %3 noch nicht geantwortet: Seine Werte sind nicht aktuell.</translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: all %4 values read.</source>
        <translation>Das Servo mit ID %1 antwortet nicht mehr; angezeigt wird jetzt das Servo mit ID %2 in Slot %3: alle %4 Werte gelesen.</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: all %3 values read.</source>
        <translation>Servo mit ID %1 in Slot %2: alle %3 Werte gelesen.</translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: it does not answer the read of value %4 of %5 (%6); asking again…</source>
        <translation>Das Servo mit ID %1 antwortet nicht mehr; angezeigt wird jetzt das Servo mit ID %2 in Slot %3: Es antwortet nicht auf das Lesen von Wert %4 von %5 (%6); neue Anfrage…</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: it does not answer the read of value %3 of %4 (%5); asking again…</source>
        <translation>Servo mit ID %1 in Slot %2: Es antwortet nicht auf das Lesen von Wert %3 von %4 (%5); neue Anfrage…</translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: reading value %4 of %5 (%6)…</source>
        <translation>Das Servo mit ID %1 antwortet nicht mehr; angezeigt wird jetzt das Servo mit ID %2 in Slot %3: Wert %4 von %5 wird gelesen (%6)…</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: reading value %3 of %4 (%5)…</source>
        <translation>Servo mit ID %1 in Slot %2: Wert %3 von %4 wird gelesen (%5)…</translation>
    </message>
    <message>
        <source>Permission denied: you may not use %1. Ask an administrator for access to it.</source>
        <translation>Zugriff verweigert: Sie dürfen %1 nicht benutzen. Bitten Sie einen Administrator um Zugriff darauf.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, which lets everyone open it, yet the system refused. Ask an administrator.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4, der allen das Öffnen erlaubt, und doch hat das System abgelehnt. Wenden Sie sich an einen Administrator.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4. Add %5 to the %3 group (sudo usermod -aG %3 %5), then log out and in again.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4. Fügen Sie %5 zur Gruppe %3 hinzu (sudo usermod -aG %3 %5), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 and members of group %3 may open it.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4, daher dürfen nur %2 und Mitglieder der Gruppe %3 ihn öffnen.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 may open it.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4, daher darf nur %2 ihn öffnen.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only members of group %3 may open it.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4, daher dürfen nur Mitglieder der Gruppe %3 ihn öffnen.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so no one but an administrator may open it.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4, daher darf ihn niemand außer einem Administrator öffnen.</translation>
    </message>
    <message>
        <source>Ask an administrator to add you to group %1, then log out and in again.</source>
        <translation>Bitten Sie einen Administrator, Sie zur Gruppe %1 hinzuzufügen, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Ask an administrator.</source>
        <translation>Wenden Sie sich an einen Administrator.</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3). Close it and press Connect again.</source>
        <translation>%1 wird von %2 benutzt (Prozess %3). Beenden Sie das Programm und drücken Sie erneut „Verbinden“.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2. Close it and press Connect again.</source>
        <translation>%1 wird von Prozess %2 benutzt. Beenden Sie ihn und drücken Sie erneut „Verbinden“.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and press Connect again.</source>
        <translation>%1 wird von einem anderen Programm benutzt. Beenden Sie es und drücken Sie erneut „Verbinden“.</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a regular file. Choose the adapter&apos;s port.</source>
        <translation>Kein serieller Port: %1 ist eine gewöhnliche Datei. Wählen Sie den Port des Adapters.</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a directory. Choose the adapter&apos;s port.</source>
        <translation>Kein serieller Port: %1 ist ein Ordner. Wählen Sie den Port des Adapters.</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a block device, pipe or socket. Choose the adapter&apos;s port.</source>
        <translation>Kein serieller Port: %1 ist ein Blockgerät, eine Pipe oder ein Socket. Wählen Sie den Port des Adapters.</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a device that does not take serial settings. Choose the adapter&apos;s port.</source>
        <translation>Kein serieller Port: %1 ist ein Gerät, das keine seriellen Einstellungen annimmt. Wählen Sie den Port des Adapters.</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is not a device that takes serial settings. Choose the adapter&apos;s port.</source>
        <translation>Kein serieller Port: %1 ist kein Gerät, das serielle Einstellungen annimmt. Wählen Sie den Port des Adapters.</translation>
    </message>
    <message>
        <source>The system says: %1.</source>
        <translation>Das System meldet: %1.</translation>
    </message>
    <message>
        <source>No port chosen: no serial port was found. Plug in the adapter, then press Connect.</source>
        <translation>Kein Port gewählt: Es wurde kein serieller Port gefunden. Schließen Sie den Adapter an und drücken Sie dann „Verbinden“.</translation>
    </message>
    <message>
        <source>No such port: %1 is a link that leads round in a circle. Choose the adapter&apos;s port.</source>
        <translation>Kein solcher Port: %1 ist ein Link, der im Kreis führt. Wählen Sie den Port des Adapters.</translation>
    </message>
    <message>
        <source>No such port: %1 leads to %2, which does not exist. Check that the adapter is plugged in and choose its port.</source>
        <translation>Kein solcher Port: %1 führt zu %2, das es nicht gibt. Prüfen Sie, ob der Adapter eingesteckt ist, und wählen Sie seinen Port.</translation>
    </message>
    <message>
        <source>No such port: %1 does not exist. Check that the adapter is plugged in and choose its port.</source>
        <translation>Kein solcher Port: %1 existiert nicht. Prüfen Sie, ob der Adapter eingesteckt ist, und wählen Sie seinen Port.</translation>
    </message>
    <message>
        <source>The system would not open %1 as a serial port. Check the adapter and choose its port.</source>
        <translation>Das System hat %1 nicht als seriellen Port geöffnet. Prüfen Sie den Adapter und wählen Sie seinen Port.</translation>
    </message>
    <message>
        <source>The adapter was unplugged or its driver stopped. Plug it back in and press Connect.</source>
        <translation>Der Adapter wurde abgezogen, oder sein Treiber arbeitet nicht mehr. Stecken Sie ihn wieder ein und drücken Sie „Verbinden“.</translation>
    </message>
    <message>
        <source>Lost port %1: %2</source>
        <translation>Port %1 verloren: %2</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: read of %1 from servo ID %2.</source>
        <translation>Nicht gesendet, die Verbindung wurde beendet: Lesen von %1 aus dem Servo mit ID %2.</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: save of servo ID %1.</source>
        <translation>Nicht gesendet, die Verbindung wurde beendet: Speichern im Servo mit ID %1.</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: move of servo ID %1 to its left end.</source>
        <translation>Nicht gesendet, die Verbindung wurde beendet: Fahrt des Servos mit ID %1 in seine linke Endlage.</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: move of servo ID %1 to its right end.</source>
        <translation>Nicht gesendet, die Verbindung wurde beendet: Fahrt des Servos mit ID %1 in seine rechte Endlage.</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: move of servo ID %1 to its center.</source>
        <translation>Nicht gesendet, die Verbindung wurde beendet: Fahrt des Servos mit ID %1 in seine Mittelstellung.</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: write of %1 = %2 to servo ID %3.</source>
        <translation>Nicht gesendet, die Verbindung wurde beendet: Schreiben von %1 = %2 in das Servo mit ID %3.</translation>
    </message>
    <message>
        <source>Not connected: choose the port and press Connect. Nothing was sent.</source>
        <translation>Nicht verbunden: Wählen Sie den Port und drücken Sie „Verbinden“. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>No servo is attached: nothing was sent.</source>
        <translation>Kein Servo übernommen: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Servo ID %1 has not answered on %2 yet: nothing was sent.</source>
        <translation>Das Servo mit ID %1 hat an %2 noch nicht geantwortet: Es wurde nichts gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>The line is busy: %n requests still wait to be sent; nothing more was sent.</source>
        <translation>
            <numerusform>Die Leitung ist ausgelastet: %n Anfrage wartet noch darauf, gesendet zu werden; es wurde nichts weiter gesendet.</numerusform>
            <numerusform>Die Leitung ist ausgelastet: %n Anfragen warten noch darauf, gesendet zu werden; es wurde nichts weiter gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not loaded: %1 is still being written.</source>
        <translation>Nicht geladen: Das Schreiben von %1 läuft noch.</translation>
    </message>
    <message>
        <source>%1 is empty: type a whole number from %2 to %3. Nothing was sent.</source>
        <translation>%1 ist leer: Geben Sie eine ganze Zahl von %2 bis %3 ein. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3: &quot;%4&quot; was not sent.</source>
        <translation>%1 erwartet eine ganze Zahl von %2 bis %3: „%4“ wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>%1 Nothing was sent. To write to all of them alike, select them all in &quot;All servos…&quot;.</source>
        <translation>%1 Es wurde nichts gesendet. Um alle gleich zu beschreiben, wählen Sie sie alle in „Alle Servos…“ aus.</translation>
    </message>
    <message>
        <source>Settings are being written to the servos selected in &quot;All servos…&quot;: nothing was sent.</source>
        <translation>In die in „Alle Servos…“ ausgewählten Servos werden gerade Einstellungen geschrieben: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Writing %1 = %2 and saving it…</source>
        <translation>%1 = %2 wird geschrieben und gespeichert…</translation>
    </message>
    <message>
        <source>%1 = %2 saved and read back.</source>
        <translation>%1 = %2 gespeichert und zurückgelesen.</translation>
    </message>
    <message>
        <source>%1: %2 was written, but the servo holds %3.</source>
        <translation>%1: %2 wurde geschrieben, aber das Servo hat %3.</translation>
    </message>
    <message>
        <source>%1 = %2 was sent, not confirmed: no read-back came.</source>
        <translation>%1 = %2 wurde gesendet, aber nicht bestätigt: Auf das Zurücklesen kam keine Antwort.</translation>
    </message>
    <message>
        <source>%1 = %2 was not sent: the link stopped first.</source>
        <translation>%1 = %2 wurde nicht gesendet: Die Verbindung wurde vorher beendet.</translation>
    </message>
    <message>
        <source>Moving the servo to its left end.</source>
        <translation>Das Servo fährt in seine linke Endlage.</translation>
    </message>
    <message>
        <source>Moving the servo to its right end.</source>
        <translation>Das Servo fährt in seine rechte Endlage.</translation>
    </message>
    <message>
        <source>Moving the servo to its center.</source>
        <translation>Das Servo fährt in seine Mittelstellung.</translation>
    </message>
    <message>
        <source>Loading %1: writing %2 of %3, %4 = %5…</source>
        <translation>Laden von %1: %2 von %3 wird geschrieben, %4 = %5…</translation>
    </message>
    <message>
        <source>%1 = %2 instead of %3</source>
        <comment>what a setting holds after a write</comment>
        <translation>%1 = %2 statt %3</translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, all confirmed.</source>
        <translation>%1 geladen: %2 von %2 geschrieben, alle bestätigt.</translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, but the servo holds %3.</source>
        <translation>%1 geladen: %2 von %2 geschrieben, aber das Servo hat %3.</translation>
    </message>
    <message>
        <source>Loading %1 stopped.</source>
        <translation>Laden von %1 abgebrochen.</translation>
    </message>
    <message>
        <source>Written and confirmed: %1.</source>
        <translation>Geschrieben und bestätigt: %1.</translation>
    </message>
    <message>
        <source>Written, but the servo holds %1.</source>
        <translation>Geschrieben, aber das Servo hat %1.</translation>
    </message>
    <message>
        <source>Sent, not confirmed: %1.</source>
        <translation>Gesendet, nicht bestätigt: %1.</translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>Nicht geschrieben: %1.</translation>
    </message>
    <message>
        <source>The servo with ID %1 in slot %2 stopped answering: its controls are off until it answers again.</source>
        <translation>Das Servo mit ID %1 in Slot %2 antwortet nicht mehr: Seine Bedienelemente sind gesperrt, bis es wieder antwortet.</translation>
    </message>
    <message>
        <source>%1 is chosen: press Connect to use it. The values shown are from %2.</source>
        <translation>%1 ist gewählt: Drücken Sie „Verbinden“, um ihn zu verwenden. Die angezeigten Werte stammen von %2.</translation>
    </message>
    <message>
        <source>%1 is not there: plug the adapter back in, or choose another port. Nothing was opened.</source>
        <translation>%1 ist nicht vorhanden: Stecken Sie den Adapter wieder ein oder wählen Sie einen anderen Port. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>Current range</source>
        <translation>Aktueller Stellbereich</translation>
    </message>
    <message>
        <source>Last position commanded</source>
        <translation>Zuletzt befohlene Position</translation>
    </message>
    <message>
        <source>Servo settings (*.json);;All files (*)</source>
        <translation>Servo-Einstellungen (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>ID %1 in slot %2</source>
        <translation>ID %1 in Slot %2</translation>
    </message>
    <message>
        <source>Not saved: servo ID %1 stopped answering or another servo was attached while the file was chosen. Nothing was written.</source>
        <translation>Nicht gespeichert: Das Servo mit ID %1 antwortet nicht mehr, oder ein anderes Servo wurde übernommen, während die Datei gewählt wurde. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not saved: the servo&apos;s values are not all read yet.</source>
        <translation>Nicht gespeichert: Die Werte des Servos sind noch nicht alle gelesen.</translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation>Nicht gespeichert: %1: %2.</translation>
    </message>
    <message>
        <source>Saved the settings of servo ID %1 in slot %2 to %3.</source>
        <translation>Die Einstellungen des Servos mit ID %1 in Slot %2 wurden in %3 gespeichert.</translation>
    </message>
    <message>
        <source>Not loaded: the servo&apos;s values are not all read yet.</source>
        <translation>Nicht geladen: Die Werte des Servos sind noch nicht alle gelesen.</translation>
    </message>
    <message>
        <source>Not loaded: %1: %2. Nothing was written.</source>
        <translation>Nicht geladen: %1: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 holds what the servo holds: nothing to write.</source>
        <translation>%1 enthält dasselbe, was das Servo hat: Es gibt nichts zu schreiben.</translation>
    </message>
    <message>
        <source>Not loaded: the servo changed meanwhile. Nothing was written.</source>
        <translation>Nicht geladen: Das Servo hat sich inzwischen geändert. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 was not loaded: nothing was written.</source>
        <translation>%1 wurde nicht geladen: Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>echoed_text</name>
    <message numerus="yes">
        <source>%1…%2 (%n characters)</source>
        <comment>a long text cut in the middle</comment>
        <translation>
            <numerusform>%1…%2 (%n Zeichen)</numerusform>
            <numerusform>%1…%2 (%n Zeichen)</numerusform>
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
        <translation>Richtet ein Servo über eine serielle Leitung in einem Fenster ein. Wählen Sie
den Port des Adapters und drücken Sie „Verbinden“: Das Programm fragt den Bus
mit 460800 Baud ab, zeigt jedes gefundene Servo in der Servoliste, übernimmt
das erste, das antwortet (ein anderes lässt sich in der Liste wählen), und
liest seine neun Einstellungen, die die Statuszeile mitzählt. Ein geänderter
Wert wird ins Servo geschrieben, dort gespeichert und zurückgelesen.
„Einstellungen speichern...“ legt die Einstellungen des Servos in einer Datei
ab; „Einstellungen laden...“ schreibt die abweichenden Einstellungen einer
solchen Datei in ein Servo. servoctl leistet dasselbe auf der Befehlszeile,
ohne grafische Oberfläche.

Neben diesen Optionen nimmt es die an, die jedes Qt-Programm kennt, etwa
-platform &lt;name&gt; und -style &lt;name&gt;.</translation>
    </message>
</context>
<context>
    <name>servo-config-demo</name>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>kann keinen Ordner in %1 anlegen: %2</translation>
    </message>
    <message>
        <source>cannot open a pseudo-terminal: %1</source>
        <translation>kann kein Pseudo-Terminal öffnen: %1</translation>
    </message>
    <message>
        <source>cannot link %1 to %2</source>
        <translation>kann %1 nicht mit %2 verknüpfen</translation>
    </message>
    <message>
        <source>servo-config&apos;s window with virtual servos built in, to try the tool without
hardware. The first two entries of the port list are their lines:
  .../virtual-servo: one servo (ID 258 in slot 1)
  .../three-virtual-servos: three servos (IDs 258 to 260 in slots 1 to 3)
Choose one, press &quot;Connect&quot; and watch the servo&apos;s values being read. What the
virtual servos hear (reads, writes, saves, moves) is printed on standard output.</source>
        <translation>Das Fenster von servo-config mit eingebauten virtuellen Servos, um das
Programm ohne Hardware auszuprobieren. Die ersten beiden Einträge der Portliste
sind ihre Leitungen:
  .../virtual-servo: ein Servo (ID 258 in Slot 1)
  .../three-virtual-servos: drei Servos (IDs 258 bis 260 in den Slots 1 bis 3)
Wählen Sie eine, drücken Sie „Verbinden“ und sehen Sie zu, wie die Werte des
Servos gelesen werden. Was die virtuellen Servos empfangen (Lesen, Schreiben,
Speichern, Bewegungen), wird auf der Standardausgabe ausgegeben.</translation>
    </message>
    <message>
        <source>Connects, waits until the nine values are read, saves the window as a PNG picture to &lt;file&gt; and exits.</source>
        <translation>Verbindet, wartet, bis die neun Werte gelesen sind, speichert das Fenster als PNG-Bild in &lt;file&gt; und beendet sich.</translation>
    </message>
    <message>
        <source>Offers &lt;path&gt;, such as the line that servo-sim printed, as the first entry of the port list instead of the built-in virtual servos; given more than once, each in turn.</source>
        <translation>Bietet &lt;path&gt;, etwa die Zeile, die servo-sim ausgegeben hat, statt der eingebauten virtuellen Servos als ersten Eintrag der Portliste an; mehrfach angegeben, einen nach dem anderen.</translation>
    </message>
    <message>
        <source>Virtual servo, ID 258 in slot 1</source>
        <translation>Virtuelles Servo, ID 258 in Slot 1</translation>
    </message>
    <message>
        <source>Three virtual servos, IDs 258 to 260 in slots 1 to 3</source>
        <translation>Drei virtuelle Servos, IDs 258 bis 260 in den Slots 1 bis 3</translation>
    </message>
    <message>
        <source>No hardware needed: the first port in the list is a virtual servo&apos;s line, the second one of three servos. Press Connect.</source>
        <translation>Keine Hardware nötig: Der erste Port der Liste ist die Leitung eines virtuellen Servos, der zweite die von drei Servos. Drücken Sie „Verbinden“.</translation>
    </message>
</context>
<context>
    <name>servo-sim</name>
    <message>
        <source>cannot open a pseudo-terminal: %1</source>
        <translation>kann kein Pseudo-Terminal öffnen: %1</translation>
    </message>
    <message>
        <source>%1; type help for the commands, Ctrl+C ends</source>
        <translation>%1; help zeigt die Befehle, Ctrl+C beendet</translation>
    </message>
    <message>
        <source>end servo-sim and close the line</source>
        <translation>servo-sim beenden und die Leitung schließen</translation>
    </message>
    <message>
        <source>silent all / resume all, in turn</source>
        <translation>abwechselnd silent all / resume all</translation>
    </message>
    <message>
        <source>power-cycle every servo</source>
        <translation>jedes Servo aus- und wieder einschalten</translation>
    </message>
    <message>
        <source>Plays one or more virtual servos on a pseudo-terminal, so that servo-config (or any program) can be tried without hardware.</source>
        <translation>Simuliert ein oder mehrere virtuelle Servos auf einem Pseudo-Terminal, damit sich servo-config (oder jedes andere Programm) ohne Hardware ausprobieren lässt.</translation>
    </message>
    <message>
        <source>The first line on standard output is the path of the line, such as /dev/pts/5: open it as the serial port. servo-config lists only the machine&apos;s serial ports, never a pseudo-terminal, so run its window as servo-config-demo --port /dev/pts/5, which offers the path first in its port list. The servos answer until servo-sim is stopped with Ctrl+C, SIGTERM or the command quit. Every read and write request it hears is shown with the servo it reached, such as &quot;heard: PRIM_WRITE slot 1 app 258 P1 = 150 -&gt; servo ID 258 in slot 1&quot;.</source>
        <translation>Die erste Zeile auf der Standardausgabe ist der Pfad der Leitung, etwa /dev/pts/5: Öffnen Sie ihn als seriellen Port. servo-config listet nur die seriellen Ports des Rechners auf, nie ein Pseudo-Terminal; starten Sie sein Fenster daher als servo-config-demo --port /dev/pts/5, das den Pfad als ersten Eintrag seiner Portliste anbietet. Die Servos antworten, bis servo-sim mit Ctrl+C, SIGTERM oder dem Befehl quit beendet wird. Jede empfangene Lese- und Schreibanfrage wird mit dem Servo angezeigt, das sie erreicht hat, etwa „heard: PRIM_WRITE slot 1 app 258 P1 = 150 -&gt; servo ID 258 in slot 1“.</translation>
    </message>
    <message>
        <source>Commands on standard input, one a line (SLOT is a slot number 0-31 or &quot;all&quot;, the default):</source>
        <translation>Befehle auf der Standardeingabe, einer pro Zeile (SLOT ist eine Slot-Nummer 0-31 oder „all“, die Vorgabe):</translation>
    </message>
    <message>
        <source>Signals:</source>
        <translation>Signale:</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>Puts &lt;count&gt; servos (1-32) on slots 1, 2, 3, ... (the 32nd on slot 0), each with application ID 256 + its slot. Default: 1.</source>
        <translation>Setzt &lt;count&gt; Servos (1-32) auf die Slots 1, 2, 3, ... (das 32. auf Slot 0), jedes mit der Anwendungs-ID 256 + seinem Slot. Vorgabe: 1.</translation>
    </message>
    <message>
        <source>Puts a servo on &lt;slot&gt; (0-31) with application ID &lt;app-id&gt; (0-65535, decimal or 0x hexadecimal; default 256 + slot). Repeat for more servos; replaces --servos. A servo with application ID 0 answers, but the tool never attaches to it.</source>
        <translation>Setzt ein Servo auf &lt;slot&gt; (0-31) mit der Anwendungs-ID &lt;app-id&gt; (0-65535, dezimal oder hexadezimal mit 0x; Vorgabe 256 + Slot). Für weitere Servos wiederholen; ersetzt --servos. Ein Servo mit der Anwendungs-ID 0 antwortet, aber das Programm übernimmt es nie.</translation>
    </message>
    <message>
        <source>Starts the servos on &lt;slot&gt; (all servos without it) with &lt;item&gt; at &lt;value&gt;, as if saved long ago. &lt;item&gt; is a name such as P1 or LEFT_POINT_OFFSET, or a code; &lt;value&gt; runs from -32768 to 65535 and fills bytes 6-7 of the answers. Repeatable, e.g. --set P1=150 --set 3:RANGE=2.</source>
        <translation>Startet die Servos auf &lt;slot&gt; (ohne Angabe alle Servos) mit &lt;item&gt; auf &lt;value&gt;, als wäre es vor langer Zeit gespeichert worden. &lt;item&gt; ist ein Name wie P1 oder LEFT_POINT_OFFSET oder ein Code; &lt;value&gt; reicht von -32768 bis 65535 und füllt die Bytes 6-7 der Antworten. Wiederholbar, z. B. --set P1=150 --set 3:RANGE=2.</translation>
    </message>
    <message>
        <source>Starts the servos on &lt;slot&gt; (all servos without it) with the settings kept in &lt;file&gt; by servo-config&apos;s &quot;Save settings&quot;, so that a saved servo can be replayed without hardware. --set values are applied after it.</source>
        <translation>Startet die Servos auf &lt;slot&gt; (ohne Angabe alle Servos) mit den Einstellungen, die „Einstellungen speichern“ von servo-config in &lt;file&gt; abgelegt hat, sodass sich ein gespeichertes Servo ohne Hardware nachspielen lässt. --set-Werte werden danach angewendet.</translation>
    </message>
    <message>
        <source>The master&apos;s bytes do not come back as an echo, unlike on the real single-wire bus. servo-config takes the first block of every cycle for its echo, so it then sees none of the answers.</source>
        <translation>Die Bytes des Masters kommen nicht als Echo zurück, anders als auf dem echten Eindraht-Bus. servo-config nimmt den ersten Block jedes Zyklus als sein Echo und sieht dann keine der Antworten.</translation>
    </message>
    <message>
        <source>Prints every frame on the line with a time stamp in seconds, its bytes in hexadecimal and what it says: frame type, slot, application ID, item and value.</source>
        <translation>Gibt jeden Frame auf der Leitung aus, mit einem Zeitstempel in Sekunden, seinen Bytes in Hexadezimal und seiner Bedeutung: Frame-Typ, Slot, Anwendungs-ID, Parameter und Wert.</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>give either --servos or --servo, not both</source>
        <translation>geben Sie entweder --servos oder --servo an, nicht beides</translation>
    </message>
    <message>
        <source>--servo %1: expected slot[:app-id], slot 0-31, app-id 0-65535</source>
        <translation>--servo %1: erwartet slot[:app-id], slot 0-31, app-id 0-65535</translation>
    </message>
    <message>
        <source>--servo %1: two servos on slot %2 would talk at the same time</source>
        <translation>--servo %1: zwei Servos auf Slot %2 würden gleichzeitig senden</translation>
    </message>
    <message>
        <source>--servos %1: expected a count from 1 to 32</source>
        <translation>--servos %1: erwartet eine Anzahl von 1 bis 32</translation>
    </message>
    <message>
        <source>--load %1: no servo on slot %2</source>
        <translation>--load %1: kein Servo auf Slot %2</translation>
    </message>
    <message>
        <source>--load %1: %2</source>
        <translation>--load %1: %2</translation>
    </message>
    <message>
        <source>--set %1: the slot runs from 0 to 31</source>
        <translation>--set %1: der Slot reicht von 0 bis 31</translation>
    </message>
    <message>
        <source>--set %1: expected [slot:]item=value with a known item and a value from -32768 to 65535</source>
        <translation>--set %1: erwartet [slot:]item=value mit einem bekannten Parameter (item) und einem Wert von -32768 bis 65535</translation>
    </message>
    <message>
        <source>--set %1: no servo on slot %2</source>
        <translation>--set %1: kein Servo auf Slot %2</translation>
    </message>
    <message>
        <source>command line longer than %1 bytes ignored</source>
        <translation>Befehlszeile länger als %1 Bytes ignoriert</translation>
    </message>
</context>
<context>
    <name>servoWindow</name>
    <message>
        <source>&amp;All servos…</source>
        <translation>&amp;Alle Servos…</translation>
    </message>
    <message>
        <source>Servo Configuration</source>
        <translation>Servo-Konfiguration</translation>
    </message>
</context>
<context>
    <name>servoctl</name>
    <message>
        <source>Servo ID %1 in slot %2 is not in %3: it is left as it is.</source>
        <translation>Das Servo mit ID %1 in Slot %2 ist nicht in %3: Es bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>%1 holds no settings for servo ID %2: it was not written.</source>
        <translation>%1 enthält keine Einstellungen für das Servo mit ID %2: Es wurde nicht beschrieben.</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 holds what %3 holds: nothing to write.</source>
        <translation>Das Servo mit ID %1 in Slot %2 hat bereits, was %3 enthält: Es gibt nichts zu schreiben.</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2:</source>
        <translation>Servo mit ID %1 in Slot %2:</translation>
    </message>
    <message>
        <source>%1 holds servo ID %2, which did not answer: it was not written.</source>
        <translation>%1 enthält Einstellungen für das Servo mit ID %2, das nicht geantwortet hat: Es wurde nicht beschrieben.</translation>
    </message>
    <message>
        <source>Write the settings shown to servo ID %1 in slot %2 and save them? [y/N] </source>
        <translation>Die gezeigten Einstellungen in das Servo mit ID %1 in Slot %2 schreiben und speichern? [y/N] </translation>
    </message>
    <message numerus="yes">
        <source>Write the settings shown to %n servos and save them? [y/N] </source>
        <translation>
            <numerusform>Die gezeigten Einstellungen in %n Servo schreiben und speichern? [y/N] </numerusform>
            <numerusform>Die gezeigten Einstellungen in %n Servos schreiben und speichern? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was written: every servo compared holds what %1 holds.</source>
        <translation>Es wurde nichts geschrieben: Jedes verglichene Servo hat bereits, was %1 enthält.</translation>
    </message>
    <message>
        <source>Loading %1: %2 of %3 settings written…</source>
        <translation>Laden von %1: %2 von %3 Einstellungen geschrieben…</translation>
    </message>
    <message>
        <source>The servo with this application ID (1 to 65535); without it, the first servo that answers.</source>
        <translation>Das Servo mit dieser Anwendungs-ID (1 bis 65535); ohne sie das erste Servo, das antwortet.</translation>
    </message>
    <message>
        <source>Every servo on the line: the bus is swept, then all servos are read at once.</source>
        <translation>Jedes Servo an der Leitung: Der Bus wird abgesucht, dann werden alle Servos auf einmal gelesen.</translation>
    </message>
    <message>
        <source>The servos with these application IDs, separated by commas: &quot;257,258&quot;.</source>
        <translation>Die Servos mit diesen Anwendungs-IDs, durch Kommas getrennt: „257,258“.</translation>
    </message>
    <message>
        <source>How long to wait for servos to answer, counted from the start (default %1: long enough to hear every slot of a full bus; more than the %2 s the line settles).</source>
        <translation>Wie lange auf Antworten der Servos gewartet wird, ab dem Start gezählt (Vorgabe %1: lang genug, um jeden Slot eines vollen Busses zu hören; mehr als die %2 s, die die Leitung zur Ruhe braucht).</translation>
    </message>
    <message>
        <source>Prints JSON: the settings as a settings file, the format Save settings... writes; scan&apos;s servos as a list.</source>
        <translation>Gibt JSON aus: die Einstellungen als Einstellungsdatei, im Format, das „Einstellungen speichern...“ schreibt; die Servos von scan als Liste.</translation>
    </message>
    <message>
        <source>Prints the settings that differ and writes nothing; exits with 1 when some differ.</source>
        <translation>Gibt die abweichenden Einstellungen aus und schreibt nichts; endet mit 1, wenn welche abweichen.</translation>
    </message>
    <message>
        <source>Writes without asking; needed when standard input is not a terminal.</source>
        <translation>Schreibt ohne Rückfrage; nötig, wenn die Standardeingabe kein Terminal ist.</translation>
    </message>
    <message>
        <source>Shows no progress and no notes on standard error; problems are still reported.</source>
        <translation>Zeigt keinen Fortschritt und keine Hinweise auf der Standardfehlerausgabe; Probleme werden weiterhin gemeldet.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>%1 Try &apos;servoctl %2 --help&apos;.</source>
        <translation>%1 Siehe „servoctl %2 --help“.</translation>
    </message>
    <message>
        <source>%1 Try &apos;servoctl --help&apos;.</source>
        <translation>%1 Siehe „servoctl --help“.</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;: the settings are %2.</source>
        <translation>Unbekannte Einstellung „%1“: Die Einstellungen sind %2.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a value&apos;s name and its code</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two choices of a list</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an item of a list before the rest</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not NAME=VALUE.</source>
        <translation>„%1“ hat nicht die Form NAME=VALUE.</translation>
    </message>
    <message>
        <source>It takes %1, by name or code.</source>
        <translation>Erlaubt sind %1, als Name oder Code.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 nimmt keinen Wert an.</translation>
    </message>
    <message>
        <source>%1 needs a value: %1 %2.</source>
        <translation>%1 braucht einen Wert: %1 %2.</translation>
    </message>
    <message>
        <source>%1 does not take %2.</source>
        <translation>%1 kennt die Option %2 nicht.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 braucht %2.</translation>
    </message>
    <message>
        <source>%1 takes %2; &quot;%3&quot; is one too many.</source>
        <translation>%1 erwartet %2; „%3“ ist eins zu viel.</translation>
    </message>
    <message>
        <source>--id takes an application ID from 1 to 65535, not &quot;%1&quot;.</source>
        <translation>--id erwartet eine Anwendungs-ID von 1 bis 65535, nicht „%1“.</translation>
    </message>
    <message>
        <source>--ids takes application IDs from 1 to 65535 separated by commas, not &quot;%1&quot;.</source>
        <translation>--ids erwartet Anwendungs-IDs von 1 bis 65535, durch Kommas getrennt, nicht „%1“.</translation>
    </message>
    <message>
        <source>Give one of --id, --ids and --all.</source>
        <translation>Geben Sie eine der Optionen --id, --ids oder --all an.</translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds up to %1, not &quot;%2&quot;.</source>
        <translation>--seconds erwartet eine Anzahl Sekunden bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--seconds %1 ends before any servo can answer: the line settles for %2 s after the port is opened, and only then is the bus polled. Give more than %2.</source>
        <translation>--seconds %1 endet, bevor ein Servo antworten kann: Nach dem Öffnen des Ports kommt die Leitung %2 s lang zur Ruhe, und erst dann wird der Bus abgefragt. Geben Sie mehr als %2 an.</translation>
    </message>
    <message>
        <source>move takes left, center or right, not &quot;%1&quot;.</source>
        <translation>move erwartet left, center oder right, nicht „%1“.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <source>Usage: servoctl COMMAND [ARGUMENTS] [OPTIONS]</source>
        <translation>Aufruf: servoctl COMMAND [ARGUMENTS] [OPTIONS]</translation>
    </message>
    <message>
        <source>Reads, sets, saves and loads the settings of a servo on a serial line, and moves it, as servo-config&apos;s window does, without a display. Every write is saved in the servo and read back; nothing is written that was not asked for.</source>
        <translation>Liest, setzt, speichert und lädt die Einstellungen eines Servos an einer seriellen Leitung und bewegt es, wie es das Fenster von servo-config tut, ohne grafische Oberfläche. Jeder Schreibvorgang wird im Servo gespeichert und zurückgelesen; es wird nichts geschrieben, worum nicht gebeten wurde.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Shows this help; servoctl COMMAND --help shows a command&apos;s.</source>
        <translation>Zeigt diese Hilfe; servoctl COMMAND --help zeigt die eines Befehls.</translation>
    </message>
    <message>
        <source>Options may stand before or after the command. PORT is a short name such as ttyUSB0 or a path such as /dev/ttyUSB0. Results go to standard output, reports to standard error.</source>
        <translation>Optionen dürfen vor oder nach dem Befehl stehen. PORT ist ein kurzer Name wie ttyUSB0 oder ein Pfad wie /dev/ttyUSB0. Ergebnisse gehen auf die Standardausgabe, Meldungen auf die Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Exit-Codes:</translation>
    </message>
    <message>
        <source>Usage: servoctl %1 %2</source>
        <translation>Aufruf: servoctl %1 %2</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a setting&apos;s numbers</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1, by name or code</source>
        <translation>%1, als Name oder Code</translation>
    </message>
    <message>
        <source>Lists the machine&apos;s serial ports, one a line, with what each is.</source>
        <translation>Listet die seriellen Ports des Rechners auf, einen pro Zeile, mit ihrer Beschreibung.</translation>
    </message>
    <message>
        <source>Lists the serial ports the machine knows, one a line: the short name to give as PORT, then what the system says the port is and who made it. Pseudo-terminals, such as servo-sim&apos;s line, are never listed: give their path as PORT.</source>
        <translation>Listet die seriellen Ports auf, die der Rechner kennt, einen pro Zeile: den kurzen Namen, der als PORT anzugeben ist, dann, was das System über den Port sagt und wer ihn hergestellt hat. Pseudo-Terminals, etwa die Leitung von servo-sim, werden nie aufgeführt: Geben Sie ihren Pfad als PORT an.</translation>
    </message>
    <message>
        <source>Lists the servos heard on PORT: application ID and slot, one a line.</source>
        <translation>Listet die an PORT gefundenen Servos auf: Anwendungs-ID und Slot, eines pro Zeile.</translation>
    </message>
    <message>
        <source>Opens PORT, lets the line settle for 2 s, then polls every slot twice (a servo whose answer to one poll was lost is still heard), about 2 s on an idle bus, and prints every servo heard, &quot;ID 258 in slot 1&quot;, one a line in slot order; one that fell silent meanwhile is marked &quot;(silent)&quot;. With --json it prints them as a list of objects with application_id, slot and answering. Slots that answer to one ID are reported: a write to that ID reaches all of them. --seconds bounds the whole wait. Nothing is written to any servo.</source>
        <translation>Öffnet PORT, lässt die Leitung 2 s lang zur Ruhe kommen und fragt dann jeden Slot zweimal ab (ein Servo, dessen Antwort auf eine Abfrage verloren ging, wird trotzdem gefunden), auf einem ruhigen Bus etwa 2 s lang, und gibt jedes gefundene Servo aus, „ID 258 in slot 1“, eines pro Zeile in der Reihenfolge der Slots; eines, das inzwischen verstummt ist, wird mit „(silent)“ markiert. Mit --json gibt es sie als Liste von Objekten mit application_id, slot und answering aus. Slots, die auf eine gemeinsame ID antworten, werden gemeldet: Ein Schreibbefehl an diese ID erreicht sie alle. --seconds begrenzt die gesamte Wartezeit. In kein Servo wird etwas geschrieben.</translation>
    </message>
    <message>
        <source>Prints the nine settings of a servo, or of every servo on the line.</source>
        <translation>Gibt die neun Einstellungen eines Servos aus, oder die jedes Servos an der Leitung.</translation>
    </message>
    <message>
        <source>Reads the nine settings of the servo with the application ID given, or of the first servo that answers, and prints them as a table of names and values, one a line; with --json as a settings file, which servoctl load and the window&apos;s Load settings... take. With --all, every servo on the line is read at once (the bus is swept, so every servo is heard within a second of the settling, then each servo&apos;s reads go out while the others wait for their slot) and printed as a table, a row a servo: its ID, its slot and its nine settings; --ids reads only the servos with the IDs given. With --json the servos&apos; settings are printed as one file, each servo&apos;s as a settings file holds them, by ID, which servoctl load --all takes back servo by servo. Slots that answer to one ID are reported: a write to that ID reaches all of them. Nothing is written to any servo.</source>
        <translation>Liest die neun Einstellungen des Servos mit der angegebenen Anwendungs-ID oder des ersten Servos, das antwortet, und gibt sie als Tabelle aus Namen und Werten aus, eine pro Zeile; mit --json als Einstellungsdatei, wie sie servoctl load und „Einstellungen laden...“ im Fenster annehmen. Mit --all wird jedes Servo an der Leitung auf einmal gelesen (der Bus wird abgesucht, sodass jedes Servo innerhalb einer Sekunde nach der Ruhezeit gefunden ist; dann gehen die Leseanfragen jedes Servos hinaus, während die anderen auf ihren Slot warten) und als Tabelle ausgegeben, eine Zeile je Servo: seine ID, sein Slot und seine neun Einstellungen; --ids liest nur die Servos mit den angegebenen IDs. Mit --json werden die Einstellungen der Servos als eine einzige Datei ausgegeben, die Einstellungen jedes Servos so, wie eine Einstellungsdatei sie enthält, nach ID geordnet; servoctl load --all spielt sie Servo für Servo wieder ein. Slots, die auf eine gemeinsame ID antworten, werden gemeldet: Ein Schreibbefehl an diese ID erreicht sie alle. In kein Servo wird etwas geschrieben.</translation>
    </message>
    <message>
        <source>Prints one setting&apos;s value alone, for a script.</source>
        <translation>Gibt den Wert einer einzelnen Einstellung aus, für ein Skript.</translation>
    </message>
    <message>
        <source>Reads the servo&apos;s settings and prints the value of the setting NAME alone on one line, as in p1=$(servoctl get ttyUSB0 p1): a number, or the value&apos;s name for a setting whose values have names (range: 120, 90 or 180; motor_polarity: normal or reverse), which servoctl set takes back as it is. Nothing is written to the servo.</source>
        <translation>Liest die Einstellungen des Servos und gibt den Wert der Einstellung NAME allein auf einer Zeile aus, wie in p1=$(servoctl get ttyUSB0 p1): eine Zahl oder, bei einer Einstellung mit benannten Werten, den Namen des Werts (range: 120, 90 oder 180; motor_polarity: normal oder reverse), den servoctl set unverändert wieder annimmt. In das Servo wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>Writes settings, each saved in the servo and read back.</source>
        <translation>Schreibt Einstellungen, jede im Servo gespeichert und zurückgelesen.</translation>
    </message>
    <message>
        <source>Writes each setting given, one after another: its value, the save command and a read-back, before the next is sent. Prints what the servo holds for each, as read back. The names are the settings file&apos;s keys, listed below; an unknown name or a value the setting cannot hold is refused before anything is sent.

With --all or --ids the bus is polled (every slot twice) and the settings are written to every servo on the line, or to the servos with the IDs given, side by side: each servo&apos;s settings one after another, confirmed by its own read-back, while the other servos&apos; frames go out. Prints a table, a row a servo, of what each holds as read back, and says on standard error what became of each servo&apos;s settings. Nothing is written when an ID given does not answer, nor when slots share an ID given (a write reaches all of them) unless --all asks for every servo.

To one servo, the bus is swept once first, so that every slot that answers to the servo&apos;s ID is heard: when more than one does, nothing is written, since a write to that ID reaches all of them.

Exits with 5 when a servo holds another value than the one written, or when a read-back never came; a servo&apos;s settings after one that was never confirmed are not sent.</source>
        <translation>Schreibt jede angegebene Einstellung, eine nach der anderen: ihren Wert, den Speicherbefehl und ein Zurücklesen, bevor die nächste gesendet wird. Gibt für jede aus, was das Servo laut Zurücklesen hat. Die Namen sind die Schlüssel der Einstellungsdatei, unten aufgeführt; ein unbekannter Name oder ein Wert, den die Einstellung nicht annehmen kann, wird abgelehnt, bevor etwas gesendet wird.

Mit --all oder --ids wird der Bus abgefragt (jeder Slot zweimal), und die Einstellungen werden in jedes Servo an der Leitung oder in die Servos mit den angegebenen IDs geschrieben, nebeneinander: die Einstellungen jedes Servos eine nach der anderen, bestätigt durch sein eigenes Zurücklesen, während die Frames der anderen Servos hinausgehen. Gibt eine Tabelle aus, eine Zeile je Servo, mit dem, was jedes laut Zurücklesen hat, und meldet auf der Standardfehlerausgabe, was aus den Einstellungen jedes Servos wurde. Es wird nichts geschrieben, wenn eine angegebene ID nicht antwortet, und auch nicht, wenn sich Slots eine angegebene ID teilen (ein Schreibbefehl erreicht sie alle), es sei denn, --all verlangt jedes Servo.

Bei einem einzelnen Servo wird der Bus zuerst einmal abgesucht, sodass jeder Slot gefunden wird, der auf die ID des Servos antwortet: Antwortet mehr als einer, wird nichts geschrieben, da ein Schreibbefehl an diese ID sie alle erreicht.

Endet mit 5, wenn ein Servo einen anderen Wert hat als den geschriebenen oder wenn ein Zurücklesen nie ankam; die Einstellungen eines Servos nach einer, die nie bestätigt wurde, werden nicht gesendet.</translation>
    </message>
    <message>
        <source>Keeps a servo&apos;s settings in a settings file, or every servo&apos;s in one.</source>
        <translation>Legt die Einstellungen eines Servos in einer Einstellungsdatei ab, oder die jedes Servos in einer einzigen.</translation>
    </message>
    <message>
        <source>Reads the nine settings of the servo and writes them to FILE as a settings file, the format of the window&apos;s Save settings...: the application ID and slot, the date, the tool&apos;s version and the nine settings by name. FILE is written whole or not at all.

With --all or --ids every servo on the line, or the servos with the IDs given, is read as read --all reads them, and their settings are kept in one bus file, each servo&apos;s as a settings file holds them, by ID: the file servoctl load --all takes back. Slots that answer to one ID are reported, and the file keeps the first. Nothing is written when a servo asked for did not answer.</source>
        <translation>Liest die neun Einstellungen des Servos und schreibt sie als Einstellungsdatei nach FILE, im Format von „Einstellungen speichern...“ im Fenster: die Anwendungs-ID und der Slot, das Datum, die Version des Programms und die neun Einstellungen mit Namen. FILE wird ganz oder gar nicht geschrieben.

Mit --all oder --ids wird jedes Servo an der Leitung oder jedes Servo mit einer der angegebenen IDs gelesen, wie read --all sie liest, und ihre Einstellungen werden in einer einzigen Bus-Datei abgelegt, die Einstellungen jedes Servos so, wie eine Einstellungsdatei sie enthält, nach ID geordnet: die Datei, die servoctl load --all wieder einspielt. Slots, die auf eine gemeinsame ID antworten, werden gemeldet, und die Datei behält den ersten. Es wird nichts geschrieben, wenn ein verlangtes Servo nicht geantwortet hat.</translation>
    </message>
    <message>
        <source>Writes the settings of a settings file that differ from a servo&apos;s, or from many.</source>
        <translation>Schreibt die Einstellungen einer Einstellungsdatei, die von denen eines Servos (oder vieler) abweichen.</translation>
    </message>
    <message>
        <source>Checks FILE whole before anything is sent: an unknown format or version, a value a setting cannot hold, an unknown or a missing setting refuses it. Then reads the servo&apos;s nine settings, prints those that differ (&quot;p1  120 -&gt; 150&quot;) and writes only those, one after another, each saved and read back. On a terminal it asks first; when standard input is not a terminal it writes only with --yes. With --dry-run it prints the differences and writes nothing, and exits with 0 when nothing differs and with 1 when something would be written, as diff does. The bus is swept once first: when more than one slot answers to the servo&apos;s ID, nothing is written.

With --all or --ids, FILE goes into every servo on the line, or into the servos with the IDs given, in one call: a settings file into each of them, a bus file (as save --all writes it) into each servo its own settings, by ID. A servo chosen that the bus file holds nothing for is reported and not written; with --all, the servos it does not hold are left as they are. Every servo is read and compared first, and what would change on each is printed before anything is written, with one question for all. Then each servo&apos;s differing settings are written side by side, each confirmed by its own read-back; a servo that falls silent is reported and the others go on. Prints a table, a row a servo, of what each holds as read back, and says on standard error what became of each servo&apos;s settings; the exit code is the worst outcome of any servo.

Settings are copied from one servo to others with servoctl save on the first and servoctl load on the others.</source>
        <translation>Prüft FILE vollständig, bevor etwas gesendet wird: Ein unbekanntes Format oder eine unbekannte Version, ein Wert, den eine Einstellung nicht annehmen kann, eine unbekannte oder eine fehlende Einstellung führt zur Ablehnung. Dann liest es die neun Einstellungen des Servos, gibt die abweichenden aus („p1  120 -&gt; 150“) und schreibt nur diese, eine nach der anderen, jede gespeichert und zurückgelesen. Auf einem Terminal fragt es zuerst nach; ist die Standardeingabe kein Terminal, schreibt es nur mit --yes. Mit --dry-run gibt es die Unterschiede aus, schreibt nichts und endet, wie diff, mit 0, wenn nichts abweicht, und mit 1, wenn etwas geschrieben würde. Der Bus wird zuerst einmal abgesucht: Antwortet mehr als ein Slot auf die ID des Servos, wird nichts geschrieben.

Mit --all oder --ids geht FILE in einem Aufruf in jedes Servo an der Leitung oder in die Servos mit den angegebenen IDs: eine Einstellungsdatei in jedes von ihnen, eine Bus-Datei (wie save --all sie schreibt) in jedes Servo dessen eigene Einstellungen, nach ID. Ein gewähltes Servo, für das die Bus-Datei nichts enthält, wird gemeldet und nicht beschrieben; mit --all bleiben die Servos, die sie nicht enthält, wie sie sind. Jedes Servo wird zuerst gelesen und verglichen, und was sich bei jedem ändern würde, wird ausgegeben, bevor etwas geschrieben wird, mit einer einzigen Frage für alle. Dann werden die abweichenden Einstellungen jedes Servos nebeneinander geschrieben, jede durch sein eigenes Zurücklesen bestätigt; ein Servo, das verstummt, wird gemeldet, und die anderen machen weiter. Gibt eine Tabelle aus, eine Zeile je Servo, mit dem, was jedes laut Zurücklesen hat, und meldet auf der Standardfehlerausgabe, was aus den Einstellungen jedes Servos wurde; der Exit-Code ist das schlechteste Ergebnis aller Servos.

Einstellungen werden von einem Servo auf andere kopiert, indem man servoctl save auf das erste und servoctl load auf die anderen anwendet.</translation>
    </message>
    <message>
        <source>Compares the settings of two settings files, without a servo.</source>
        <translation>Vergleicht die Einstellungen zweier Einstellungsdateien, ohne Servo.</translation>
    </message>
    <message>
        <source>Checks both files whole, as load does, and prints each setting whose values differ (&quot;p1  120 -&gt; 150&quot;: the first file&apos;s value, then the second&apos;s). Exits, as diff does, with 0 when the settings are the same and with 1 when some differ; the servo&apos;s ID, slot and date, which a file also keeps, are not compared. No port is opened.</source>
        <translation>Prüft beide Dateien vollständig, wie load es tut, und gibt jede Einstellung aus, deren Werte abweichen („p1  120 -&gt; 150“: der Wert der ersten Datei, dann der der zweiten). Endet, wie diff, mit 0, wenn die Einstellungen gleich sind, und mit 1, wenn welche abweichen; ID, Slot und Datum des Servos, die eine Datei ebenfalls enthält, werden nicht verglichen. Es wird kein Port geöffnet.</translation>
    </message>
    <message>
        <source>Moves a servo to its left end, center or right end.</source>
        <translation>Fährt ein Servo in seine linke Endlage, in die Mittelstellung oder in seine rechte Endlage.</translation>
    </message>
    <message>
        <source>Sends the move once the servo&apos;s values are read. A move is not saved in the servo. The bus is swept once first: when more than one slot answers to the servo&apos;s ID, nothing is sent, since all of them would move.</source>
        <translation>Sendet die Fahrt, sobald die Werte des Servos gelesen sind. Eine Fahrt wird im Servo nicht gespeichert. Der Bus wird zuerst einmal abgesucht: Antwortet mehr als ein Slot auf die ID des Servos, wird nichts gesendet, da sie sich alle bewegen würden.</translation>
    </message>
    <message>
        <source>Not compared: %1: %2.</source>
        <translation>Nicht verglichen: %1: %2.</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same settings.</source>
        <translation>%1 und %2 enthalten dieselben Einstellungen.</translation>
    </message>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>the load was declined at the question, or settings differ (load --dry-run, diff); nothing was written</source>
        <translation>das Laden wurde bei der Rückfrage abgelehnt, oder Einstellungen weichen ab (load --dry-run, diff); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>wrong usage; nothing was sent</source>
        <translation>falscher Aufruf; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>the port cannot be opened or was lost</source>
        <translation>der Port lässt sich nicht öffnen oder ging verloren</translation>
    </message>
    <message>
        <source>no servo answered (or not the one asked for) within the wait</source>
        <translation>kein Servo hat innerhalb der Wartezeit geantwortet (oder nicht das verlangte)</translation>
    </message>
    <message>
        <source>a write the servo does not hold after the read-back</source>
        <translation>ein geschriebener Wert, den das Servo nach dem Zurücklesen nicht hat</translation>
    </message>
    <message>
        <source>a settings file refused, or not written</source>
        <translation>eine Einstellungsdatei wurde abgelehnt oder nicht geschrieben</translation>
    </message>
    <message>
        <source>the results could not be written to standard output (a full disk, a closed pipe)</source>
        <translation>die Ergebnisse ließen sich nicht auf die Standardausgabe schreiben (voller Datenträger, geschlossene Pipe)</translation>
    </message>
    <message>
        <source>interrupted; a write that had left was saved</source>
        <translation>unterbrochen; ein bereits gesendeter Schreibbefehl wurde gespeichert</translation>
    </message>
    <message>
        <source>Write this setting to servo ID %1 in slot %2 and save it? [y/N] </source>
        <translation>Diese Einstellung in das Servo mit ID %1 in Slot %2 schreiben und speichern? [y/N] </translation>
    </message>
    <message numerus="yes">
        <source>Write these %n settings to servo ID %1 in slot %2 and save them? [y/N] </source>
        <translation>
            <numerusform>Diese %n Einstellung in das Servo mit ID %1 in Slot %2 schreiben und speichern? [y/N] </numerusform>
            <numerusform>Diese %n Einstellungen in das Servo mit ID %1 in Slot %2 schreiben und speichern? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>The servo stopped answering or another took its place while you were asked. Nothing was written.</source>
        <translation>Das Servo hat aufgehört zu antworten, oder ein anderes ist an seine Stelle getreten, während Sie gefragt wurden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not loaded: %1 holds the settings of several servos, each under its ID: give --all or --ids to load it. Nothing was written.</source>
        <translation>Nicht geladen: %1 enthält die Einstellungen mehrerer Servos, jeweils unter ihrer ID: Geben Sie --all oder --ids an, um die Datei zu laden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not loaded: standard input is not a terminal, so nobody can be asked. Add --yes to write, or --dry-run to compare only. Nothing was written. Try &apos;servoctl load --help&apos;.</source>
        <translation>Nicht geladen: Die Standardeingabe ist kein Terminal, daher kann niemand gefragt werden. Fügen Sie --yes hinzu, um zu schreiben, oder --dry-run, um nur zu vergleichen. Es wurde nichts geschrieben. Siehe „servoctl load --help“.</translation>
    </message>
    <message>
        <source>Interrupted. Nothing was written.</source>
        <translation>Unterbrochen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>No serial port found: plug in the adapter.</source>
        <translation>Kein serieller Port gefunden: Schließen Sie den Adapter an.</translation>
    </message>
    <message>
        <source>Not saved: %1 was not written.</source>
        <translation>Nicht gespeichert: %1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Saved the settings of servo ID %1 to %2.</source>
        <translation>Die Einstellungen des Servos mit ID %1 wurden in %2 gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Saved the settings of %n servos to %1.</source>
        <translation>
            <numerusform>Die Einstellungen von %n Servo wurden in %1 gespeichert.</numerusform>
            <numerusform>Die Einstellungen von %n Servos wurden in %1 gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>No servo answered on %1. Check the servo&apos;s power and wiring.</source>
        <translation>An %1 hat kein Servo geantwortet. Prüfen Sie Stromversorgung und Verkabelung des Servos.</translation>
    </message>
    <message>
        <source>Listening on %1: 1 servo heard…</source>
        <translation>Suche an %1: 1 Servo gefunden…</translation>
    </message>
    <message numerus="yes">
        <source>Listening on %1: %n servos heard…</source>
        <translation>
            <numerusform>Suche an %1: %n Servo gefunden…</numerusform>
            <numerusform>Suche an %1: %n Servos gefunden…</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Unterbrochen.</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 answers its polls but not the read of value %3 of %4 (%5).</source>
        <translation>Das Servo mit ID %1 in Slot %2 antwortet auf Abfragen, aber nicht auf das Lesen von Wert %3 von %4 (%5).</translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering on %2 before its values were read.</source>
        <translation>Das Servo mit ID %1 hat an %2 aufgehört zu antworten, bevor seine Werte gelesen waren.</translation>
    </message>
    <message>
        <source>No servo answered on %1 within %2 s. Check the servo&apos;s power and wiring.</source>
        <translation>An %1 hat innerhalb von %2 s kein Servo geantwortet. Prüfen Sie Stromversorgung und Verkabelung des Servos.</translation>
    </message>
    <message>
        <source>Servo ID %1 did not answer on %2 within %3 s.</source>
        <translation>Das Servo mit ID %1 hat an %2 nicht innerhalb von %3 s geantwortet.</translation>
    </message>
    <message>
        <source>Servo ID %1 did not answer on %2 within %3 s; heard: %4.</source>
        <translation>Das Servo mit ID %1 hat an %2 nicht innerhalb von %3 s geantwortet; gefunden: %4.</translation>
    </message>
    <message>
        <source>Polling the bus on %1: waiting for servo ID %2 to answer…</source>
        <translation>Bus an %1 wird abgefragt: Warten auf die Antwort des Servos mit ID %2…</translation>
    </message>
    <message>
        <source>Reading the bus on %1: %2 of %3 values read…</source>
        <translation>Bus an %1 wird gelesen: %2 von %3 Werten gelesen…</translation>
    </message>
    <message>
        <source>Servos that answer their polls but not their reads on %1: %2.</source>
        <translation>Servos an %1, die auf Abfragen antworten, aber nicht auf das Lesen: %2.</translation>
    </message>
    <message>
        <source>Permission denied: you may not use %1. Ask an administrator for access to it.</source>
        <translation>Zugriff verweigert: Sie dürfen %1 nicht benutzen. Bitten Sie einen Administrator um Zugriff darauf.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, which lets everyone open it, yet the system refused. Ask an administrator.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4, der allen das Öffnen erlaubt, und doch hat das System abgelehnt. Wenden Sie sich an einen Administrator.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4. Add %5 to the %3 group (sudo usermod -aG %3 %5), then log out and in again.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4. Fügen Sie %5 zur Gruppe %3 hinzu (sudo usermod -aG %3 %5), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 and members of group %3 may open it.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4, daher dürfen nur %2 und Mitglieder der Gruppe %3 ihn öffnen.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 may open it.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4, daher darf nur %2 ihn öffnen.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only members of group %3 may open it.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4, daher dürfen nur Mitglieder der Gruppe %3 ihn öffnen.</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so no one but an administrator may open it.</source>
        <translation>Zugriff verweigert: %1 gehört %2:%3 mit Modus %4, daher darf ihn niemand außer einem Administrator öffnen.</translation>
    </message>
    <message>
        <source>Ask an administrator to add you to group %1, then log out and in again.</source>
        <translation>Bitten Sie einen Administrator, Sie zur Gruppe %1 hinzuzufügen, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Ask an administrator.</source>
        <translation>Wenden Sie sich an einen Administrator.</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3). Close it and run the command again.</source>
        <translation>%1 wird von %2 benutzt (Prozess %3). Beenden Sie das Programm und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2. Close it and run the command again.</source>
        <translation>%1 wird von Prozess %2 benutzt. Beenden Sie ihn und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and run the command again.</source>
        <translation>%1 wird von einem anderen Programm benutzt. Beenden Sie es und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a regular file. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>Kein serieller Port: %1 ist eine gewöhnliche Datei. Geben Sie den Port des Adapters an; servoctl ports listet die seriellen Ports auf.</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a directory. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>Kein serieller Port: %1 ist ein Ordner. Geben Sie den Port des Adapters an; servoctl ports listet die seriellen Ports auf.</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a block device, pipe or socket. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>Kein serieller Port: %1 ist ein Blockgerät, eine Pipe oder ein Socket. Geben Sie den Port des Adapters an; servoctl ports listet die seriellen Ports auf.</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a device that does not take serial settings. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>Kein serieller Port: %1 ist ein Gerät, das keine seriellen Einstellungen annimmt. Geben Sie den Port des Adapters an; servoctl ports listet die seriellen Ports auf.</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is not a device that takes serial settings. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>Kein serieller Port: %1 ist kein Gerät, das serielle Einstellungen annimmt. Geben Sie den Port des Adapters an; servoctl ports listet die seriellen Ports auf.</translation>
    </message>
    <message>
        <source>%1 = %2 instead of %3</source>
        <comment>what a setting holds after a write</comment>
        <translation>%1 = %2 statt %3</translation>
    </message>
    <message>
        <source>Written and confirmed: %1.</source>
        <translation>Geschrieben und bestätigt: %1.</translation>
    </message>
    <message>
        <source>Written, but the servo holds %1.</source>
        <translation>Geschrieben, aber das Servo hat %1.</translation>
    </message>
    <message>
        <source>Sent, not confirmed: %1.</source>
        <translation>Gesendet, nicht bestätigt: %1.</translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>Nicht geschrieben: %1.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message numerus="yes">
        <source>%1 is open; letting the line settle (%n s left)…</source>
        <translation>
            <numerusform>%1 ist offen; die Leitung kommt zur Ruhe (noch %n s)…</numerusform>
            <numerusform>%1 ist offen; die Leitung kommt zur Ruhe (noch %n s)…</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Lost the port %1: %2</source>
        <translation>Port %1 verloren: %2</translation>
    </message>
    <message>
        <source>Polling the bus on %1: no servo has answered yet. Check the servo&apos;s power and wiring.</source>
        <translation>Bus an %1 wird abgefragt: Noch hat kein Servo geantwortet. Prüfen Sie Stromversorgung und Verkabelung des Servos.</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 has not answered on %3 yet: its values are not current.</source>
        <translation>Das Servo mit ID %1 in Slot %2 hat an %3 noch nicht geantwortet: Seine Werte sind nicht aktuell.</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: all %3 values read.</source>
        <translation>Servo mit ID %1 in Slot %2: alle %3 Werte gelesen.</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: it does not answer the read of value %3 of %4 (%5); asking again…</source>
        <translation>Servo mit ID %1 in Slot %2: Es antwortet nicht auf das Lesen von Wert %3 von %4 (%5); neue Anfrage…</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: reading value %3 of %4 (%5)…</source>
        <translation>Servo mit ID %1 in Slot %2: Wert %3 von %4 wird gelesen (%5)…</translation>
    </message>
    <message>
        <source>No port given: name the adapter&apos;s port, such as ttyUSB0; servoctl ports lists the serial ports.</source>
        <translation>Kein Port angegeben: Nennen Sie den Port des Adapters, etwa ttyUSB0; servoctl ports listet die seriellen Ports auf.</translation>
    </message>
    <message>
        <source>No such port: %1 is a link that leads round in a circle. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>Kein solcher Port: %1 ist ein Link, der im Kreis führt. Geben Sie den Port des Adapters an; servoctl ports listet die seriellen Ports auf.</translation>
    </message>
    <message>
        <source>No such port: %1 leads to %2, which does not exist. Check that the adapter is plugged in; servoctl ports lists the serial ports.</source>
        <translation>Kein solcher Port: %1 führt zu %2, das es nicht gibt. Prüfen Sie, ob der Adapter eingesteckt ist; servoctl ports listet die seriellen Ports auf.</translation>
    </message>
    <message>
        <source>No such port: %1 does not exist. Check that the adapter is plugged in; servoctl ports lists the serial ports.</source>
        <translation>Kein solcher Port: %1 existiert nicht. Prüfen Sie, ob der Adapter eingesteckt ist; servoctl ports listet die seriellen Ports auf.</translation>
    </message>
    <message>
        <source>The system would not open %1 as a serial port. Check the adapter and give its port.</source>
        <translation>Das System hat %1 nicht als seriellen Port geöffnet. Prüfen Sie den Adapter und geben Sie seinen Port an.</translation>
    </message>
    <message>
        <source>The adapter was unplugged or its driver stopped. Plug it back in and run the command again.</source>
        <translation>Der Adapter wurde abgezogen, oder sein Treiber arbeitet nicht mehr. Stecken Sie ihn wieder ein und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>Not connected to %1: nothing was sent.</source>
        <translation>Nicht mit %1 verbunden: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>No servo is attached: nothing was sent.</source>
        <translation>Kein Servo übernommen: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Servo ID %1 has not answered on %2 yet: nothing was sent.</source>
        <translation>Das Servo mit ID %1 hat an %2 noch nicht geantwortet: Es wurde nichts gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>The line is busy: %n requests still wait to be sent; nothing more was sent.</source>
        <translation>
            <numerusform>Die Leitung ist ausgelastet: %n Anfrage wartet noch darauf, gesendet zu werden; es wurde nichts weiter gesendet.</numerusform>
            <numerusform>Die Leitung ist ausgelastet: %n Anfragen warten noch darauf, gesendet zu werden; es wurde nichts weiter gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written: %1 is still being written.</source>
        <translation>Nicht geschrieben: Das Schreiben von %1 läuft noch.</translation>
    </message>
    <message>
        <source>%1 is empty: type a whole number from %2 to %3. Nothing was sent.</source>
        <translation>%1 ist leer: Geben Sie eine ganze Zahl von %2 bis %3 ein. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3: &quot;%4&quot; was not sent.</source>
        <translation>%1 erwartet eine ganze Zahl von %2 bis %3: „%4“ wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Setting %1 = %2, %3 of %4…</source>
        <translation>%1 = %2 wird gesetzt, %3 von %4…</translation>
    </message>
    <message>
        <source>Loading %1: writing %2 of %3, %4 = %5…</source>
        <translation>Laden von %1: %2 von %3 wird geschrieben, %4 = %5…</translation>
    </message>
    <message>
        <source>The settings were not all set.</source>
        <translation>Die Einstellungen wurden nicht alle gesetzt.</translation>
    </message>
    <message>
        <source>Loading %1 stopped.</source>
        <translation>Laden von %1 abgebrochen.</translation>
    </message>
    <message>
        <source>Every setting was written and saved, but the servo holds %1.</source>
        <translation>Jede Einstellung wurde geschrieben und gespeichert, aber das Servo hat %1.</translation>
    </message>
    <message>
        <source>Set 1 setting, saved and confirmed by its read-back.</source>
        <translation>1 Einstellung gesetzt, gespeichert und durch Zurücklesen bestätigt.</translation>
    </message>
    <message numerus="yes">
        <source>Set %n settings, each saved and confirmed by its read-back.</source>
        <translation>
            <numerusform>%n Einstellung gesetzt, gespeichert und durch Zurücklesen bestätigt.</numerusform>
            <numerusform>%n Einstellungen gesetzt, jede gespeichert und durch Zurücklesen bestätigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, but the servo holds %3.</source>
        <translation>%1 geladen: %2 von %2 geschrieben, aber das Servo hat %3.</translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, all confirmed.</source>
        <translation>%1 geladen: %2 von %2 geschrieben, alle bestätigt.</translation>
    </message>
    <message>
        <source>Servo ID %1: %2</source>
        <translation>Servo mit ID %1: %2</translation>
    </message>
    <message>
        <source>Moving the servo to its left end.</source>
        <translation>Das Servo fährt in seine linke Endlage.</translation>
    </message>
    <message>
        <source>Moving the servo to its right end.</source>
        <translation>Das Servo fährt in seine rechte Endlage.</translation>
    </message>
    <message>
        <source>Moving the servo to its center.</source>
        <translation>Das Servo fährt in seine Mittelstellung.</translation>
    </message>
    <message>
        <source>Sent servo ID %1 in slot %2 to its left end; a move is not saved.</source>
        <translation>Das Servo mit ID %1 in Slot %2 wurde in seine linke Endlage geschickt; eine Fahrt wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Sent servo ID %1 in slot %2 to its right end; a move is not saved.</source>
        <translation>Das Servo mit ID %1 in Slot %2 wurde in seine rechte Endlage geschickt; eine Fahrt wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Sent servo ID %1 in slot %2 to its center; a move is not saved.</source>
        <translation>Das Servo mit ID %1 in Slot %2 wurde in seine Mittelstellung geschickt; eine Fahrt wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>ID %1 in slot %2</source>
        <translation>ID %1 in Slot %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written; give --all to write to every servo on the line, those that share an ID included.</source>
        <translation>%1 Es wurde nichts geschrieben; geben Sie --all an, um in jedes Servo an der Leitung zu schreiben, auch in die, die sich eine ID teilen.</translation>
    </message>
    <message>
        <source>%1 Nothing was sent.</source>
        <translation>%1 Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>No servo answered on %1. Check the servos&apos; power and wiring.</source>
        <translation>An %1 hat kein Servo geantwortet. Prüfen Sie Stromversorgung und Verkabelung der Servos.</translation>
    </message>
    <message>
        <source>No servo answered to ID %1 on %2: nothing was written.</source>
        <translation>An %2 hat kein Servo auf ID %1 geantwortet: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>No servo answered to ID %1 on %2.</source>
        <translation>An %2 hat kein Servo auf ID %1 geantwortet.</translation>
    </message>
    <message>
        <source>No servo answered to IDs %1 on %2: nothing was written.</source>
        <translation>An %2 hat kein Servo auf die IDs %1 geantwortet: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>No servo answered to IDs %1 on %2.</source>
        <translation>An %2 hat kein Servo auf die IDs %1 geantwortet.</translation>
    </message>
    <message>
        <source>Not loaded: %1: %2. Nothing was written.</source>
        <translation>Nicht geladen: %1: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation>Nicht gespeichert: %1: %2.</translation>
    </message>
    <message>
        <source>Saved the settings of servo ID %1 in slot %2 to %3.</source>
        <translation>Die Einstellungen des Servos mit ID %1 in Slot %2 wurden in %3 gespeichert.</translation>
    </message>
    <message>
        <source>%1 holds what the servo holds: nothing to write.</source>
        <translation>%1 enthält dasselbe, was das Servo hat: Es gibt nichts zu schreiben.</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Probelauf: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Writing the settings given to 1 servo: %1 of %2 written…</source>
        <translation>Die angegebenen Einstellungen werden in 1 Servo geschrieben: %1 von %2 geschrieben…</translation>
    </message>
    <message numerus="yes">
        <source>Writing the settings given to %n servos: %1 of %2 written…</source>
        <translation>
            <numerusform>Die angegebenen Einstellungen werden in %n Servo geschrieben: %1 von %2 geschrieben…</numerusform>
            <numerusform>Die angegebenen Einstellungen werden in %n Servos geschrieben: %1 von %2 geschrieben…</numerusform>
        </translation>
    </message>
    <message>
        <source>Set, saved and confirmed by their read-backs on %1 of %2 servos.</source>
        <translation>Auf %1 von %2 Servos gesetzt, gespeichert und durch Zurücklesen bestätigt.</translation>
    </message>
</context>
<context>
    <name>settings_file</name>
    <message>
        <source>not a bus settings file: &quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>keine Bus-Einstellungsdatei: „%1“ ist nicht „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number (this tool reads version %2)</source>
        <translation>„%1“ fehlt oder ist keine Zahl (dieses Programm liest Version %2)</translation>
    </message>
    <message>
        <source>format version %1 is not one this tool reads (it reads %2)</source>
        <translation>Formatversion %1 kann dieses Programm nicht lesen (es liest %2)</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>it holds no servo&apos;s settings</source>
        <translation>sie enthält keine Einstellungen eines Servos</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is not a servo&apos;s settings</source>
        <translation>der Eintrag „%1“ enthält keine Einstellungen eines Servos</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot;: %2</source>
        <translation>der Eintrag „%1“: %2</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; holds the settings of ID %2; each servo&apos;s settings stand under its own ID</source>
        <translation>der Eintrag „%1“ enthält die Einstellungen von ID %2; die Einstellungen jedes Servos stehen unter seiner eigenen ID</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>keys not named</comment>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>keys named one after another</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>no permission to write in that folder</source>
        <translation>keine Berechtigung, in diesem Ordner zu schreiben</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>die Datei würde größer, als dieses System erlaubt</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>der Datenträger hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>the system refused it (%1)</source>
        <translation>das System hat es abgelehnt (%1)</translation>
    </message>
    <message>
        <source>no permission to change that file</source>
        <translation>keine Berechtigung, diese Datei zu ändern</translation>
    </message>
    <message>
        <source>cannot read it (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice; a settings file names each key once</source>
        <translation>„%1“ ist doppelt angegeben; eine Einstellungsdatei nennt jeden Schlüssel nur einmal</translation>
    </message>
    <message>
        <source>not a settings file: it is not valid JSON (%1 at byte %2)</source>
        <translation>keine Einstellungsdatei: kein gültiges JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a settings file: it holds no JSON object</source>
        <translation>keine Einstellungsdatei: sie enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>not a settings file: &quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>keine Einstellungsdatei: „%1“ ist nicht „%2“</translation>
    </message>
    <message numerus="yes">
        <source>unknown key %1</source>
        <translation>
            <numerusform>unbekannter Schlüssel %1</numerusform>
            <numerusform>unbekannte Schlüssel %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 65535 and &quot;%2&quot; one from 0 to 31</source>
        <translation>„%1“ muss eine ganze Zahl von 0 bis 65535 sein und „%2“ eine von 0 bis 31</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, nicht %4</translation>
    </message>
    <message numerus="yes">
        <source>unknown setting %1</source>
        <translation>
            <numerusform>unbekannte Einstellung %1</numerusform>
            <numerusform>unbekannte Einstellungen %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>missing setting %1</source>
        <translation>
            <numerusform>fehlende Einstellung %1</numerusform>
            <numerusform>fehlende Einstellungen %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes is far too large for a settings file</source>
        <translation>%1 Bytes sind viel zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>far too large for a settings file</source>
        <translation>viel zu groß für eine Einstellungsdatei</translation>
    </message>
</context>
</TS>
