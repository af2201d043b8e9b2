#!/usr/bin/python3
"""The demo window as a screen reader meets it: the real AT-SPI tree of
servo-config-demo, on two virtual servos that servo-sim plays, walked and
listened to with pyatspi while the test drives the window (a port chosen with
the keyboard, Connect, a refused number, a saved value, the moves, a move
pressed twice with Space, a load, the attached servo falling silent while
another answers, a servo chosen with the keyboard).

Checks that every change of the status line is announced, once (text and
name change events from a status bar that exposes its text; errors also as
an alert that shows itself, unless the next moment contradicts it), that
"Connect" is named as its caption reads, that a port or servo chosen with the
keyboard is announced, that a refused field carries the refusal and its
reason, that the range and position buttons say which is current, that a
second Space on a move button moves nothing and the focus stays with the
buttons' group, which says what it marks, and that every control, the port
list and the comparison before a load are named for what they are.

Run it as
    /usr/bin/python3 tst_screen_reader.py <servo-config-demo> <servo-sim>
It starts an X server (Xvfb; Qt's AT-SPI bridge needs a real display
platform) and a D-Bus session of its own, whose accessibility bus lives in
a folder of its own, and runs the checks inside them.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

# Generous: two busy cores may stall the demo, the bus or the registry for seconds.
WAIT_S = 90
# How often the status line's text is read beside the events, to catch a
# change that no event announced.
POLL_S = 0.05
# How long the window lets a sentence about something that went wrong stand
# before it raises it as an alert (StatusLine::ALERT_SETTLE_MS).
ALERT_SETTLE_S = 0.3
# Key symbols.
SPACE, UP, DOWN, BACKTAB = 0x20, 0xFF52, 0xFF54, 0xFE20


def start_display():
    """Xvfb on a display number of its own choosing; returns (process, DISPLAY)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, ":" + number


def run_inside_own_session(demo_program, sim_program):
    """The display, then the D-Bus session: the accessibility bus that the
    session starts takes its address from both, so nothing of another
    session on this machine can answer in its place."""
    needed = {"Xvfb": "xvfb", "dbus-run-session": "dbus", "xprop": "x11-utils"}
    missing = [package for program, package in needed.items() if not shutil.which(program)]
    if missing:
        sys.exit("missing Debian packages: " + " ".join(missing))
    scratch = tempfile.mkdtemp(prefix="screen-reader-")
    os.chmod(scratch, 0o700)
    server, display = start_display()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=scratch, SCREEN_READER_SCRATCH=scratch)
    try:
        code = subprocess.call(["dbus-run-session", "--", sys.executable, __file__, "--inside",
                                demo_program, sim_program], env=env)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(scratch, ignore_errors=True)
    sys.exit(code)


if len(sys.argv) == 3:
    run_inside_own_session(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
if len(sys.argv) != 4 or sys.argv[1] != "--inside":
    sys.exit("usage: tst_screen_reader.py <servo-config-demo> <servo-sim>")

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    sys.exit("missing Debian packages: python3-pyatspi at-spi2-core")

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


# The accessibility bus runs before the demo starts, and its address is on
# the display's root window, where a desktop session puts it: Qt 5.15 then
# connects to it at once. (Asked through the session bus instead, it starts
# its bridge before the connection is made, and the bridge stays silent.)
pyatspi.Registry.getDesktop(0).childCount
bus_address = subprocess.check_output(
    ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
     "org.a11y.Bus.GetAddress"], text=True).strip()
subprocess.check_call(["xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS",
                       bus_address])

scratch = os.environ["SCREEN_READER_SCRATCH"]

# Two servos (IDs 257 and 258 in slots 1 and 2) on a line of their own, whose
# commands the test types; what they hear is kept, read as it comes so that
# the pipe never fills.
sim = subprocess.Popen([sys.argv[3], "--servos", "2"], stdin=subprocess.PIPE,
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
sim_line = sim.stdout.readline().strip()
sim_heard = []


def keep_sim_output():
    for line in sim.stdout:
        sim_heard.append(line.rstrip("\n"))


threading.Thread(target=keep_sim_output, daemon=True).start()


def sim_command(command):
    sim.stdin.write(command + "\n")
    sim.stdin.flush()


def moves_heard(where):
    return sum(1 for line in sim_heard if f"TRESK_CMD = {where} " in line)


# A second entry in the port list, to be chosen with the keyboard; it opens nothing.
other_port = os.path.join(scratch, "no-adapter-here")
demo_env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                HOME=scratch)
demo_env.pop("QT_QPA_PLATFORMTHEME", None)
demo = subprocess.Popen([sys.argv[2], "--port", sim_line, "--port", other_port], env=demo_env,
                        stdout=subprocess.DEVNULL)


