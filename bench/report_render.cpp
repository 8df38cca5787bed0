// Report rendering: the PDF report of the 2016-row non-volatile sensor table
// that bench/retrieval_throughput retrieves (8 loops of 252 sensors from a
// host 8.37 panel at 115200 baud), rendered as Print Report makes it.
//
// It runs retrieval_throughput (which keeps its "PrintTable"), takes the wire
// time of that retrieval from it, renders the report to PDF and prints the
// pages, the render time and, last, the report time ratio: render time over
// the wire time of retrieving the rows.

#include "PBigPrint.h"
#include "PPrint.h"
#include "PrintReport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "report_render: no temporary folder\n");
        return 1;
    }

    QProcess retrieval;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_BENCH_KEEP_TABLE"), dir.filePath(QStringLiteral("PrintTable.db")));
    retrieval.setProcessEnvironment(env);
    retrieval.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    retrieval.start(QCoreApplication::applicationDirPath() + QStringLiteral("/retrieval_throughput"), {});
    if (!retrieval.waitForFinished(300000) || retrieval.exitCode() != 0) {
        std::fprintf(stderr, "report_render: retrieval_throughput did not run\n");
        return 1;
    }
    const QString output = QString::fromUtf8(retrieval.readAllStandardOutput());
    const QRegularExpressionMatch wire = QRegularExpression(QStringLiteral("wire ceiling: ([0-9.]+) s")).match(output);
    if (!wire.hasMatch()) {
        std::fprintf(stderr, "report_render: no wire ceiling in:\n%s", qPrintable(output));
        return 1;
    }
    const double wireSeconds = wire.captured(1).toDouble();

    TPPrintForm narrow;
    TPBigPrintForm wide;
    reports::ReportPrinter printer(narrow, wide);
    const reports::ReportJob job{0, 8, 37, dir.path(), QStringLiteral("BENCH"), QStringLiteral("1")};
    // An argument keeps the PDF there, to look at.
    const QString pdf = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("sensors.pdf"));
    QElapsedTimer clock;
    clock.start();
    QString error;
    if (!printer.writePdf(job, pdf, &error)) {
        std::fprintf(stderr, "report_render: %s\n", qPrintable(error));
        return 1;
    }
    const double renderSeconds = double(clock.nsecsElapsed()) / 1e9;

    int pages = 0;
    QFile file(pdf);
    if (file.open(QIODevice::ReadOnly))
        pages = int(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))));
    std::printf("retrieval wire time: %.2f s for 2016 rows\n", wireSeconds);
    std::printf("report: %d pages, %lld bytes, rendered in %.3f s\n", pages, static_cast<long long>(file.size()),
                renderSeconds);
    std::printf("report time ratio: %.2f\n", renderSeconds / wireSeconds);
    return 0;
}
