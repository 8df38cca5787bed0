/*
 * Turns the rows of a sensor values grid into chart points and shows them in a dialog, with FIELD
 * VALUE and AVERAGE as lines and CONTAM. as scatter markers, all plotted against each detector's
 * position. sensorChartPoints builds the list that setPoints takes. Each setPoints call rebuilds
 * the series and axes and keeps the points in m_points. When a marker is hovered, its rounded x
 * value indexes m_points and the label shows that detector. The save button asks for a path, and
 * savePng writes what render draws at a fixed export size.
 */
#include "SensorChart.h"

#include <DialogSeam.h>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// Grid columns of the sensor values layout.
enum { LoopColumn = 0, SensorColumn = 1, FieldValueColumn = 4, AverageColumn = 5, ContamColumn = 9 };

// The value is written even when parsing fails, but a point is only kept when every call for its
// row returns true.
bool number(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

// Every saved PNG has this pixel size, whatever size the dialog has.
constexpr QSize ExportSize(1200, 600);

} // namespace

QList<SensorChartPoint> sensorChartPoints(const RetrievalGrid &grid)
{
    QList<SensorChartPoint> points;
    // Row 0 is never read. Because of the short-circuit, a row whose five cells are not all
    // numbers (an empty cell, for example) is dropped at its first failing cell.
    for (int row = 1; row < grid.rowCount(); ++row) {
        SensorChartPoint p;
        if (number(grid.cell(LoopColumn, row), &p.loop) && number(grid.cell(SensorColumn, row), &p.address)
            && number(grid.cell(FieldValueColumn, row), &p.fieldValue)
            && number(grid.cell(AverageColumn, row), &p.average)
            && number(grid.cell(ContamColumn, row), &p.contamination))
            points.append(p);
    }
    return points;
}

SensorChartDialog::SensorChartDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SensorChartDialog"));
    setWindowTitle(tr("Volatile Sensor Data"));
    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    ChartView = new QChartView(m_chart, this);
    ChartView->setObjectName(QStringLiteral("ChartView"));
    ChartView->setRenderHint(QPainter::Antialiasing);
    ChartView->setMinimumSize(640, 360);

    DetectorLabel = new QLabel(this);
    DetectorLabel->setObjectName(QStringLiteral("DetectorLabel"));
    SavePngButton = new QPushButton(tr("Save as &PNG"), this);
    SavePngButton->setObjectName(QStringLiteral("SavePngButton"));
    CloseButton = new QPushButton(tr("&Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(DetectorLabel, 1);
    buttons->addWidget(SavePngButton);
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ChartView, 1);
    layout->addLayout(buttons);

    connect(SavePngButton, &QPushButton::clicked, this, [this] { SavePngButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    // Setting an empty list at the start gives the chart its title and axes and leaves Save
    // disabled until data arrives.
    setPoints({});
}

void SensorChartDialog::setPoints(const QList<SensorChartPoint> &points)
{
    m_points = points;
    // Each call builds new series and axes, so the old ones are cleared first; without this,
    // repeated calls would stack duplicates.
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes())
        m_chart->removeAxis(axis);
    m_chart->setTitle(tr("FIELD VALUE, AVERAGE and CONTAM. of %n detector(s)", nullptr, int(points.size())));

    // One point per detector, in grid order; the x value is its position.
    auto *field = new QLineSeries;
    field->setName(tr("FIELD VALUE"));
    auto *average = new QLineSeries;
    average->setName(tr("AVERAGE"));
    auto *contam = new QScatterSeries;
    contam->setName(tr("CONTAM."));
    contam->setMarkerSize(7);
    for (int i = 0; i < points.size(); ++i) {
        field->append(i, points[i].fieldValue);
        average->append(i, points[i].average);
        contam->append(i, points[i].contamination);
    }
    field->setPointsVisible(true);
    for (QXYSeries *series : std::initializer_list<QXYSeries *>{field, average, contam}) {
        m_chart->addSeries(series);
        // The hovered x is a point's position, so qRound turns it back into an index into
        // m_points; showDetector ignores indexes out of range.
        connect(series, &QXYSeries::hovered, this, [this](const QPointF &point, bool state) {
            if (state)
                showDetector(qRound(point.x()));
        });
    }

    // The x axis names the loops where they begin.
    auto *x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The half-step margin keeps the end points off the edges. With 3 points the range is -0.5 to
    // 2.5; with none it is -0.5 to 0.5, so the axis still has a width.
    x->setRange(-0.5, qMax<qreal>(points.size(), 1) - 0.5);
    for (int i = 0; i < points.size(); ++i) {
        // A label is added only where the loop changes. Loops 1, 1, 2 give "Loop 1" at 0 and "Loop
        // 2" at 2.
        if (i == 0 || points[i].loop != points[i - 1].loop)
            x->append(tr("Loop %1").arg(points[i].loop), i);
    }
    x->setTitleText(tr("Detector (loop, address)"));
    auto *y = new QValueAxis;
    // The range is fixed and not fitted to the data, so values above 255 fall outside the plot.
    y->setRange(0, 255);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTickCount(6);
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);
    // Both axes were added to the chart just above, which must happen before any series can attach
    // to them.
    for (QAbstractSeries *series : m_chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    DetectorLabel->clear();
    // With no points there is nothing to save.
    SavePngButton->setEnabled(!points.isEmpty());
}

void SensorChartDialog::showDetector(int index)
{
    if (index < 0 || index >= m_points.size())
        return;
    const SensorChartPoint &p = m_points[index];
    DetectorLabel->setText(tr("Loop %1, sensor %2: FIELD VALUE %3, AVERAGE %4, CONTAM. %5")
                               .arg(p.loop)
                               .arg(p.address)
                               .arg(p.fieldValue)
                               .arg(p.average)
                               .arg(p.contamination));
}

QImage SensorChartDialog::render(const QSize &size) const
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // The chart is laid out for the picture's size, then put back.
    const QRectF before = m_chart->geometry();
    m_chart->resize(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The source and target rectangles are the same, so the scene is drawn without scaling.
    m_chart->scene()->render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    painter.end();
    m_chart->setGeometry(before);
    return image;
}

bool SensorChartDialog::savePng(const QString &path)
{
    if (render(ExportSize).save(path, "PNG"))
        return true;
    // Any failure of QImage::save ends here, and the path is shown with the platform's separators.
    platform::showMessage(this, platform::MessageType::Error,
                          tr("Cannot write \"%1\".").arg(QDir::toNativeSeparators(path)));
    return false;
}

void SensorChartDialog::SavePngButtonClick()
{
    platform::FileRequest request;
    request.kind = platform::FileDialogKind::Save;
    request.defaultSuffix = QStringLiteral("png");
    request.filter = tr("PNG pictures") + QStringLiteral(" (*.png)");
    const std::optional<QString> path = platform::askFile(this, request);
    // A cancelled dialog (no value) or an empty path writes nothing.
    if (path && !path->isEmpty())
        savePng(*path);
}
