<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccessibleState</name>
    <message>
        <source>%1: %2.</source>
        <comment>the marked button of a group</comment>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1, refused</source>
        <comment>a field whose number was not sent</comment>
        <translation>%1，已拒绝</translation>
    </message>
</context>
<context>
    <name>BusComparison</name>
    <message>
        <source>Holds these settings already; takes the frames sent to ID %1 all the same.</source>
        <translation>已是这些设置；不过发往 ID %1 的帧它照样会收到。</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 从 %2 改为 %3</translation>
    </message>
    <message>
        <source>Holds these settings already: nothing is written.</source>
        <translation>已是这些设置：不写入任何内容。</translation>
    </message>
    <message>
        <source>Its settings are not all read: nothing is written. Read all servos first.</source>
        <translation>其设置尚未全部读取：不写入任何内容。请先“读取全部舵机”。</translation>
    </message>
    <message>
        <source>Silent: nothing is written.</source>
        <translation>无应答：不写入任何内容。</translation>
    </message>
    <message>
        <source>%1 Nothing is written to it.</source>
        <translation>%1不会向它写入任何内容。</translation>
    </message>
    <message>
        <source>Write settings to the selected servos</source>
        <translation>向所选舵机写入设置</translation>
    </message>
    <message>
        <source>%1 beside what each servo selected holds. Each servo is written only the settings that differ, each saved and read back; if one falls silent, the others go on.</source>
        <translation>%1 与所选各舵机当前的值对照如下。每个舵机只写入不同的设置，每项都会保存并回读；若有舵机停止应答，其余舵机照常继续。</translation>
    </message>
    <message>
        <source>What changes in each servo selected</source>
        <translation>所选各舵机的变更</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>舵机</translation>
    </message>
    <message>
        <source>What changes</source>
        <translation>变更内容</translation>
    </message>
    <message>
        <source>ID %1 in slot %2</source>
        <translation>ID %1（槽位 %2）</translation>
    </message>
    <message>
        <source>Write, save and read back</source>
        <translation>写入、保存并回读</translation>
    </message>
    <message>
        <source>Write to every slot that shares an ID: they all take the same frames</source>
        <translation>写入共用同一 ID 的所有槽位：它们都会收到相同的帧</translation>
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
        <translation>槽位</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Last write</source>
        <translation>上次写入</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>应答中</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>Not heard since Connect</source>
        <translation>自“连接”后未再发现</translation>
    </message>
    <message>
        <source>in the window</source>
        <translation>在主窗口中</translation>
    </message>
    <message>
        <source>same ID as slot %1</source>
        <translation>与槽位 %1 的 ID 相同</translation>
    </message>
    <message>
        <source>same ID as slots %1</source>
        <translation>与槽位 %1 的 ID 相同</translation>
    </message>
    <message>
        <source>Not read yet: Read all servos reads it.</source>
        <translation>尚未读取：“读取全部舵机”会读取它。</translation>
    </message>
    <message>
        <source>Differs from servo ID %1 in the window, which holds %2.</source>
        <translation>与主窗口中舵机 ID %1 的值 %2 不同。</translation>
    </message>
    <message>
        <source>Not current: the servo is silent, and may hold another value by now.</source>
        <translation>不是最新值：该舵机无应答，现在可能已是其他值。</translation>
    </message>
    <message>
        <source>Not current: read before the last Connect.</source>
        <translation>不是最新值：读取于上次“连接”之前。</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>未读取</translation>
    </message>
    <message>
        <source>%1, differs</source>
        <translation>%1，不同</translation>
    </message>
    <message>
        <source>%1, not current</source>
        <translation>%1，非最新</translation>
    </message>
