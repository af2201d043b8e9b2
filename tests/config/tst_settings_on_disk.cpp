// The settings file on the disk: a save that fails in any way keeps the earlier
// file as it was and says why, and only regular files are read or written,
// without ever waiting on one.

#include "config/parameter_items.h"
#include "config/settings_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <future>
#include <memory>

#include <fcntl.h>
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Upper bound on how long a load may take before it counts as stuck. A load that returns promptly
// ends the wait at once, so a passing run does not spend this time.
constexpr int WAIT_MS = 10000;

// Two calls with the same p1 give equal settings, fixed save time included. The tests rely on this
// when they compare the bytes on disk with to_json() of a fresh call.
ServoSettings settings_with_p1(int p1)
{
    ServoSettings settings;
    settings.app_id = 258;
    settings.slot = 3;
    settings.saved_at = QDateTime(QDate(2026, 12, 16), QTime(18, 48, 9), Qt::UTC);
    settings.tool_version = QStringLiteral("0.1.0");
    // Paired by index with servo_param_prims, so the order here must follow that list and there
    // must be a value for each of its items. The second place is p1, the one value that differs
    // between calls.
    const int values[] = {RANGE_180, p1, 60, 30, 8, 1, 3, -200, 32767};
    for (std::size_t i = 0; i < servo_param_prims.size(); ++i)
        settings.values.insert(servo_param_prims[i], values[i]);
    return settings;
}

// A file that cannot be opened gives the same empty array as an empty file. The callers compare
// with the text of real settings, so either case fails the comparison.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QFile buffers what it is given, so write() can report the full size before the bytes reach the
// file. The flush() brings a late failure into the result.
bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Hidden and System are needed for the checks on leftovers: without them a temporary file with a
// leading dot, or a pipe or socket, would not be listed. The names come sorted, so two lists can
// be compared directly.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The ways a save is made to fail. The data function pairs each with the reason expected, and the
// test prepares the disk or the process to match.
enum class Failure {
    FileSizeLimit,
    ReadOnlyFolder,
    ReadOnlyFile,
    FullDisk,
    MissingFolder,
};

/// While it lives, writes of this process beyond \a bytes fail (EFBIG) instead
/// of ending it.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before);
        // Ignored before the limit is lowered: by default SIGXFSZ ends the process at the first
        // write past the limit, while an ignored one lets that write return EFBIG.
        previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Just the soft limit is lowered. Keeping the hard limit lets the destructor raise the
        // soft one again without privileges.
        const rlimit limited{bytes, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in reverse order, so there is no moment in which the low limit is in force and the
    // signal has its old effect back.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous_handler);
    }
    // A copy would put back the limit and the handler a second time, possibly while another object
    // still needs them changed.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit before{};
    void (*previous_handler)(int) = nullptr;
};

/// A 16 KB tmpfs on \a folder while it lives; is_mounted() is false where the
/// system does not let this process mount one.
class SmallTmpfs
{
public:
    explicit SmallTmpfs(const QString &folder)
        : path(QFile::encodeName(folder))
    {
#ifdef Q_OS_LINUX
        // Without the right to mount, or on a system other than Linux, mounted stays false and the
        // test skips its row. The 16 KB keep the filling short.
        mounted = ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=16k,mode=0700") == 0;
#endif
    }
    ~SmallTmpfs()
    {
#ifdef Q_OS_LINUX
        // MNT_DETACH takes the mount out of the tree even if something in it is still open, so
        // that the folder beneath can be removed afterwards.
        if (mounted)
            ::umount2(path.constData(), MNT_DETACH);
#endif
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool is_mounted() const
    {
        return mounted;
    }

private:
    QByteArray path;
    bool mounted = false;
};

/// Fills the file system of \a folder until no byte more fits.
bool fill_up(const QString &folder)
{
    // Unbuffered, so that each write goes straight to the file system and a lack of space shows in
    // what write() returns, not in some later flush.
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(1024, 'x');
    // A short or failed write ends the loop. On 16 KB that comes after 16 blocks at the latest; on
    // a file system without such a bound it would use up the whole disk, so call this for a
    // SmallTmpfs.
    while (filler.write(block) == block.size()) { }
    return true;
}

/// A listening Unix socket at \a path while it lives.
class SocketFile
{
public:
    explicit SocketFile(const QString &path)
        : fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // sun_path is a small fixed array; qstrncpy stops at its size and ends the name with a
        // zero even when it has to cut it.
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        // It is bind() that creates the socket's entry in the folder. When socket() failed, bind()
        // is left out and is_bound() gives false.
        bound = fd >= 0
            && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    // Closing the descriptor does not remove the entry from the folder; that is left to the
    // temporary folder's own cleanup.
    ~SocketFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    SocketFile(const SocketFile &) = delete;
    SocketFile &operator=(const SocketFile &) = delete;

