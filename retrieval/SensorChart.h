#pragma once
// The detectors of a Volatile Sensor Data retrieval as a chart: FIELD VALUE,
// AVERAGE and CONTAM. of every detector, in the order of the grid (loop by
// loop, address by address), so that a dirty or drifting detector stands out
// without reading the rows. The chart reads the grid; the grid, the table
// and the saved file stay as they are.

#include "RetrievalGrid.h"

#include <QDialog>
#include <QImage>
#include <QList>

class QPushButton;
class QLabel;

class QChart;
class QChartView;

struct SensorChartPoint
{
    int loop = 0;
    int address = 0;
    int fieldValue = 0;
    int average = 0;
    int contamination = 0;
};

// The detectors of a sensor values grid: every data row whose loop, sensor,
// field value, average and contamination cells are numbers (rows left empty
// are skipped).
QList<SensorChartPoint> sensorChartPoints(const RetrievalGrid &grid);

class SensorChartDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SensorChartDialog(QWidget *parent = nullptr);

    void setPoints(const QList<SensorChartPoint> &points);
    const QList<SensorChartPoint> &points() const { return m_points; }
    QChart *chart() const { return m_chart; }

    // The chart drawn at `size` on a white background.
    QImage render(const QSize &size) const;
    // Writes the chart as a PNG file; false and an error box when it cannot.
    bool savePng(const QString &path);

    // Handlers
    void SavePngButtonClick();

    // Components
    QChartView *ChartView = nullptr;
    QLabel *DetectorLabel = nullptr;
    QPushButton *SavePngButton = nullptr;
    QPushButton *CloseButton = nullptr;

private:
    void showDetector(int index);

    QChart *m_chart = nullptr;
    QList<SensorChartPoint> m_points;
};