</context>
<context>
    <name>BusWindow</name>
    <message>
        <source>&amp;Read all servos</source>
        <translation>读取全部舵机(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Attach</source>
        <translation>选定(&amp;A)</translation>
    </message>
    <message>
        <source>Load a settings &amp;file into the selected…</source>
        <translation>将设置文件加载到所选舵机(&amp;F)…</translation>
    </message>
    <message>
        <source>Not connected: choose the port in the main window and press Connect. Nothing was sent.</source>
        <translation>未连接：请在主窗口中选择端口并按“连接”。未发送任何内容。</translation>
    </message>
    <message>
        <source>Not read: settings are being written to the servos selected.</source>
        <translation>未读取：正在向所选舵机写入设置。</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 does not answer: it can be attached once it answers again.</source>
        <translation>舵机 ID %1（槽位 %2）无应答：待它再次应答后才能选定。</translation>
    </message>
    <message>
        <source>Not copied: the servo in the main window has not all its settings read yet. Nothing was written.</source>
        <translation>未复制：主窗口中舵机的设置尚未全部读取。未写入任何内容。</translation>
    </message>
    <message>
        <source>Not copied: select the servos to write first. Nothing was written.</source>
        <translation>未复制：请先选择要写入的舵机。未写入任何内容。</translation>
    </message>
    <message>
        <source>the settings of servo %1</source>
        <translation>舵机 %1 的设置</translation>
    </message>
    <message>
        <source>The settings of servo ID %1 in slot %2</source>
        <translation>舵机 ID %1（槽位 %2）的设置</translation>
    </message>
    <message>
        <source>Load settings into the selected servos</source>
        <translation>将设置加载到所选舵机</translation>
    </message>
    <message>
        <source>Not loaded: select the servos to write first. Nothing was written.</source>
        <translation>未加载：请先选择要写入的舵机。未写入任何内容。</translation>
    </message>
    <message>
        <source>Not written: the servos are still being read or written. Nothing was written.</source>
        <translation>未写入：舵机仍在读取或写入中。未写入任何内容。</translation>
    </message>
    <message>
        <source>Held them already</source>
        <translation>已是这些设置</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>未写入</translation>
    </message>
    <message>
        <source>Nothing to write: each servo selected holds these settings already or cannot take them; each row&apos;s last write says which.</source>
        <translation>无需写入：所选的每个舵机要么已是这些设置，要么无法接收；各行的“上次写入”说明了是哪种情况。</translation>
    </message>
    <message>
        <source>The preview was cancelled: nothing was written.</source>
        <translation>已取消预览：未写入任何内容。</translation>
    </message>
    <message>
        <source>Not written: the line is busy or not connected. Nothing was written.</source>
        <translation>未写入：线路繁忙或未连接。未写入任何内容。</translation>
    </message>
    <message>
        <source>Not written: the servos on the line changed meanwhile. Nothing was written.</source>
        <translation>未写入：线路上的舵机在此期间发生了变化。未写入任何内容。</translation>
    </message>
    <message>
        <source>Writing %1 of %2…</source>
        <translation>正在写入第 %1/%2 项…</translation>
    </message>
    <message>
        <source>Sent, not confirmed</source>
        <translation>已发送，未确认</translation>
    </message>
    <message>
        <source>Written, holds another value</source>
        <translation>已写入，但实际为其他值</translation>
    </message>
    <message>
        <source>Written and confirmed</source>
        <translation>已写入并确认</translation>
    </message>
    <message>
        <source>Stopped writing %1: saved and confirmed by their read-backs on %2 of %3 servos; each row&apos;s last write says what became of the others.</source>
        <translation>已停止写入 %1：%3 个舵机中有 %2 个已保存并经回读确认；其余舵机的情况见各行的“上次写入”。</translation>
    </message>
    <message>
        <source>Wrote %1: saved and confirmed by their read-backs on %2 of %3 servos; each row&apos;s last write says what became of the others.</source>
        <translation>已写入 %1：%3 个舵机中有 %2 个已保存并经回读确认；其余舵机的情况见各行的“上次写入”。</translation>
    </message>
    <message>
        <source>Wrote %1: saved and confirmed by their read-backs on %2 of %3 servos.</source>
        <translation>已写入 %1：%3 个舵机中有 %2 个已保存并经回读确认。</translation>
    </message>
    <message>
        <source>Servos on the bus</source>
        <translation>总线上的舵机</translation>
    </message>
    <message>
        <source>Servos on %1</source>
        <translation>%1 上的舵机</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Copy settings of servo %1 to the %n selected</source>
        <translation>
            <numerusform>将舵机 %1 的设置复制到所选的 %n 个舵机(&amp;C)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Copy settings to the selected</source>
        <translation>将设置复制到所选舵机(&amp;C)</translation>
    </message>
    <message>
        <source>Writing %1 to the servos selected: %2 of %3 settings written…</source>
        <translation>正在向所选舵机写入 %1：已写入 %2/%3 项设置…</translation>
    </message>
    <message>
        <source>Not connected: choose the port in the main window and press Connect.</source>
        <translation>未连接：请在主窗口中选择端口并按“连接”。</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在连接 %1…</translation>
    </message>
    <message>
        <source>Reading all servos: %1 of %2 read…</source>
        <translation>正在读取全部舵机：已读取 %1/%2 个…</translation>
    </message>
    <message>
        <source>No servo has answered yet. Read all servos polls every slot.</source>
        <translation>尚无舵机应答。“读取全部舵机”会轮询每个槽位。</translation>
    </message>
    <message>
        <source>Servos answering: %1; with all their settings read: %2.</source>
        <translation>应答的舵机：%1 个；设置已全部读取的：%2 个。</translation>
    </message>
</context>
<context>
    <name>ButtonGroupFocus</name>
    <message>
        <source>%1. %2: %3.</source>
        <comment>a group of buttons, and which of them is marked</comment>
        <translation>%1。%2：%3。</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a group of buttons</comment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <source>Stop loading?</source>
        <translation>停止加载？</translation>
    </message>
    <message>
        <source>Stop and close</source>
        <translation>停止并关闭</translation>
    </message>
    <message>
        <source>Keep loading</source>
        <translation>继续加载</translation>
    </message>
    <message>
        <source>Loading %1: %2 of %3 written. Stop and close?</source>
        <translation>正在加载 %1：已写入 %2/%3 项。要停止并关闭吗？</translation>
    </message>
    <message>
        <source>Close the window?</source>
        <translation>关闭窗口？</translation>
    </message>
    <message>
        <source>%1 Close the window?</source>
        <translation>%1要关闭窗口吗？</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>保持窗口打开</translation>
    </message>
</context>
<context>
    <name>ControlDescriptions</name>
    <message>
        <source>Connect to the chosen port</source>
        <translation>连接到所选端口</translation>
    </message>
    <message>
        <source>Opens the port chosen in the list and looks for a servo on its bus; press again to reconnect</source>
        <translation>打开列表中所选的端口，并在其总线上查找舵机；再按一次可重新连接</translation>
    </message>
    <message>
        <source>Servos on the bus</source>
        <translation>总线上的舵机</translation>
    </message>
    <message>
        <source>The servos heard on the bus since Connect; choose one to read and change its settings</source>
        <translation>自“连接”以来在总线上发现的舵机；选择其中一个可读取并修改其设置</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>The serial port wired to the servo&apos;s bus</source>
        <translation>连接到舵机总线的串口</translation>
    </message>
    <message>
        <source>Left: move to the left end</source>
        <translation>左端：转到左端</translation>
    </message>
    <message>
        <source>Moves the servo to its left end</source>
        <translation>将舵机转到左端</translation>
    </message>
    <message>
        <source>Center: move to the center</source>
        <translation>中位：转到中位</translation>
    </message>
    <message>
        <source>Moves the servo to its center</source>
        <translation>将舵机转到中位</translation>
    </message>
    <message>
        <source>Right: move to the right end</source>
        <translation>右端：转到右端</translation>
    </message>
    <message>
        <source>Moves the servo to its right end</source>
        <translation>将舵机转到右端</translation>
    </message>
    <message>
        <source>Center (not used)</source>
        <translation>中位（未使用）</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Save settings: keep the servo&apos;s settings in a file</source>
        <translation>保存设置：将舵机的设置保存到文件</translation>
    </message>
    <message>
        <source>Writes the attached servo&apos;s settings, as last read back, to a file you name; enabled once all its values are read</source>
        <translation>将选定舵机最近一次回读的设置写入您指定的文件；所有值读取完毕后可用</translation>
    </message>
    <message>
        <source>Load settings: write settings from a file into the servo</source>
        <translation>加载设置：将文件中的设置写入舵机</translation>
    </message>
    <message>
        <source>Reads a settings file, shows beside the servo&apos;s values what would change, and on confirmation writes, saves and reads back each setting that differs</source>
        <translation>读取设置文件，与舵机的当前值对照显示将要更改的内容，确认后逐项写入、保存并回读不同的设置</translation>
    </message>
    <message>
        <source>All servos: every servo on the bus side by side</source>
        <translation>全部舵机：并列显示总线上的每个舵机</translation>
    </message>
    <message>
        <source>Opens a window with a row for every servo heard on the bus: read them all, compare them with the servo in this window, and give settings to many at once</source>
        <translation>打开一个窗口，总线上发现的每个舵机各占一行：可全部读取、与本窗口中的舵机比较，并一次为多个舵机写入设置</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>What the tool is doing and what just happened</source>
        <translation>工具正在做什么，以及刚刚发生了什么</translation>
    </message>
    <message>
        <source>Read all servos</source>
        <translation>读取全部舵机</translation>
    </message>
    <message>
        <source>Polls every slot once and reads the nine settings of every servo that answers</source>
        <translation>将每个槽位轮询一次，并读取每个应答舵机的九项设置</translation>
    </message>
    <message>
        <source>Attach: show the chosen servo in the main window</source>
        <translation>选定：在主窗口中显示所选舵机</translation>
    </message>
    <message>
        <source>Reads the servo of the current row into the main window, as choosing it in the servo list does; double-click or Return on a row does the same</source>
        <translation>将当前行的舵机读入主窗口，与在舵机列表中选择它的效果相同；在某行上双击或按回车也一样</translation>
    </message>
    <message>
        <source>Servos on the bus, a row each</source>
        <translation>总线上的舵机，每个一行</translation>
    </message>
    <message>
        <source>Each servo&apos;s ID, slot, whether it answers and its nine settings; values that differ from the servo in the main window are marked, values not current are greyed</source>
        <translation>每个舵机的 ID、槽位、是否应答及其九项设置；与主窗口中舵机不同的值会被标出，非最新的值显示为灰色</translation>
    </message>
    <message>
        <source>Copy settings to the selected servos</source>
        <translation>将设置复制到所选舵机</translation>
    </message>
    <message>
        <source>Writes the settings of the servo in the main window to the other servos selected: a preview first, then only what differs, each saved and read back</source>
        <translation>将主窗口中舵机的设置写入所选的其他舵机：先预览，然后只写入不同的设置，每项都会保存并回读</translation>
    </message>
    <message>
        <source>Load a settings file into the selected servos</source>
        <translation>将设置文件加载到所选舵机</translation>
    </message>
    <message>
        <source>Reads a settings file and writes it to every servo selected: a preview first, then only what differs, each saved and read back</source>
        <translation>读取设置文件并写入所选的每个舵机：先预览，然后只写入不同的设置，每项都会保存并回读</translation>
    </message>
    <message>
        <source>Status of the servos on the bus</source>
        <translation>总线上舵机的状态</translation>
    </message>
    <message>
        <source>What the bus window is doing and what became of the settings written last</source>
        <translation>总线窗口正在做什么，以及上次写入的设置结果如何</translation>
    </message>
    <message>
        <source>connected</source>
        <extracomment>the caption of the button that connects, while a port is held</extracomment>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>connected to %1; press to connect again to the chosen port</source>
        <translation>已连接到 %1；按下可重新连接到所选端口</translation>
    </message>
</context>
<context>
    <name>FaceWords</name>
    <message>
        <source>Slots %1 and %2 both answer to ID %3: a write to ID %3 reaches both. Give one of them another ID, or take it off the line.</source>
        <translation>槽位 %1 和 %2 都应答 ID %3：写入 ID %3 会同时到达两者。请为其中一个设置另一个 ID，或将它从线路上移除。</translation>
    </message>
    <message>
        <source>Slots %1 all answer to ID %2: a write to ID %2 reaches all of them. Give one of them another ID, or take it off the line.</source>
        <translation>槽位 %1 都应答 ID %2：写入 ID %2 会到达所有这些舵机。请为其中一个设置另一个 ID，或将它从线路上移除。</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list</comment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an item of a list before the rest</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>NamedComboBoxAccessible</name>
    <message>
        <source>%1: %2</source>
        <comment>a list&apos;s name and its chosen entry</comment>
        <translation>%1：%2</translation>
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
        <translation>%1（未找到）</translation>
    </message>
    <message>
        <source>%1 — not found: plug the adapter back in, or choose another port</source>
        <translation>%1 — 未找到：请重新插入适配器，或选择其他端口</translation>
    </message>
    <message>
        <source>No serial port found; plug in the adapter</source>
        <translation>未找到串口；请插入适配器</translation>
    </message>
    <message>
        <source>%1; the list is read again whenever it is opened</source>
        <translation>%1；每次打开列表时都会重新读取</translation>
    </message>
</context>
<context>
    <name>ServoControls</name>
    <message>
        <source>Left</source>
        <translation>左端</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中位</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右端</translation>
    </message>
    <message>
        <source>Position buttons</source>
        <translation>位置按钮</translation>
    </message>
    <message>
        <source>Travel range buttons</source>
        <translation>行程范围按钮</translation>
    </message>
</context>
<context>
    <name>ServoList</name>
    <message>
        <source>ID %1 · slot %2 (silent)</source>
        <translation>ID %1 · 槽位 %2（无应答）</translation>
    </message>
    <message>
        <source>ID %1 · slot %2</source>
        <translation>ID %1 · 槽位 %2</translation>
    </message>
    <message>
        <source>ID %1 · slot %2 (same ID as slot %3)</source>
        <translation>ID %1 · 槽位 %2（与槽位 %3 的 ID 相同）</translation>
    </message>
    <message>
        <source>ID %1 · slot %2 (same ID as slots %3)</source>
        <translation>ID %1 · 槽位 %2（与槽位 %3 的 ID 相同）</translation>
    </message>
    <message>
        <source>No servo heard</source>
        <translation>未发现舵机</translation>
    </message>
    <message>
        <source>1 servo heard</source>
        <translation>已发现 1 个舵机</translation>
    </message>
    <message numerus="yes">
        <source>%n servos heard</source>
        <translation>
            <numerusform>已发现 %n 个舵机</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>unknown (%1)</source>
        <comment>a value without a name</comment>
        <translation>未知（%1）</translation>
    </message>
    <message>
        <source>120 Deg</source>
        <translation>120 度</translation>
    </message>
    <message>
        <source>120 Deg: travel range 120 degrees</source>
        <translation>120 度：行程范围 120 度</translation>
    </message>
    <message>
        <source>Sets the servo&apos;s travel range to 120 degrees and saves it; the disabled range button marks the current range</source>
        <translation>将舵机的行程范围设为 120 度并保存；不可用的行程范围按钮表示当前行程范围</translation>
    </message>
    <message>
        <source>90 Deg</source>
        <translation>90 度</translation>
    </message>
    <message>
        <source>90 Deg: travel range 90 degrees</source>
        <translation>90 度：行程范围 90 度</translation>
    </message>
    <message>
        <source>Sets the servo&apos;s travel range to 90 degrees and saves it; the disabled range button marks the current range</source>
        <translation>将舵机的行程范围设为 90 度并保存；不可用的行程范围按钮表示当前行程范围</translation>
    </message>
    <message>
        <source>180 Deg</source>
        <translation>180 度</translation>
    </message>
    <message>
        <source>180 Deg: travel range 180 degrees</source>
        <translation>180 度：行程范围 180 度</translation>
    </message>
    <message>
        <source>Sets the servo&apos;s travel range to 180 degrees and saves it; the disabled range button marks the current range</source>
        <translation>将舵机的行程范围设为 180 度并保存；不可用的行程范围按钮表示当前行程范围</translation>
    </message>
    <message>
        <source>normal</source>
        <extracomment>the motor&apos;s mounting direction, as a value in a sentence</extracomment>
        <translation>正装</translation>
    </message>
    <message>
        <source>Motor Install Normal</source>
        <translation>电机正装</translation>
    </message>
    <message>
        <source>reverse</source>
        <extracomment>the motor&apos;s mounting direction, as a value in a sentence</extracomment>
        <translation>反装</translation>
    </message>
    <message>
        <source>Motor Install Reverse</source>
        <translation>电机反装</translation>
    </message>
    <message>
        <source>range</source>
        <extracomment>the travel range, named in a sentence</extracomment>
        <translation>行程范围</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P1 gain (0-255)</source>
        <translation>P1 增益（0-255）</translation>
    </message>
    <message>
        <source>P1 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation>P1 增益，0 到 255 的整数；按回车写入舵机、保存并回读</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>P2 gain (0-255)</source>
        <translation>P2 增益（0-255）</translation>
    </message>
    <message>
        <source>P2 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation>P2 增益，0 到 255 的整数；按回车写入舵机、保存并回读</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>D1 gain (0-255)</source>
        <translation>D1 增益（0-255）</translation>
    </message>
    <message>
        <source>D1 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation>D1 增益，0 到 255 的整数；按回车写入舵机、保存并回读</translation>
    </message>
    <message>
        <source>TD</source>
        <extracomment>the derivative time</extracomment>
        <translation>TD</translation>
    </message>
    <message>
        <source>TD (0-255)</source>
        <translation>TD（0-255）</translation>
    </message>
    <message>
        <source>TD, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation>TD，0 到 255 的整数；按回车写入舵机、保存并回读</translation>
    </message>
    <message>
        <source>motor direction</source>
        <extracomment>the motor&apos;s mounting direction, named in a sentence</extracomment>
        <translation>电机安装方向</translation>
    </message>
    <message>
        <source>Motor mounting direction (checked: reverse)</source>
        <translation>电机安装方向（选中：反装）</translation>
    </message>
    <message>
        <source>Switches the motor&apos;s mounting direction between normal and reverse and saves it</source>
        <translation>在正装与反装之间切换电机安装方向并保存</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>the potentiometer&apos;s dead band, named in a sentence (&quot;gap = 4 saved&quot;)</extracomment>
        <translation>死区</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>the potentiometer&apos;s dead band, in the frame of its field</extracomment>
        <translation>死区</translation>
    </message>
    <message>
        <source>Potentiometer gap (0-255)</source>
        <translation>电位器死区（0-255）</translation>
    </message>
    <message>
        <source>Potentiometer gap, a whole number from 0 to 255; Return writes it to the servo, saves it and reads it back</source>
        <translation>电位器死区，0 到 255 的整数；按回车写入舵机、保存并回读</translation>
    </message>
    <message>
        <source>left end offset</source>
        <extracomment>the offset of the travel&apos;s left end, named in a sentence</extracomment>
        <translation>左端偏移</translation>
    </message>
    <message>
        <source>Left end</source>
        <extracomment>the offset of the travel&apos;s left end, in the frame of its field</extracomment>
        <translation>左端偏移</translation>
    </message>
    <message>
        <source>Left end offset (-32768 to 32767)</source>
        <translation>左端偏移（-32768 到 32767）</translation>
    </message>
    <message>
        <source>Left end offset, a whole number from -32768 to 32767; Return writes it to the servo, saves it and reads it back</source>
        <translation>左端偏移，-32768 到 32767 的整数；按回车写入舵机、保存并回读</translation>
    </message>
    <message>
        <source>right end offset</source>
        <extracomment>the offset of the travel&apos;s right end, named in a sentence</extracomment>
        <translation>右端偏移</translation>
    </message>
    <message>
        <source>Right end</source>
        <extracomment>the offset of the travel&apos;s right end, in the frame of its field</extracomment>
        <translation>右端偏移</translation>
    </message>
    <message>
        <source>Right end offset (-32768 to 32767)</source>
        <translation>右端偏移（-32768 到 32767）</translation>
    </message>
    <message>
        <source>Right end offset, a whole number from -32768 to 32767; Return writes it to the servo, saves it and reads it back</source>
        <translation>右端偏移，-32768 到 32767 的整数；按回车写入舵机、保存并回读</translation>
    </message>
</context>
<context>
    <name>SettingsComparison</name>
    <message>
        <source>Load settings</source>
        <translation>加载设置</translation>
    </message>
    <message>
        <source>%1 against the servo %2. The settings marked will be written to the servo, saved and read back, one after another.</source>
        <translation>将 %1 与舵机 %2 对照。标出的设置将逐项写入舵机、保存并回读。</translation>
    </message>
    <message>
        <source>File (ID %1, %2)</source>
        <translation>文件（ID %1，%2）</translation>
    </message>
    <message>
        <source>File (ID %1)</source>
        <translation>文件（ID %1）</translation>
    </message>
    <message>
        <source>Settings: what the servo holds beside what the file holds</source>
        <translation>设置：舵机中的值与文件中的值对照</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置项</translation>
    </message>
    <message>
        <source>Servo holds</source>
        <translation>舵机中的值</translation>
    </message>
    <message>
        <source>%1  (will be written)</source>
        <translation>%1（将写入）</translation>
    </message>
    <message>
        <source>Write 1 setting</source>
        <translation>写入 1 项设置</translation>
    </message>
    <message numerus="yes">
        <source>Write %n settings</source>
        <translation>
            <numerusform>写入 %n 项设置</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>&amp;Save settings…</source>
        <translation>保存设置(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Load settings…</source>
        <translation>加载设置(&amp;L)…</translation>
    </message>
    <message>
        <source>Save the servo&apos;s settings</source>
        <translation>保存舵机的设置</translation>
    </message>
    <message>
        <source>Load settings into the servo</source>
        <translation>将设置加载到舵机</translation>
    </message>
</context>
<context>
    <name>SimController</name>
    <message>
        <source>slot %1 app %2</source>
        <translation>槽位 %1（应用 ID %2）</translation>
    </message>
    <message>
        <source>the servo stops answering (it still hears)</source>
        <translation>舵机停止应答（但仍能收到帧）</translation>
    </message>
    <message>
        <source>the servo answers again</source>
        <translation>舵机恢复应答</translation>
    </message>
    <message>
        <source>power-cycle: off for MS ms (default 1000), then on with its saved values</source>
        <translation>断电重启：断电 MS 毫秒（默认 1000），然后以已保存的值上电</translation>
    </message>
    <message>
        <source>its answers carry wrong checksums</source>
        <translation>其应答带有错误的校验和</translation>
    </message>
    <message>
        <source>its answers carry right checksums again</source>
        <translation>其应答恢复正确的校验和</translation>
    </message>
    <message>
        <source>puts COUNT random bytes on the line (default 10)</source>
        <translation>向线路发送 COUNT 个随机字节（默认 10）</translation>
    </message>
    <message>
        <source>changes an item, live and saved (e.g. set P1=150)</source>
        <translation>修改一个参数项的当前值和已保存值（例如 set P1=150）</translation>
    </message>
    <message>
        <source>each servo&apos;s slot, application ID, state and values</source>
        <translation>每个舵机的槽位、应用 ID、状态和值</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>本列表</translation>
    </message>
    <message>
        <source>ends servo-sim</source>
        <translation>结束 servo-sim</translation>
    </message>
    <message>
        <source>%1: %2 (type help for the commands)</source>
        <translation>%1：%2（输入 help 查看命令）</translation>
    </message>
    <message>
        <source>no servo on slot %1</source>
        <translation>槽位 %1 上没有舵机</translation>
    </message>
    <message>
        <source>no servo on the line</source>
        <translation>线路上没有舵机</translation>
    </message>
    <message>
        <source>expected a slot 0-31 or all</source>
        <translation>应为槽位 0-31 或 all</translation>
    </message>
    <message>
        <source>expected power [SLOT] [MS]</source>
        <translation>应为 power [SLOT] [MS]</translation>
    </message>
    <message>
        <source>%1: wrong checksums</source>
        <translation>%1：校验和错误</translation>
    </message>
    <message>
        <source>%1: right checksums</source>
        <translation>%1：校验和正确</translation>
    </message>
    <message>
        <source>expected noise [COUNT] with COUNT 1-4096</source>
        <translation>应为 noise [COUNT]，COUNT 为 1-4096</translation>
    </message>
    <message>
        <source>expected set [SLOT] ITEM=VALUE</source>
        <translation>应为 set [SLOT] ITEM=VALUE</translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation>%1 后面不能再接参数</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>未知命令</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a servo&apos;s state</comment>
        <translation>已断电</translation>
    </message>
    <message>
        <source>silent</source>
        <comment>a servo&apos;s state</comment>
        <translation>无应答</translation>
    </message>
    <message>
        <source>answering</source>
        <comment>a servo&apos;s state</comment>
        <translation>应答中</translation>
    </message>
    <message>
        <source>%1, wrong checksums</source>
        <comment>a servo&apos;s state</comment>
        <translation>%1，校验和错误</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4 saves, %5 moves</source>
        <translation>%1：%2；%3；保存 %4 次，移动 %5 次</translation>
    </message>
    <message>
        <source>%1: answering</source>
        <translation>%1：应答中</translation>
    </message>
    <message>
        <source>%1: silent</source>
        <translation>%1：无应答</translation>
    </message>
    <message>
        <source>%1: already off</source>
        <translation>%1：已处于断电状态</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1：已断电</translation>
    </message>
    <message>
        <source>%1: on, with its saved values</source>
        <translation>%1：已上电，使用已保存的值</translation>
    </message>
    <message>
        <source>1 byte of noise on the line</source>
        <translation>已向线路发送 1 个字节的噪声</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of noise on the line</source>
        <translation>
            <numerusform>已向线路发送 %n 个字节的噪声</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>No serial port found: plug in the adapter, then press Connect.</source>
        <translation>未找到串口：请插入适配器，然后按“连接”。</translation>
    </message>
    <message>
        <source>Choose the adapter&apos;s port and press Connect.</source>
        <translation>请选择适配器的端口并按“连接”。</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>正在打开 %1…</translation>
    </message>
    <message numerus="yes">
        <source>%1 is open; letting the line settle (%n s left)…</source>
        <translation>
            <numerusform>%1 已打开；正在等待线路稳定（还剩 %n 秒）…</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Lost the port %1: %2</source>
        <translation>端口 %1 已断开：%2</translation>
    </message>
    <message>
        <source>Polling the bus on %1: no servo has answered yet. Check the servo&apos;s power and wiring.</source>
        <translation>正在轮询 %1 上的总线：尚无舵机应答。请检查舵机的电源和接线。</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 has not answered on %3 yet: its values are not current.</source>
        <translation>舵机 ID %1（槽位 %2）尚未在 %3 上应答：其值不是最新的。</translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: all %4 values read.</source>
        <translation>舵机 ID %1 已停止应答；现在显示舵机 ID %2（槽位 %3）：全部 %4 个值已读取。</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: all %3 values read.</source>
        <translation>舵机 ID %1（槽位 %2）：全部 %3 个值已读取。</translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: it does not answer the read of value %4 of %5 (%6); asking again…</source>
        <translation>舵机 ID %1 已停止应答；现在显示舵机 ID %2（槽位 %3）：它未应答值 %4/%5（%6）的读取请求；正在重试…</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: it does not answer the read of value %3 of %4 (%5); asking again…</source>
        <translation>舵机 ID %1（槽位 %2）：它未应答值 %3/%4（%5）的读取请求；正在重试…</translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering; now showing servo ID %2 in slot %3: reading value %4 of %5 (%6)…</source>
        <translation>舵机 ID %1 已停止应答；现在显示舵机 ID %2（槽位 %3）：正在读取值 %4/%5（%6）…</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: reading value %3 of %4 (%5)…</source>
        <translation>舵机 ID %1（槽位 %2）：正在读取值 %3/%4（%5）…</translation>
    </message>
    <message>
        <source>Permission denied: you may not use %1. Ask an administrator for access to it.</source>
        <translation>权限不足：您无权使用 %1。请向管理员申请访问权限。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, which lets everyone open it, yet the system refused. Ask an administrator.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4，本应允许所有人打开，但系统拒绝了。请咨询管理员。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4. Add %5 to the %3 group (sudo usermod -aG %3 %5), then log out and in again.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4。请将 %5 加入 %3 组（sudo usermod -aG %3 %5），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 and members of group %3 may open it.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4，因此只有 %2 和 %3 组的成员可以打开它。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 may open it.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4，因此只有 %2 可以打开它。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only members of group %3 may open it.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4，因此只有 %3 组的成员可以打开它。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so no one but an administrator may open it.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4，因此只有管理员可以打开它。</translation>
    </message>
    <message>
        <source>Ask an administrator to add you to group %1, then log out and in again.</source>
        <translation>请让管理员将您加入 %1 组，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Ask an administrator.</source>
        <translation>请咨询管理员。</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3). Close it and press Connect again.</source>
        <translation>%1 正被 %2（进程 %3）占用。请关闭该程序，然后再次按“连接”。</translation>
    </message>
    <message>
        <source>%1 is in use by process %2. Close it and press Connect again.</source>
        <translation>%1 正被进程 %2 占用。请关闭该进程，然后再次按“连接”。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and press Connect again.</source>
        <translation>%1 正被其他程序占用。请关闭该程序，然后再次按“连接”。</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a regular file. Choose the adapter&apos;s port.</source>
        <translation>不是串口：%1 是普通文件。请选择适配器的端口。</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a directory. Choose the adapter&apos;s port.</source>
        <translation>不是串口：%1 是目录。请选择适配器的端口。</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a block device, pipe or socket. Choose the adapter&apos;s port.</source>
        <translation>不是串口：%1 是块设备、管道或套接字。请选择适配器的端口。</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a device that does not take serial settings. Choose the adapter&apos;s port.</source>
        <translation>不是串口：%1 是不支持串口参数设置的设备。请选择适配器的端口。</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is not a device that takes serial settings. Choose the adapter&apos;s port.</source>
        <translation>不是串口：%1 不是支持串口参数设置的设备。请选择适配器的端口。</translation>
    </message>
    <message>
        <source>The system says: %1.</source>
        <translation>系统提示：%1。</translation>
    </message>
    <message>
        <source>No port chosen: no serial port was found. Plug in the adapter, then press Connect.</source>
        <translation>未选择端口：未找到串口。请插入适配器，然后按“连接”。</translation>
    </message>
    <message>
        <source>No such port: %1 is a link that leads round in a circle. Choose the adapter&apos;s port.</source>
        <translation>没有此端口：%1 是一个形成循环的链接。请选择适配器的端口。</translation>
    </message>
    <message>
        <source>No such port: %1 leads to %2, which does not exist. Check that the adapter is plugged in and choose its port.</source>
        <translation>没有此端口：%1 指向 %2，但后者不存在。请检查适配器是否已插好，并选择它的端口。</translation>
    </message>
    <message>
        <source>No such port: %1 does not exist. Check that the adapter is plugged in and choose its port.</source>
        <translation>没有此端口：%1 不存在。请检查适配器是否已插好，并选择它的端口。</translation>
    </message>
    <message>
        <source>The system would not open %1 as a serial port. Check the adapter and choose its port.</source>
        <translation>系统无法将 %1 作为串口打开。请检查适配器并选择它的端口。</translation>
    </message>
    <message>
        <source>The adapter was unplugged or its driver stopped. Plug it back in and press Connect.</source>
        <translation>适配器已被拔出或其驱动已停止。请重新插入适配器并按“连接”。</translation>
    </message>
    <message>
        <source>Lost port %1: %2</source>
        <translation>端口 %1 已断开：%2</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: read of %1 from servo ID %2.</source>
        <translation>链路已停止，未发送：从舵机 ID %2 读取 %1。</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: save of servo ID %1.</source>
        <translation>链路已停止，未发送：舵机 ID %1 的保存命令。</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: move of servo ID %1 to its left end.</source>
        <translation>链路已停止，未发送：将舵机 ID %1 转到左端。</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: move of servo ID %1 to its right end.</source>
        <translation>链路已停止，未发送：将舵机 ID %1 转到右端。</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: move of servo ID %1 to its center.</source>
        <translation>链路已停止，未发送：将舵机 ID %1 转到中位。</translation>
    </message>
    <message>
        <source>Not sent, the link stopped: write of %1 = %2 to servo ID %3.</source>
        <translation>链路已停止，未发送：向舵机 ID %3 写入 %1 = %2。</translation>
    </message>
    <message>
        <source>Not connected: choose the port and press Connect. Nothing was sent.</source>
        <translation>未连接：请选择端口并按“连接”。未发送任何内容。</translation>
    </message>
    <message>
        <source>No servo is attached: nothing was sent.</source>
        <translation>未选定舵机：未发送任何内容。</translation>
    </message>
    <message>
        <source>Servo ID %1 has not answered on %2 yet: nothing was sent.</source>
        <translation>舵机 ID %1 尚未在 %2 上应答：未发送任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>The line is busy: %n requests still wait to be sent; nothing more was sent.</source>
        <translation>
            <numerusform>线路繁忙：仍有 %n 个请求等待发送；未再发送任何内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not loaded: %1 is still being written.</source>
        <translation>未加载：仍在写入 %1。</translation>
    </message>
    <message>
        <source>%1 is empty: type a whole number from %2 to %3. Nothing was sent.</source>
        <translation>%1 为空：请输入 %2 到 %3 的整数。未发送任何内容。</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3: &quot;%4&quot; was not sent.</source>
        <translation>%1 只接受 %2 到 %3 的整数：未发送“%4”。</translation>
    </message>
    <message>
        <source>%1 Nothing was sent. To write to all of them alike, select them all in &quot;All servos…&quot;.</source>
        <translation>%1未发送任何内容。若要对它们写入相同的设置，请在“全部舵机…”中将它们全部选中。</translation>
    </message>
    <message>
        <source>Settings are being written to the servos selected in &quot;All servos…&quot;: nothing was sent.</source>
        <translation>正在向“全部舵机…”中所选的舵机写入设置：未发送任何内容。</translation>
    </message>
    <message>
        <source>Writing %1 = %2 and saving it…</source>
        <translation>正在写入 %1 = %2 并保存…</translation>
    </message>
    <message>
        <source>%1 = %2 saved and read back.</source>
        <translation>%1 = %2 已保存并回读。</translation>
    </message>
    <message>
        <source>%1: %2 was written, but the servo holds %3.</source>
        <translation>%1：已写入 %2，但舵机中的值为 %3。</translation>
    </message>
    <message>
        <source>%1 = %2 was sent, not confirmed: no read-back came.</source>
        <translation>%1 = %2 已发送，但未确认：没有收到回读。</translation>
    </message>
    <message>
        <source>%1 = %2 was not sent: the link stopped first.</source>
        <translation>%1 = %2 未发送：链路已先停止。</translation>
    </message>
    <message>
        <source>Moving the servo to its left end.</source>
        <translation>正在将舵机转到左端。</translation>
    </message>
    <message>
        <source>Moving the servo to its right end.</source>
        <translation>正在将舵机转到右端。</translation>
    </message>
    <message>
        <source>Moving the servo to its center.</source>
        <translation>正在将舵机转到中位。</translation>
    </message>
    <message>
        <source>Loading %1: writing %2 of %3, %4 = %5…</source>
        <translation>正在加载 %1：写入第 %2/%3 项，%4 = %5…</translation>
    </message>
    <message>
        <source>%1 = %2 instead of %3</source>
        <comment>what a setting holds after a write</comment>
        <translation>%1 = %2 而非 %3</translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, all confirmed.</source>
        <translation>已加载 %1：已写入 %2/%2 项，全部确认。</translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, but the servo holds %3.</source>
        <translation>已加载 %1：已写入 %2/%2 项，但舵机中为 %3。</translation>
    </message>
    <message>
        <source>Loading %1 stopped.</source>
        <translation>加载 %1 已停止。</translation>
    </message>
    <message>
        <source>Written and confirmed: %1.</source>
        <translation>已写入并确认：%1。</translation>
    </message>
    <message>
        <source>Written, but the servo holds %1.</source>
        <translation>已写入，但舵机中为 %1。</translation>
    </message>
    <message>
        <source>Sent, not confirmed: %1.</source>
        <translation>已发送，未确认：%1。</translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>未写入：%1。</translation>
    </message>
    <message>
        <source>The servo with ID %1 in slot %2 stopped answering: its controls are off until it answers again.</source>
        <translation>ID 为 %1 的舵机（槽位 %2）已停止应答：在它再次应答之前，其控件不可用。</translation>
    </message>
    <message>
        <source>%1 is chosen: press Connect to use it. The values shown are from %2.</source>
        <translation>已选择 %1：请按“连接”以使用它。当前显示的值来自 %2。</translation>
    </message>
    <message>
        <source>%1 is not there: plug the adapter back in, or choose another port. Nothing was opened.</source>
        <translation>%1 不存在：请重新插入适配器，或选择其他端口。未打开任何端口。</translation>
    </message>
    <message>
        <source>Current range</source>
        <translation>当前行程范围</translation>
    </message>
    <message>
        <source>Last position commanded</source>
        <translation>上次指令的位置</translation>
    </message>
    <message>
        <source>Servo settings (*.json);;All files (*)</source>
        <translation>舵机设置 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>ID %1 in slot %2</source>
        <translation>ID %1（槽位 %2）</translation>
    </message>
    <message>
        <source>Not saved: servo ID %1 stopped answering or another servo was attached while the file was chosen. Nothing was written.</source>
        <translation>未保存：在选择文件期间，舵机 ID %1 停止了应答，或选定了另一个舵机。未写入任何内容。</translation>
    </message>
    <message>
        <source>Not saved: the servo&apos;s values are not all read yet.</source>
        <translation>未保存：舵机的值尚未全部读取。</translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation>未保存：%1：%2。</translation>
    </message>
    <message>
        <source>Saved the settings of servo ID %1 in slot %2 to %3.</source>
        <translation>已将舵机 ID %1（槽位 %2）的设置保存到 %3。</translation>
    </message>
    <message>
        <source>Not loaded: the servo&apos;s values are not all read yet.</source>
        <translation>未加载：舵机的值尚未全部读取。</translation>
    </message>
    <message>
        <source>Not loaded: %1: %2. Nothing was written.</source>
        <translation>未加载：%1：%2。未写入任何内容。</translation>
    </message>
    <message>
        <source>%1 holds what the servo holds: nothing to write.</source>
        <translation>%1 与舵机中的设置相同：无需写入。</translation>
    </message>
    <message>
        <source>Not loaded: the servo changed meanwhile. Nothing was written.</source>
        <translation>未加载：舵机在此期间发生了变化。未写入任何内容。</translation>
    </message>
    <message>
        <source>%1 was not loaded: nothing was written.</source>
        <translation>未加载 %1：未写入任何内容。</translation>
    </message>
</context>
<context>
    <name>echoed_text</name>
    <message numerus="yes">
        <source>%1…%2 (%n characters)</source>
        <comment>a long text cut in the middle</comment>
        <translation>
            <numerusform>%1…%2（共 %n 个字符）</numerusform>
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
        <translation>在一个窗口中通过串行线路设置舵机。请选择适配器的
端口并按“连接”：本工具以 460800 波特率轮询总线，
在舵机列表中列出发现的每个舵机，选定第一个应答的
舵机（可在列表中另选），并读取其九项设置，状态栏
会显示读取进度。修改后的值会写入舵机，在舵机中
保存并回读。“保存设置...”将舵机的设置保存到文件中；
“加载设置...”将此类文件中与舵机不同的设置写入舵机。
servoctl 在命令行中完成同样的工作，无需图形界面。

除上述选项外，它还接受所有 Qt 程序都接受的选项，例如
-platform &lt;name&gt; 和 -style &lt;name&gt;。</translation>
    </message>
</context>
<context>
    <name>servo-config-demo</name>
    <message>
        <source>cannot make a folder in %1: %2</source>
        <translation>无法在 %1 中创建文件夹：%2</translation>
    </message>
    <message>
        <source>cannot open a pseudo-terminal: %1</source>
        <translation>无法打开伪终端：%1</translation>
    </message>
    <message>
        <source>cannot link %1 to %2</source>
        <translation>无法将 %1 链接到 %2</translation>
    </message>
    <message>
        <source>servo-config&apos;s window with virtual servos built in, to try the tool without
hardware. The first two entries of the port list are their lines:
  .../virtual-servo: one servo (ID 258 in slot 1)
  .../three-virtual-servos: three servos (IDs 258 to 260 in slots 1 to 3)
Choose one, press &quot;Connect&quot; and watch the servo&apos;s values being read. What the
virtual servos hear (reads, writes, saves, moves) is printed on standard output.</source>
        <translation>内置虚拟舵机的 servo-config 窗口，无需硬件即可试用本工具。端口列表的前两项
是它们的线路：
  .../virtual-servo：一个舵机（ID 258，槽位 1）
  .../three-virtual-servos：三个舵机（ID 258 到 260，槽位 1 到 3）
选择其中一项，按“连接”，即可看到舵机的值被逐一读取。虚拟舵机收到的请求
（读取、写入、保存、移动）会打印到标准输出。</translation>
    </message>
    <message>
        <source>Connects, waits until the nine values are read, saves the window as a PNG picture to &lt;file&gt; and exits.</source>
        <translation>连接，等待九个值读取完毕，将窗口保存为 PNG 图片 &lt;file&gt;，然后退出。</translation>
    </message>
    <message>
        <source>Offers &lt;path&gt;, such as the line that servo-sim printed, as the first entry of the port list instead of the built-in virtual servos; given more than once, each in turn.</source>
        <translation>将 &lt;path&gt;（例如 servo-sim 打印的线路）作为端口列表的第一项，取代内置的虚拟舵机；多次给出时，依次列出每一个。</translation>
    </message>
    <message>
        <source>Virtual servo, ID 258 in slot 1</source>
        <translation>虚拟舵机，ID 258（槽位 1）</translation>
    </message>
    <message>
        <source>Three virtual servos, IDs 258 to 260 in slots 1 to 3</source>
        <translation>三个虚拟舵机，ID 258 到 260（槽位 1 到 3）</translation>
    </message>
    <message>
        <source>No hardware needed: the first port in the list is a virtual servo&apos;s line, the second one of three servos. Press Connect.</source>
        <translation>无需硬件：列表中第一个端口是一个虚拟舵机的线路，第二个是三个舵机的线路。请按“连接”。</translation>
    </message>
</context>
<context>
    <name>servo-sim</name>
    <message>
        <source>cannot open a pseudo-terminal: %1</source>
        <translation>无法打开伪终端：%1</translation>
    </message>
    <message>
        <source>%1; type help for the commands, Ctrl+C ends</source>
        <translation>%1；输入 help 查看命令，按 Ctrl+C 结束</translation>
    </message>
    <message>
        <source>end servo-sim and close the line</source>
        <translation>结束 servo-sim 并关闭线路</translation>
    </message>
    <message>
        <source>silent all / resume all, in turn</source>
        <translation>交替执行 silent all / resume all</translation>
    </message>
    <message>
        <source>power-cycle every servo</source>
        <translation>将每个舵机断电重启</translation>
    </message>
    <message>
        <source>Plays one or more virtual servos on a pseudo-terminal, so that servo-config (or any program) can be tried without hardware.</source>
        <translation>在伪终端上模拟一个或多个虚拟舵机，以便无需硬件即可试用 servo-config（或任何程序）。</translation>
    </message>
    <message>
        <source>The first line on standard output is the path of the line, such as /dev/pts/5: open it as the serial port. servo-config lists only the machine&apos;s serial ports, never a pseudo-terminal, so run its window as servo-config-demo --port /dev/pts/5, which offers the path first in its port list. The servos answer until servo-sim is stopped with Ctrl+C, SIGTERM or the command quit. Every read and write request it hears is shown with the servo it reached, such as &quot;heard: PRIM_WRITE slot 1 app 258 P1 = 150 -&gt; servo ID 258 in slot 1&quot;.</source>
        <translation>标准输出的第一行是线路的路径，例如 /dev/pts/5：请将它作为串口打开。servo-config 只列出本机的串口，从不列出伪终端，因此请以 servo-config-demo --port /dev/pts/5 运行其窗口，它会把该路径列为端口列表的第一项。舵机会一直应答，直到用 Ctrl+C、SIGTERM 或 quit 命令停止 servo-sim。它收到的每个读写请求都会连同所到达的舵机一起显示，例如 &quot;heard: PRIM_WRITE slot 1 app 258 P1 = 150 -&gt; servo ID 258 in slot 1&quot;。</translation>
    </message>
    <message>
        <source>Commands on standard input, one a line (SLOT is a slot number 0-31 or &quot;all&quot;, the default):</source>
        <translation>标准输入上的命令，每行一条（SLOT 为槽位号 0-31 或 &quot;all&quot;，默认为 &quot;all&quot;）：</translation>
    </message>
    <message>
        <source>Signals:</source>
        <translation>信号：</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Puts &lt;count&gt; servos (1-32) on slots 1, 2, 3, ... (the 32nd on slot 0), each with application ID 256 + its slot. Default: 1.</source>
        <translation>在槽位 1、2、3……上放置 &lt;count&gt; 个舵机（1-32，第 32 个在槽位 0），每个舵机的应用 ID 为 256 + 槽位号。默认：1。</translation>
    </message>
    <message>
        <source>Puts a servo on &lt;slot&gt; (0-31) with application ID &lt;app-id&gt; (0-65535, decimal or 0x hexadecimal; default 256 + slot). Repeat for more servos; replaces --servos. A servo with application ID 0 answers, but the tool never attaches to it.</source>
        <translation>在 &lt;slot&gt;（0-31）上放置一个应用 ID 为 &lt;app-id&gt; 的舵机（0-65535，十进制或以 0x 开头的十六进制；默认为 256 + 槽位号）。重复此选项可放置更多舵机；它取代 --servos。应用 ID 为 0 的舵机会应答，但本工具从不选定它。</translation>
    </message>
    <message>
        <source>Starts the servos on &lt;slot&gt; (all servos without it) with &lt;item&gt; at &lt;value&gt;, as if saved long ago. &lt;item&gt; is a name such as P1 or LEFT_POINT_OFFSET, or a code; &lt;value&gt; runs from -32768 to 65535 and fills bytes 6-7 of the answers. Repeatable, e.g. --set P1=150 --set 3:RANGE=2.</source>
        <translation>启动时将 &lt;slot&gt; 上的舵机（省略时为所有舵机）的 &lt;item&gt; 设为 &lt;value&gt;，如同早已保存。&lt;item&gt; 是 P1 或 LEFT_POINT_OFFSET 这样的名称，或一个代码；&lt;value&gt; 的范围为 -32768 到 65535，填入应答的第 6-7 字节。可重复使用，例如 --set P1=150 --set 3:RANGE=2。</translation>
    </message>
    <message>
        <source>Starts the servos on &lt;slot&gt; (all servos without it) with the settings kept in &lt;file&gt; by servo-config&apos;s &quot;Save settings&quot;, so that a saved servo can be replayed without hardware. --set values are applied after it.</source>
        <translation>启动时让 &lt;slot&gt; 上的舵机（省略时为所有舵机）使用 servo-config 的“保存设置”存入 &lt;file&gt; 的设置，以便无需硬件即可重现已保存的舵机。--set 的值在其后应用。</translation>
    </message>
    <message>
        <source>The master&apos;s bytes do not come back as an echo, unlike on the real single-wire bus. servo-config takes the first block of every cycle for its echo, so it then sees none of the answers.</source>
        <translation>主机发出的字节不会作为回声返回，这与真实的单线总线不同。servo-config 会把每个周期的第一个数据块当作回声，因此这时它收不到任何应答。</translation>
    </message>
    <message>
        <source>Prints every frame on the line with a time stamp in seconds, its bytes in hexadecimal and what it says: frame type, slot, application ID, item and value.</source>
        <translation>打印线路上的每一帧，附带以秒为单位的时间戳、十六进制字节及其含义：帧类型、槽位、应用 ID、参数项和值。</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>意外的参数：%1</translation>
    </message>
    <message>
        <source>give either --servos or --servo, not both</source>
        <translation>请只给出 --servos 或 --servo 之一，不能同时给出</translation>
    </message>
    <message>
        <source>--servo %1: expected slot[:app-id], slot 0-31, app-id 0-65535</source>
        <translation>--servo %1：应为 slot[:app-id]，slot 为 0-31，app-id 为 0-65535</translation>
    </message>
    <message>
        <source>--servo %1: two servos on slot %2 would talk at the same time</source>
        <translation>--servo %1：槽位 %2 上的两个舵机会同时应答</translation>
    </message>
    <message>
        <source>--servos %1: expected a count from 1 to 32</source>
        <translation>--servos %1：应为 1 到 32 的数量</translation>
    </message>
    <message>
        <source>--load %1: no servo on slot %2</source>
        <translation>--load %1：槽位 %2 上没有舵机</translation>
    </message>
    <message>
        <source>--load %1: %2</source>
        <translation>--load %1：%2</translation>
    </message>
    <message>
        <source>--set %1: the slot runs from 0 to 31</source>
        <translation>--set %1：槽位范围为 0 到 31</translation>
    </message>
    <message>
        <source>--set %1: expected [slot:]item=value with a known item and a value from -32768 to 65535</source>
        <translation>--set %1：应为 [slot:]item=value，item 须为已知参数项，value 为 -32768 到 65535</translation>
    </message>
    <message>
        <source>--set %1: no servo on slot %2</source>
        <translation>--set %1：槽位 %2 上没有舵机</translation>
    </message>
    <message>
        <source>command line longer than %1 bytes ignored</source>
        <translation>已忽略超过 %1 字节的命令行</translation>
    </message>
</context>
<context>
    <name>servoWindow</name>
    <message>
        <source>&amp;All servos…</source>
        <translation>全部舵机(&amp;A)…</translation>
    </message>
    <message>
        <source>Servo Configuration</source>
        <translation>舵机配置</translation>
    </message>
</context>
<context>
    <name>servoctl</name>
    <message>
        <source>Servo ID %1 in slot %2 is not in %3: it is left as it is.</source>
        <translation>舵机 ID %1（槽位 %2）不在 %3 中：保持不变。</translation>
    </message>
    <message>
        <source>%1 holds no settings for servo ID %2: it was not written.</source>
        <translation>%1 中没有舵机 ID %2 的设置：未写入该舵机。</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 holds what %3 holds: nothing to write.</source>
        <translation>舵机 ID %1（槽位 %2）与 %3 中的设置相同：无需写入。</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2:</source>
        <translation>舵机 ID %1（槽位 %2）：</translation>
    </message>
    <message>
        <source>%1 holds servo ID %2, which did not answer: it was not written.</source>
        <translation>%1 中有舵机 ID %2 的设置，但该舵机未应答：未写入。</translation>
    </message>
    <message>
        <source>Write the settings shown to servo ID %1 in slot %2 and save them? [y/N] </source>
        <translation>将显示的设置写入舵机 ID %1（槽位 %2）并保存吗？[y/N] </translation>
    </message>
    <message numerus="yes">
        <source>Write the settings shown to %n servos and save them? [y/N] </source>
        <translation>
            <numerusform>将显示的设置写入 %n 个舵机并保存吗？[y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was written: every servo compared holds what %1 holds.</source>
        <translation>未写入任何内容：比较过的每个舵机都与 %1 中的设置相同。</translation>
    </message>
    <message>
        <source>Loading %1: %2 of %3 settings written…</source>
        <translation>正在加载 %1：已写入 %2/%3 项设置…</translation>
    </message>
    <message>
        <source>The servo with this application ID (1 to 65535); without it, the first servo that answers.</source>
        <translation>具有此应用 ID（1 到 65535）的舵机；省略时为第一个应答的舵机。</translation>
    </message>
    <message>
        <source>Every servo on the line: the bus is swept, then all servos are read at once.</source>
        <translation>线路上的每个舵机：先扫描总线，然后同时读取所有舵机。</translation>
    </message>
    <message>
        <source>The servos with these application IDs, separated by commas: &quot;257,258&quot;.</source>
        <translation>具有这些应用 ID 的舵机，以英文逗号分隔：&quot;257,258&quot;。</translation>
    </message>
    <message>
        <source>How long to wait for servos to answer, counted from the start (default %1: long enough to hear every slot of a full bus; more than the %2 s the line settles).</source>
        <translation>等待舵机应答的时长，从开始时计（默认 %1 秒：足以收到满载总线上每个槽位的应答；须长于线路稳定所需的 %2 秒）。</translation>
    </message>
    <message>
        <source>Prints JSON: the settings as a settings file, the format Save settings... writes; scan&apos;s servos as a list.</source>
        <translation>输出 JSON：设置以设置文件的格式输出，即“保存设置...”写入的格式；scan 的舵机以列表输出。</translation>
    </message>
    <message>
        <source>Prints the settings that differ and writes nothing; exits with 1 when some differ.</source>
        <translation>输出不同的设置，不写入任何内容；有不同时以 1 退出。</translation>
    </message>
    <message>
        <source>Writes without asking; needed when standard input is not a terminal.</source>
        <translation>不询问直接写入；标准输入不是终端时必须使用。</translation>
    </message>
    <message>
        <source>Shows no progress and no notes on standard error; problems are still reported.</source>
        <translation>不在标准错误上显示进度和提示；问题仍会报告。</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>%1 Try &apos;servoctl %2 --help&apos;.</source>
        <translation>%1请尝试 &apos;servoctl %2 --help&apos;。</translation>
    </message>
    <message>
        <source>%1 Try &apos;servoctl --help&apos;.</source>
        <translation>%1请尝试 &apos;servoctl --help&apos;。</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;: the settings are %2.</source>
        <translation>未知设置 &quot;%1&quot;：可用的设置有 %2。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a value&apos;s name and its code</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two choices of a list</comment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an item of a list before the rest</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not NAME=VALUE.</source>
        <translation>&quot;%1&quot; 不是 NAME=VALUE 形式。</translation>
    </message>
    <message>
        <source>It takes %1, by name or code.</source>
        <translation>它接受名称或代码：%1。</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>未知选项 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 不接受值。</translation>
    </message>
    <message>
        <source>%1 needs a value: %1 %2.</source>
        <translation>%1 需要一个值：%1 %2。</translation>
    </message>
    <message>
        <source>%1 does not take %2.</source>
        <translation>%1 不接受 %2。</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 需要 %2。</translation>
    </message>
    <message>
        <source>%1 takes %2; &quot;%3&quot; is one too many.</source>
        <translation>%1 的用法为 %2；&quot;%3&quot; 是多余的参数。</translation>
    </message>
    <message>
        <source>--id takes an application ID from 1 to 65535, not &quot;%1&quot;.</source>
        <translation>--id 需要 1 到 65535 的应用 ID，而不是 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>--ids takes application IDs from 1 to 65535 separated by commas, not &quot;%1&quot;.</source>
        <translation>--ids 需要以英文逗号分隔的、1 到 65535 的应用 ID，而不是 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Give one of --id, --ids and --all.</source>
        <translation>--id、--ids 和 --all 只能给出其中之一。</translation>
    </message>
    <message>
        <source>--seconds takes a number of seconds up to %1, not &quot;%2&quot;.</source>
        <translation>--seconds 需要不超过 %1 的秒数，而不是 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>--seconds %1 ends before any servo can answer: the line settles for %2 s after the port is opened, and only then is the bus polled. Give more than %2.</source>
        <translation>--seconds %1 会在任何舵机能够应答之前结束：端口打开后线路需要 %2 秒稳定，之后才开始轮询总线。请给出大于 %2 的值。</translation>
    </message>
    <message>
        <source>move takes left, center or right, not &quot;%1&quot;.</source>
        <translation>move 需要 left、center 或 right，而不是 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 给出了两次。</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>未给出命令。</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>未知命令 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Usage: servoctl COMMAND [ARGUMENTS] [OPTIONS]</source>
        <translation>用法：servoctl COMMAND [ARGUMENTS] [OPTIONS]</translation>
    </message>
    <message>
        <source>Reads, sets, saves and loads the settings of a servo on a serial line, and moves it, as servo-config&apos;s window does, without a display. Every write is saved in the servo and read back; nothing is written that was not asked for.</source>
        <translation>读取、设置、保存和加载串行线路上舵机的设置，并可移动舵机，功能与 servo-config 的窗口相同，但无需图形界面。每次写入都会在舵机中保存并回读；不会写入任何未经要求的内容。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Shows this help; servoctl COMMAND --help shows a command&apos;s.</source>
        <translation>显示此帮助；servoctl COMMAND --help 显示某个命令的帮助。</translation>
    </message>
    <message>
        <source>Options may stand before or after the command. PORT is a short name such as ttyUSB0 or a path such as /dev/ttyUSB0. Results go to standard output, reports to standard error.</source>
        <translation>选项可以放在命令之前或之后。PORT 可以是 ttyUSB0 这样的短名称，也可以是 /dev/ttyUSB0 这样的路径。结果输出到标准输出，报告输出到标准错误。</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>退出码：</translation>
    </message>
    <message>
        <source>Usage: servoctl %1 %2</source>
        <translation>用法：servoctl %1 %2</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>设置：</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a setting&apos;s numbers</comment>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>%1, by name or code</source>
        <translation>%1，名称或代码均可</translation>
    </message>
    <message>
        <source>Lists the machine&apos;s serial ports, one a line, with what each is.</source>
        <translation>列出本机的串口及其说明，每行一个。</translation>
    </message>
    <message>
        <source>Lists the serial ports the machine knows, one a line: the short name to give as PORT, then what the system says the port is and who made it. Pseudo-terminals, such as servo-sim&apos;s line, are never listed: give their path as PORT.</source>
        <translation>列出本机已知的串口，每行一个：先是可作为 PORT 使用的短名称，然后是系统对该端口的描述及其制造商。伪终端（例如 servo-sim 的线路）从不列出：请直接将其路径作为 PORT 给出。</translation>
    </message>
    <message>
        <source>Lists the servos heard on PORT: application ID and slot, one a line.</source>
        <translation>列出在 PORT 上发现的舵机：应用 ID 和槽位，每行一个。</translation>
    </message>
    <message>
        <source>Opens PORT, lets the line settle for 2 s, then polls every slot twice (a servo whose answer to one poll was lost is still heard), about 2 s on an idle bus, and prints every servo heard, &quot;ID 258 in slot 1&quot;, one a line in slot order; one that fell silent meanwhile is marked &quot;(silent)&quot;. With --json it prints them as a list of objects with application_id, slot and answering. Slots that answer to one ID are reported: a write to that ID reaches all of them. --seconds bounds the whole wait. Nothing is written to any servo.</source>
        <translation>打开 PORT，让线路稳定 2 秒，然后将每个槽位轮询两次（即使某个舵机对一次轮询的应答丢失，仍能被发现），在空闲总线上约需 2 秒，并输出发现的每个舵机，如 &quot;ID 258 in slot 1&quot;，按槽位顺序每行一个；期间停止应答的舵机标为 &quot;(silent)&quot;。使用 --json 时，以对象列表输出，包含 application_id、slot 和 answering。应答同一 ID 的多个槽位会被报告：写入该 ID 会到达所有这些槽位。--seconds 限定整个等待时间。不向任何舵机写入任何内容。</translation>
    </message>
    <message>
        <source>Prints the nine settings of a servo, or of every servo on the line.</source>
        <translation>输出一个舵机或线路上每个舵机的九项设置。</translation>
    </message>
    <message>
        <source>Reads the nine settings of the servo with the application ID given, or of the first servo that answers, and prints them as a table of names and values, one a line; with --json as a settings file, which servoctl load and the window&apos;s Load settings... take. With --all, every servo on the line is read at once (the bus is swept, so every servo is heard within a second of the settling, then each servo&apos;s reads go out while the others wait for their slot) and printed as a table, a row a servo: its ID, its slot and its nine settings; --ids reads only the servos with the IDs given. With --json the servos&apos; settings are printed as one file, each servo&apos;s as a settings file holds them, by ID, which servoctl load --all takes back servo by servo. Slots that answer to one ID are reported: a write to that ID reaches all of them. Nothing is written to any servo.</source>
        <translation>读取具有给定应用 ID 的舵机（或第一个应答的舵机）的九项设置，并以名称和值的表格输出，每行一项；使用 --json 时以设置文件的格式输出，servoctl load 和窗口的“加载设置...”均可读取。使用 --all 时，同时读取线路上的每个舵机（先扫描总线，使每个舵机在线路稳定后一秒内都能被发现；然后在其他舵机等待轮到各自槽位时，发出每个舵机的读取请求），并以表格输出，每个舵机一行：ID、槽位及九项设置；--ids 只读取具有给定 ID 的舵机。使用 --json 时，所有舵机的设置输出为一个文件，按 ID 存放，每个舵机的设置与设置文件中的格式相同，servoctl load --all 可逐个舵机写回。应答同一 ID 的多个槽位会被报告：写入该 ID 会到达所有这些槽位。不向任何舵机写入任何内容。</translation>
    </message>
    <message>
        <source>Prints one setting&apos;s value alone, for a script.</source>
        <translation>只输出一项设置的值，供脚本使用。</translation>
    </message>
    <message>
        <source>Reads the servo&apos;s settings and prints the value of the setting NAME alone on one line, as in p1=$(servoctl get ttyUSB0 p1): a number, or the value&apos;s name for a setting whose values have names (range: 120, 90 or 180; motor_polarity: normal or reverse), which servoctl set takes back as it is. Nothing is written to the servo.</source>
        <translation>读取舵机的设置，并在一行中只输出设置 NAME 的值，如 p1=$(servoctl get ttyUSB0 p1)：输出一个数字；若该设置的值有名称，则输出值的名称（range：120、90 或 180；motor_polarity：normal 或 reverse），servoctl set 可原样接受。不向舵机写入任何内容。</translation>
    </message>
    <message>
        <source>Writes settings, each saved in the servo and read back.</source>
        <translation>写入设置，每项都在舵机中保存并回读。</translation>
    </message>
    <message>
        <source>Writes each setting given, one after another: its value, the save command and a read-back, before the next is sent. Prints what the servo holds for each, as read back. The names are the settings file&apos;s keys, listed below; an unknown name or a value the setting cannot hold is refused before anything is sent.

With --all or --ids the bus is polled (every slot twice) and the settings are written to every servo on the line, or to the servos with the IDs given, side by side: each servo&apos;s settings one after another, confirmed by its own read-back, while the other servos&apos; frames go out. Prints a table, a row a servo, of what each holds as read back, and says on standard error what became of each servo&apos;s settings. Nothing is written when an ID given does not answer, nor when slots share an ID given (a write reaches all of them) unless --all asks for every servo.

To one servo, the bus is swept once first, so that every slot that answers to the servo&apos;s ID is heard: when more than one does, nothing is written, since a write to that ID reaches all of them.

Exits with 5 when a servo holds another value than the one written, or when a read-back never came; a servo&apos;s settings after one that was never confirmed are not sent.</source>
        <translation>逐项写入给出的每项设置：先发送其值、保存命令和回读请求，然后才发送下一项。输出回读所得的舵机中每项设置的值。名称即设置文件的键，见下方列表；未知的名称或该设置无法接受的值会在发送任何内容之前被拒绝。

使用 --all 或 --ids 时，先轮询总线（每个槽位两次），然后将设置并行写入线路上的每个舵机或具有给定 ID 的舵机：每个舵机的设置逐项写入，并由其自身的回读确认，同时其他舵机的帧照常发出。以表格输出回读所得的各舵机的值，每个舵机一行，并在标准错误上说明每个舵机的设置结果如何。如果某个给出的 ID 未应答，或有多个槽位共用某个给出的 ID（写入会到达所有这些槽位），则不写入任何内容，除非用 --all 要求写入每个舵机。

写入单个舵机时，先扫描一次总线，以便发现应答该舵机 ID 的每个槽位：如果不止一个，则不写入任何内容，因为写入该 ID 会到达所有这些槽位。

如果舵机中的值与写入的值不同，或始终没有收到回读，则以 5 退出；一个舵机中某项设置未得到确认时，该舵机其后的设置不再发送。</translation>
    </message>
    <message>
        <source>Keeps a servo&apos;s settings in a settings file, or every servo&apos;s in one.</source>
        <translation>将一个舵机的设置保存到设置文件，或将每个舵机的设置保存到一个文件。</translation>
    </message>
    <message>
        <source>Reads the nine settings of the servo and writes them to FILE as a settings file, the format of the window&apos;s Save settings...: the application ID and slot, the date, the tool&apos;s version and the nine settings by name. FILE is written whole or not at all.

With --all or --ids every servo on the line, or the servos with the IDs given, is read as read --all reads them, and their settings are kept in one bus file, each servo&apos;s as a settings file holds them, by ID: the file servoctl load --all takes back. Slots that answer to one ID are reported, and the file keeps the first. Nothing is written when a servo asked for did not answer.</source>
        <translation>读取舵机的九项设置，并以设置文件的格式（即窗口中“保存设置...”的格式）写入 FILE：包括应用 ID 和槽位、日期、工具版本以及按名称列出的九项设置。FILE 要么完整写入，要么完全不写。

使用 --all 或 --ids 时，像 read --all 那样读取线路上的每个舵机或具有给定 ID 的舵机，并将它们的设置按 ID 保存在一个总线文件中，每个舵机的设置与设置文件中的格式相同：servoctl load --all 可读取该文件写回。应答同一 ID 的多个槽位会被报告，文件只保留第一个。如果要求的某个舵机未应答，则不写入任何内容。</translation>
    </message>
    <message>
        <source>Writes the settings of a settings file that differ from a servo&apos;s, or from many.</source>
        <translation>将设置文件中与一个或多个舵机不同的设置写入这些舵机。</translation>
    </message>
    <message>
        <source>Checks FILE whole before anything is sent: an unknown format or version, a value a setting cannot hold, an unknown or a missing setting refuses it. Then reads the servo&apos;s nine settings, prints those that differ (&quot;p1  120 -&gt; 150&quot;) and writes only those, one after another, each saved and read back. On a terminal it asks first; when standard input is not a terminal it writes only with --yes. With --dry-run it prints the differences and writes nothing, and exits with 0 when nothing differs and with 1 when something would be written, as diff does. The bus is swept once first: when more than one slot answers to the servo&apos;s ID, nothing is written.

With --all or --ids, FILE goes into every servo on the line, or into the servos with the IDs given, in one call: a settings file into each of them, a bus file (as save --all writes it) into each servo its own settings, by ID. A servo chosen that the bus file holds nothing for is reported and not written; with --all, the servos it does not hold are left as they are. Every servo is read and compared first, and what would change on each is printed before anything is written, with one question for all. Then each servo&apos;s differing settings are written side by side, each confirmed by its own read-back; a servo that falls silent is reported and the others go on. Prints a table, a row a servo, of what each holds as read back, and says on standard error what became of each servo&apos;s settings; the exit code is the worst outcome of any servo.

Settings are copied from one servo to others with servoctl save on the first and servoctl load on the others.</source>
        <translation>在发送任何内容之前完整检查 FILE：格式或版本未知、有设置无法接受的值、有未知或缺少的设置，都会使其被拒绝。然后读取舵机的九项设置，输出不同的设置（&quot;p1  120 -&gt; 150&quot;），并只逐项写入这些设置，每项都保存并回读。在终端上会先询问；标准输入不是终端时，只有使用 --yes 才会写入。使用 --dry-run 时只输出差异而不写入，并像 diff 一样，无差异时以 0 退出，有内容需要写入时以 1 退出。开始时先扫描一次总线：如果不止一个槽位应答该舵机的 ID，则不写入任何内容。

使用 --all 或 --ids 时，一次调用即可将 FILE 写入线路上的每个舵机或具有给定 ID 的舵机：设置文件写入其中每一个舵机；总线文件（即 save --all 写入的文件）则按 ID 为每个舵机写入其自己的设置。所选舵机若在总线文件中没有对应的设置，会被报告且不写入；使用 --all 时，文件中没有的舵机保持不变。先读取并比较每个舵机，在写入任何内容之前输出每个舵机将要更改的内容，并对所有舵机只询问一次。然后并行写入各舵机不同的设置，每项都由该舵机自身的回读确认；停止应答的舵机会被报告，其余舵机照常继续。以表格输出回读所得的各舵机的值，每个舵机一行，并在标准错误上说明每个舵机的设置结果如何；退出码取所有舵机中最差的结果。

要把一个舵机的设置复制到其他舵机，请对第一个舵机使用 servoctl save，再对其他舵机使用 servoctl load。</translation>
    </message>
    <message>
        <source>Compares the settings of two settings files, without a servo.</source>
        <translation>比较两个设置文件中的设置，无需舵机。</translation>
    </message>
    <message>
        <source>Checks both files whole, as load does, and prints each setting whose values differ (&quot;p1  120 -&gt; 150&quot;: the first file&apos;s value, then the second&apos;s). Exits, as diff does, with 0 when the settings are the same and with 1 when some differ; the servo&apos;s ID, slot and date, which a file also keeps, are not compared. No port is opened.</source>
        <translation>像 load 一样完整检查两个文件，并输出值不同的每项设置（&quot;p1  120 -&gt; 150&quot;：先是第一个文件的值，然后是第二个的）。像 diff 一样，设置相同时以 0 退出，有不同时以 1 退出；文件中同样保存的舵机 ID、槽位和日期不参与比较。不打开任何端口。</translation>
    </message>
    <message>
        <source>Moves a servo to its left end, center or right end.</source>
        <translation>将舵机转到左端、中位或右端。</translation>
    </message>
    <message>
        <source>Sends the move once the servo&apos;s values are read. A move is not saved in the servo. The bus is swept once first: when more than one slot answers to the servo&apos;s ID, nothing is sent, since all of them would move.</source>
        <translation>读取舵机的值后发送移动命令。移动不会保存在舵机中。开始时先扫描一次总线：如果不止一个槽位应答该舵机的 ID，则不发送任何内容，因为它们都会移动。</translation>
    </message>
    <message>
        <source>Not compared: %1: %2.</source>
        <translation>未比较：%1：%2。</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same settings.</source>
        <translation>%1 和 %2 中的设置相同。</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>the load was declined at the question, or settings differ (load --dry-run, diff); nothing was written</source>
        <translation>在询问时拒绝了加载，或设置存在差异（load --dry-run、diff）；未写入任何内容</translation>
    </message>
    <message>
        <source>wrong usage; nothing was sent</source>
        <translation>用法错误；未发送任何内容</translation>
    </message>
    <message>
        <source>the port cannot be opened or was lost</source>
        <translation>无法打开端口，或端口已断开</translation>
    </message>
    <message>
        <source>no servo answered (or not the one asked for) within the wait</source>
        <translation>等待期间没有舵机应答（或要求的舵机未应答）</translation>
    </message>
    <message>
        <source>a write the servo does not hold after the read-back</source>
        <translation>回读后发现舵机中的值与写入的不同</translation>
    </message>
    <message>
        <source>a settings file refused, or not written</source>
        <translation>设置文件被拒绝，或未能写入</translation>
    </message>
    <message>
        <source>the results could not be written to standard output (a full disk, a closed pipe)</source>
        <translation>结果无法写入标准输出（磁盘已满、管道已关闭）</translation>
    </message>
    <message>
        <source>interrupted; a write that had left was saved</source>
        <translation>已中断；已发出的写入已照常保存</translation>
    </message>
    <message>
        <source>Write this setting to servo ID %1 in slot %2 and save it? [y/N] </source>
        <translation>将此设置写入舵机 ID %1（槽位 %2）并保存吗？[y/N] </translation>
    </message>
    <message numerus="yes">
        <source>Write these %n settings to servo ID %1 in slot %2 and save them? [y/N] </source>
        <translation>
            <numerusform>将这 %n 项设置写入舵机 ID %1（槽位 %2）并保存吗？[y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>The servo stopped answering or another took its place while you were asked. Nothing was written.</source>
        <translation>在询问期间，舵机停止了应答，或被另一个舵机取代。未写入任何内容。</translation>
    </message>
    <message>
        <source>Not loaded: %1 holds the settings of several servos, each under its ID: give --all or --ids to load it. Nothing was written.</source>
        <translation>未加载：%1 中保存了多个舵机的设置，各按其 ID 存放：请使用 --all 或 --ids 加载。未写入任何内容。</translation>
    </message>
    <message>
        <source>Not loaded: standard input is not a terminal, so nobody can be asked. Add --yes to write, or --dry-run to compare only. Nothing was written. Try &apos;servoctl load --help&apos;.</source>
        <translation>未加载：标准输入不是终端，因此无法询问。请加上 --yes 以写入，或加上 --dry-run 只做比较。未写入任何内容。请尝试 &apos;servoctl load --help&apos;。</translation>
    </message>
    <message>
        <source>Interrupted. Nothing was written.</source>
        <translation>已中断。未写入任何内容。</translation>
    </message>
    <message>
        <source>No serial port found: plug in the adapter.</source>
        <translation>未找到串口：请插入适配器。</translation>
    </message>
    <message>
        <source>Not saved: %1 was not written.</source>
        <translation>未保存：未写入 %1。</translation>
    </message>
    <message>
        <source>Saved the settings of servo ID %1 to %2.</source>
        <translation>已将舵机 ID %1 的设置保存到 %2。</translation>
    </message>
    <message numerus="yes">
        <source>Saved the settings of %n servos to %1.</source>
        <translation>
            <numerusform>已将 %n 个舵机的设置保存到 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>No servo answered on %1. Check the servo&apos;s power and wiring.</source>
        <translation>%1 上没有舵机应答。请检查舵机的电源和接线。</translation>
    </message>
    <message>
        <source>Listening on %1: 1 servo heard…</source>
        <translation>正在 %1 上监听：已发现 1 个舵机…</translation>
    </message>
    <message numerus="yes">
        <source>Listening on %1: %n servos heard…</source>
        <translation>
            <numerusform>正在 %1 上监听：已发现 %n 个舵机…</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>已中断。</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 answers its polls but not the read of value %3 of %4 (%5).</source>
        <translation>舵机 ID %1（槽位 %2）应答轮询，但不应答值 %3/%4（%5）的读取请求。</translation>
    </message>
    <message>
        <source>Servo ID %1 stopped answering on %2 before its values were read.</source>
        <translation>舵机 ID %1 在其值读取完毕之前就在 %2 上停止了应答。</translation>
    </message>
    <message>
        <source>No servo answered on %1 within %2 s. Check the servo&apos;s power and wiring.</source>
        <translation>%2 秒内 %1 上没有舵机应答。请检查舵机的电源和接线。</translation>
    </message>
    <message>
        <source>Servo ID %1 did not answer on %2 within %3 s.</source>
        <translation>舵机 ID %1 在 %3 秒内未在 %2 上应答。</translation>
    </message>
    <message>
        <source>Servo ID %1 did not answer on %2 within %3 s; heard: %4.</source>
        <translation>舵机 ID %1 在 %3 秒内未在 %2 上应答；发现的舵机：%4。</translation>
    </message>
    <message>
        <source>Polling the bus on %1: waiting for servo ID %2 to answer…</source>
        <translation>正在轮询 %1 上的总线：等待舵机 ID %2 应答…</translation>
    </message>
    <message>
        <source>Reading the bus on %1: %2 of %3 values read…</source>
        <translation>正在读取 %1 上的总线：已读取 %2/%3 个值…</translation>
    </message>
    <message>
        <source>Servos that answer their polls but not their reads on %1: %2.</source>
        <translation>%1 上应答轮询但不应答读取请求的舵机：%2。</translation>
    </message>
    <message>
        <source>Permission denied: you may not use %1. Ask an administrator for access to it.</source>
        <translation>权限不足：您无权使用 %1。请向管理员申请访问权限。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, which lets everyone open it, yet the system refused. Ask an administrator.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4，本应允许所有人打开，但系统拒绝了。请咨询管理员。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4. Add %5 to the %3 group (sudo usermod -aG %3 %5), then log out and in again.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4。请将 %5 加入 %3 组（sudo usermod -aG %3 %5），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 and members of group %3 may open it.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4，因此只有 %2 和 %3 组的成员可以打开它。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only %2 may open it.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4，因此只有 %2 可以打开它。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so only members of group %3 may open it.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4，因此只有 %3 组的成员可以打开它。</translation>
    </message>
    <message>
        <source>Permission denied: %1 belongs to %2:%3 with mode %4, so no one but an administrator may open it.</source>
        <translation>权限不足：%1 属于 %2:%3，权限模式为 %4，因此只有管理员可以打开它。</translation>
    </message>
    <message>
        <source>Ask an administrator to add you to group %1, then log out and in again.</source>
        <translation>请让管理员将您加入 %1 组，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Ask an administrator.</source>
        <translation>请咨询管理员。</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3). Close it and run the command again.</source>
        <translation>%1 正被 %2（进程 %3）占用。请关闭该程序，然后重新运行命令。</translation>
    </message>
    <message>
        <source>%1 is in use by process %2. Close it and run the command again.</source>
        <translation>%1 正被进程 %2 占用。请关闭该进程，然后重新运行命令。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it and run the command again.</source>
        <translation>%1 正被其他程序占用。请关闭该程序，然后重新运行命令。</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a regular file. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>不是串口：%1 是普通文件。请给出适配器的端口；servoctl ports 可列出串口。</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a directory. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>不是串口：%1 是目录。请给出适配器的端口；servoctl ports 可列出串口。</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a block device, pipe or socket. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>不是串口：%1 是块设备、管道或套接字。请给出适配器的端口；servoctl ports 可列出串口。</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is a device that does not take serial settings. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>不是串口：%1 是不支持串口参数设置的设备。请给出适配器的端口；servoctl ports 可列出串口。</translation>
    </message>
    <message>
        <source>Not a serial port: %1 is not a device that takes serial settings. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>不是串口：%1 不是支持串口参数设置的设备。请给出适配器的端口；servoctl ports 可列出串口。</translation>
    </message>
    <message>
        <source>%1 = %2 instead of %3</source>
        <comment>what a setting holds after a write</comment>
        <translation>%1 = %2 而非 %3</translation>
    </message>
    <message>
        <source>Written and confirmed: %1.</source>
        <translation>已写入并确认：%1。</translation>
    </message>
    <message>
        <source>Written, but the servo holds %1.</source>
        <translation>已写入，但舵机中为 %1。</translation>
    </message>
    <message>
        <source>Sent, not confirmed: %1.</source>
        <translation>已发送，未确认：%1。</translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>未写入：%1。</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>未连接。</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>正在打开 %1…</translation>
    </message>
    <message numerus="yes">
        <source>%1 is open; letting the line settle (%n s left)…</source>
        <translation>
            <numerusform>%1 已打开；正在等待线路稳定（还剩 %n 秒）…</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Lost the port %1: %2</source>
        <translation>端口 %1 已断开：%2</translation>
    </message>
    <message>
        <source>Polling the bus on %1: no servo has answered yet. Check the servo&apos;s power and wiring.</source>
        <translation>正在轮询 %1 上的总线：尚无舵机应答。请检查舵机的电源和接线。</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2 has not answered on %3 yet: its values are not current.</source>
        <translation>舵机 ID %1（槽位 %2）尚未在 %3 上应答：其值不是最新的。</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: all %3 values read.</source>
        <translation>舵机 ID %1（槽位 %2）：全部 %3 个值已读取。</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: it does not answer the read of value %3 of %4 (%5); asking again…</source>
        <translation>舵机 ID %1（槽位 %2）：它未应答值 %3/%4（%5）的读取请求；正在重试…</translation>
    </message>
    <message>
        <source>Servo ID %1 in slot %2: reading value %3 of %4 (%5)…</source>
        <translation>舵机 ID %1（槽位 %2）：正在读取值 %3/%4（%5）…</translation>
    </message>
    <message>
        <source>No port given: name the adapter&apos;s port, such as ttyUSB0; servoctl ports lists the serial ports.</source>
        <translation>未给出端口：请指定适配器的端口，例如 ttyUSB0；servoctl ports 可列出串口。</translation>
    </message>
    <message>
        <source>No such port: %1 is a link that leads round in a circle. Give the adapter&apos;s port; servoctl ports lists the serial ports.</source>
        <translation>没有此端口：%1 是一个形成循环的链接。请给出适配器的端口；servoctl ports 可列出串口。</translation>
    </message>
    <message>
        <source>No such port: %1 leads to %2, which does not exist. Check that the adapter is plugged in; servoctl ports lists the serial ports.</source>
        <translation>没有此端口：%1 指向 %2，但后者不存在。请检查适配器是否已插好；servoctl ports 可列出串口。</translation>
    </message>
    <message>
        <source>No such port: %1 does not exist. Check that the adapter is plugged in; servoctl ports lists the serial ports.</source>
        <translation>没有此端口：%1 不存在。请检查适配器是否已插好；servoctl ports 可列出串口。</translation>
    </message>
    <message>
        <source>The system would not open %1 as a serial port. Check the adapter and give its port.</source>
        <translation>系统无法将 %1 作为串口打开。请检查适配器并给出它的端口。</translation>
    </message>
    <message>
        <source>The adapter was unplugged or its driver stopped. Plug it back in and run the command again.</source>
        <translation>适配器已被拔出或其驱动已停止。请重新插入适配器，然后重新运行命令。</translation>
    </message>
    <message>
        <source>Not connected to %1: nothing was sent.</source>
        <translation>未连接到 %1：未发送任何内容。</translation>
    </message>
    <message>
        <source>No servo is attached: nothing was sent.</source>
        <translation>未选定舵机：未发送任何内容。</translation>
    </message>
    <message>
        <source>Servo ID %1 has not answered on %2 yet: nothing was sent.</source>
        <translation>舵机 ID %1 尚未在 %2 上应答：未发送任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>The line is busy: %n requests still wait to be sent; nothing more was sent.</source>
        <translation>
            <numerusform>线路繁忙：仍有 %n 个请求等待发送；未再发送任何内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written: %1 is still being written.</source>
        <translation>未写入：仍在写入 %1。</translation>
    </message>
    <message>
        <source>%1 is empty: type a whole number from %2 to %3. Nothing was sent.</source>
        <translation>%1 为空：请输入 %2 到 %3 的整数。未发送任何内容。</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3: &quot;%4&quot; was not sent.</source>
        <translation>%1 只接受 %2 到 %3 的整数：未发送“%4”。</translation>
    </message>
    <message>
        <source>Setting %1 = %2, %3 of %4…</source>
        <translation>正在设置 %1 = %2（第 %3/%4 项）…</translation>
    </message>
    <message>
        <source>Loading %1: writing %2 of %3, %4 = %5…</source>
        <translation>正在加载 %1：写入第 %2/%3 项，%4 = %5…</translation>
    </message>
    <message>
        <source>The settings were not all set.</source>
        <translation>设置未能全部完成。</translation>
    </message>
    <message>
        <source>Loading %1 stopped.</source>
        <translation>加载 %1 已停止。</translation>
    </message>
    <message>
        <source>Every setting was written and saved, but the servo holds %1.</source>
        <translation>每项设置都已写入并保存，但舵机中为 %1。</translation>
    </message>
    <message>
        <source>Set 1 setting, saved and confirmed by its read-back.</source>
        <translation>已设置 1 项，已保存并经回读确认。</translation>
    </message>
    <message numerus="yes">
        <source>Set %n settings, each saved and confirmed by its read-back.</source>
        <translation>
            <numerusform>已设置 %n 项，每项都已保存并经回读确认。</numerusform>
        </translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, but the servo holds %3.</source>
        <translation>已加载 %1：已写入 %2/%2 项，但舵机中为 %3。</translation>
    </message>
    <message>
        <source>Loaded %1: %2 of %2 written, all confirmed.</source>
        <translation>已加载 %1：已写入 %2/%2 项，全部确认。</translation>
    </message>
    <message>
        <source>Servo ID %1: %2</source>
        <translation>舵机 ID %1：%2</translation>
    </message>
    <message>
        <source>Moving the servo to its left end.</source>
        <translation>正在将舵机转到左端。</translation>
    </message>
    <message>
        <source>Moving the servo to its right end.</source>
        <translation>正在将舵机转到右端。</translation>
    </message>
    <message>
        <source>Moving the servo to its center.</source>
        <translation>正在将舵机转到中位。</translation>
    </message>
    <message>
        <source>Sent servo ID %1 in slot %2 to its left end; a move is not saved.</source>
        <translation>已将舵机 ID %1（槽位 %2）转到左端；移动不会被保存。</translation>
    </message>
    <message>
        <source>Sent servo ID %1 in slot %2 to its right end; a move is not saved.</source>
        <translation>已将舵机 ID %1（槽位 %2）转到右端；移动不会被保存。</translation>
    </message>
    <message>
        <source>Sent servo ID %1 in slot %2 to its center; a move is not saved.</source>
        <translation>已将舵机 ID %1（槽位 %2）转到中位；移动不会被保存。</translation>
    </message>
    <message>
        <source>ID %1 in slot %2</source>
        <translation>ID %1（槽位 %2）</translation>
    </message>
    <message>
        <source>%1 Nothing was written; give --all to write to every servo on the line, those that share an ID included.</source>
        <translation>%1未写入任何内容；如要写入线路上的每个舵机（包括共用 ID 的舵机），请使用 --all。</translation>
    </message>
    <message>
        <source>%1 Nothing was sent.</source>
        <translation>%1未发送任何内容。</translation>
    </message>
    <message>
        <source>No servo answered on %1. Check the servos&apos; power and wiring.</source>
        <translation>%1 上没有舵机应答。请检查各舵机的电源和接线。</translation>
    </message>
    <message>
        <source>No servo answered to ID %1 on %2: nothing was written.</source>
        <translation>%2 上没有舵机应答 ID %1：未写入任何内容。</translation>
    </message>
    <message>
        <source>No servo answered to ID %1 on %2.</source>
        <translation>%2 上没有舵机应答 ID %1。</translation>
    </message>
    <message>
        <source>No servo answered to IDs %1 on %2: nothing was written.</source>
        <translation>%2 上没有舵机应答 ID %1：未写入任何内容。</translation>
    </message>
    <message>
        <source>No servo answered to IDs %1 on %2.</source>
        <translation>%2 上没有舵机应答 ID %1。</translation>
    </message>
    <message>
        <source>Not loaded: %1: %2. Nothing was written.</source>
        <translation>未加载：%1：%2。未写入任何内容。</translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation>未保存：%1：%2。</translation>
    </message>
    <message>
        <source>Saved the settings of servo ID %1 in slot %2 to %3.</source>
        <translation>已将舵机 ID %1（槽位 %2）的设置保存到 %3。</translation>
    </message>
    <message>
        <source>%1 holds what the servo holds: nothing to write.</source>
        <translation>%1 与舵机中的设置相同：无需写入。</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>试运行：未写入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>未写入任何内容。</translation>
    </message>
    <message>
        <source>Writing the settings given to 1 servo: %1 of %2 written…</source>
        <translation>正在向 1 个舵机写入给出的设置：已写入 %1/%2 项…</translation>
    </message>
    <message numerus="yes">
        <source>Writing the settings given to %n servos: %1 of %2 written…</source>
        <translation>
            <numerusform>正在向 %n 个舵机写入给出的设置：已写入 %1/%2 项…</numerusform>
        </translation>
    </message>
    <message>
        <source>Set, saved and confirmed by their read-backs on %1 of %2 servos.</source>
        <translation>%2 个舵机中有 %1 个已完成设置、保存并经回读确认。</translation>
    </message>
</context>
<context>
    <name>settings_file</name>
    <message>
        <source>not a bus settings file: &quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>不是总线设置文件：&quot;%1&quot; 的值不是 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a number (this tool reads version %2)</source>
        <translation>&quot;%1&quot; 缺失或不是数字（本工具读取版本 %2）</translation>
    </message>
    <message>
        <source>format version %1 is not one this tool reads (it reads %2)</source>
        <translation>本工具不能读取格式版本 %1（只能读取版本 %2）</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>未知的键 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>缺少 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>it holds no servo&apos;s settings</source>
        <translation>其中没有任何舵机的设置</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is not a servo&apos;s settings</source>
        <translation>条目 &quot;%1&quot; 不是舵机的设置</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot;: %2</source>
        <translation>条目 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; holds the settings of ID %2; each servo&apos;s settings stand under its own ID</source>
        <translation>条目 &quot;%1&quot; 中是 ID %2 的设置；每个舵机的设置应放在它自己的 ID 下</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>keys not named</comment>
        <translation>
            <numerusform>另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>keys named one after another</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>它是命名管道，不是文件</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>它是套接字，不是文件</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>它是设备，不是文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁盘配额已用完</translation>
    </message>
    <message>
        <source>no permission to write in that folder</source>
        <translation>无权在该文件夹中写入</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>文件将超过本系统允许的大小</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>路径中有一部分不是文件夹</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>磁盘报告了错误</translation>
    </message>
    <message>
        <source>the system refused it (%1)</source>
        <translation>系统拒绝了该操作（%1）</translation>
    </message>
    <message>
        <source>no permission to change that file</source>
        <translation>无权修改该文件</translation>
    </message>
    <message>
        <source>cannot read it (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice; a settings file names each key once</source>
        <translation>&quot;%1&quot; 出现了两次；设置文件中每个键只能出现一次</translation>
    </message>
    <message>
        <source>not a settings file: it is not valid JSON (%1 at byte %2)</source>
        <translation>不是设置文件：不是有效的 JSON（%1，位于第 %2 字节）</translation>
    </message>
    <message>
        <source>not a settings file: it holds no JSON object</source>
        <translation>不是设置文件：其中没有 JSON 对象</translation>
    </message>
    <message>
        <source>not a settings file: &quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>不是设置文件：&quot;%1&quot; 的值不是 &quot;%2&quot;</translation>
    </message>
    <message numerus="yes">
        <source>unknown key %1</source>
        <translation>
            <numerusform>未知的键 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from 0 to 65535 and &quot;%2&quot; one from 0 to 31</source>
        <translation>&quot;%1&quot; 必须是 0 到 65535 的整数，&quot;%2&quot; 必须是 0 到 31 的整数</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4</source>
        <translation>%1 必须是 %2 到 %3 的整数，而不是 %4</translation>
    </message>
    <message numerus="yes">
        <source>unknown setting %1</source>
        <translation>
            <numerusform>未知的设置 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>missing setting %1</source>
        <translation>
            <numerusform>缺少设置 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes is far too large for a settings file</source>
        <translation>%1 字节，远超设置文件应有的大小</translation>
    </message>
    <message>
        <source>far too large for a settings file</source>
        <translation>远超设置文件应有的大小</translation>
    </message>
</context>
</TS>