    bool is_bound() const { return bound; }

private:
    int fd;
    bool bound = false;
};

} // namespace

// Lets a Failure travel through the QVariant behind addColumn() and QFETCH. It has to stand
// outside the unnamed namespace, as it specializes a Qt template.
Q_DECLARE_METATYPE(Failure)

class tst_settings_on_disk : public QObject
{
    Q_OBJECT

private slots:
    void save_writes_the_whole_file();
    // Qt Test takes a slot with the _data ending as the source of rows for the slot of the same
    // name and runs that test once for each row.
    void failed_save_keeps_the_earlier_file_data();
    void failed_save_keeps_the_earlier_file();
    void only_regular_files_are_read_or_written_data();
    void only_regular_files_are_read_or_written();
};

// The steps share one folder and build on each other: the file made by the loop is the one whose
// permissions are narrowed, and later the one the link points to.
void tst_settings_on_disk::save_writes_the_whole_file()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("arm.json"));
    QString error;

    // A new file, then over it: each time the whole text, read back alike.
    for (int p1 : {10, 150}) {
        QVERIFY2(settings_with_p1(p1).save(path, error), qPrintable(error));
        QCOMPARE(contents(path), settings_with_p1(p1).to_json());
        const auto read = ServoSettings::load(path, error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->values, settings_with_p1(p1).values);
        // A single entry also shows that no temporary file stayed beside the saved one.
        QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("arm.json")});
    }

    // The file replaced keeps its permissions.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY2(settings_with_p1(20).save(path, error), qPrintable(error));
    // Qt also reports what the current user may do. A file with mode 0600 gives ReadUser and
    // WriteUser besides the two owner flags, so the User flags are masked out before comparing.
    const QFile::Permissions by_owner_group_and_others
        = ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    QCOMPARE(
        QFile::permissions(path) & by_owner_group_and_others, QFile::ReadOwner | QFile::WriteOwner);

    // Through a symbolic link the file it points to is replaced; the link stays.
    const QString link = folder.filePath(QStringLiteral("link.json"));
    QVERIFY(QFile::link(path, link));
    QVERIFY2(settings_with_p1(30).save(link, error), qPrintable(error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(path), settings_with_p1(30).to_json());
}

// The three failures in the table run with and without an earlier file, which gives six rows. A
// read-only file needs a file to exist and a missing folder rules one out, so these two add one
// row each.
void tst_settings_on_disk::failed_save_keeps_the_earlier_file_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<bool>("earlier_file");
    QTest::addColumn<QString>("reason");

    const struct
    {
        const char *name;
        Failure failure;
        const char *reason;
    } failures[] = {
        {"file-size limit", Failure::FileSizeLimit,
            "the file would be larger than this system allows"},
        {"read-only folder", Failure::ReadOnlyFolder, "no permission to write in that folder"},
        {"full disk", Failure::FullDisk, "the disk is full"},
    };
    for (const auto &row : failures) {
        QTest::addRow("%s, over an earlier file", row.name)
            << row.failure << true << QString::fromLatin1(row.reason);
        QTest::addRow("%s, a new file", row.name)
            << row.failure << false << QString::fromLatin1(row.reason);
    }
    QTest::newRow("read-only file")
        << Failure::ReadOnlyFile << true << QStringLiteral("no permission to change that file");
    QTest::newRow("missing folder")
        << Failure::MissingFolder << false << QStringLiteral("the folder does not exist");
}

