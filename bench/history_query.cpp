// History query: a generated history file of 1,000,000 lines queried for
// the Fire class with `velmora history --class Fire`, timed against
// `awk -F'\t' '$6=="Fire"'` on the same file in the same run. It checks
// that both find the same number of lines, then prints both times,
// velmora's peak resident memory, the History Log page's query of the same
// file (time, rows, peak memory of this process) and, last, the history
// query ratio: velmora's time over awk's.

#include "HistoryLogPage.h"
#include "HistoryLogModel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

namespace {

constexpr int kLines = 1000000;

// A realistic history file: rows of several sites' panels, every class and
// type, report and acknowledgement lines, CR LF line ends.
bool writeHistory(const QString &path, int *fires)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    static const char *const classes[] = {"Action", "Fire", "Fault", "Condition"};
    static const char *const types[] = {"Sensor Soak", "Area", "Zone", "Sensor", "General",
                                        "Output", "Input", "Action", "Loop", "Output/Input"};
    std::mt19937 random(1234);
    QByteArray block;
    *fires = 0;
    for (int i = 1; i <= kLines; ++i) {
        const int cls = int(random() % 4);
        const int type = int(random() % 10);
        const int panel = int(random() % 31) + 1;
        if (cls == 1)
            ++*fires;
        const QByteArray row = QByteArray::number((i - 1) % 999 + 1);
        block += row + (cls == 1 ? " w" : "") + "\tSITE-" + QByteArray::number(i % 7) + "\t"
                 + QByteArray::number(panel) + "/0\t25/12/24\t15:" + QByteArray::number(10 + i % 50) + ":00\t"
                 + classes[cls] + "\tLoop " + QByteArray::number(i % 8 + 1) + " Sensor "
                 + QByteArray::number(i % 252 + 1) + "\tSmoke detector hall    Floor " + QByteArray::number(i % 9)
                 + "\t\t\t\t\t\t" + QByteArray::number(i % 65536) + "\t" + types[type] + "\tOn\t"
                 + QByteArray::number(i) + "\t" + QByteArray::number(i / 4) + "\t\r\n";
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.write(block) == block.size();
}

struct Run
{
    double seconds = 0;
    long peakKb = 0;
    int exitCode = -1;
};

// Runs a command with its standard output into `out`, timing it and taking
// its peak resident memory from the kernel.
Run runTimed(const char *const argv[], const QString &out)
{
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!out.isEmpty()) {
            FILE *f = std::freopen(qPrintable(out), "w", stdout);
            if (!f)
                _exit(127);
        }
        execvp(argv[0], const_cast<char *const *>(argv));
        _exit(127);
    }
    Run run;
    int status = 0;
    struct rusage usage {};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.seconds = double(clock.nsecsElapsed()) / 1e9;
        run.peakKb = usage.ru_maxrss;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

long countLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    long lines = 0;
    while (!f.atEnd())
        lines += f.read(1 << 20).count('\n');
    return lines;
}

long selfPeakKb()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString history = dir.filePath(QStringLiteral("12251530.l24"));
    int fires = 0;
    if (!dir.isValid() || !writeHistory(history, &fires)) {
        std::fprintf(stderr, "history_query: cannot write the history file\n");
        return 1;
    }
    const QString velmora = QCoreApplication::applicationDirPath() + QStringLiteral("/velmora");
    const QString awk = QStandardPaths::findExecutable(QStringLiteral("awk"));
    if (awk.isEmpty()) {
        std::fprintf(stderr, "history_query: no awk\n");
        return 1;
    }

    const QByteArray velmoraPath = velmora.toLocal8Bit(), historyPath = history.toLocal8Bit(),
                     outPath = dir.filePath(QStringLiteral("fire.txt")).toLocal8Bit(), awkPath = awk.toLocal8Bit();
    const char *const velmoraArgs[] = {velmoraPath.constData(), "history", historyPath.constData(), "--class", "Fire",
                                       "--out", outPath.constData(), nullptr};
    const char *const awkArgs[] = {awkPath.constData(), "-F\t", "$6==\"Fire\"", historyPath.constData(), nullptr};

    // Warm the page cache so both read the file from memory.
    countLines(history);
    const Run awkRun = runTimed(awkArgs, dir.filePath(QStringLiteral("awk.txt")));
    const Run velmoraRun = runTimed(velmoraArgs, QString());
    const long awkLines = countLines(dir.filePath(QStringLiteral("awk.txt")));
    const long velmoraLines = countLines(QString::fromLocal8Bit(outPath)) - 1; // less the title row
    if (velmoraRun.exitCode != 0 || awkRun.exitCode != 0 || awkLines != fires || velmoraLines != fires) {
        std::fprintf(stderr, "history_query: results differ: velmora %ld (exit %d), awk %ld (exit %d), expected %d\n",
                     velmoraLines, velmoraRun.exitCode, awkLines, awkRun.exitCode, fires);
        return 1;
    }

    // The window's page on the same file: rows shown as they are read.
    alarms::HistoryLogPage page(dir.path());
    page.HistoryFileName = history;
    page.ComboBoxHLEventClass->setCurrentIndex(2); // Fire
    QSignalSpy finished(&page, &alarms::HistoryLogPage::queryFinished);
    QElapsedTimer pageClock;
    pageClock.start();
    page.ExecuteHistoryQuery();
    if (!finished.wait(120000) || page.EditHLNoOfEvents->text().toInt() != fires) {
        std::fprintf(stderr, "history_query: the page did not show the %d rows\n", fires);
        return 1;
    }
    const double pageSeconds = double(pageClock.nsecsElapsed()) / 1e9;

    std::printf("history file: %d lines, %lld bytes, %d Fire lines\n", kLines,
                static_cast<long long>(QFile(history).size()), fires);
    std::printf("awk: %.3f s\n", awkRun.seconds);
    std::printf("velmora history: %.3f s, peak resident memory %.1f MB\n", velmoraRun.seconds,
                velmoraRun.peakKb / 1024.0);
    std::printf("History Log page: %.3f s for %d rows, peak resident memory of this process %.1f MB\n", pageSeconds,
                fires, selfPeakKb() / 1024.0);
    std::printf("history query ratio: %.2f\n", velmoraRun.seconds / awkRun.seconds);
    return 0;
}
