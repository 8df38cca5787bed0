// The sensor values chart: the detectors read from the grid, the chart's
// series and loop marks, the picture and its PNG file, and the page's
// button that offers the chart only for sensor values.

#include "RetrievalFixtures.h"

#include "../link/LinkFakes.h"

#include <DataRetrievePage.h>
#include <DialogSeam.h>
#include <SensorChart.h>

#include <QCategoryAxis>
#include <QChart>
#include <QPushButton>
#include <QXYSeries>
#include <QtTest>

namespace {

// A sensor values row: loop, sensor, type, adjusted, field, average, lowest,
// highest, test, contamination, comms, alarms, two stamps.
QStringList sensorRow(const QString &loop, const QString &sensor, const QString &field, const QString &average,
                      const QString &contam)
{
    // Only loop, sensor, field value, average and contamination vary between test rows; the other
    // columns are fixed. Every row has fourteen cells to match the fourteen grid columns that fill
    // sets up.
    return {loop, sensor, "OPT", "30", field, average, "20", "50", "0", contam, "0", "0", "1/1 00:00", "1/1 00:00"};
}

void fill(RetrievalGrid &grid, const QList<QStringList> &rows)
{
    grid.setColumnCount(14);
    // Data rows go into grid rows 1 onward, and one empty row follows the last; three rows give a
    // grid of five rows, 0 to 4, and no rows give two empty rows.
    grid.setRowCount(int(rows.size()) + 2);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c)
            grid.setCell(c, r + 1, rows[r][c]);
    }
}

int inkPixels(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Anything that is not pure white counts, including grey edge pixels, so a blank white
            // picture gives 0.
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
        }
    }
    return ink;
}

} // namespace

// The metatype declaration lets the data table columns and QFETCH carry a list of string lists.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestSensorChart : public QObject
{
    Q_OBJECT

private slots:
    void pointsFromTheGrid_data();
    void pointsFromTheGrid();
    void seriesAndLoops();
    void pictureAndPng();
    void pageOffersTheChartForSensorValues();
};

void TestSensorChart::pointsFromTheGrid_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    // Each point is written as loop/address:field,average,contamination, and points are separated
    // by single spaces in grid order.
    QTest::addColumn<QString>("points"); // loop/address:field,average,contam ...
    QTest::newRow("two detectors") << QList<QStringList>{sensorRow("1", "7", "71", "69", "78"),
                                                         sensorRow("2", "1", "32", "32", "5")}
                                   << "1/7:71,69,78 2/1:32,32,5";
    // QStringList(14) is a row of fourteen empty cells lying between two sensor rows; it must give
    // no point.
    QTest::newRow("empty rows between are skipped")
        << QList<QStringList>{sensorRow("1", "1", "16", "16", "0"), QStringList(14), sensorRow("1", "3", "33", "32", "6")}
        << "1/1:16,16,0 1/3:33,32,6";
    // A three-cell row shaped like zone status is dropped. The extreme values 255 and 0 on the
    // sensor row come through unchanged.
    QTest::newRow("a row that is not sensor values")
        << QList<QStringList>{QStringList{"5", "on", "off"}, sensorRow("1", "2", "255", "0", "255")}
        << "1/2:255,0,255";
    // No rows give no points, so the joined text is empty.
    QTest::newRow("nothing") << QList<QStringList>{} << "";
}

void TestSensorChart::pointsFromTheGrid()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, points);
    MemoryRetrievalGrid grid;
    fill(grid, rows);
    // The header is set after fill, so column 0 is named LOOP when sensorChartPoints reads the
    // grid.
    grid.setHeader(0, QStringLiteral("LOOP"));
    QStringList got;
    for (const SensorChartPoint &p : sensorChartPoints(grid))
        got << QStringLiteral("%1/%2:%3,%4,%5").arg(p.loop).arg(p.address).arg(p.fieldValue).arg(p.average).arg(p.contamination);
    QCOMPARE(got.join(QLatin1Char(' ')), points);
}

void TestSensorChart::seriesAndLoops()
{
    SensorChartDialog dialog;
    // Each point is {loop, address, field value, average, contamination}; two detectors on loop 1
    // come before one on loop 2.
    dialog.setPoints({{1, 7, 71, 69, 78}, {1, 8, 33, 32, 6}, {2, 1, 47, 44, 35}});
    const QList<QAbstractSeries *> series = dialog.chart()->series();
    QCOMPARE(series.size(), 3);
    QStringList names;
    for (QAbstractSeries *s : series)
        names << s->name();
    // Series come in a fixed order, and the values checked below rely on that order.
    QCOMPARE(names, (QStringList{"FIELD VALUE", "AVERAGE", "CONTAM."}));
    const auto values = [&](int i) {
        QList<qreal> ys;
        for (const QPointF &p : static_cast<QXYSeries *>(series[i])->points())
            ys << p.y();
        return ys;
    };
    // Each series has one point per detector, in the order given, with y taken from that series'
    // value.
    QCOMPARE(values(0), (QList<qreal>{71, 33, 47}));
    QCOMPARE(values(1), (QList<qreal>{69, 32, 44}));
    QCOMPARE(values(2), (QList<qreal>{78, 6, 35}));
    const auto axes = dialog.chart()->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    auto *x = qobject_cast<QCategoryAxis *>(axes.first());
    QVERIFY(x);
    QCOMPARE(x->categoriesLabels(), (QStringList{"Loop 1", "Loop 2"}));
    // Each label stands at the first detector of its loop.
    QCOMPARE(x->endValue("Loop 1"), 0.0);
    QCOMPARE(x->endValue("Loop 2"), 2.0);

    // A new retrieval replaces the series and the axes.
    dialog.setPoints({{3, 1, 10, 10, 1}});
    QCOMPARE(dialog.chart()->series().size(), 3);
    // After the replacement there are still only two axes, one horizontal and one vertical, so the
    // earlier axes were removed and not added to.
    QCOMPARE(dialog.chart()->axes().size(), 2);
    QVERIFY(dialog.SavePngButton->isEnabled());
    dialog.setPoints({});
    // An empty point list leaves nothing to save, and the PNG button turns off.
    QVERIFY(!dialog.SavePngButton->isEnabled());
}