// The order of preparation matters: the earlier file is written first, then the disk is filled or
// the permissions taken away, as either would hinder writing that file. The listing comes last, so
// it includes the filler.
void tst_settings_on_disk::failed_save_keeps_the_earlier_file()
{
    QFETCH(Failure, failure);
    QFETCH(bool, earlier_file);
    QFETCH(QString, reason);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QString folder = scratch.path();
    // Declared after scratch and therefore destroyed before it: the tmpfs is unmounted by the time
    // the temporary folder is deleted.
    std::unique_ptr<SmallTmpfs> tmpfs;
    if (failure == Failure::FullDisk) {
        folder = scratch.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkdir(folder));
        tmpfs = std::make_unique<SmallTmpfs>(folder);
        if (!tmpfs->is_mounted())
            QSKIP("Mounting a small tmpfs takes root (or CAP_SYS_ADMIN)");
    }
    if ((failure == Failure::ReadOnlyFolder || failure == Failure::ReadOnlyFile)
        && ::geteuid() == 0)
        QSKIP("Root may write whatever the permissions say");
    // This folder is not created, so its listing is empty both before and after the save.
    if (failure == Failure::MissingFolder)
        folder = scratch.filePath(QStringLiteral("gone"));

    const QString path = folder + QStringLiteral("/arm.json");
    const QByteArray earlier = settings_with_p1(10).to_json();
    if (earlier_file)
        QVERIFY(write_file(path, earlier));
    if (failure == Failure::FullDisk)
        QVERIFY(fill_up(folder));
    // Reading and entering stay allowed, so the file can still be looked up and listed, but
    // nothing can be created, renamed or removed in the folder.
    if (failure == Failure::ReadOnlyFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    if (failure == Failure::ReadOnlyFile)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    const QStringList before = entries(folder);

    QString error;
    bool saved = false;
    {
        // The limit holds for the whole process, including a test log written to a file, so this
        // block ends it before anything is checked. The settings text is longer than 64 bytes, so
        // the save has to run into it.
        std::unique_ptr<FileSizeLimit> limit;
        if (failure == Failure::FileSizeLimit)
            limit = std::make_unique<FileSizeLimit>(64);
        saved = settings_with_p1(150).save(path, error);
    }
    // Given back before the checks: a failing check returns from the function at once, and the
    // temporary folder could then not be emptied.
    if (failure == Failure::ReadOnlyFolder)
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY2(!saved, "a failed save was reported as saved");
    QCOMPARE(error, reason);
    // Works both ways: an earlier file must still be there, and a failed save to a new name must
    // not leave a file under it.
    QCOMPARE(QFileInfo::exists(path), earlier_file);
    if (earlier_file)
        QCOMPARE(contents(path), earlier);
    // Nothing left behind.
    QCOMPARE(entries(folder), before);
}

void tst_settings_on_disk::only_regular_files_are_read_or_written_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("named pipe") << "pipe"
                                << "it is a named pipe, not a file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder, not a file";
    QTest::newRow("socket") << "socket"
                            << "it is a socket, not a file";
    QTest::newRow("device") << "device"
                            << "it is a device, not a file";
    // The reason names what the link leads to, not the link itself.
    QTest::newRow("link to a named pipe") << "link to pipe"
                                          << "it is a named pipe, not a file";
}

void tst_settings_on_disk::only_regular_files_are_read_or_written()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path = folder.filePath(QStringLiteral("pipe"));
    // Out here so that the socket stays open until the test ends, not just until its branch does.
    std::unique_ptr<SocketFile> socket;
    if (kind == QLatin1String("pipe") || kind == QLatin1String("link to pipe")) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        if (kind == QLatin1String("link to pipe")) {
            const QString link = folder.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(path, link));
            path = link;
        }
    } else if (kind == QLatin1String("folder")) {
        path = folder.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("socket")) {
        path = folder.filePath(QStringLiteral("socket"));
        socket = std::make_unique<SocketFile>(path);
        QVERIFY(socket->is_bound());
    } else {
        // This lies outside the temporary folder, so for the device the listings before and after
        // are both empty.
        path = QStringLiteral("/dev/null");
    }
    const QStringList before = entries(folder.path());

    // Read on a thread of its own, so that a load that waits fails the test
    // instead of hanging it.
    QString load_error;
    // The launch policy forces a real thread; a deferred call would not start until asked for its
    // result, and wait_for() would not report it as ready.
    auto loading = std::async(std::launch::async,
        [&path, &load_error] { return ServoSettings::load(path, load_error).has_value(); });
    if (loading.wait_for(std::chrono::milliseconds(WAIT_MS)) != std::future_status::ready) {
        // A writer that comes and goes lets the waiting open and read end.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        // The thread uses path and load_error of this function, so it must have ended before QFAIL
        // returns.
        loading.wait();
        QFAIL("load waited on the file");
    }
    // get() joins up with the end of the load, so load_error can be read from here on without a
    // race.
    QVERIFY(!loading.get());
    QCOMPARE(load_error, reason);

    QString save_error;
    QVERIFY(!settings_with_p1(150).save(path, save_error));
    QCOMPARE(save_error, reason);
    // It is still what it was, with nothing beside it.
    QVERIFY(QFileInfo::exists(path));
    // isFile() follows links, so for the link this looks at the pipe. It would be true if the save
    // had put a regular file in place of either.
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(entries(folder.path()), before);
}

// No windows are used here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(tst_settings_on_disk)
#include "tst_settings_on_disk.moc"