def finish(code):
    for program in (demo, sim):
        program.terminate()
        try:
            program.wait(timeout=WAIT_S)
        except subprocess.TimeoutExpired:
            program.kill()
    sys.exit(code)


# --- What the screen reader hears -------------------------------------------

class Heard:
    """One event, with what its source was at the moment it came."""

    def __init__(self, event):
        self.time = time.monotonic()
        self.type = event.type
        self.detail1 = event.detail1
        self.data = event.any_data if isinstance(event.any_data, str) else None
        source = event.source
        try:
            self.role = source.getRoleName()
            self.name = source.name or ""
            self.app = source.getApplication().name
        except Exception:  # the source went away meanwhile
            self.role, self.name, self.app = "", "", ""
        self.source = source

    def __repr__(self):
        return f"{self.type} {self.role} {self.name!r} {self.detail1} {self.data!r}"


heard = []


def listen(event):
    item = Heard(event)
    if item.app == "servo-config-demo":
        heard.append(item)


for kind in ("object:text-changed", "object:property-change", "object:state-changed", "focus:"):
    pyatspi.Registry.registerEventListener(listen, kind)

context = GLib.MainContext.default()
status_seen = []  # every text the status line was read to hold, in order
status_line = None


def pump(seconds=0.0):
    """Lets events arrive for a while, reading the status line as it goes."""
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if status_line is not None:
            text = text_of(status_line)
            if text is not None and (not status_seen or status_seen[-1] != text):
                status_seen.append(text)
        if time.monotonic() >= end:
            return
        time.sleep(POLL_S)


def wait_for(condition, what, seconds=WAIT_S):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump(0.1)
        try:
            if condition():
                return True
        except Exception:  # an object that is being rebuilt; ask again
            pass
    check(False, "timed out waiting for " + what)
    return False


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def states(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name_part="", seconds=WAIT_S):
    found = []

    def look():
        found[:] = [item for item in descendants(root)
                    if item.getRoleName() == role and name_part in (item.name or "")]
        return found

    if not wait_for(look, f"a {role} named ...{name_part}...", seconds):
        return None
    return found[0]


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def key(symbol):
    """A key pressed and let go on the keyboard, to whatever has the focus."""
    pyatspi.Registry.generateKeyboardEvent(symbol, None, pyatspi.KEY_SYM)