void TestSensorChart::pictureAndPng()
{
    QTemporaryDir dir;
    // The scripted answerer stands in for the file and message dialogs and records each one that
    // is asked for.
    platform::ScriptedAnswerer answers;
    SensorChartDialog dialog;
    dialog.setPoints({{1, 1, 200, 190, 120}, {1, 2, 30, 30, 5}});
    const QImage picture = dialog.render(QSize(600, 300));
    QCOMPARE(picture.size(), QSize(600, 300));
    // More than 1000 non-white pixels shows that series and axes were actually drawn into the 600
    // by 300 picture.
    QVERIFY(inkPixels(picture) > 1000);

    const QString path = dir.filePath(QStringLiteral("detectors.png"));
    // The scripted file dialog answers with this path, so SavePngButtonClick writes there without
    // asking anyone.
    answers.answerFile(path);
    dialog.SavePngButtonClick();
    QCOMPARE(answers.files().size(), 1);
    QCOMPARE(answers.files().first().defaultSuffix, QStringLiteral("png"));
    const QImage saved(path);
    // The file is 1200 by 600 even though the picture above was rendered at 600 by 300.
    QCOMPARE(saved.size(), QSize(1200, 600));
    // The file is converted to RGB32 before counting, so each pixel is compared as opaque RGB
    // against white.
    QVERIFY(inkPixels(saved.convertToFormat(QImage::Format_RGB32)) > 1000);
    // A successful save shows no message box.
    QVERIFY(answers.messages().isEmpty());

    // A folder cannot take the picture: an error box says so.
    QVERIFY(!dialog.savePng(dir.path()));
    QCOMPARE(answers.messages().size(), 1);
    QCOMPARE(answers.messages().first().type, platform::MessageType::Error);
}

void TestSensorChart::pageOffersTheChartForSensorValues()
{
    QTemporaryDir programDirectory;
    LinkSession session;
    EmulationState selection;
    FakeView view;
    FakeKxLink api;
    SensorZoneMark zoneMark;
    LinkRequests requests{session, view, api, zoneMark};
    DataRetrievePage page{session, selection};
    page.attach(requests, view, api, zoneMark, programDirectory.path());
    // Before any retrieval the chart button is off.
    QVERIFY(!page.ChartButton->isEnabled());

    setHost(session, 8, 37);
    page.retrievalDecoders().PrepareRetrieval(retrievalkind::VolatileSensorData);
    page.LockRetrievalControls();
    // While the retrieval controls are locked, the button stays off even for a sensor values
    // retrieval.
    QVERIFY(!page.ChartButton->isEnabled());
    // Loop 1 sensor 7: field value 0x47, average 0x45, contamination 0x4E.
    loadReply(session, 24, QByteArray::fromHex("010700" "45" "00" "00" "37" "00000000" "00" "58" "00000000"
                                               "000000000000000000" "4E" "47" "00" "0C" "00" "00" "26"));
    // The reply is decoded into the page's grid; the chart points are read from that grid later.
    page.retrievalDecoders().SensorValues();
    page.UnlockRetrievalControls();
    // Unlocking after a sensor values retrieval turns the button on.
    QVERIFY(page.ChartButton->isEnabled());
    page.ChartButton->click();
    QVERIFY(page.sensorChart());
    QVERIFY(page.sensorChart()->isVisible());
    QCOMPARE(page.sensorChart()->points().size(), 1);
    // The chart holds the decoded field value 0x47 and contamination 0x4E from the single reply.
    QCOMPARE(page.sensorChart()->points().first().fieldValue, 0x47);
    QCOMPARE(page.sensorChart()->points().first().contamination, 0x4E);

    page.retrievalDecoders().PrepareRetrieval(retrievalkind::VolatileZoneData);
    page.UnlockRetrievalControls();
    // Preparing a zone retrieval and unlocking turns the button off again, although the chart from
    // before is still open.
    QVERIFY(!page.ChartButton->isEnabled());
    // The chart opened by the click is closed here.
    page.sensorChart()->close();
}

QTEST_MAIN(TestSensorChart)
#include "tst_sensorchart.moc"