def click_on(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(extents.x + extents.width // 2,
                                        extents.y + extents.height // 2, "b1c")


def give_focus(accessible):
    """Makes the window active (a click on the status line, where a click does
    nothing), then gives \a accessible the keyboard focus."""
    click_on(status_line)
    pump(0.3)
    accessible.queryComponent().grabFocus()
    wait_for(lambda: "focused" in states(accessible), f"{accessible.name!r} to take the focus")


def names_heard(source, since):
    """The names \a source had when it announced a change of name since heard[since]."""
    return [item.name for item in heard[since:] if item.source == source
            and item.type == "object:property-change:accessible-name"]


def type_into(field, typed):
    """Clicks into the field (which makes the window active), empties it and
    types the text and Return on the keyboard."""
    extents = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(extents.x + extents.width - 4,
                                        extents.y + extents.height // 2, "b1c")
    wait_for(lambda: "focused" in states(field), "the field to take the focus")
    field.queryEditableText().setTextContents("")
    for character in typed:
        pyatspi.Registry.generateKeyboardEvent(ord(character), None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)  # Return


# --- The window ---------------------------------------------------------------

app = None


def demo_app():
    global app
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == "servo-config-demo":
            app = candidate
            return True
    return False


if not wait_for(demo_app, "servo-config-demo on the accessibility bus"):
    print("the demo", "is still running" if demo.poll() is None else f"ended with {demo.poll()}",
          "; applications on the bus:",
          [candidate.name for candidate in pyatspi.Registry.getDesktop(0) if candidate])
    finish(1)
window = find(app, "filler", "Servo Configuration") or find(app, "frame", "Servo Configuration")
if window is None:
    finish(1)

# The status line: a status bar whose text a screen reader can read.
status_line = next((item for item in descendants(window) if item.getRoleName() == "status bar"),
                   None)
if not check(status_line is not None, "the status line is exposed as a status bar"):
    status_line = next((item for item in descendants(window) if item.getRoleName() == "label"
                        and item.name == "Status"), None)
    if status_line is None:
        finish(1)
check(text_of(status_line) is not None, "the status line exposes its text (a text interface)")


def status_text():
    text = text_of(status_line)
    return text if text is not None else status_line.name


def announced(since=0):
    """The sentences the status line announced since heard[since], as inserted
    text or as its new name."""
    sentences = []
    for item in heard[since:]:
        if item.source != status_line:
            continue
        if item.type == "object:text-changed:insert":
            sentences.append(item.data)
        elif item.type == "object:property-change:accessible-name":
            sentences.append(item.name)
    return sentences


def alerts_since(start):
    """The texts of the alerts that showed themselves since heard[start]."""
    return [item.name for item in heard[start:]
            if item.role == "alert" and item.type == "object:state-changed:showing"
            and item.detail1 == 1]


def print_announced(step, since):
    # The inserted texts: a name-change event carries no name of its own.
    said = [item.data for item in heard[since:] if item.source == status_line
            and item.type == "object:text-changed:insert"]
    print(f"{step}, as the status line announced it:", *said, sep="\n  ", flush=True)
    print("  raised as alerts:", alerts_since(since), flush=True)


def check_every_status_announced(step):
    said = set(announced())
    for text in status_seen:
        if text:
            check(text in said, f"{step}: the status line showed {text!r}, and no event said so")


def check_each_announced_once(step, since):
    """Each new sentence is inserted once: never the same sentence twice in a row."""
    said = [item.data for item in heard[since:] if item.source == status_line
            and item.type == "object:text-changed:insert"]
    twice = [said[i] for i in range(1, len(said)) if said[i] == said[i - 1]]
    check(not twice, f"{step}: sentences announced more than once in a row: {twice}")


# Names that say what each control is, before anything is connected.
controls = [item for item in descendants(window) if item.getRoleName() in
            ("push button", "check box", "combo box", "text", "status bar")]
expected_names = [
    ("push button", "Connect"), ("combo box", "Servos"), ("combo box", "Serial port"),
    ("push button", "Left"), ("push button", "Center"), ("push button", "Right"),
    ("text", "Left end offset"), ("text", "not used"), ("text", "Right end offset"),
    ("push button", "120 Deg"), ("push button", "90 Deg"), ("push button", "180 Deg"),
    ("check box", "Motor"), ("text", "P1"), ("text", "P2"), ("text", "D1"),
    ("text", "TD"), ("push button", "Save settings"), ("text", "gap"),
    ("push button", "Load settings"),
]
for role, phrase in expected_names:
    check(any(item.getRoleName() == role and phrase in item.name for item in controls),
          f"a {role} whose name says {phrase!r}; the window has "
          + ", ".join(f"{item.getRoleName()} {item.name!r}" for item in controls))
# The port list: the combo box whose entries are paths.
port_list = next((item for item in controls if item.getRoleName() == "combo box"
                  and any("/" in (entry.name or "") for entry in descendants(item))), None)
if check(port_list is not None, "the port list is in the tree"):
    check("port" in port_list.name.lower() and not port_list.name.startswith("/"),
          f"the port list's name says it is the port list, not only the chosen path: "
          f"{port_list.name!r}")

# --- A port chosen with the keyboard is announced -----------------------------

if port_list is not None:
    give_focus(port_list)
    start = len(heard)
    key(DOWN)
    wait_for(lambda: any("no-adapter-here" in name for name in names_heard(port_list, start)),
             "the port list to announce the port chosen with the arrow key")
    start = len(heard)
    key(UP)
    wait_for(lambda: any(sim_line in name for name in names_heard(port_list, start)),
             "the port list to announce the servos' line, chosen back with the arrow key")

# --- Connect: every step of the connection is announced -----------------------

connect = find(window, "push button", "Connect")
save_button = find(window, "push button", "Save settings")
pump(1)
start = len(heard)
status_seen.clear()
press(connect)
wait_for(lambda: "sensitive" in states(save_button), "all values read (Save settings enabled)")
pump(1)
connect_said = announced(start)
print_announced("Connect", start)
check(len(set(connect_said)) >= 3,
      "Connect: the status line announced opening, settling and reading, not only one of them")
check(status_text() in connect_said, "Connect: the status line's last sentence was announced")
check(status_line.name == status_text(),
      f"the status line's name follows its text: {status_line.name!r}")
check_every_status_announced("Connect")
check_each_announced_once("Connect", start)
check(not alerts_since(start), f"Connect raised no alert: {alerts_since(start)}")
check(connect.name.startswith("connected") and sim_line in connect.name,
      f"Connect's name says what its caption says, connected: {connect.name!r}")

# The current range and the last position, said by the buttons themselves.
range_buttons = [find(window, "push button", caption) for caption in ("120 Deg", "90 Deg",
                                                                       "180 Deg")]
marked = [button for button in range_buttons if "sensitive" not in states(button)]
if check(len(marked) == 1, "one range button marks the servo's range"):
    current = marked[0].name.split(":")[0]
    for button in range_buttons:
        check(current in button.description and "current" in button.description.lower(),
              f"{button.name!r} says that the current range is {current}: "
              f"{button.description!r}")

position_buttons = {caption: find(window, "push button", caption + ":")
                    for caption in ("Left", "Center", "Right")}
for moved in ("Right", "Left"):
    press(position_buttons[moved])
    wait_for(lambda: "sensitive" not in states(position_buttons[moved]), f"{moved} marked")
    pump(0.5)
    for caption, button in position_buttons.items():
        check(moved in button.description,
              f"after {moved}, {caption!r} says that {moved} was commanded last: "
              f"{button.description!r}")

# --- A refused number: an alert, and the field marked with the reason -------

p1 = find(window, "text", "P1")
p1_name, p1_description = p1.name, p1.description
start = len(heard)
status_seen.clear()
type_into(p1, "300")
wait_for(lambda: "300" in status_text(), "the refusal of 300 in the status line")
pump(1)
refusal = status_text()
print_announced("A refusal", start)
check(refusal in announced(start), f"the refusal was announced: {refusal!r}")
check(refusal in alerts_since(start), f"the refusal was raised as an alert: {alerts_since(start)}")
check_every_status_announced("refusal")
check_each_announced_once("refusal", start)
check(p1.name != p1_name and "refused" in p1.name.lower(),
      f"the refused field is marked as refused: {p1.name!r}")
check(p1.description == refusal,
      f"the refused field's description is the reason: {p1.description!r}")

# --- A value saved: announced, not an alert, and the mark gone -------------

start = len(heard)
status_seen.clear()
type_into(p1, "150")
wait_for(lambda: "150" in status_text() and "saved" in status_text().lower(),
         "P1 = 150 saved in the status line")
pump(1)
print_announced("A saved value", start)
check(status_text() in announced(start), f"the saved value was announced: {status_text()!r}")
check_every_status_announced("save")
check_each_announced_once("save", start)
check(not alerts_since(start), f"a saved value raises no alert: {alerts_since(start)}")
check(p1.name == p1_name, f"the field's name is its own again: {p1.name!r}")
check(p1.description == p1_description, f"the field's description is its own again: "
      f"{p1.description!r}")

# --- The comparison before a load --------------------------------------------

settings_file = os.path.join(scratch, "other-servo.json")
with open(settings_file, "w") as out:
    json.dump({"format": "servo-config settings", "format_version": 1, "application_id": 259,
               "slot": 2, "saved_at": "2026-01-01T00:00:00Z", "tool_version": "0.1.0",
               "settings": {"range": 2, "p1": 77, "p2": 66, "d1": 55, "td": 44,
                            "motor_polarity": 1, "pot_gap": 9, "left_point_offset": -123,
                            "right_point_offset": 321}}, out)
press(find(window, "push button", "Load settings"))
chooser = find(app, "dialog", "Load settings into the servo")
if chooser is not None:
    entries = [item for item in descendants(chooser) if item.getRoleName() == "text"
               and "editable" in states(item) and "showing" in states(item)]
    if check(entries, "the file dialog has a field for the file's name"):
        entries[-1].queryEditableText().setTextContents(settings_file)
        pump(0.5)
        press(find(chooser, "push button", "Open"))
    comparison = find(app, "dialog", "Load settings")
    table = find(comparison, "table") if comparison is not None else None
    if check(table is not None, "the comparison before a load shows a table"):
        check("setting" in table.name.lower(),
              f"the comparison table's name says what it holds: {table.name!r}")
        press(find(comparison, "push button", "Cancel"))

# --- One press, one action: a second Space on a move button moves nothing ------

right = position_buttons["Right"]
if "sensitive" in states(right):
    before = moves_heard("Right")
    # Qt's buttons take no focus from assistive technology: Shift+Tab from
    # the field under the position buttons reaches Right.
    left_end = find(window, "text", "Left end offset")
    click_on(left_end)
    wait_for(lambda: "focused" in states(left_end), "the left end offset to take the focus")
    key(BACKTAB)
    wait_for(lambda: "focused" in states(right), "Right to take the focus")
    start = len(heard)
    key(SPACE)
    key(SPACE)
    wait_for(lambda: moves_heard("Right") > before, "the servo to hear the move to the right")
    pump(1)
    check(moves_heard("Right") == before + 1,
          f"two Spaces on Right sent one move: {moves_heard('Right') - before} heard")
    group = [item for item in heard[start:] if item.type == "object:state-changed:focused"
             and item.detail1 == 1 and item.name.startswith("Position buttons")]
    check(group, "the focus went to the position buttons' group: "
          + ", ".join(f"{item.role} {item.name!r}" for item in heard[start:]
                      if item.type == "object:state-changed:focused" and item.detail1 == 1))
    if group:
        check("Right" in group[-1].source.name,
              f"the group says that Right was commanded last: {group[-1].source.name!r}")
else:
    check(False, "Right is enabled after the moves")

# --- The servo falls silent and another takes its place: no alert to take back --

start = len(heard)
status_seen.clear()
sim_command("silent 1")
wait_for(lambda: "now showing servo ID 258" in status_text(),
         "the window to show servo 258 in place of the silent 257")
pump(2 * ALERT_SETTLE_S + 1)
print_announced("The attached servo falls silent", start)
check_each_announced_once("silence", start)
check_every_status_announced("silence")
said = [item for item in heard[start:] if item.source == status_line
        and item.type == "object:text-changed:insert"]
silent = next((item for item in said if "until it answers again" in (item.data or "")), None)
shown = next((item for item in said if "now showing servo ID 258" in (item.data or "")), None)
contradicted = [text for text in alerts_since(start) if "until it answers again" in text]
if silent is not None and shown is not None and shown.time - silent.time < ALERT_SETTLE_S / 2:
    check(not contradicted, f"an alert contradicted at once was not raised: {contradicted}")
else:
    print("  (the other servo took its place too late to judge the alert)", flush=True)

# --- A servo chosen with the keyboard is announced -----------------------------

sim_command("resume 1")
servo_list = next((item for item in descendants(window) if item.getRoleName() == "combo box"
                   and "Servos" in item.name), None)


def servo_257_answers():
    return any(item.name == "ID 257 · slot 1" and "sensitive" in states(item)
               for item in descendants(servo_list))


if check(servo_list is not None, "the servo list is in the tree"):
    wait_for(servo_257_answers, "servo 257 answering again in the servo list")
    give_focus(servo_list)
    start = len(heard)
    key(UP)
    wait_for(lambda: any("ID 257" in name for name in names_heard(servo_list, start)),
             "the servo list to announce servo 257, chosen with the arrow key")
    wait_for(lambda: "Servo ID 257 in slot 1: all 9 values read." in status_text(),
             "the values of servo 257, chosen with the keyboard")

print("Events heard from the demo:", len(heard), flush=True)
if failures:
    print(f"0 passed, {len(failures)} failed")
    finish(1)
print("1 passed, 0 failed")
finish(0)
